#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// The per-user folder for saved data, made (0700) if missing, and logged. In order of preference:
///   $XDG_DATA_HOME/studio/Pello, when XDG_DATA_HOME is an absolute path;
///   $HOME/.local/share/studio/Pello, when HOME is an absolute path;
///   /tmp/pello-<uid> (in $TMPDIR when set), when neither can be used: made 0700, and only taken when it
///   is this user's own private folder; otherwise a fresh /tmp/pello-<uid>-XXXXXX that only this launch
///   will find.
/// An unset, empty or relative variable is skipped, so the data never lands in the filesystem root or
/// the working folder.
std::filesystem::path DefaultDataFolder();

/// Creates the folder and its parents as needed; true when it exists as a folder afterwards, otherwise
/// false with errno telling why.
bool EnsureFolder(const std::filesystem::path& folder);

/// True when a regular file (or a link to one) exists at the path.
bool FileExists(const std::filesystem::path& file);

/// Who may read a file we write.
enum class FileAccess {
    OwnerOnly,    ///< 0600: saved data stays the player's own
    UserDefault,  ///< 0666 less the umask, like any file the user's programs make (pictures)
};

/// Replaces the file's content so that a crash at any moment leaves either the old or the new content:
/// writes a temporary file "<file>.tmp-XXXXXX" beside it, syncs it, renames it over the file and syncs the
/// folder. The folder must exist. True when the file holds the new content; false, with errno telling
/// why, the old content untouched and no temporary file left, on any failure.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                         FileAccess access = FileAccess::OwnerOnly);

/// Deletes the temporary files that writes killed half-way left behind, in the folder and in the folders
/// directly inside it; returns how many. For start-up only: it would also take the temporary file of a
/// write in progress.
int RemoveOrphanTemporaryFiles(const std::filesystem::path& folder);

/// Renames an unreadable file aside to "<file>.corrupt-<n>" with the first n not yet taken, so whatever
/// it held can still be looked at; never overwrites an earlier one. Returns where it went, or nullopt
/// when it could not be moved.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file);

/// The whole content of a regular file; nullopt when it is missing, not a regular file or unreadable.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file);

}  // namespace engine
