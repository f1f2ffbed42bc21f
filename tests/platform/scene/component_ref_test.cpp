/*
 * Follows a ComponentRef and a copy of it through the destruction of their component, and another
 * through the replacement of its scene: they end in null instead of a stale pointer, and a
 * reference made from nothing is null too.
 */
#include "platform/scene/component_ref.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {
class Target : public Component {};
}  // namespace

TEST(ComponentRef, IsNullOnceItsComponentIsDestroyedWithItsScene) {
    TestEngine engine;
    Target& target = engine.EmptyScene("First").CreateObject("target").AddComponent<Target>();
    ComponentRef<Target> ref(target);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test, not a cost
    ComponentRef<Target> copy = ref;
    EXPECT_EQ(ref.Get(), &target);
    engine->world().Destroy(target.gameObject());
    EXPECT_EQ(ref.Get(), &target) << "destruction waits for the end of the frame";
    engine.Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);

    Target& other = engine.EmptyScene("Second").CreateObject("other").AddComponent<Target>();
    ComponentRef<Target> second(other);
    // No step follows before the check, so the replaced scene's components must be gone when this
    // call returns.
    engine.EmptyScene("Third");
    EXPECT_EQ(second.Get(), nullptr) << "an unloaded scene takes its components with it";
    EXPECT_EQ(ComponentRef<Target>().Get(), nullptr);
}
