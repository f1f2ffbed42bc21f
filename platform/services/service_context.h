#pragma once
#include <filesystem>

namespace engine {

class Input;
class World;

/// What the services work with: the world their views are drawn in (its persistent scene, and the display
/// a banner fits), the input their full-screen views take the back key from, and the data folder their
/// files are kept in.
struct ServiceContext {
    World& world;
    const Input& input;
    std::filesystem::path dataFolder;
};

}  // namespace engine
