#pragma once
#include <span>
#include <string_view>

namespace engine {

// Whether a window's frames go through SDL's renderer or the engine's rasteriser: SDL's renderer only
// pays where a GPU draws its triangles. A software OpenGL (Mesa's llvmpipe, offered on a display without
// a GPU and reported as accelerated) costs several times the rasteriser's CPU, and its LLVM alone tens of
// megabytes. A browser's WebGL counts as a GPU: nothing cheaper draws there.

/// The GL_RENDERER string of a software rasteriser: Mesa's llvmpipe, softpipe and swrast (zink on
/// llvmpipe too), and the "Software Rasterizer" of older Mesa and other systems.
bool IsSoftwareGl(std::string_view glRenderer);

/// What SDL's renderer turned out to be: its name (SDL_RendererInfo's), whether SDL itself says it
/// draws in software, and for one on OpenGL the GL_RENDERER string (empty where none could be read).
struct RendererFacts {
    std::string_view name;
    bool software = false;
    std::string_view glRenderer;
};

/// True where the renderer has a GPU behind it; false sends the frames to the rasteriser.
bool RendererHasGpu(const RendererFacts& renderer);

/// Before any renderer is made, from the extensions an X server offers: false where its OpenGL can only be
/// a software one (no DRI2 or DRI3 for Mesa's drivers, no NV-GLX for NVIDIA's), as on a virtual display
/// or a remote one. Making SDL's OpenGL renderer only to find llvmpipe behind it costs tens of
/// milliseconds of start-up.
bool X11MayHaveGpu(std::span<const std::string_view> extensions);

}  // namespace engine
