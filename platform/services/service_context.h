#pragma once
#include <filesystem>

namespace engine {

class GraphicsDevice;
class Input;
class World;

/// What the services work with: the world their views are drawn in (its persistent scene), the input
/// their full-screen views take the back key from, the screen a banner fits, and the data folder their
/// files are kept in.
struct ServiceContext {
    World& world;
    const Input& input;
    const GraphicsDevice& graphics;
    std::filesystem::path dataFolder;
};

}  // namespace engine
