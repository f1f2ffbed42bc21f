#pragma once
#include "base/game_context.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

/// The singleton look-up of the game's managers: the T registered in the engine's game context, or a new
/// object named `name` carrying a fresh T, registered there. Service singletons survive scene changes
/// (`persistent`). A T forgets itself as it is destroyed (ForgetInstance), so a look-up never returns an
/// object of a scene gone by.
template <class T>
T& FindOrCreateInstance(const char* name, bool persistent) {
    engine::Engine& e = engine::Engine::Current();
    GameContext& context = GameContext::Of(e);
    if (T* found = context.Find<T>()) return *found;
    engine::Scene* scene = e.scenes().activeScene();
    if (!scene) scene = &e.scenes().persistentScene();
    engine::GameObject& object = scene->CreateObject(name);
    if (persistent) e.world().DontDestroyOnLoad(object);
    T& made = object.AddComponent<T>();
    context.Register(made);
    return made;
}

/// Registers a T the scenes built themselves (the game manager, the play scene's controller).
template <class T>
void RegisterInstance(T& instance) {
    GameContext::Current().Register(instance);
}

/// Called as a T is destroyed.
template <class T>
void ForgetInstance(const T& instance) {
    if (engine::Engine* e = engine::Engine::TryCurrent())
        if (auto* context = dynamic_cast<GameContext*>(e->ownerContext())) context->Forget(instance);
}
