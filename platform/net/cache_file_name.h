#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The name under which a downloaded picture is cached: the last "/"-separated piece of its address,
/// so two addresses that end alike share one file. A piece that is not safe as a file name (empty, "."
/// or "..", a control character or a backslash, more than 128 bytes) is replaced by the hexadecimal
/// MD5 digest of the piece, which keeps that sharing.
std::string CacheFileName(std::string_view url);

}  // namespace engine
