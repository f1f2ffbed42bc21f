#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// The per-user folder for saved data (created if missing): SDL's preference path for the game,
/// or $HOME/.local/share/Pello when SDL cannot provide one.
std::filesystem::path DefaultDataFolder();

/// Creates the folder and its parents as needed; true when it exists as a folder afterwards.
bool EnsureFolder(const std::filesystem::path& folder);

/// True when a regular file (or a link to one) exists at the path.
bool FileExists(const std::filesystem::path& file);

/// Replaces the file's content so that a crash at any moment leaves either the old or the new content:
/// writes a temporary file beside it, syncs it, renames it over the file and syncs the folder.
/// The folder must exist. True when the file holds the new content; false, with the old content
/// untouched and no temporary file left, on any failure.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes);

/// Renames an unreadable file aside to "<file>.corrupt-<n>" with the first n not yet taken, so whatever
/// it held can still be looked at; never overwrites an earlier one. False when it could not be moved.
bool SetFileAside(const std::filesystem::path& file);

/// The whole content of a regular file; nullopt when it is missing, not a regular file or unreadable.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file);

}  // namespace engine
