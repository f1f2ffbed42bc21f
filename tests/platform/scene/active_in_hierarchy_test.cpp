/*
 * Checks that an object counts as active only while it and its parents up to the root are active,
 * and that components hear only of real changes to that state. One test takes a small tree through
 * a chain of hiding, showing and reparenting and compares the engine's answer with a plain walk up
 * the parents; the other adds a component under a parent that is already hidden.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

class EnableCounter : public Component {
public:
    int enables = 0, disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

/// What activeInHierarchy means, asked the slow way: active itself and every parent up the chain.
bool ActiveUpTheChain(const GameObject& o) {
    // Starts at the object's own transform, so its own flag is asked first; a null parent ends the
    // walk at the root.
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

}  // namespace

TEST(ActiveInHierarchy, FollowsShowingHidingAndReparentingDownToGrandchildren) {
    TestEngine engine;
    Scene& scene = engine.EmptyScene();
    GameObject& root = scene.CreateObject("root");
    GameObject& mid = root.CreateChild("mid");
    GameObject& leaf = mid.CreateChild("leaf");
    GameObject& shelf = scene.CreateObject("shelf");
    auto& counter = leaf.AddComponent<EnableCounter>();
    const std::vector<GameObject*> all = {&root, &mid, &leaf, &shelf};

    // The steps build on each other, so their order matters: after the root is shown again, mid is
    // still off by its own flag and keeps the leaf hidden until the step that shows mid.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool root, mid, leaf;
    } steps[] = {
        {"hide the shelf", [&] { shelf.SetActive(false); }, true, true, true},
        {"hide the root", [&] { root.SetActive(false); }, false, false, false},
        {"hide mid under the hidden root", [&] { mid.SetActive(false); }, false, false, false},
        {"show the root", [&] { root.SetActive(true); }, true, false, false},
        {"show mid", [&] { mid.SetActive(true); }, true, true, true},
        {"move mid onto the hidden shelf", [&] { mid.transform().SetParent(&shelf.transform()); }, true,
         false, false},
        {"move the leaf back under the root", [&] { leaf.transform().SetParent(&root.transform()); }, true,
         false, true},
        {"make mid a root of its own", [&] { mid.transform().SetParent(nullptr); }, true, true, true},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(root.activeInHierarchy(), s.root) << s.what;
        EXPECT_EQ(mid.activeInHierarchy(), s.mid) << s.what;
        EXPECT_EQ(leaf.activeInHierarchy(), s.leaf) << s.what;
        for (GameObject* o : all)
            EXPECT_EQ(o->activeInHierarchy(), ActiveUpTheChain(*o)) << s.what << " " << o->name();
    }
    // Enabled once when added, then out and back twice: hooks ran only when its state really changed.
    EXPECT_EQ(counter.enables, 3);
    // The leaf goes out with the root and again with the move to the shelf; hiding mid under the
    // hidden root changes nothing for it and adds no call.
    EXPECT_EQ(counter.disables, 2);
}

TEST(ActiveInHierarchy, ChildrenMadeUnderAHiddenParentStartHidden) {
    TestEngine engine;
    Scene& scene = engine.EmptyScene();
    GameObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("child");
    auto& counter = child.AddComponent<EnableCounter>();
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(counter.isActiveAndEnabled());
    // Adding a component to a hidden object does not enable it; showing the parent later does,
    // without a call on the child.
    EXPECT_EQ(counter.enables, 0);
    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_EQ(counter.enables, 1);
}
