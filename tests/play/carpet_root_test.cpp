/*
 * Checks the column of carpets as a list: its numbering and spacing, the recycling of carpets the
 * view has passed, the look-up of neighbours, and the staggered reveal. Each test starts from the
 * fixture's field and reads it back through GetCarpet, whose argument is a position in the list,
 * while CarpetIndex gives the running number. The two agree at home but drift apart as soon as a
 * carpet is recycled. Tests that need a carpet foreign to the field build a second, smaller one in
 * the same scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/fx/particle_system.h"
#include "platform/scene/scene.h"
#include "play/play_world_fixture.h"

namespace {
struct CarpetRootTest : test_support::PlayWorldTest {
    // Running numbers in list order, lowest carpet first, so one comparison covers length, order
    // and numbering.
    std::vector<int> Serials() const {
        std::vector<int> out;
        out.reserve(size_t(field->carpetCount()));
        for (int i = 0; i < field->carpetCount(); ++i) out.push_back(field->GetCarpet(i)->CarpetIndex());
        return out;
    }
    /// A second field in the play scene, made from the same template, holding `count` carpets.
    CarpetRoot& SmallField(int count) {
        engine::GameObject& object = app.engine().scenes().activeScene()->CreateObject("SmallField");
        auto& small = object.AddComponent<CarpetRoot>();
        // The template has to be in place before the loop, as the new carpets are made from it.
        small.m_carpetPf = field->m_carpetPf;
        for (int i = 0; i < count; ++i) small.AddCarpet(false);
        return small;
    }
};
}  // namespace

TEST_F(CarpetRootTest, AtHomeTheColumnHoldsTenNumberedCarpetsTwoApart) {
    EXPECT_EQ(Serials(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int i = 0; i < 10; ++i) {
        Carpet& c = *field->GetCarpet(i);
        EXPECT_EQ(c.transform().localPosition().y, 2.0f * float(i));
        EXPECT_EQ(c.m_carpetImageObj->activeSelf(), i == 0) << i;
    }
    Carpet& first = *field->GetCarpet(0);
    EXPECT_EQ(first.CarpetType(), CustomEnum::CarpetType::NORMAL);
    EXPECT_FALSE(first.m_potionObj->activeSelf());
    // Positions outside 0 to 9 give null at either end, so callers can probe past the column.
    EXPECT_EQ(field->GetCarpet(10), nullptr);
    EXPECT_EQ(field->GetCarpet(-1), nullptr);
}

TEST_F(CarpetRootTest, ACarpetExactlyOnTheViewsBottomEdgeStaysAndOneBelowIsRecycledOnTop) {
    // Carpet 0 rests at world height 0: a view centred 5.68 above has its bottom edge right on it.
    ASSERT_EQ(field->GetCarpet(0)->transform().position().y, 0.0f);
    // The bottom edge is the given centre minus the half height, here exactly 0. The comparison is
    // strict, so a carpet at 0 stays.
    field->RemoveOutCarpetFromCamera(Config::SCREEN_HALF_RECT_Y);
    EXPECT_EQ(Serials().front(), 0);

    // Taken before the second call, since position 0 belongs to carpet 1 afterwards.
    engine::GameObject* lowest = &field->GetCarpet(0)->gameObject();
    // The smallest float step upward puts the edge just above 0, enough to drop carpet 0 and
    // nothing else. It comes back as number 10, at height 2 × 10 = 20.
    field->RemoveOutCarpetFromCamera(std::nextafter(Config::SCREEN_HALF_RECT_Y, 10.0f));
    EXPECT_EQ(Serials(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Carpet& top = *field->GetCarpet(9);
    EXPECT_EQ(&top.gameObject(), lowest) << "the same object, back in play";
    EXPECT_TRUE(top.gameObject().activeSelf());
    EXPECT_TRUE(top.m_carpetImageObj->activeSelf()) << "a recycled carpet shows at once";
    EXPECT_EQ(top.transform().localPosition().y, 20.0f);
    EXPECT_EQ(field->pooledCount(), 0);
}

TEST_F(CarpetRootTest, RecyclingSeveralKeepsTheLengthAndNumbersOnFromTheTop) {
    // A view 9 carpets up: the bottom edge lies between carpets 6 and 7.
    field->RemoveOutCarpetFromCamera(13.0f + Config::SCREEN_HALF_RECT_Y);
    // The edge is at 13: carpet 6 at height 12 goes and carpet 7 at 14 stays. Seven leave, so
    // seven join on top as 10 to 16.
    EXPECT_EQ(Serials(), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(field->GetCarpet(i)->transform().localPosition().y, 2.0f * float(Serials()[size_t(i)]));
}

TEST_F(CarpetRootTest, AskingAboutNeighboursNeedsTwoCarpetsAndAKnownNumber) {
    CarpetRoot& one = SmallField(1);
    Carpet* only = one.GetCarpet(0);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(one.GetUpCarpet(only), nullptr);
    EXPECT_EQ(one.GetDownCarpet(only), nullptr);

    EXPECT_EQ(field->GetUpCarpet(field->GetCarpet(3)), field->GetCarpet(4));
    EXPECT_EQ(field->GetDownCarpet(field->GetCarpet(3)), field->GetCarpet(2));
    EXPECT_EQ(field->GetUpCarpet(only), field->GetCarpet(1))
        << "matched by number: another field's 0 is 0 here";
}

TEST_F(CarpetRootTest, MadDirXCountsFromTheFrontForACarpetNotInTheList) {
    // Twelve carpets are needed to get number 11, which the play field with its 0 to 9 cannot
    // match.
    CarpetRoot& other = SmallField(12);
    Carpet* stranger = other.GetCarpet(11);  // serial 11: not in the play field
    auto x = [&](int i) { return field->GetCarpet(i)->transform().localPosition().x; };
    // The flag picks how far ahead to look: false gives the next carpet, true the one after it. An
    // unknown carpet is treated as if it stood at position 0, hence 1 and 2; carpet 4 gives 5 and
    // 6.
    EXPECT_EQ(field->GetMadDirX(stranger, false), x(1));
    EXPECT_EQ(field->GetMadDirX(stranger, true), x(2));
    EXPECT_EQ(field->GetMadDirX(field->GetCarpet(4), false), x(5));
    EXPECT_EQ(field->GetMadDirX(field->GetCarpet(4), true), x(6));
}

TEST_F(CarpetRootTest, CarpetLeaveSendsAwayOnlyTheNumberedCarpet) {
    // A number not in the column is ignored.
    field->CarpetLeave(42);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(field->GetCarpet(i)->IsLeave());
    field->CarpetLeave(3);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(field->GetCarpet(i)->IsLeave(), i == 3);
}

TEST_F(CarpetRootTest, ShowCreateRevealsTheColumnATenthOfASecondApart) {
    Carpet& fifth = *field->GetCarpet(5);
    field->ShowCreate();
    EXPECT_TRUE(Sounding(CustomEnum::Sound::START_CARPET)) << "carpet 0, already shown, still sounds";
    // Carpet n starts its effect n tenths of a second in, so carpet 5 starts on frame 30. Its
    // picture follows 18 frames later, on frame 48. Both moments are checked one frame early and
    // then on time.
    app.Step(29);
    EXPECT_FALSE(fifth.m_createParticle->IsPlaying());
    app.Step();
    EXPECT_TRUE(fifth.m_createParticle->IsPlaying()) << "at 0.5 seconds";
    app.Step(17);
    EXPECT_FALSE(fifth.m_carpetImageObj->activeSelf());
    app.Step();
    EXPECT_TRUE(fifth.m_carpetImageObj->activeSelf()) << "at 0.8 seconds";
    // This brings the total to 72 frames, or 1.2 seconds: carpet 9 starts at 0.9 and needs another
    // 0.3.
    app.Step(24);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(field->GetCarpet(i)->m_carpetImageObj->activeSelf()) << i;
}
