#pragma once
#include <filesystem>
#include <string>

/// Why a file written at the end of a session (the screenshot) could not be written there: its folder is
/// missing, is not a folder or is not writable, or the path names a folder. Empty when nothing is in the
/// way. Asked before the session starts, so a long run does not end in a write that was bound to fail.
std::string WhyFileCannotBeWritten(const std::filesystem::path& file);
