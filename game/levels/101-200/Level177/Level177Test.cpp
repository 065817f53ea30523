/*
 * Plays the level through simulated touches and checks what a player would get from each drag.
 * HoldBallTo does the dragging without a release, and Taken reads the state a burst leaves on a
 * ball. One test goes through to the win, one holds a single ball over the button, and a
 * parameterised one runs drags that must not count. Since the target is the real hint button, the
 * tests also check that the hint panel stays closed unless the button is tapped.
 */
#include "game/levels/101-200/Level177/Level177.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/DraggerInteractableWithUI.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::GameServices;
using Plumwick::Levels::Level177;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Tools::DraggerInteractableWithUI;

constexpr int LEVEL_ID = 177;
constexpr const char* EXPLOSION_SFX = "177_Explosion";
constexpr int MOVE_STEPS = 16;

Level177& LevelOf() {
    return Plumwick::Testing::TheComponent<Level177>();
}

std::string BallName(int number) {
    return "Ball" + std::to_string(number);
}

// The test finds the button by object name, while the level finds it by tag.
glm::vec2 HintButtonPoint(const LevelHarness& harness) {
    return harness.ScreenPointOf(harness.Get("HintButton"));
}

// Presses the ball and moves the finger to the point in even steps, one frame each, without a
// release; the hook runs once halfway.
void HoldBallTo(LevelHarness& harness, const std::string& ball, glm::vec2 to,
                const std::function<void()>& halfway = {}) {
    // Read once before the press, because the ball moves away from this point during the drag.
    const glm::vec2 from = harness.ScreenPointOf(harness.Get(ball));
    harness.Press(from);
    for (int step = 1; step <= MOVE_STEPS; ++step) {
        // Step 4 of 16 is a quarter of the way, and step 16 lands exactly on the target.
        harness.MoveTo(from + (to - from) * (static_cast<float>(step) / MOVE_STEPS));
        // Runs after step 8, with the ball in hand and short of the target.
        if (step == MOVE_STEPS / 2 && halfway) {
            halfway();
        }
    }
    harness.Frames(2);
}

// True once both the collider and the sprite are off, which a burst does immediately; the object
// itself stays active for another second. The ball must have both components, since neither
// pointer is checked.
bool Taken(const LevelHarness& harness, const std::string& ball) {
    const Engine::SceneObject& object = harness.Get(ball);
    return !object.GetComponent<Engine::Collider2D>()->Enabled() &&
           !object.GetComponent<Engine::SpriteRenderer>()->Enabled();
}

int32_t Coins() {
    return GameServices::Instance()->DataManager()->CoinCount();
}

// A missing controller counts as a closed panel.
bool HintPanelOpen() {
    const HintPanelController* controller = HintPanelController::Instance();
    return controller != nullptr && controller->IsHintPanelOpen();
}

// Seven balls each burst as soon as the finger holding them is over the hint button; the win
// comes a second after the seventh, and the hint panel never opens.
TEST(Level177Test, SevenBallsHeldOverTheHintButtonBurstAndWinWithoutOpeningTheHintPanel) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Taken before any drag, so the comparison at the end covers the whole run.
    const int32_t coins = Coins();
    const glm::vec2 hint = HintButtonPoint(harness);
    HapticsOn haptics;
    // Empties the sound record, so that the play counts below cover only this test's drags.
    Engine::Audio::Silent().ClearRecord();

    for (int number = 1; number <= Level177::BALLS_TO_WIN; ++number) {
        HoldBallTo(harness, BallName(number), hint);
        EXPECT_TRUE(Taken(harness, BallName(number))) << "no release is needed, ball " << number;
        EXPECT_EQ(LevelOf().Count(), number);
        ASSERT_NE(LevelOf().GlowImage(), nullptr) << "the glow is the hint button's second child";
        // The glow fades out again within half a second by default, so this has to be checked
        // right after the hold.
        EXPECT_GT(LevelOf().GlowImage()->GetColor().a, 0.0f) << "the button glows, ball " << number;
        const DraggerInteractableWithUI& dragger =
            *harness.Get(BallName(number)).GetComponent<DraggerInteractableWithUI>();
        EXPECT_FALSE(dragger.isActive);
        EXPECT_FALSE(dragger.autoResetPositionOnRelease) << "a taken ball never glides back";
        // The finger goes up over the button itself, the moment at which a click could have opened
        // the hint panel.
        harness.Release(hint);
        harness.Frames(2);
        EXPECT_FALSE(dragger.IsDragging());
        EXPECT_FALSE(HintPanelOpen()) << "releasing over the button after a burst, ball " << number;
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLOSION_SFX).size(), 7u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 7u);
    // Ball 8 was never touched; this shows that bursts affect only the held ball.
    EXPECT_FALSE(Taken(harness, BallName(8))) << "the balls left over stay";

    // Goes a tenth of a second past the delay, so the seventh ball's delayed call has run.
    harness.RunFor(Level177::GONE_AFTER_SECONDS + 0.1);
    EXPECT_TRUE(LevelOf().Won());
    EXPECT_FALSE(harness.Get(BallName(7)).ActiveSelf()) << "a burst ball is gone a second later";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
    EXPECT_FALSE(HintPanelOpen());
    EXPECT_EQ(Coins(), coins) << "no hint was bought";
}

