#include "platform/render/window_state.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/data_folder.h"

namespace engine {

namespace {
// Anything larger was not written by us; sizes beyond any display are not a window to restore.
constexpr size_t kMaxFileBytes = 4096;
constexpr int kMaxSide = 16384;
}  // namespace

std::optional<WindowState> LoadWindowState(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) > kMaxFileBytes || ec) return std::nullopt;
    auto bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto width = json.find("width"), height = json.find("height"), fullscreen = json.find("fullscreen");
    if (width == json.end() || height == json.end() || fullscreen == json.end() ||
        !width->is_number_integer() || !height->is_number_integer() || !fullscreen->is_boolean())
        return std::nullopt;
    // Checked before narrowing to int, which would read 4294968296 as a width of 1000.
    const auto w = width->get<int64_t>(), h = height->get<int64_t>();
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return WindowState{int(w), int(h), fullscreen->get<bool>()};
}

bool SaveWindowState(const std::filesystem::path& file, const WindowState& state) {
    nlohmann::json json{{"width", state.width}, {"height", state.height}, {"fullscreen", state.fullscreen}};
    const std::string text = json.dump();
    return WriteFileAtomically(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace engine
