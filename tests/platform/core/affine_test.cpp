/*
 * Pins down the order in which affine maps compose, by sending points through them and comparing
 * within a small tolerance, then checks inverses and the mean scale.
 */
#include "platform/core/affine.h"

#include <gtest/gtest.h>

using engine::Affine;
using engine::Vector2;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST(Affine, TheRightHandMapAppliesFirst) {
    const Affine moveThenTurn = Affine::Rotate(90) * Affine::Translate(1, 0);
    const Affine turnThenMove = Affine::Translate(1, 0) * Affine::Rotate(90);
    // Moved first, (1, 0) becomes (2, 0) and turns to (0, 2); turned first, it becomes (0, 1) and
    // moves to (1, 1).
    ExpectNear(moveThenTurn.Apply({1, 0}), {0, 2});
    ExpectNear(turnThenMove.Apply({1, 0}), {1, 1});
}

TEST(Affine, PlacementScalesThenTurnsThenMoves) {
    // The unequal scales matter: a uniform scale commutes with rotation and would hide a swapped
    // order.
    const Vector2 t{3, -2}, s{2, 0.5f};
    for (float degrees : {0.0f, 30.0f, -135.0f}) {
        const Affine trs = Affine::TRS(t, degrees, s);
        const Affine composed = Affine::Translate(t) * Affine::Rotate(degrees) * Affine::Scale(s.x, s.y);
        for (Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{-2, 5}})
            ExpectNear(trs.Apply(p), composed.Apply(p));
    }
    ExpectNear(Affine::RotateAbout(180, {1, 1}).Apply({2, 1}), {0, 1});
}

TEST(Affine, TheInverseUndoesTheMapUnlessItSquashesThePlaneFlat) {
    const Affine m = Affine::TRS({5, 7}, 40, {3, -0.25f});
    ASSERT_TRUE(m.Inverse().has_value());
    for (Vector2 p : {Vector2{0, 0}, Vector2{1, 2}, Vector2{-30, 4}})
        ExpectNear(m.Inverse()->Apply(m.Apply(p)), p);

    EXPECT_FALSE(Affine::Scale(0, 1).Inverse().has_value());
    EXPECT_FALSE(Affine::TRS({5, 7}, 40, {0, 0}).Inverse().has_value());
    // The mean is geometric, sqrt(4 * 9) = 6; the arithmetic one would be 6.5.
    EXPECT_FLOAT_EQ(Affine::Scale(4, 9).MeanScale(), 6);
}
