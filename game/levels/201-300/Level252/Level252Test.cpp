
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/levels/201-300/Level252/Level252.h"
#include "game/levels/framework/HintPanel.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace Plumwick::Testing {
namespace {

using Levels::Level252;
using Levels::LevelFinishStatus;

constexpr int LEVEL_ID = 252;
constexpr const char* KEY = "KeyButton";
constexpr const char* KEY_SFX = "61_Flute_Triumph_Positive";
constexpr const char* DROP_SFX = "147_Move_Whoosh_Short";
// The panel's fade and the key's 0.6 s rise.
constexpr double PANEL_SETTLES = 0.8;
constexpr float TOLERANCE = 1e-3f;

Level252& TheLevel() {
    return TheComponent<Level252>();
}

bool HintsOpen() {
    return HintPanelController::Instance()->IsHintPanelOpen();
}

float KeyY() {
    return TheLevel()._keyButton->GetTransform().LocalPosition().y;
}

void OpenHints(LevelHarness& harness) {
    harness.Tap("HintButton");
    harness.RunFor(PANEL_SETTLES);
    ASSERT_TRUE(HintsOpen());
}

void CloseHints(LevelHarness& harness) {
    Engine::Button* close = HintPanelController::Instance()->hintPanel->closeButton.Get();
    ASSERT_NE(close, nullptr);
    harness.Tap(harness.ScreenPointOf(close->GetSceneObject()));
    harness.RunFor(PANEL_SETTLES);
    ASSERT_FALSE(HintsOpen());
}

// The open hint panel lifts the key into view; tapped, it grows in the middle, the panel closes
// by itself and the level is won.
TEST(Level252, TheKeyAboveTheOpenHintPanelClosesItAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    const float hiddenY = KeyY();
    const glm::vec3 startScale = TheLevel()._keyButton->GetTransform().LocalScale();

    OpenHints(harness);
    EXPECT_NEAR(KeyY(), TheLevel()._heightTarget, TOLERANCE);
    EXPECT_GT(KeyY(), hiddenY);
    harness.Tap(KEY);
    EXPECT_TRUE(TheLevel().IsKeyActivated());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(KEY_SFX).size(), 1u);
    EXPECT_TRUE(HintsOpen()) << "the panel waits for the key to grow";

    harness.RunFor(TheLevel()._animationDuration + 0.05);
    const Engine::Transform& key = TheLevel()._keyButton->GetTransform();
    EXPECT_NEAR(key.LocalPosition().x, 0.0f, TOLERANCE);
    EXPECT_NEAR(key.LocalPosition().y, 0.0f, TOLERANCE);
    EXPECT_NEAR(key.LocalScale().x, startScale.x * TheLevel()._scaleMultiplier, TOLERANCE);
    harness.RunFor(PANEL_SETTLES);
    EXPECT_FALSE(HintsOpen()) << "the level asked the panel to close";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// Without the key the panel only lifts it and lets it sink again, and the shapes only answer their
// drags; neither wins.
TEST(Level252, ClosingThePanelWithoutTheKeyHidesItAgainAndTheShapesOpenNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    const float hiddenY = KeyY();

    for (int round = 0; round < 2; ++round) {
        OpenHints(harness);
        EXPECT_NEAR(KeyY(), TheLevel()._heightTarget, TOLERANCE);
        CloseHints(harness);
        EXPECT_NEAR(KeyY(), hiddenY, TOLERANCE) << "round " << round;
    }
    for (const char* shape : {"Triangle", "Circle", "Square"}) {
        harness.Drag(shape, harness.ScreenPointOfWorld({0.0f, -3.5f, 0.0f}));
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(DROP_SFX).size(), 3u);
    harness.Tap(KEY);
    EXPECT_FALSE(TheLevel().IsKeyActivated());
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);
}

// Closed by the player while the key grows, the panel has already won: the level sends no request
// that nobody would take.
TEST(Level252, ThePanelClosedDuringTheGrowthWinsWithoutAnError) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    OpenHints(harness);
    harness.Tap(KEY);
    const CapturingLogSink log;
    CloseHints(harness);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
    EXPECT_FALSE(log.Contains("No handler registered"));
}

}  // namespace
}  // namespace Plumwick::Testing
