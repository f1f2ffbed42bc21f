#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/core/engine_system.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/services/service_context.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"

namespace test_support {

/// The active root object named `name` in the persistent scene (where services draw their views).
inline engine::GameObject* FindServiceView(engine::Engine& engine, const std::string& name) {
    for (engine::Transform* root : engine.scenes().persistentScene().rootTransforms()) {
        engine::GameObject& object = root->gameObject();
        if (object.name() == name && object.activeSelf() && !object.isDestroyed()) return &object;
    }
    return nullptr;
}

/// What the engine gives its own services, for one a test makes apart from them.
inline engine::ServiceContext ServiceContextOf(engine::Engine& engine) {
    return {engine.world(), engine.input(), engine.dataFolder().path()};
}

/// A service a test makes apart from the engine's own (a game-services client, an ad network), run with
/// the engine's frames as the engine's own are. Make replaces it with a fresh one: other options, or the
/// next launch reading the files the last one wrote.
template <class Service>
class StandaloneService : public engine::EngineSystem {
public:
    explicit StandaloneService(engine::Engine& engine) : m_engine(engine) { m_engine.AddSystem(*this); }
    ~StandaloneService() override { m_engine.RemoveSystem(*this); }
    StandaloneService(const StandaloneService&) = delete;
    StandaloneService& operator=(const StandaloneService&) = delete;

    template <class... Options>
    Service& Make(Options&&... options) {
        m_service.reset();
        m_service = std::make_unique<Service>(ServiceContextOf(m_engine), std::forward<Options>(options)...);
        return *m_service;
    }
    void Reset() { m_service.reset(); }
    Service& operator*() { return *m_service; }
    Service* operator->() { return m_service.get(); }

    void BeginFrame(float) override {
        if (m_service) m_service->BeginFrame();
    }

private:
    engine::Engine& m_engine;
    std::unique_ptr<Service> m_service;
};

/// The button named `name` anywhere under `root`.
inline engine::UIButton* FindButton(engine::GameObject& root, const std::string& name) {
    std::vector<engine::UIButton*> buttons;
    root.GetComponentsInChildren(buttons);
    for (engine::UIButton* button : buttons)
        if (button->buttonName == name) return button;
    return nullptr;
}

}  // namespace test_support
