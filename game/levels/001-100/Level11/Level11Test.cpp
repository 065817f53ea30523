/*
 * Plays level 11 through simulated touches and checks its count, lamps, sound, haptics and result.
 * Player finds the two buttons on screen and presses them with different finger ids, so a hold and
 * a tap can overlap. The cases cover a win with a pause in the hold, a tap without the hold, and a
 * tap begun before the hold. Harness time must be run on before lamp alphas are read, because the
 * lamps change through animations.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/001-100/Level11/Level11.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level11;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 11;
constexpr int64_t HOLD_FINGER = 1;
constexpr int64_t TAP_FINGER = 2;

// The buttons, pressed and lifted by their own fingers as a player with two hands would.
class Player {
public:
    // The screen points are taken once, here. The harness is kept by reference, so it must be
    // declared before the Player and outlive it.
    explicit Player(LevelHarness& harness)
        : _harness(harness),
          _hold(harness.ScreenPointOf(harness.Get("HoldButton"))),
          _tap(harness.ScreenPointOf(harness.Get("TapButton"))) {
        _level = Engine::FindObjectOfType<Level11>();
        if (!harness.LevelOpen() || _level == nullptr) {
            throw std::logic_error("level 11 is not open");
        }
    }

    void HoldDown() { _harness.Press(_hold, HOLD_FINGER); }
    void LetGo() { _harness.Release(_hold, HOLD_FINGER); }
    void Tap(int times = 1) {
        for (int i = 0; i < times; ++i) {
            _harness.Press(_tap, TAP_FINGER);
            _harness.Release(_tap, TAP_FINGER);
        }
    }
    void PressTap() { _harness.Press(_tap, TAP_FINGER); }
    void LiftTap() { _harness.Release(_tap, TAP_FINGER); }

    Level11& Level() const { return *_level; }
    // Lamps are numbered from 1, as in the scene's object names.
    float LampAlpha(int number) const {
        return _harness.Get("Lamp" + std::to_string(number))
            .GetComponent<Engine::SpriteRenderer>()
            ->GetColor()
            .a;
    }

private:
    LevelHarness& _harness;
    glm::vec2 _hold;
    glm::vec2 _tap;
    Level11* _level = nullptr;
};

// The parameter is the locale handed to the harness. The plain TEST cases further down share the
// suite's name but not this fixture, and they take no parameter.
class Level11Test : public ::testing::TestWithParam<const char*> {};

// The count survives letting go of the hold button.
TEST_P(Level11Test, TapsWhileHoldingLightEveryLampAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    Player player(harness);
    const HapticsOn hapticsOn;
    Engine::RecordingHapticsBackend& haptics = hapticsOn.calls;

    player.HoldDown();
    player.Tap(2);
    player.LetGo();
    EXPECT_EQ(player.Level().TappedCount(), 2);
    // Longer than the 0.2 second fade, so lamp 2 has reached full alpha while lamp 3 still has its
    // starting 0.15.
    harness.RunFor(0.5);
    EXPECT_GT(player.LampAlpha(2), 0.9f);
    EXPECT_LT(player.LampAlpha(3), 0.5f);

    player.HoldDown();
    EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying(player.Level().holdSFX));
    // The third and fourth taps win only if the first two were kept through the release.
    player.Tap(2);
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
    // The winning hold is never released (the buttons are off): its loop ends with the level.
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying("11_Hold_Sub_Bass"));
    int rigidImpacts = 0;
    for (const auto& call : haptics.Calls()) {
        rigidImpacts += call.preset == Engine::HapticPreset::RigidImpact ? 1 : 0;
    }
    EXPECT_EQ(rigidImpacts, 4) << "one per counted tap";
    Engine::Haptics::UseDefaultBackend();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndAGlobalLocale, Level11Test, ::testing::Values("en", "ja"));

TEST(Level11Test, ATapWithoutTheHoldPutsEveryLampOutAndDoesNotWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Player player(harness);

    player.Tap(4);
    EXPECT_EQ(player.Level().TappedCount(), 0) << "tapping alone counts nothing";

    player.HoldDown();
    // One short of the win, so the next tap, made without the hold, has three lit lamps to clear.
    player.Tap(3);
    player.LetGo();
    player.Tap();
    EXPECT_EQ(player.Level().TappedCount(), 0);
    // The put-out fade takes 0.3 seconds, so by now each lamp should be back near 0.15, well under
    // the limit of 0.5.
    harness.RunFor(0.6);
    for (int lamp = 1; lamp <= 4; ++lamp) {
        EXPECT_LT(player.LampAlpha(lamp), 0.5f) << "lamp " << lamp;
    }
    // An empty result means the level was still unfinished after three seconds.
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);
}

TEST(Level11Test, ATapThatBeganBeforeTheHoldDoesNotCount) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Player player(harness);

    player.PressTap();
    player.HoldDown();
    // A tap is judged at the moment of its press. This one was pressed with no hold, and lifting
    // it under the hold adds nothing.
    player.LiftTap();
    EXPECT_TRUE(player.Level().IsHolding());
    EXPECT_EQ(player.Level().TappedCount(), 0);
    player.Tap();
    EXPECT_EQ(player.Level().TappedCount(), 1) << "the next tap while holding counts";
}

}  // namespace
