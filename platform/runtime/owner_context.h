#pragma once

namespace engine {

/// What the program running the engine keeps for the engine's whole life (its managers, the settings of
/// its launch): one object the engine owns and hands back in constant time, so nothing of it needs a
/// global. It goes after the scenes, so their components can still reach it while they are destroyed.
class OwnerContext {
public:
    virtual ~OwnerContext() = default;
};

}  // namespace engine
