/*
 * Judges by names alone whether a GPU would draw: from what a finished renderer reports, or
 * earlier from an X server's extensions. An unfamiliar GL string counts as a GPU, while an
 * extension list without a familiar name counts as none.
 */
#include "platform/render/renderer_choice.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               // The casts matter: std::tolower is undefined for a negative char.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

}  // namespace

bool IsSoftwareGl(std::string_view glRenderer) {
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    // A substring is enough, since the driver's name may have other details around it.
    return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                       [&](std::string_view name) { return ContainsIgnoringCase(glRenderer, name); });
}

bool RendererHasGpu(const RendererFacts& renderer) {
    if (renderer.software || renderer.name == "software") return false;
    // A string that could not be read leaves the renderer's own word.
    return !IsSoftwareGl(renderer.glRenderer);
}

bool X11MayHaveGpu(std::span<const std::string_view> extensions) {
    constexpr std::string_view kDirectRendering[] = {"DRI3", "DRI2", "NV-GLX"};
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view extension) {
        // Whole names are compared, case included; an empty list gives false.
        return std::find(std::begin(kDirectRendering), std::end(kDirectRendering), extension) !=
               std::end(kDirectRendering);
    });
}

}  // namespace engine
