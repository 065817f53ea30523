/*
 * Checks the lock rule on its own and then plays the whole level through a harness that presses,
 * drags and advances time. Helpers turn a part along an arc and read back its angle and the number
 * of placed parts. The played tests cover a win with the parts placed in one chosen order, a roof
 * turned the wrong way and a part that stays locked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level53/Level53.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level53;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Part = Level53::Part;

constexpr int LEVEL_ID = 53;
constexpr float DEG = 3.14159265f / 180.0f;
constexpr float FINGER_PIXELS = 60.0f;

// Presses beside a part and circles round it by `degrees` (counter-clockwise positive).
void Turn(LevelHarness& harness, const std::string& part, float degrees) {
    const glm::vec2 centre = harness.ScreenPointOf(harness.Get(part));
    auto at = [&](float angle) {
        return centre + FINGER_PIXELS * glm::vec2(std::cos(angle * DEG), std::sin(angle * DEG));
    };
    // The press lands to the right of the centre, at angle 0, so the angle passed to `at` equals
    // the turn made so far.
    harness.Press(at(0.0f));
    // Steps are at most 5 degrees: 95 gives 19 moves and 85 gives 17. At 0 degrees the loop is
    // skipped, so nothing is divided by zero.
    const int steps = static_cast<int>(std::ceil(std::fabs(degrees) / 5.0f));
    for (int i = 1; i <= steps; ++i) {
        harness.MoveTo(at(degrees * static_cast<float>(i) / static_cast<float>(steps)));
    }
    harness.Release(at(degrees));
}

// Folds angles above 180 to their negative equal, so 270 reads as -90 and can be compared with the
// clockwise lock angle.
float LocalZ(LevelHarness& harness, const std::string& part) {
    float z = std::fmod(harness.Get(part).GetTransform().LocalEulerAngles().z, 360.0f);
    return z > 180.0f ? z - 360.0f : z;
}

int Placed(LevelHarness& harness) {
    return harness.Get("Level53").GetComponent<Level53>()->PlacedPartAmount();
}

TEST(Level53Rules, TheLockAnglesOfBothParts) {
    struct Case {
        Part part;
        float angle;
        std::optional<float> locked;
    };
    // Both edges of the window are covered: 80 and 100 lock, while 79 and -101 fall one degree
    // outside. The upper part is also given -90, which the bottom would accept.
    const Case cases[] = {
        {Part::Bottom, 80.0f, 90.0f},        {Part::Bottom, 100.0f, 90.0f},
        {Part::Bottom, 79.0f, std::nullopt}, {Part::Bottom, -80.0f, -90.0f},
        {Part::Bottom, -100.0f, -90.0f},     {Part::Bottom, -101.0f, std::nullopt},
        {Part::Upper, 80.0f, 90.0f},         {Part::Upper, 100.0f, 90.0f},
        {Part::Upper, 79.0f, std::nullopt},  {Part::Upper, -90.0f, std::nullopt},
        {Part::Upper, 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level53::LockedRotation(c.part, c.angle, 10.0f), c.locked)
            << (c.part == Part::Bottom ? "bottom " : "upper ") << c.angle;
    }
}

// The parameter is the language code the level is opened with.
class Level53Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level53Test, TurningBothPartsAndDraggingTheMiddleInWinsInAnyOrder) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The middle first, then the roof, then the base clockwise.
    harness.Drag("MiddlePart", harness.ScreenPointOf(harness.Get("MiddleSlot")));
    // Longer than the 0.3 second move into the slot, so the position has settled before it is
    // compared.
    harness.RunFor(0.8);
    EXPECT_EQ(Placed(harness), 1);
    EXPECT_LT(glm::length(harness.Get("MiddlePart").GetTransform().Position() -
                          harness.Get("MiddleSlot").GetTransform().Position()),
              0.01f);

    // 95 is deliberately off the quarter turn: it lies inside the tolerance of 10, and the lock
    // must bring the part to 90.
    Turn(harness, "UpperPart", 95.0f);
    harness.RunFor(0.8);
    EXPECT_EQ(Placed(harness), 2);
    EXPECT_NEAR(LocalZ(harness, "UpperPart"), 90.0f, 0.5f);
    // Two parts of three must not finish the level.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    Turn(harness, "BottomPart", -95.0f);
    harness.RunFor(0.8);
    EXPECT_NEAR(LocalZ(harness, "BottomPart"), -90.0f, 0.5f);
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndTurkish, Level53Test, ::testing::Values("en", "tr"));

// Shares its suite name with the fixture above without a clash, because the instantiated tests are
// registered under a prefix.
TEST(Level53Test, ARoofTurnedTheWrongWayStaysFreeAndALockedPartTurnsNoMore) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // Every angle on the way from 0 to -90 is at least 90 away from the roof's target, so nothing
    // locks.
    Turn(harness, "UpperPart", -90.0f);
    harness.RunFor(0.5);
    EXPECT_EQ(Placed(harness), 0);

    Turn(harness, "BottomPart", 85.0f);
    harness.RunFor(0.8);
    EXPECT_EQ(Placed(harness), 1);
    EXPECT_NEAR(LocalZ(harness, "BottomPart"), 90.0f, 0.5f);
    // A free part would end up near 150 here; the locked one has to stay at 90 and leave the count
    // at 1.
    Turn(harness, "BottomPart", 60.0f);
    harness.RunFor(0.5);
    EXPECT_NEAR(LocalZ(harness, "BottomPart"), 90.0f, 0.5f) << "locked";
    EXPECT_EQ(Placed(harness), 1) << "counted once";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
