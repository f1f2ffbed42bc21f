#pragma once
#include "platform/runtime/engine.h"

/// The singleton look-up of the game's managers: the loaded object of type T, or a new object
/// named `name` carrying a fresh T. Service singletons survive scene changes (`persistent`).
/// Nothing is cached between calls, so a look-up never returns an object of a scene gone by.
template <class T>
T& FindOrCreateInstance(const char* name, bool persistent) {
    engine::Engine& e = engine::Engine::Current();
    if (T* found = e.FindObjectOfType<T>()) return *found;
    engine::Scene* scene = e.scenes().activeScene();
    if (!scene) scene = &e.scenes().persistentScene();
    engine::GameObject& object = scene->CreateObject(name);
    if (persistent) e.DontDestroyOnLoad(object);
    return object.AddComponent<T>();
}
