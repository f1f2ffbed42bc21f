#pragma once

namespace engine {

/// How a launch found one of the files it keeps its data in.
enum class SavedFileState {
    Missing,     ///< not there yet: the data starts from its defaults
    Loaded,      ///< read and understood
    SetAside,    ///< not what we write (damaged, too large, nested too deep): renamed "<file>.corrupt-<n>",
                 ///< the data starts from its defaults and the next save writes a fresh file
    Unreadable,  ///< could not be read (permissions, an I/O error, a folder in its place), is reached
                 ///< through a symbolic link, or could not be set aside: left as it is and never
                 ///< written, so nothing the player had is overwritten and nothing outside is read
};

const char* ToString(SavedFileState state);

}  // namespace engine
