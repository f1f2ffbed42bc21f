/*
 * Tests the target's folder step by step and returns the first obstacle as a phrase that completes
 * an error message.
 */
#include "app/output_file_check.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/quoted_text.h"

std::string WhyFileCannotBeWritten(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // A bare name such as "shot.png" has no parent path, so the current folder is checked.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string shown = Quoted(folder.string());
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    // Tested ahead of the error code, which a missing folder can set as well.
    if (status.type() == fs::file_type::not_found) return "its folder " + shown + " does not exist";
    if (error) return "its folder " + shown + " cannot be looked at (" + error.message() + ")";
    if (!fs::is_directory(status)) return shown + " is not a folder";
    // The file is written beside itself and renamed into place: the folder must take new files.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "its folder " + shown + " is not writable (" + std::strerror(errno) + ")";
    // A file that does not exist yet is the normal case and counts as no obstacle, so the error
    // code is not looked at.
    if (fs::is_directory(file, error)) return "it is a folder";
    return {};
}
