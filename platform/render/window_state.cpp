/*
 * Keeps the window's size and fullscreen flag in a small JSON file. Load reads and checks it, and
 * records in m_loadState how that went; Save consults that record, so Load has to run first for an
 * unreadable file to be protected from overwriting. Both leave the cause of a failure in
 * m_failure.
 */
#include "platform/render/window_state.h"

#include <errno.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/saved_file.h"

namespace engine {

namespace {
// Anything larger was not written by us; sizes beyond any display are not a window to restore.
constexpr SavedFileLimits kLimits{.maxBytes = 4096, .maxDepth = 2};
constexpr int kMaxSide = 16384;

std::optional<WindowState> Parse(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    auto width = json.find("width"), height = json.find("height"), fullscreen = json.find("fullscreen");
    if (width == json.end() || height == json.end() || fullscreen == json.end() ||
        !width->is_number_integer() || !height->is_number_integer() || !fullscreen->is_boolean())
        return std::nullopt;
    // Checked before narrowing to int, which would read 4294968296 as a width of 1000.
    const auto w = width->get<int64_t>(), h = height->get<int64_t>();
    // An unsigned value too large for int64_t turns negative in the conversion and is refused here
    // too: 18446744073709551615 arrives as -1.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return WindowState{int(w), int(h), fullscreen->get<bool>()};
}
}  // namespace

std::optional<WindowState> WindowStateFile::Load() {
    const SavedJson saved = ReadSavedJson(m_file, kLimits);
    m_loadState = saved.state;
    if (m_loadState == SavedFileState::Unreadable) m_failure = SaveFailureOf(saved.error);
    if (m_loadState != SavedFileState::Loaded) return std::nullopt;
    std::optional<WindowState> state = Parse(saved.root);
    if (state) return state;
    // The outcome of setting aside replaces Loaded: if it is Unreadable, later saves are refused
    // as well.
    m_loadState = SetAsideDamaged(m_file, "not a window size");
    if (m_loadState == SavedFileState::Unreadable) m_failure = SaveFailureOf(errno);
    return std::nullopt;
}

bool WindowStateFile::Save(const WindowState& state) {
    if (m_loadState == SavedFileState::Unreadable) return false;
    nlohmann::json json{{"width", state.width}, {"height", state.height}, {"fullscreen", state.fullscreen}};
    const std::string text = json.dump();
    if (WriteFileAtomically(m_file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}))
        return true;
    // Copied at once, since the calls below may change errno.
    const int error = errno;
    m_failure = SaveFailureOf(error);
    LogWarning(m_file.filename().string() + " could not be saved (" + SaveErrorText(error) +
               "); the earlier file is kept");
    return false;
}

}  // namespace engine
