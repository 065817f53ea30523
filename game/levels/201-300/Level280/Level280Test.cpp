/*
 * Plays level 280 from the outside: the tests set the device's screen brightness, drag balls by
 * screen point and let time run, then read sprite alphas, positions, sound plays and haptic
 * counts. A box appears when the brightness reaches its end of the range, and a ball dropped on a
 * shown box merges with it. Both merges together complete the level. Each test opens its own
 * harness, and the order of steps inside a test matters because shown boxes and used balls carry
 * over.
 */
#include "game/levels/201-300/Level280/Level280.h"

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level280;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 280;
// The reveal fade, a little more.
constexpr double REVEAL_SECONDS = 0.6;
// The glide into the box and its shrink, a little more.
constexpr double MERGE_SECONDS = 1.0;

Level280& LevelOf() {
    return Plumwick::Testing::TheComponent<Level280>();
}

// Reads the alpha of the sprite's colour and nothing else. A renderer that is switched off can
// still report 1, so the merge checks ask for Enabled() separately. The object must have a sprite
// renderer, since the pointer is used unchecked.
float Alpha(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->GetColor().a;
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Two frames let the level notice the new value. They end well inside the reveal fade, so callers
// that want the final alpha must run REVEAL_SECONDS afterwards.
void SetBrightness(LevelHarness& harness, float brightness) {
    harness.Device().screenBrightness = brightness;
    harness.Frames(2);
}

// The target's screen point is worked out before the drag begins. On return the ball has only been
// let go: the merge or the slide back still needs time to run.
void DragOnto(LevelHarness& harness, const std::string& ball, const std::string& target) {
    harness.Drag(ball, harness.ScreenPointOf(harness.Get(target)));
}

size_t Plays(const std::string& group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

TEST(Level280Test, DarkestThenBrightestShowsTheBoxesAndBothBallsBurstIntoThem) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Plumwick::Testing::HapticsOn haptics;
    harness.Frames(2);
    EXPECT_EQ(Alpha(harness, "DarkBox"), 0.0f);
    EXPECT_EQ(Alpha(harness, "BrightBox"), 0.0f);

    SetBrightness(harness, 0.0f);
    // Strictly between 0 and 1 shows that the reveal is gradual; a box that snapped into view
    // would fail the next check.
    EXPECT_GT(Alpha(harness, "DarkBox"), 0.0f);
    EXPECT_LT(Alpha(harness, "DarkBox"), 1.0f) << "fading in";
    harness.RunFor(REVEAL_SECONDS);
    EXPECT_EQ(Alpha(harness, "DarkBox"), 1.0f);
    EXPECT_EQ(Alpha(harness, "BrightBox"), 0.0f);
    EXPECT_EQ(Plays(LevelOf()._darkSFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);

    SetBrightness(harness, 1.0f);
    harness.RunFor(REVEAL_SECONDS);
    EXPECT_EQ(Alpha(harness, "BrightBox"), 1.0f);
    EXPECT_EQ(Alpha(harness, "DarkBox"), 1.0f) << "a shown box stays";
    EXPECT_EQ(Plays(LevelOf()._lightSFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);

    DragOnto(harness, "LeftBall", "DarkBox");
    harness.RunFor(MERGE_SECONDS);
    // The ball ends on the box's centre, and then both renderers are off.
    EXPECT_LT(glm::length(PositionOf(harness, "LeftBall") - PositionOf(harness, "DarkBox")), 1e-3f);
    EXPECT_FALSE(harness.Get("LeftBall").GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(harness.Get("DarkBox").GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_NEAR(harness.Get("DarkBox").GetTransform().LocalScale().x, LevelOf()._mergeSize.x, 1e-3f);
    EXPECT_EQ(Plays(LevelOf()._explodeSFX), 1u);
    // One merge must leave the level unfinished, so there is no status yet.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    DragOnto(harness, "RightBall", "BrightBox");
    harness.RunFor(MERGE_SECONDS);
    // The play count adds up over the test, so the second burst makes it two.
    EXPECT_EQ(Plays(LevelOf()._explodeSFX), 2u);
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level280Test, OnlyTheEndsOfTheBrightnessRangeShowABox) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    struct Case {
        float brightness;
        float darkAlpha;
        float brightAlpha;
    };
    // In order: a box once shown stays shown.
    const Case cases[] = {
        {0.5f, 0.0f, 0.0f},  {0.0501f, 0.0f, 0.0f}, {0.9499f, 0.0f, 0.0f},
        {0.05f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.0f},    {0.95f, 1.0f, 1.0f},
    };
    // The limits themselves count: 0.0501 shows nothing while 0.05 shows the dark box, and 0.9499
    // shows nothing while 0.95 shows the bright one.
    for (const Case& c : cases) {
        SetBrightness(harness, c.brightness);
        harness.RunFor(REVEAL_SECONDS);
        EXPECT_EQ(Alpha(harness, "DarkBox"), c.darkAlpha) << c.brightness;
        EXPECT_EQ(Alpha(harness, "BrightBox"), c.brightAlpha) << c.brightness;
    }
    // The dark box is up for the last three rows, yet its sound has played once.
    EXPECT_EQ(Plays(LevelOf()._darkSFX), 1u);
    EXPECT_EQ(Plays(LevelOf()._lightSFX), 1u);
}

TEST(Level280Test, ABoxAlreadyDueAtTheStartIsShownAtOnce) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // Set at boot, so the level finds full brightness when it opens and not as a later change.
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.screenBrightness = 1.0f; };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    // No time has been run since opening, so a fade would still be below 1 here.
    EXPECT_EQ(Alpha(harness, "BrightBox"), 1.0f) << "no fade";
    EXPECT_EQ(Alpha(harness, "DarkBox"), 0.0f);
    EXPECT_EQ(Plays(LevelOf()._lightSFX), 1u);
}

TEST(Level280Test, ABallDroppedAwayFromAShownBoxSlidesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = PositionOf(harness, "RightBall");
    const Engine::Color color = harness.Get("RightBall").GetComponent<Engine::SpriteRenderer>()->GetColor();
    DragOnto(harness, "RightBall", "DarkBox");
    // Read straight after the drop, before any time is run; the slide must hand dragging back
    // within the 0.4 seconds below.
    EXPECT_FALSE(harness.Get("RightBall").GetComponent<Plumwick::Tools::Dragger>()->Enabled())
        << "no dragging while it slides back";
    harness.RunFor(0.4);
    EXPECT_LT(glm::length(PositionOf(harness, "RightBall") - start), 1e-3f) << "the hidden box takes nothing";
    EXPECT_TRUE(harness.Get("RightBall").GetComponent<Plumwick::Tools::Dragger>()->Enabled());

    SetBrightness(harness, 0.0f);
    harness.RunFor(REVEAL_SECONDS);
    // Now the dark box is showing, so this drop tests a miss rather than a hidden target.
    harness.Drag("RightBall", harness.ScreenPointOfWorld({0.0f, -1.5f, 0.0f}));
    harness.RunFor(0.4);
    EXPECT_LT(glm::length(PositionOf(harness, "RightBall") - start), 1e-3f) << "dropped on nothing";
    // A drag must leave no lasting tint on the ball.
    EXPECT_EQ(harness.Get("RightBall").GetComponent<Engine::SpriteRenderer>()->GetColor(), color);

    // Either ball may take either box.
    DragOnto(harness, "RightBall", "DarkBox");
    harness.RunFor(MERGE_SECONDS);
    SetBrightness(harness, 1.0f);
    harness.RunFor(REVEAL_SECONDS);
    DragOnto(harness, "LeftBall", "BrightBox");
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

}  // namespace
