#pragma once
#include <string>

struct SDL_Window;

namespace engine {

/// False where SDL's renderer for the window could only be a software one, told without making it (an X
/// server offering no direct rendering); true wherever it has to be made to be known.
bool WindowMayHaveGpu(SDL_Window* window);
/// The GL_RENDERER string of the OpenGL context current on this thread; empty without one.
std::string CurrentGlRenderer();

}  // namespace engine
