#pragma once
#include <filesystem>
#include <string>

/// Why a file written at the end of a session (the screenshot) could not be written there: its folder is
/// missing, is not a folder or is not writable, or the path names a folder. Empty when nothing is in the
/// way. Asked before the session starts, so a long run does not end in a write that was bound to fail.
/// The reason names the folder as Quoted shows it, so it fits on the error's one line.
std::string WhyFileCannotBeWritten(const std::filesystem::path& file);
