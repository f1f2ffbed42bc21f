/*
 * Checks when component hooks run and how transforms keep their place and order. Recorder
 * components write their hooks to one shared log, and the lifecycle tests compare it after each
 * action, which shows what runs inside the call itself (Awake, OnEnable, OnDisable) and what waits
 * for a step (Start, Update, OnDestroy). The transform tests need no log: they check positions
 * across reparenting and the order of children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

// One log for all recorders, so that it keeps the order between objects; as it outlives a test,
// the fixture clears it before each one.
std::vector<std::string> g_log;

class Recorder : public Component {
public:
    explicit Recorder(std::string n) : name(std::move(n)) {}
    std::string name;
    int updates = 0;

protected:
    void Awake() override { g_log.push_back(name + ".Awake"); }
    void OnEnable() override { g_log.push_back(name + ".OnEnable"); }
    void Start() override { g_log.push_back(name + ".Start"); }
    void Update() override {
        ++updates;
        // Only A's second update is logged, enough to prove an update in the frame of its
        // destruction without an entry for each frame.
        if (name == "A" && updates == 2) g_log.push_back("A.Update2");
    }
    void OnDisable() override { g_log.push_back(name + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(name + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    TestEngine engine;
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInCreationOrderAcrossTheFrame) {
    Scene& scene = engine.EmptyScene();
    GameObject& a = scene.CreateObject("a");
    auto& ra = a.AddComponent<Recorder>("A");
    GameObject& b = a.CreateChild("b");
    b.AddComponent<Recorder>("B");
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    engine.Step();
    // Four entries from the creation and two Starts; the update of this frame is counted but not
    // logged.
    EXPECT_EQ(g_log.size(), 6u);
    EXPECT_EQ(g_log[4], "A.Start");
    EXPECT_EQ(g_log[5], "B.Start");
    EXPECT_EQ(ra.updates, 1);

    g_log.clear();
    a.SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.OnDisable", "B.OnDisable"}));
    engine.Step();
    EXPECT_EQ(ra.updates, 1);  // hidden objects do not update

    g_log.clear();
    a.SetActive(true);
    engine->world().Destroy(a);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"A.OnEnable", "B.OnEnable"}));  // destruction waits for frame end
    engine.Step();
    // Entries 0 and 1 are the two OnEnable calls. A updated once before it was hidden, so this
    // update is its second.
    EXPECT_EQ(g_log[2], "A.Update2") << "the destroyed object still updates in its last frame";
    EXPECT_EQ(g_log.back(), "B.OnDestroy");
    EXPECT_TRUE(scene.rootTransforms().empty());
}

TEST_F(LifecycleTest, TemplateTreesComeToLifeOnlyWhenWhole) {
    engine.EmptyScene();
    Recorder* seen = nullptr;
    Template tmpl = [&](Scene& s) -> GameObject& {
        GameObject& root = s.CreateObject("root");
        seen = &root.AddComponent<Recorder>("R");
        // On an active object AddComponent otherwise runs Awake at once, as the test above shows;
        // while a template is being built it has to wait.
        EXPECT_TRUE(g_log.empty()) << "Awake ran before the template finished wiring";
        return root;
    };
    GameObject& made = engine->world().Instantiate(tmpl);
    EXPECT_EQ(g_log, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    EXPECT_EQ(engine->FindObjectOfType<Recorder>(), seen);
    made.SetActive(false);
    EXPECT_EQ(engine->FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsAwakeAtFirstActivation) {
    Scene& scene = engine.EmptyScene();
    GameObject& hidden = scene.CreateObject("hidden");
    // Hidden before the component is added, since on an active object Awake would already have
    // run.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>("H");
    EXPECT_TRUE(g_log.empty());
    hidden.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"H.Awake", "H.OnEnable"}));
}

TEST(Transform, ReparentingKeepsWorldPlacement) {
    TestEngine engine;
    Scene& scene = engine.EmptyScene();
    GameObject& carpet = scene.CreateObject("carpet");
    carpet.transform().SetLocalPosition({2, 4, 0});
    carpet.transform().SetLocalScale({2, 2, 1});
    GameObject& rider = scene.CreateObject("rider");
    rider.transform().SetLocalPosition({3, 5, 0});

    rider.transform().SetParent(&carpet.transform(), true);
    EXPECT_FLOAT_EQ(rider.transform().position().x, 3);
    EXPECT_FLOAT_EQ(rider.transform().position().y, 5);
    // World 3 under a carpet at 2 with scale 2 gives (3 - 2) / 2 = 0.5, and the scale 1 becomes 1
    // / 2 = 0.5.
    EXPECT_FLOAT_EQ(rider.transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(rider.transform().localScale().x, 0.5f);

    carpet.transform().SetLocalPosition({4, 4, 0});  // the rider moves with the carpet
    // 4 + 0.5 * 2 = 5: the local position stays and the world position follows.
    EXPECT_FLOAT_EQ(rider.transform().position().x, 5);

    rider.transform().SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(rider.transform().position().x, 5);
    EXPECT_EQ(scene.rootTransforms().size(), 2u);
    EXPECT_EQ(carpet.transform().childCount(), 0);
}

TEST(Transform, SiblingOrder) {
    TestEngine engine;
    Scene& scene = engine.EmptyScene();
    GameObject& parent = scene.CreateObject("p");
    GameObject& a = parent.CreateChild("a");
    parent.CreateChild("b");
    parent.CreateChild("c");
    a.transform().SetAsLastSibling();
    EXPECT_EQ(parent.transform().GetChild(2)->gameObject().name(), "a");
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
    a.transform().SetSiblingIndex(0);
    EXPECT_EQ(parent.transform().GetChild(0), &a.transform());
}
