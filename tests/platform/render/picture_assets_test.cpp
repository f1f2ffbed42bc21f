/*
 * Follows a picture declared with a size and a drawing function on its way to a texture: a request
 * or a rasterised frame that shows it has it drawn, and a release drops the texture but keeps the
 * drawing. Draw counts and thread ids recorded by the drawing function show when, where and how
 * often it ran. The scene tests check that a change of scene waits for requested pictures, both at
 * a fixed step and over frames in real time. The last tests drive the worker pool directly:
 * submit, wait, take, and destruction with work in hand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/image.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/private/picture_workers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/engine_options.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

using namespace engine;
using test_support::TestEngine;

namespace {

constexpr uint32_t kRed = Image::Pack(255, 0, 0, 255);

// A 40 x 20 red picture that notes the thread it was drawn on and how often it was drawn.
struct RedPicture {
    // Atomic because the drawing may run on a worker while the test's thread reads these.
    std::atomic<int> draws{0};
    std::atomic<std::thread::id> drawnOn{};
    Assets::Draw Maker() {
        // The function captures this, so the picture has to stay alive for as long as the drawing
        // may run.
        return [this] {
            ++draws;
            drawnOn = std::this_thread::get_id();
            return Image(40, 20, kRed);
        };
    }
};

// A camera over a dark background and the sprite at the world's origin (the screen's centre).
void ShowAtCentre(Scene& scene, const Sprite& sprite) {
    scene.CreateObject("camera").AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};
    scene.CreateObject("picture").AddComponent<SpriteRenderer>().sprite = &sprite;
}

TEST(PictureAssets, ADeclaredPictureHasItsSizeAtOnceAndTheNullDeviceNeverDrawsIt) {
    TestEngine engine;  // the null device
    RedPicture red;
    const Sprite& sprite = engine->assets().AddPicture("red", 40, 20, red.Maker(), {0.5f, 0});
    EXPECT_EQ(engine->assets().sprite("red"), &sprite);
    EXPECT_EQ(sprite.pixelSize(), Vector2(40, 20));
    // A hundred pixels make one world unit: 40 x 20 pixels become 0.4 x 0.2.
    EXPECT_EQ(sprite.worldSize(), Vector2(0.4f, 0.2f));
    EXPECT_EQ(sprite.pivot, Vector2(0.5f, 0));
    // Both ways of getting a picture drawn are tried here, the request and a frame that shows it,
    // and neither may leave work pending.
    engine->assets().Request(sprite);
    ShowAtCentre(engine.EmptyScene(), sprite);
    engine.Step(3);
    engine->RasterizeFrame();
    EXPECT_EQ(engine->assets().pendingCount(), 0);
    EXPECT_EQ(red.draws, 0);
}

TEST(PictureAssets, ARequestedPictureIsDrawnOnceOnAWorkerAndBecomesItsSpritesTexture) {
    TestEngine engine(GraphicsMode::Headless);
    RedPicture red;
    const Sprite& sprite = engine->assets().AddPicture("red", 40, 20, red.Maker());
    EXPECT_FALSE(engine->assets().IsReady(sprite));
    engine->assets().Request(sprite);
    engine->assets().Request(sprite);  // asked twice, drawn once
    EXPECT_EQ(engine->assets().pendingCount(), 1);
    engine->assets().FinishRequested();
    EXPECT_TRUE(engine->assets().IsReady(sprite));
    EXPECT_EQ(engine->assets().pendingCount(), 0);
    EXPECT_EQ(red.draws, 1);
    EXPECT_NE(red.drawnOn.load(), std::this_thread::get_id());
}

TEST(PictureAssets, ADeclaredPicturesDrawingServesACopyBeforeAndAfterItsTexture) {
    TestEngine engine(GraphicsMode::Headless);
    RedPicture red;
    const Sprite& sprite = engine->assets().AddPicture("red", 40, 20, red.Maker());
    Assets::Draw before = engine->assets().DrawingOf(sprite);
    ASSERT_TRUE(before);
    engine->assets().Request(sprite);
    engine->assets().FinishRequested();
    Assets::Draw after = engine->assets().DrawingOf(sprite);
    ASSERT_TRUE(after) << "asking for the texture keeps the drawing";
    EXPECT_EQ(after().pixels, Image(40, 20, kRed).pixels);
    // One draw made the texture and the other is the call to after() just above; fetching the
    // drawing runs nothing.
    EXPECT_EQ(red.draws, 2);

    const Sprite& uploaded = engine->assets().AddSprite("image", Image(4, 4, kRed));
    EXPECT_FALSE(engine->assets().DrawingOf(uploaded)) << "an uploaded image has nothing to draw again";
}

TEST(PictureAssets, AFrameReadBackShowsAPictureDrawnForTheFirstTimeInIt) {
    TestEngine engine(GraphicsMode::Headless);
    engine->SetRasterize(false);  // as a headless run: only the frame read back is rasterised
    RedPicture red;
    const Sprite& sprite = engine->assets().AddPicture("red", 40, 20, red.Maker());
    ShowAtCentre(engine.EmptyScene(), sprite);
    engine.Step(2);
    EXPECT_EQ(red.draws, 0) << "nothing asked for it and no frame showed it";
    engine->RasterizeFrame();
    auto image = engine->graphics().ReadPixels();
    ASSERT_TRUE(image);
    // The two rows are 34 apart, more than the picture's height of 20, so the sample at 600 falls
    // on the background.
    EXPECT_EQ(image->At(320, 566), kRed);
    EXPECT_EQ(image->At(320, 600), Image::Pack(0, 0, 0, 255));
    EXPECT_EQ(red.draws, 1);
}

TEST(PictureAssets, AReleasedPictureIsDrawnAgainWhenAFrameShowsIt) {
    TestEngine engine(GraphicsMode::Headless);
    RedPicture red;
    const Sprite& sprite = engine->assets().AddPicture("red", 40, 20, red.Maker());
    engine->assets().Request(sprite);
    engine->assets().FinishRequested();
    engine->assets().Release(sprite);
    EXPECT_FALSE(engine->assets().IsReady(sprite));
    EXPECT_EQ(sprite.pixelSize(), Vector2(40, 20)) << "it still lays out";
    ShowAtCentre(engine.EmptyScene(), sprite);
    engine->RasterizeFrame();
    auto image = engine->graphics().ReadPixels();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->At(320, 566), kRed);
    EXPECT_EQ(red.draws, 2);

    const Sprite& uploaded = engine->assets().AddSprite("image", Image(4, 4, kRed));
    engine->assets().Release(uploaded);
    EXPECT_TRUE(engine->assets().IsReady(uploaded)) << "an image that could not be drawn again is kept";
}

TEST(PictureAssets, AFixedStepSceneChangeComesToLifeWithThePicturesAskedFor) {
    TestEngine engine(GraphicsMode::Headless);
    engine.EmptyScene("First");
    // The sleep makes the picture likely to be unfinished when the scene change is asked for, so
    // the wait is really exercised.
    const Sprite& slow = engine->assets().AddPicture("slow", 8, 8, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // a picture that takes a while
        return Image(8, 8, kRed);
    });
    engine->scenes().Register("Second", [] { return SceneSteps{[](Scene&) {}}; });
    engine->assets().Request(slow);
    engine->scenes().LoadSceneAsync("Second");
    bool activated = false;
    for (int frame = 0; frame < 5 && !activated; ++frame) {
        engine.Step();
        activated = engine->scenes().activeScene()->name() == "Second";
        if (!activated) {
            EXPECT_FALSE(engine->assets().IsReady(slow)) << "activation waited for nothing";
        }
    }
    ASSERT_TRUE(activated);
    EXPECT_TRUE(engine->assets().IsReady(slow));
}

TEST(PictureAssets, ARealTimeSceneChangeWaitsFramesForThePicturesAskedFor) {
    test_support::TempFolder folder;
    EngineOptions options;
    options.graphics = GraphicsMode::Headless;
    options.dataFolder = folder.path();
    Engine engine(options);  // real time: no fixed step
    ASSERT_TRUE(engine.Open()) << engine.openFailure();
    engine.SetTargetFrameRate(0);  // no pacing: frames as fast as they come
    engine.scenes().Register("First", [] { return SceneSteps{}; });
    engine.world().LoadSceneNow("First");
    std::atomic<bool> mayFinish{false};
    const Sprite& held = engine.assets().AddPicture("held", 8, 8, [&mayFinish] {
        while (!mayFinish) std::this_thread::yield();
        return Image(8, 8, kRed);
    });
    engine.scenes().Register("Second", [] { return SceneSteps{[](Scene&) {}}; });
    engine.assets().Request(held);
    engine.scenes().LoadSceneAsync("Second");
    // The drawing cannot end until mayFinish is set below, so a frame that blocked on it would
    // hang here; ten frames passing shows that they keep running.
    for (int frame = 0; frame < 10; ++frame) engine.RunFrame();
    EXPECT_EQ(engine.scenes().activeScene()->name(), "First") << "held while its picture is drawn";
    mayFinish = true;
    for (int frame = 0; frame < 1000 && engine.scenes().activeScene()->name() != "Second"; ++frame)
        engine.RunFrame();
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Second");
    EXPECT_TRUE(engine.assets().IsReady(held));
}

TEST(PictureWorkers, HandsBackEveryPictureWithItsIdOnceDrawn) {
    PictureWorkers workers(3, 1 << 20);
    // Each picture is given as 64 bytes, 640 for all ten, far below the limit of 1048576, so the
    // limit holds none back.
    for (int id = 0; id < 10; ++id)
        workers.Submit(id, size_t(4) * 4 * 4, [id] { return Image(4, 4, uint32_t(id)); });
    std::vector<bool> seen(10, false);
    int id = -1, taken = 0;
    PreparedPicture picture;
    while (taken < 10) {
        workers.WaitForFinished();
        // One wait may cover several finished pictures, in no fixed order, so the inner loop takes
        // all that are there and seen catches an id handed back twice.
        while (workers.TakeFinished(id, picture)) {
            ASSERT_TRUE(id >= 0 && id < 10);
            EXPECT_FALSE(seen[size_t(id)]);
            seen[size_t(id)] = true;
            EXPECT_EQ(picture.image.At(3, 3), uint32_t(id));
            ++taken;
        }
    }
    workers.WaitForFinished();  // nothing queued or being drawn: returns at once
    EXPECT_FALSE(workers.TakeFinished(id, picture));
}

TEST(PictureWorkers, APictureLargerThanTheLimitIsStillDrawnAlone) {
    PictureWorkers workers(2, 16);
    // 512 x 512 pixels of four bytes are the 1048576 bytes given, against a limit of 16; a strict
    // limit would never let either picture start.
    workers.Submit(7, 1 << 20, [] { return Image(512, 512); });
    workers.Submit(8, 1 << 20, [] { return Image(512, 512); });
    int id = -1;
    PreparedPicture picture;
    // Taking 7 is what lets 8 start, so the order is fixed even with two workers.
    for (int expected : {7, 8}) {
        while (!workers.TakeFinished(id, picture)) workers.WaitForFinished();
        EXPECT_EQ(id, expected) << "the second waits until the first is taken";
        EXPECT_EQ(picture.width, 512);
    }
}

TEST(PictureWorkers, LettingGoNeverWaitsForAPictureBeingDrawn) {
    // At exit nobody will see the picture: the thread finishes it alone and throws it away.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false, started = false, finished = false;
    };
    // Shared, because the drawing outlives the workers and may outlive the test: its own copy
    // keeps the mutex and flags alive.
    auto gate = std::make_shared<Gate>();
    {
        PictureWorkers workers(1, 1 << 20);
        workers.Submit(1, 64, [gate] {
            std::unique_lock lock(gate->mutex);
            gate->started = true;
            gate->opened.notify_all();
            // Waiting releases the mutex, so the test can read the flags. If the workers'
            // destructor did wait for the drawing, the five seconds would run out, finished would
            // be set and the test would fail instead of hanging.
            gate->opened.wait_for(lock, std::chrono::seconds(5), [&] { return gate->open; });
            gate->finished = true;
            return Image(4, 4);
        });
        // With a single worker held by the first picture, this one is still queued when the
        // workers go.
        workers.Submit(2, 64, [] { return Image(4, 4); });
        std::unique_lock lock(gate->mutex);
        // Without this wait the workers could go before the first drawing had begun, and nothing
        // would be tested. The lock is declared after the workers, so it is released before their
        // destructor runs.
        gate->opened.wait(lock, [&] { return gate->started; });
    }
    std::unique_lock lock(gate->mutex);
    EXPECT_FALSE(gate->finished) << "the workers went while their picture was still being drawn";
    // Opening the gate lets the abandoned drawing end at once instead of sitting out its time
    // limit.
    gate->open = true;
    gate->opened.notify_all();
}

}  // namespace
