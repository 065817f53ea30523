/*
 * Checks the tweens that move, turn, scale, jump, punch, shake and follow paths on a Transform.
 * The fixture boots a headless engine and makes one object; a test starts a tween on its
 * transform, steps frames by hand and compares the transform with values worked out from the
 * elapsed time. Linear easing is set where a value partway through is checked against a straight
 * proportion. Rotations are compared as a wrapped angle about z, and the rotate modes run as a
 * table of parameters through one test body.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Mathf;
using Engine::RotateMode;
using Engine::TransformTweens;
using Engine::Tweens;

constexpr float NEAR = 1e-3f;

// Compares axis by axis, so a failure names the axis that is off. The failure is reported at the
// lines in here, not at the caller's.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = NEAR) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The angle of a rotation about z, in degrees in (-180, 180].
float AngleZ(const Engine::Transform& t) {
    // The difference from 0 wraps the Euler angle, so 355 reads as -5 and the tests need not care
    // which equivalent angle the quaternion converts back to.
    return Mathf::DeltaAngle(0.0f, Mathf::ToEuler(t.Rotation()).z);
}

class TransformTweensTest : public ::testing::Test {
protected:
    // A quarter second is exact in binary, so four frames add up to exactly 1 s and a 1 s tween
    // ends on the fourth with no rounding left over.
    void Quarter(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(0.25);
        }
    }

    // Members are initialised in the order they are declared: the engine must be up before the
    // object is created, and the object must exist before its transform is taken. Keep this order.
    Plumwick::Testing::HeadlessEngine engine;
    Engine::SceneObject& object = Engine::SceneObject::Create("Item");
    Engine::Transform& transform = object.GetTransform();
};

TEST_F(TransformTweensTest, MoveAndLocalMoveUnderAMovedParent) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
    parent.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    // Passing false leaves the local position at zero, so the child now sits at the parent's world
    // position, x = 10.
    transform.SetParent(&parent.GetTransform(), false);
    TransformTweens::LocalMove(transform, glm::vec3(2.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    // Half of the local 2 units is 1, which under the parent at 10 is x = 11 in the world.
    Quarter(2);
    ExpectNear(transform.Position(), glm::vec3(11.0f, 0.0f, 0.0f));

    // The local move still has half a second to run, so both tweens write the position in these
    // frames. The one made later writes last, which is why the world end value is what remains.
    TransformTweens::Move(transform, glm::vec3(0.0f, 4.0f, 0.0f), 0.5f).SetEase(Ease::Linear);
    Quarter(2);
    ExpectNear(transform.Position(), glm::vec3(0.0f, 4.0f, 0.0f));
}

TEST_F(TransformTweensTest, SingleAxisMovesLeaveTheOtherAxesFree) {
    TransformTweens::MoveX(transform, 4.0f, 1.0f).SetEase(Ease::Linear);
    TransformTweens::MoveY(transform, -2.0f, 0.5f).SetEase(Ease::Linear);
    // X is halfway to 4 while Y, with half the duration, has already arrived at -2.
    Quarter(2);
    ExpectNear(transform.Position(), glm::vec3(2.0f, -2.0f, 0.0f));
    // Relative to the -2 where Y stands now, so it ends at -1 while the X tween goes on to 4
    // undisturbed.
    TransformTweens::LocalMoveY(transform, 1.0f, 0.5f).SetRelative().SetEase(Ease::Linear);
    Quarter(2);
    ExpectNear(transform.Position(), glm::vec3(4.0f, -1.0f, 0.0f));
}

// One row of the rotation table: a start angle, an end value whose meaning depends on the mode,
// and the z angles expected after 0.25 s and 1 s. The quarter angle is what tells the modes apart,
// since different routes can end at the same angle.
struct RotationCase {
    const char* name;
    float startZ;
    glm::vec3 end;
    RotateMode mode;
    float quarterZ;  // the z angle a quarter of the way, in (-180, 180]
    float endZ;
};

class TransformRotationTest : public TransformTweensTest,
                              public ::testing::WithParamInterface<RotationCase> {};

TEST_P(TransformRotationTest, TurnsAsTheModeSays) {
    const RotationCase& c = GetParam();
    transform.SetEulerAngles(glm::vec3(0.0f, 0.0f, c.startZ));
    TransformTweens::Rotate(transform, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
    // For BeyondAcrossZero the turn from 350 to 10 is taken literally as -340, so a quarter of it
    // is -85, giving 265, which wraps to -95. For LocalAxisAdd a quarter of -400 is -100, and 30 -
    // 100 is -70.
    Quarter();
    EXPECT_NEAR(AngleZ(transform), c.quarterZ, NEAR);
    Quarter(3);
    EXPECT_NEAR(AngleZ(transform), c.endZ, NEAR);
}

// The last argument turns the name field into the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, TransformRotationTest,
    ::testing::Values(
        // Shortest to 720 from 0 does nothing; beyond 360 turns twice (180 degrees a quarter of the way).
        RotationCase{"ShortestTo720", 0.0f, {0, 0, 720}, RotateMode::Fast, 0.0f, 0.0f},
        RotationCase{"BeyondTo720", 0.0f, {0, 0, 720}, RotateMode::FastBeyond360, 180.0f, 0.0f},
        // From 350 to 10 the short way is +20 through 0.
        RotationCase{"ShortestAcrossZero", 350.0f, {0, 0, 10}, RotateMode::Fast, -5.0f, 10.0f},
        RotationCase{"BeyondAcrossZero", 350.0f, {0, 0, 10}, RotateMode::FastBeyond360, -95.0f, 10.0f},
        RotationCase{"WorldAxisAdd", 30.0f, {0, 0, 40}, RotateMode::WorldAxisAdd, 40.0f, 70.0f},
        RotationCase{"LocalAxisAdd", 30.0f, {0, 0, -400}, RotateMode::LocalAxisAdd, -70.0f, -10.0f}),
    [](const ::testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

TEST_F(TransformTweensTest, RelativeRotationAndIncrementalFullTurns) {
    transform.SetEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
    TransformTweens::Rotate(transform, glm::vec3(0.0f, 0.0f, -45.0f), 0.5f)
        .SetRelative()
        .SetEase(Ease::Linear);
    // 90 - 45 = 45, which is also where the endless turn below begins.
    Quarter(2);
    EXPECT_NEAR(AngleZ(transform), 45.0f, NEAR);

    // A full turn per second for ever: incremental loops add the turn each cycle.
    TransformTweens::LocalRotate(transform, glm::vec3(0.0f, 0.0f, 360.0f), 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 1.25 turns from 45 is 45 + 90 = 135 once the full turn is wrapped away.
    Quarter(5);
    EXPECT_NEAR(AngleZ(transform), 135.0f, NEAR);
    // One more whole turn must come back to the same angle; a cycle that did not join up with the
    // one before would show here.
    Quarter(4);
    EXPECT_NEAR(AngleZ(transform), 135.0f, NEAR);
}

TEST_F(TransformTweensTest, RotateToAQuaternionTheShortWay) {
    transform.SetRotation(Mathf::Euler(glm::vec3(0.0f, 0.0f, 10.0f)));
    TransformTweens::RotateQuaternion(transform, Mathf::Euler(glm::vec3(0.0f, 0.0f, 330.0f)), 1.0f)
        .SetEase(Ease::Linear);
    // 330 is the same as -30, so the short way from 10 is -40 degrees and halfway is -10. The long
    // way would pass through 170.
    Quarter(2);
    EXPECT_NEAR(AngleZ(transform), -10.0f, NEAR);
    Quarter(2);
    EXPECT_NEAR(AngleZ(transform), -30.0f, NEAR);
}

TEST_F(TransformTweensTest, ScaleUniformRelativeAndAddThenYoyoBack) {
    TransformTweens::Scale(transform, 3.0f, 0.5f).SetEase(Ease::Linear);
    // The single number 3 scales the three axes alike.
    Quarter(2);
    ExpectNear(transform.LocalScale(), glm::vec3(3.0f));

    // A bounce: grow by an amount, then play back to the start.
    TransformTweens::Scale(transform, glm::vec3(0.5f, 0.5f, 0.0f), 0.25f)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::Linear);
    // The change is added to the current 3, giving 3.5 on x and y; z has a change of 0 and stays
    // at 3.
    Quarter();
    ExpectNear(transform.LocalScale(), glm::vec3(3.5f, 3.5f, 3.0f));
    Quarter();
    ExpectNear(transform.LocalScale(), glm::vec3(3.0f));
}

TEST_F(TransformTweensTest, JumpHopsAlongTheWayAndLandsOnTheEnd) {
    std::vector<float> heights;
    // Two hops share the 1 s, so each lasts 0.5 s and peaks after 0.25 s at the height of 2. No
    // ease is set, yet x advances evenly, 1 unit a quarter.
    TransformTweens::Jump(transform, glm::vec3(4.0f, 0.0f, 0.0f), 2.0f, 2, 1.0f).OnUpdate([&] {
        heights.push_back(transform.Position().y);
    });
    Quarter();
    ExpectNear(transform.Position(), glm::vec3(1.0f, 2.0f, 0.0f));  // the top of the first hop
    Quarter();
    ExpectNear(transform.Position(), glm::vec3(2.0f, 0.0f, 0.0f));  // down between the hops
    Quarter(2);
    ExpectNear(transform.Position(), glm::vec3(4.0f, 0.0f, 0.0f));
    // One update per frame, the last one included.
    EXPECT_EQ(heights.size(), 4u);
}

TEST_F(TransformTweensTest, LocalJumpRelativeEndsOffsetFromTheStart) {
    transform.SetLocalPosition(glm::vec3(1.0f, 1.0f, 0.0f));
    TransformTweens::LocalJump(transform, glm::vec3(2.0f, 0.0f, 0.0f), 0.5f, 1, 0.5f).SetRelative();
    // Halfway through a single hop: x is 1 + half of 2, and y is the start height 1 plus the jump
    // height 0.5.
    Quarter();
    ExpectNear(transform.LocalPosition(), glm::vec3(2.0f, 1.5f, 0.0f));
    Quarter();
    ExpectNear(transform.LocalPosition(), glm::vec3(3.0f, 1.0f, 0.0f));
}

TEST_F(TransformTweensTest, PunchSwingsTowardsThePunchAndSettlesOnTheStart) {
    // The start values make the extremes meaningful: the first update replaces 0, while 1 is the
    // resting scale, so only a swing below it can lower the smallest.
    float largest = 0.0f;
    float smallest = 1.0f;
    TransformTweens::PunchScale(transform, glm::vec3(0.5f), 1.0f, 4, 0.5f).OnUpdate([&] {
        largest = std::max(largest, transform.LocalScale().x);
        smallest = std::min(smallest, transform.LocalScale().x);
    });
    for (int i = 0; i < 60; ++i) {
        engine.Frame(1.0 / 60.0);
    }
    ExpectNear(transform.LocalScale(), glm::vec3(1.0f));
    // The punch adds up to 0.5 to a scale of 1. The bound leaves room for damping and for frames
    // that miss the exact peak.
    EXPECT_GT(largest, 1.3f);
    // Elasticity 0.5 halves the swings back past the start.
    EXPECT_LT(smallest, 0.95f);
    EXPECT_GT(smallest, 0.8f);
    // 60 frames of 1/60 s make up the whole 1 s, so the tween must have ended as well as settled.
    EXPECT_FALSE(Tweens::IsTweening(transform));

    TransformTweens::PunchRotation(transform, glm::vec3(0.0f, 0.0f, 20.0f), 0.5f, 10, 1.0f);
    for (int i = 0; i < 30; ++i) {
        engine.Frame(1.0 / 60.0);
    }
    EXPECT_NEAR(AngleZ(transform), 0.0f, NEAR);
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthOnItsAxesAndEndsOnTheStart) {
    // A fixed seed makes the shake the same on every run, so the lower bound on its width cannot
    // pass or fail by chance.
    Engine::Random::InitState(7);
    transform.SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    float widest = 0.0f;
    TransformTweens::ShakePosition(transform, 1.0f, glm::vec3(0.15f, 0.0f, 0.0f), 10, 0.0f).OnUpdate([&] {
        const glm::vec3 p = transform.LocalPosition();
        // Strength is 0 on y and z, so these axes must hold their start values in each frame, not
        // just at the end.
        EXPECT_FLOAT_EQ(p.y, 2.0f);
        EXPECT_FLOAT_EQ(p.z, 3.0f);
        EXPECT_LE(std::fabs(p.x - 1.0f), 0.15f + 1e-5f);
        widest = std::max(widest, std::fabs(p.x - 1.0f));
    });
    for (int i = 0; i < 60; ++i) {
        engine.Frame(1.0 / 60.0);
    }
    // Guards against a shake that stays within its limit merely by hardly moving.
    EXPECT_GT(widest, 0.1f);
    ExpectNear(transform.LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f), 1e-6f);
}

TEST_F(TransformTweensTest, RotationShakeWithFullRandomnessEndsOnTheStartRotation) {
    Engine::Random::InitState(11);
    transform.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 45.0f));
    bool moved = false;
    TransformTweens::ShakeRotation(transform, 0.5f, glm::vec3(0.0f, 0.0f, 18.0f), 16, 90.0f, true,
                                   Engine::ShakeRandomnessMode::Full)
        .OnUpdate([&] {
            const float z = AngleZ(transform);
            // A swing of 18 about 45 stays between 27 and 63, far from the wrap at 180, so plain
            // subtraction is enough here.
            EXPECT_LE(std::fabs(z - 45.0f), 18.0f + 1e-3f);
            moved = moved || std::fabs(z - 45.0f) > 1.0f;
        });
    for (int i = 0; i < 30; ++i) {
        engine.Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(AngleZ(transform), 45.0f, NEAR);
}

TEST_F(TransformTweensTest, LinearPathMovesAtAnEvenSpeed) {
    // Legs of 3 and 1: a quarter of the time is three quarters of the way along the first leg.
    TransformTweens::Path(transform, {glm::vec3(3.0f, 0.0f, 0.0f), glm::vec3(3.0f, 1.0f, 0.0f)}, 1.0f)
        .SetEase(Ease::Linear);
    // The path is 4 units long in 1 s, so each quarter covers 1 unit: x = 1 first, the corner at x
    // = 3 after three quarters, then the last unit up along y.
    Quarter();
    ExpectNear(transform.Position(), glm::vec3(1.0f, 0.0f, 0.0f));
    Quarter(2);
    ExpectNear(transform.Position(), glm::vec3(3.0f, 0.0f, 0.0f));
    Quarter();
    ExpectNear(transform.Position(), glm::vec3(3.0f, 1.0f, 0.0f));
}

TEST_F(TransformTweensTest, CatmullRomPathPassesThroughEveryPoint) {
    const std::vector<glm::vec3> points = {glm::vec3(1.0f, 1.0f, 0.0f), glm::vec3(2.0f, 0.0f, 0.0f),
                                           glm::vec3(3.0f, 1.0f, 1.0f)};
    // Holds the smallest distance seen to each point. The large start value means the first update
    // replaces it.
    std::vector<float> closest(points.size(), 1e9f);
    TransformTweens::LocalPath(transform, points, 1.0f, Engine::PathType::CatmullRom)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            for (size_t i = 0; i < points.size(); ++i) {
                closest[i] = std::min(closest[i], glm::length(transform.LocalPosition() - points[i]));
            }
        });
    // Small frames are needed because positions are only sampled once a frame. The straight legs
    // add up to about 4.56 units, or roughly 0.0076 a frame, so a sample should fall within 0.01
    // of a point the curve goes through.
    for (int i = 0; i < 600; ++i) {
        engine.Frame(1.0 / 600.0);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_LT(closest[i], 0.01f) << "point " << i;
    }
    ExpectNear(transform.LocalPosition(), points.back(), 1e-5f);
}

TEST_F(TransformTweensTest, SpeedBasedPathTakesItsLengthOverTheSpeed) {
    const Engine::Tween path =
        TransformTweens::Path(transform, {glm::vec3(0.0f, 3.0f, 0.0f)}, 2.0f).SetSpeedBased();
    // The frame comes before the check because the length depends on the start position, which is
    // read at the first update: 3 units at 2 per second is 1.5 s.
    Quarter();
    EXPECT_FLOAT_EQ(path.Duration(), 1.5f);
}

TEST_F(TransformTweensTest, AJumpInASequenceStartsWhereThePreviousMoveEnded) {
    Tweens::CreateSequence()
        .Append(TransformTweens::Move(transform, glm::vec3(2.0f, 0.0f, 0.0f), 0.5f))
        .Append(TransformTweens::Jump(transform, glm::vec3(2.0f, 0.0f, 0.0f), 1.0f, 1, 0.5f).SetRelative());
    // 0.5 s of moving and half of the jump. The jump's offset counts from x = 2, where the move
    // ended, so it is at 3 and at its top; counted from the position when it was made, it would
    // land on 2 instead of 4.
    Quarter(3);
    ExpectNear(transform.Position(), glm::vec3(3.0f, 1.0f, 0.0f));
    Quarter();
    ExpectNear(transform.Position(), glm::vec3(4.0f, 0.0f, 0.0f));
}

}  // namespace