// However long a burst ball's finger stays over the button, it counts once.
TEST(Level177Test, ABallHeldOnOverTheHintButtonIsTakenOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec2 hint = HintButtonPoint(harness);
    // Saved now, because the ball no longer sits here when the second grab is tried.
    const glm::vec2 start = harness.ScreenPointOf(harness.Get(BallName(1)));
    Engine::Audio::Silent().ClearRecord();
    HoldBallTo(harness, BallName(1), hint);
    for (int wiggle = 0; wiggle < 10; ++wiggle) {
        // Shifts the finger by -1, 0 and 1 across in turn, so the pointer keeps moving over the
        // button and the level gets the chance to count the ball again.
        harness.MoveTo(hint + glm::vec2(static_cast<float>(wiggle % 3) - 1.0f, 1.0f));
    }
    EXPECT_EQ(LevelOf().Count(), 1);
    harness.Release(hint);
    // A second grab where the ball started finds nothing to drag.
    harness.Press(start);
    for (int step = 1; step <= MOVE_STEPS; ++step) {
        harness.MoveTo(start + (hint - start) * (static_cast<float>(step) / MOVE_STEPS));
    }
    harness.Release(hint);
    // Waits beyond the delay, so that a second burst would have shown up in the count and the
    // sound record.
    harness.RunFor(Level177::GONE_AFTER_SECONDS + 0.5);
    EXPECT_EQ(LevelOf().Count(), 1);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLOSION_SFX).size(), 1u);
    // One burst of the seven needed must not finish the level.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_FALSE(HintPanelOpen());
    // The level leaves the button working: the drag did not open the panel, but a tap does.
    harness.Tap(hint);
    harness.RunFor(0.5);
    EXPECT_TRUE(HintPanelOpen()) << "a plain tap still opens the hint panel";
}

// One drag that must not burst the ball: where it ends, what is changed on the way, and whether
// the ball returns after the release. The text in what labels the failure messages.
struct MissCase {
    const char* what;
    // Where the finger ends: over the button or a little below it (screen heights).
    float belowButton;
    // Runs once while the ball is held halfway.
    std::function<void(LevelHarness&)> halfway;
    // An inactive dragger ignores the release and leaves the ball where it is.
    bool glidesBack = true;
};

class Level177Misses : public ::testing::TestWithParam<MissCase> {};

TEST_P(Level177Misses, TheBallIsNotTakenAndComesBackOnRelease) {
    const MissCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = harness.Get(BallName(1)).GetTransform().Position();
    // Screen y grows upwards, so subtracting moves down: 0.08 on a screen 1000 high ends 80 below
    // the button's point, and 0 ends on the button.
    const glm::vec2 to = HintButtonPoint(harness) -
                         glm::vec2(0.0f, c.belowButton * static_cast<float>(Engine::Screen::Height()));
    Engine::Audio::Silent().ClearRecord();
    // The wrapper is needed because a case may leave halfway empty, and calling an empty
    // std::function throws.
    HoldBallTo(harness, BallName(1), to, [&] {
        if (c.halfway) {
            c.halfway(harness);
        }
    });
    harness.Release(to);
    // Longer than GONE_AFTER_SECONDS, so a ball taken by mistake would be inactive by the time
    // ActiveSelf is checked.
    harness.RunFor(1.5);
    EXPECT_EQ(LevelOf().Count(), 0) << c.what;
    EXPECT_FALSE(Taken(harness, BallName(1))) << c.what;
    EXPECT_TRUE(harness.Get(BallName(1)).ActiveSelf()) << c.what;
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(EXPLOSION_SFX).empty()) << c.what;
    // Compared with a small tolerance, because the ball comes back by a movement and need not land
    // on the exact start values.
    if (c.glidesBack) {
        EXPECT_LT(glm::distance(harness.Get(BallName(1)).GetTransform().Position(), start), 0.05f)
            << c.what << ": the ball glides back";
    }
    EXPECT_FALSE(HintPanelOpen()) << c.what;
}

// The plain miss: nothing is changed by hand and only the distance from the button keeps the ball
// from bursting.
INSTANTIATE_TEST_SUITE_P(Drags, Level177Misses,
                         ::testing::Values(MissCase{"released just below the hint button", 0.08f, {}}));

// Rule cases: every ball of the scene carries the tag and only its own burst makes a held ball's
// dragger inactive, so the held ball is changed by hand to reach the level's guards.
INSTANTIATE_TEST_SUITE_P(
    RulesWithTheHeldBallChangedByHand, Level177Misses,
    ::testing::Values(MissCase{"a ball without the required tag", 0.0f,
                               [](LevelHarness& harness) { harness.Get(BallName(1)).SetTag("Untagged"); }},
                      MissCase{
                          "a dragger made inactive meanwhile", 0.0f,
                          [](LevelHarness& harness) {
                              // Reaches the isActive guard of TryConsumeBall. The case above gets
                              // further, since its listener was attached while the tag still
                              // matched, and is stopped by the tag test in OnBallEntered.
                              harness.Get(BallName(1)).GetComponent<DraggerInteractableWithUI>()->isActive =
                                  false;
                          },
                          false}));

}  // namespace
