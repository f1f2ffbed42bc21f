#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// Why saves of a file do not reach the disk, as far as the player can be told and can act on it.
enum class SaveFailure : uint8_t {
    None,          ///< every save so far reached the file
    NoSpace,       ///< the disk or the user's quota is full
    NoPermission,  ///< the data folder or the file may not be written (or read)
    Other,         ///< anything else: an I/O error, a folder or a symbolic link in the file's place, …
};

/// The failure an errno of a failed read or write stands for; an unknown one (0) is Other.
SaveFailure SaveFailureOf(int error);

/// An errno in words for the log; a symbolic link refused inside the data folder is named as such.
std::string SaveErrorText(int error);

}  // namespace engine
