#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/storage/file_io.h"
#include "platform/storage/file_store.h"

namespace engine {

/// The data folder as a launch uses it: made if missing, and with every symbolic link of its path resolved.
/// The folder given may well be a link (the user's choice); once resolved, any link met below it lies
/// inside the folder, where links are refused. As given when it cannot be made.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& folder);

/// The data folder of a launch: resolved once (ResolveDataFolder) and held against other copies of the game
/// (DataFolderLock) for as long as it lives. The copy that holds it removes the temporary files of writes
/// that were interrupted.
class DataFolder {
public:
    /// The file store's per-user folder (FileStore::DefaultDataFolder) when `given` is empty.
    explicit DataFolder(const std::filesystem::path& given);

    const std::filesystem::path& path() const { return m_path; }
    /// Another copy of the game holds the folder. Nothing in it has been touched, and nothing must be: the
    /// launch ends. Otherwise this copy holds the folder (or no lock can be had there).
    bool inUse() const { return m_lock.state() == DataFolderLock::State::InUse; }

private:
    std::filesystem::path m_path;
    DataFolderLock m_lock;
};

/// Creates the folder and its parents as needed; true when it exists as a folder afterwards, otherwise
/// false with errno telling why. It is a folder for the data we keep, so no part of the path may be a
/// symbolic link (ELOOP): a link inside the data folder would send our files elsewhere.
bool EnsureFolder(const std::filesystem::path& folder);

/// True when every part of the path is a folder and none is a symbolic link; otherwise false with errno
/// ELOOP (a link), ENOTDIR (something else in the way) or what the system said (ENOENT: missing).
bool IsFolderWithoutLinks(const std::filesystem::path& folder);

/// True when a regular file (or a link to one) exists at the path.
bool FileExists(const std::filesystem::path& file);

/// Who may read a file we write.
enum class FileAccess {
    OwnerOnly,    ///< 0600: saved data stays the player's own
    UserDefault,  ///< 0666 less the umask, like any file the user's programs make (pictures)
};

/// Replaces the file's content so that a crash at any moment leaves either the old or the new content:
/// writes a temporary file "<file>.tmp-XXXXXX" beside it, has the store sync it, renames it over the file
/// and tells the store it is committed. The folder must exist. True when the file holds the new content;
/// false, with errno telling why, the old content untouched and no temporary file left, on any failure.
bool WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                         FileAccess access = FileAccess::OwnerOnly, const FileStore& store = PlatformFiles());

/// Deletes the temporary files that writes killed half-way left behind, in the folder and in the folders
/// directly inside it; returns how many. For start-up only, and only by the copy that holds the folder
/// (DataFolderLock): it would also take the temporary file of a write in progress.
int RemoveOrphanTemporaryFiles(const std::filesystem::path& folder);

/// Renames an unreadable file aside to "<file>.corrupt-<n>" with the first n not yet taken, so whatever
/// it held can still be looked at; never overwrites an earlier one. Returns where it went, or nullopt
/// (errno telling why) when it could not be moved.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file);

/// Whether a file is read through symbolic links: files the user names are; the data folder's own files
/// are not (neither the file nor a folder on its path may be a link).
enum class Links { Follow, Refuse };

/// The whole content of a regular file; nullopt when it is missing, not a regular file or unreadable (and,
/// with Links::Refuse, when it is reached through a link: errno ELOOP).
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file, Links links = Links::Follow);

}  // namespace engine
