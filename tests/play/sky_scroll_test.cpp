/*
 * Checks that the sky pictures leave no part of the camera's view bare, from the starting height
 * up to a climb of 501 and at two zoom sizes. For each pairing the test places the camera, steps
 * one frame so that the sky can follow, then measures the backdrop and the star tiles as vertical
 * spans and joins them from the bottom of the view upwards. PlayCamera is switched off first, so
 * that it cannot move the view between placing and measuring.
 */
#include "play/sky_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "play/play_camera.h"
#include "support/test_app.h"

using test_support::TestApp;

namespace {

struct Span {
    float from, to;
};

/// The world heights a sky picture covers, and whether it spans the view's width.
Span Covers(const engine::Transform& picture, float viewLeft, float viewRight, bool& wideEnough) {
    const engine::Sprite* sprite = picture.gameObject().GetComponent<engine::SpriteRenderer>()->sprite;
    // One scale serves both axes, so the measured height is right only while the pictures are
    // scaled evenly.
    engine::Vector2 size = sprite->worldSize() * picture.lossyScale().x;
    engine::Vector3 at = picture.position();  // the pivot: the middle of the bottom edge
    wideEnough =
        wideEnough && at.x - size.x * 0.5f <= viewLeft + 1e-3f && at.x + size.x * 0.5f >= viewRight - 1e-3f;
    return {at.y, at.y + size.y};
}

}  // namespace

TEST(SkyScrollTest, TheSkyCoversTheWholeViewHoweverHighAndHoweverZoomedOut) {
    TestApp app;
    ASSERT_TRUE(app.ReachHome());
    SkyScroll* sky = app.engine().FindObjectOfType<SkyScroll>();
    ASSERT_NE(sky, nullptr);
    app.engine().FindObjectOfType<PlayCamera>()->SetEnabled(false);  // the test moves the view itself
    engine::Camera& camera = *sky->m_camera;
    const engine::Vector3 start = camera.transform().position();
    float lastSink = 0;
    for (float climb : {0.0f, 2.0f, 30.0f, 69.0f, 70.0f, 71.0f, 137.0f, 501.0f}) {
        for (float size : {5.68f, 9.8f}) {
            SCOPED_TRACE(testing::Message() << "climb " << climb << ", size " << size);
            camera.transform().SetPosition({start.x, start.y + climb, start.z});
            camera.orthographicSize = size;
            app.Step(1);
            float bottom = start.y + climb - size, top = start.y + climb + size;
            float halfWidth = size * 640.0f / 1136.0f;
            bool wideEnough = true;
            std::vector<Span> spans = {
                Covers(*sky->m_backdrop, start.x - halfWidth, start.x + halfWidth, wideEnough)};
            for (engine::Transform* tile : sky->m_starTiles)
                spans.push_back(Covers(*tile, start.x - halfWidth, start.x + halfWidth, wideEnough));
            EXPECT_TRUE(wideEnough);
            std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.from < b.from; });
            float covered = bottom;
            // A span counts only if it starts within what is already covered: with bottom at 0,
            // spans 0 to 10 and 12 to 20 leave covered at 10, so a gap fails the check against
            // top.
            for (Span s : spans)
                if (s.from <= covered + 1e-3f) covered = std::max(covered, s.to);
            EXPECT_LE(spans.front().from, bottom + 1e-3f);
            EXPECT_GE(covered, top - 1e-3f);
            // One size only, because bottom drops by 4.12 when size goes from 5.68 to 9.8, which
            // would upset the comparison with lastSink.
            if (size == 5.68f) {
                // The backdrop sinks relative to the view as it climbs: the horizon drops away.
                float sink = bottom - sky->m_backdrop->position().y;
                EXPECT_GE(sink, lastSink);
                EXPECT_LT(sink, climb * 0.5f + 1e-3f) << "slower than the view";
                lastSink = sink;
            }
        }
    }
}
