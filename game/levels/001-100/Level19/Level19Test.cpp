/*
 * Sets the simulated accelerometer, lets time run and checks when the play button of level 19
 * appears. The tests cover the full wait in both flat poses, a wait broken by a single frame, and
 * a phone picked up after the rest. In all of them the button stays hidden until five seconds flat
 * have passed without a break.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level19/Level19.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"

namespace {

using Plumwick::Levels::Level19;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::UPRIGHT;

constexpr int LEVEL_ID = 19;
// The level looks at the size of z and not at its sign, so this pose and the next one both count
// as flat.
const glm::vec3 FACE_UP{0.0f, 0.0f, -1.0f};
const glm::vec3 FACE_DOWN{0.0f, 0.0f, 1.0f};
// Tilted a little: 0.94 g through the screen is not flat yet.
const glm::vec3 ALMOST_FLAT{0.0f, -0.34f, -0.94f};

// False for a missing button as well as for one that is inactive itself or under an inactive
// parent.
bool ButtonShown(LevelHarness& harness) {
    Engine::SceneObject* button = harness.Find("PlayButton");
    return button != nullptr && button->ActiveInHierarchy();
}

struct SolveCase {
    const char* locale;
    glm::vec3 flat;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
    *os << c.locale;
}

class Level19Test : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Level19Test, FiveSecondsFlatShowThePlayButtonAndPressingItWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam().locale));
    ASSERT_TRUE(harness.LevelOpen());
    auto* level = Engine::FindObjectOfType<Level19>();
    ASSERT_NE(level, nullptr);
    // Time in the starting pose must not count: if it did, this second and the 4.5 below would
    // make 5.5 and show the button too early.
    harness.RunFor(1.0);
    EXPECT_FALSE(ButtonShown(harness));

    harness.Device().acceleration = GetParam().flat;
    harness.RunFor(4.5);
    EXPECT_FALSE(ButtonShown(harness)) << "not yet 5 s";
    // Brings the flat time to 5.5 s, past the required 5.
    harness.RunFor(1.0);
    ASSERT_TRUE(ButtonShown(harness));
    EXPECT_EQ(level->levelText.Get()->ShowingTextIndex(), 1) << "the second text asks for the button";

    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

// One case for each sign of z, so a check on the sign alone would fail one of them.
INSTANTIATE_TEST_SUITE_P(FaceUpInEnglishFaceDownInKorean, Level19Test,
                         ::testing::Values(SolveCase{"en", FACE_UP}, SolveCase{"ko", FACE_DOWN}));

TEST(Level19Test, LiftingThePhoneForOneFrameStartsTheWaitOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().acceleration = FACE_UP;
    harness.RunFor(4.0);
    harness.Device().acceleration = ALMOST_FLAT;
    // A single frame under the 0.95 threshold is enough to set the waited time back to zero.
    harness.Frames(1);
    harness.Device().acceleration = FACE_UP;
    harness.RunFor(4.0);
    EXPECT_FALSE(ButtonShown(harness)) << "4 s since the lift, 8 s in all";
    // 4 + 1.5 = 5.5 s since the lift.
    harness.RunFor(1.5);
    EXPECT_TRUE(ButtonShown(harness));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "only the button wins";
}

TEST(Level19Test, AfterTheRestPickingThePhoneUpChangesNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().acceleration = FACE_UP;
    harness.RunFor(5.5);
    ASSERT_TRUE(ButtonShown(harness));
    // The wait is over and the level no longer reads the pose, so the button must stay and still
    // win.
    harness.Device().acceleration = UPRIGHT;
    harness.RunFor(1.0);
    EXPECT_TRUE(ButtonShown(harness));
    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

}  // namespace
