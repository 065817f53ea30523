/*
 * Tests the turning discs of Level83 at two depths: the static angle helpers get plain numbers,
 * and the level itself runs inside a LevelHarness. The solving test turns the discs one after
 * another through DiscFinger, which converts a turn in degrees into screen points around a disc
 * and feeds them to the harness as a press, moves and a release. The last test leaves the finger
 * out and writes angles straight into the transform, so that it decides exactly what each frame
 * sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level83/Level83.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level83;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 83;
constexpr float DEG = 3.14159265f / 180.0f;

struct AngleCase {
    float current;
    float target;
    float delta;
};

class Level83AngleRule : public ::testing::TestWithParam<AngleCase> {};

// Both angles are normalized first because some inputs lie outside one turn: 725 becomes 5 and -2
// becomes 358. Between 358 and 2 the plain difference is 356, so the expected 4 is the way across
// zero; 0 against 181 gives 179 in the same way.
TEST_P(Level83AngleRule, TheDifferenceIsWrappedThroughAFullTurn) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(
        Level83::DeltaAngleAbs(Level83::NormalizeAngle360(c.current), Level83::NormalizeAngle360(c.target)),
        c.delta, 1e-3f)
        << c.current << " against " << c.target;
}

INSTANTIATE_TEST_SUITE_P(Angles, Level83AngleRule,
                         ::testing::Values(AngleCase{358.0f, 2.0f, 4.0f}, AngleCase{2.0f, 358.0f, 4.0f},
                                           AngleCase{-2.0f, 2.0f, 4.0f}, AngleCase{725.0f, 0.0f, 5.0f},
                                           AngleCase{90.0f, 270.0f, 180.0f}, AngleCase{0.0f, 181.0f, 179.0f},
                                           AngleCase{45.0f, 45.0f, 0.0f}));

// A finger on a disc, circling its middle in steps of ten degrees.
class DiscFinger {
public:
    // Scale, up direction and centre are measured once here, so a finger is good only while the
    // camera and the disc's position stay put. The harness and the piece are held by reference and
    // must outlive it.
    DiscFinger(LevelHarness& harness, const std::string& piece)
        : _harness(harness), _piece(harness.Get(piece)) {
        // The middle disc lies two units straight below the top one: that gives the screen's up.
        const glm::vec2 up = harness.ScreenPointOf(harness.Get("PieceTop")) -
                             harness.ScreenPointOf(harness.Get("PieceMiddle"));
        _pixelsPerUnit = glm::length(up) / 2.0f;
        _up = up / glm::length(up);
        _centre = harness.ScreenPointOf(_piece);
    }

    float Angle() const { return Level83::NormalizeAngle360(_piece.GetTransform().LocalEulerAngles().z); }

    // Presses half a unit out along the arrow and turns by `degrees`, counter-clockwise positive.
    void Turn(float degrees) {
        const float from = Angle();
        _harness.Press(At(from));
        // One step for each started ten degrees: -110 gives 11 moves of -10. The lower limit of 1
        // keeps one move even for a turn of zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(degrees) / 10.0f)));
        glm::vec2 last = At(from);
        for (int i = 1; i <= steps; ++i) {
            last = At(from + degrees * static_cast<float>(i) / static_cast<float>(steps));
            _harness.MoveTo(last);
        }
        _harness.Release(last);
        _harness.Frames(2);
    }

private:
    glm::vec2 At(float degrees) const {
        const float radius = 0.5f * _pixelsPerUnit;
        // Since _up was measured on the screen, a growing angle runs from right towards up
        // whichever way the screen's y axis points.
        return _centre + radius * (std::cos(degrees * DEG) * _right + std::sin(degrees * DEG) * _up);
    }

    LevelHarness& _harness;
    Engine::SceneObject& _piece;
    float _pixelsPerUnit = 1.0f;
    glm::vec2 _up{0.0f, 1.0f};
    glm::vec2 _right{1.0f, 0.0f};
    glm::vec2 _centre{0.0f};
};

// The index follows the level's pieces list, which the solving test takes to run top, middle,
// bottom.
bool Solved(LevelHarness& harness, size_t index) {
    return harness.Get("Level83").GetComponent<Level83>()->pieces[index].IsSolved;
}

class Level83Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level83Solve, EachDiscTurnedUprightSnapsAndLocksAndTheLastOneWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    const char* names[] = {"PieceTop", "PieceMiddle", "PieceBottom"};
    // From 200, 330 and 20 degrees to 90, the short way round.
    const float turns[] = {-110.0f, 120.0f, 70.0f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Solved(harness, i)) << names[i];
        DiscFinger finger(harness, names[i]);
        finger.Turn(turns[i]);
        harness.RunFor(0.3);
        EXPECT_TRUE(Solved(harness, i)) << names[i] << " at " << finger.Angle();
        // The middle disc is led to 330 + 120 = 450, which Angle() reads back as 90.
        EXPECT_NEAR(finger.Angle(), 90.0f, 0.5f) << names[i] << " snapped exactly";
        EXPECT_FALSE(harness.Get(names[i]).GetComponent<Plumwick::Tools::Rotator>()->isActive);
        // The level must stay open while a disc is still loose; the finish after the third is
        // checked below the loop.
        if (i < 2) {
            EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        }
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level83Solve, ::testing::Values("en", "ar"));

TEST(Level83Test, ADiscTurnedPastItsTargetBetweenTwoFramesStaysLoose) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Transform& top = harness.Get("PieceTop").GetTransform();
    top.SetLocalEulerAngles({0.0f, 0.0f, 80.0f});
    // The frame between the two writes lets the level see 80 and then 100, each 10 away from 90,
    // and no frame sees the disc at the target itself.
    harness.Frames(1);
    top.SetLocalEulerAngles({0.0f, 0.0f, 100.0f});
    harness.Frames(2);
    EXPECT_FALSE(Solved(harness, 0)) << "10 degrees short, then 10 past";

    // Within four degrees it locks.
    top.SetLocalEulerAngles({0.0f, 0.0f, 93.5f});
    harness.Frames(2);
    EXPECT_TRUE(Solved(harness, 0));
}

}  // namespace
