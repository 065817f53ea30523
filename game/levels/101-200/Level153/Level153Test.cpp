/*
 * Plays level 153 through simulated drags and taps and checks its merges, its end and its
 * clean-up. Every test first builds a harness and asserts that the level is open, since the
 * helpers below look up the running level and its objects on each call. Time moves through the
 * harness in frames or seconds, so the waits are matched to the level's delays and tweens. Sounds
 * are counted from the silent audio backend's record and haptics through HapticsOn, which is why
 * both are set up before the first hole is fed.
 */
#include "game/levels/101-200/Level153/Level153.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/HintPanel.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/SkipLevelPanelController.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level153;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;

constexpr int LEVEL_ID = 153;
// Plays are counted by name, so both names have to equal the level's growSFX and
// blackHoleSequenceSFX.
constexpr const char* GROW_SFX = "24_Wrong_Shake";
constexpr const char* SEQUENCE_SFX = "153_Blackhole_Sequence";

Level153& LevelOf() {
    return Plumwick::Testing::TheComponent<Level153>();
}

Engine::Transform& Central() {
    return LevelOf()._centralBlackHole->GetTransform();
}

// Zero-based, in the order the scene pushed the holes: 0 is upper left, 1 upper right, 2 lower
// left, 3 lower right.
Engine::Transform& Hole(int hole) {
    return LevelOf()._draggableHoles[static_cast<size_t>(hole)].Object()->GetTransform();
}

// Drags the hole onto the central one and lets go.
void Feed(LevelHarness& harness, int hole) {
    // Both positions are read at the call, so this also works for a hole that was put down
    // elsewhere before.
    harness.DragThrough({Hole(hole).Position(), Central().Position()});
    // Merging needs a contact seen after the release, so a few frames have to pass before the
    // count is checked.
    harness.Frames(3);
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

class Level153Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level153Solve, FourHolesFedToTheCentreMakeItSwallowTheSceneAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The scene builds the outline switched off, so finding it active shows that the level has
    // turned it on.
    EXPECT_TRUE(LevelOf()._outlineHoleAnimTrigger->GetSceneObject().ActiveInHierarchy());
    // Copied before any growth, as the measure for the scale checks below.
    const glm::vec3 start = LevelOf().BlackHoleStartScale();
    HapticsOn haptics;
    // Drops whatever sounded while the level opened, so the exact play counts below start from
    // zero.
    Engine::Audio::Silent().ClearRecord();

    for (int hole = 0; hole < 2; ++hole) {
        Feed(harness, hole);
        EXPECT_EQ(LevelOf().MergedCount(), hole + 1);
        // A merged hole cannot be picked up again because its dragger is switched off at once,
        // before the suction has ended.
        EXPECT_FALSE(LevelOf()._draggableHoles[static_cast<size_t>(hole)].dragger->Enabled());
        harness.RunFor(1.0);
        EXPECT_LT(glm::length(Hole(hole).Position() - Central().Position()), 1e-3f) << "sucked in";
        EXPECT_EQ(LevelOf()._draggableHoles[static_cast<size_t>(hole)].spriteRenderer->GetColor().a, 0.0f);
        // Growth adds up from the start scale and does not compound: 1.15 after the first hole and
        // 1.30 after the second, not 1.15 * 1.15 = 1.3225.
        EXPECT_NEAR(Central().LocalScale().x, start.x * (1.0f + 0.15f * static_cast<float>(hole + 1)), 1e-3f);
    }
    EXPECT_FALSE(LevelOf().IsSequenceActive());

    // The last two set down beside the centre first (away from it nothing merges), then fed in quick
    // succession: both checks find the full count, the end starts once, and the growth catches up
    // with the last count.
    for (const int hole : {2, 3}) {
        // Two merges have brought the centre to 1.5 * 1.3 = 1.95, a radius of 0.975. With the
        // small hole's 0.35 that reaches 1.325, so 1.6 leaves the two clear of each other.
        const float side = hole == 2 ? -1.6f : 1.6f;
        harness.DragThrough({Hole(hole).Position(), Central().Position() + glm::vec3{side, 0.0f, 0.0f}});
        harness.Frames(3);
    }
    EXPECT_EQ(LevelOf().MergedCount(), 2);
    Feed(harness, 2);
    Feed(harness, 3);
    EXPECT_EQ(LevelOf().MergedCount(), 4);
    EXPECT_EQ(Plays(GROW_SFX), 4u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 4u);
    // The end starts a moment after the last merge, and 0.6 s is enough to cover that delay.
    harness.RunFor(0.6);
    EXPECT_TRUE(LevelOf().IsSequenceActive());
    EXPECT_EQ(Plays(SEQUENCE_SFX), 1u);
    EXPECT_TRUE(LevelOf().HapticLoop().IsActive());
    harness.RunFor(0.6);
    // Four merges at 0.15 each: 1 + 4 * 0.15 = 1.6 times the start scale.
    EXPECT_NEAR(Central().LocalScale().x, start.x * 1.6f, 1e-3f);
    // 0.7 is the size the heart was built with, so anything smaller means that the pull has begun.
    EXPECT_LT(harness.Get("Heart").GetTransform().LocalScale().x, 0.7f) << "the shapes are being pulled in";

    harness.RunFor(1.2);
    EXPECT_FALSE(LevelOf().IsSequenceActive());
    EXPECT_FALSE(LevelOf().HapticLoop().IsActive());
    // Counting one at the very start, they fall at 0, 0.6, 1.2 and 1.8 s; a fifth at 2.4 s would
    // come after the end.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 4u) << "every 0.6 s for 2 s";
    EXPECT_EQ(harness.Find("Heart"), nullptr) << "swallowed";
    EXPECT_EQ(Plays(SEQUENCE_SFX), 1u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
    // Asked again after the win, to show that no warning follows once the loop has stopped.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 4u);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level153Solve, ::testing::Values("en", "ar"));

// Holds a hole over the centre first, then releases it, to show that contact alone is not enough.
TEST(Level153Test, AHoleHeldOverTheCentreMergesOnlyOnceLetGo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec2 over = harness.ScreenPointOfWorld(Central().Position());
    harness.Press(harness.ScreenPointOfWorld(Hole(0).Position()));
    for (int step = 1; step <= 20; ++step) {
        const float t = static_cast<float>(step) / 20.0f;
        // The hole's position is read anew at each step, so if it follows the pointer, t covers a
        // share of what is left rather than of the whole way. After step 3 about 73% remains (0.95
        // * 0.9 * 0.85), not 85%. The last step has t = 1 and lands on the centre.
        harness.MoveTo(harness.ScreenPointOfWorld(glm::mix(Hole(0).Position(), Central().Position(), t)));
    }
    harness.MoveTo(over);
    harness.Frames(30);
    EXPECT_EQ(LevelOf().MergedCount(), 0) << "held over the centre";
    harness.Release(over);
    harness.Frames(3);
    EXPECT_EQ(LevelOf().MergedCount(), 1);
    // The merged hole now rests on the centre for two seconds, and the count must not rise again
    // from that.
    harness.RunFor(2.0);
    EXPECT_EQ(LevelOf().MergedCount(), 1) << "each hole merges once";

    // One let go away from the centre stays where it was dropped.
    const glm::vec3 away = Hole(1).Position() + glm::vec3{0.0f, -0.8f, 0.0f};
    // The drop point is (1.7, 0.5), about 1.97 from the centre at (0, -0.5). After one merge the
    // two circles reach about 0.86 + 0.35 = 1.21, so they do not touch.
    harness.DragThrough({Hole(1).Position(), away});
    harness.RunFor(1.0);
    EXPECT_EQ(LevelOf().MergedCount(), 1);
    EXPECT_LT(glm::length(Hole(1).Position() - away), 1e-3f);
}

TEST(Level153Test, OnlyTheCentralHoleAndItsDirectChildrenCount) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Transform& central = Central();
    Engine::SceneObject& child = Engine::SceneObject::Create("Child", central);
    Engine::SceneObject& grandchild = Engine::SceneObject::Create("Grandchild", child.GetTransform());
    const struct {
        const char* what;
        const Engine::Transform& other;
        bool counts;
    } cases[] = {
        {"the central hole", central, true},
        {"a direct child", child.GetTransform(), true},
        {"a grandchild", grandchild.GetTransform(), false},
        {"another hole", Hole(0), false},
    };
    for (const auto& c : cases) {
        // Expected rather than asserted, so one wrong case does not hide the others; c.what names
        // it.
        EXPECT_EQ(Level153::IsCentralHolePart(c.other, central), c.counts) << c.what;
    }
}

// Feeds every hole to the centre and waits until the end has begun, its haptic loop running.
void FeedAllAndStartTheEnd(LevelHarness& harness) {
    for (int hole = 0; hole < 4; ++hole) {
        Feed(harness, hole);
    }
    harness.RunFor(0.6);
}

// A rule test: nothing a player does switches a pullable shape off, so the star is made inactive by
// hand.
TEST(Level153Rules, APullableSetInactiveByHandIsLeftAlone) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& star = harness.Get("Star");
    const glm::vec3 starPosition = star.GetTransform().Position();
    // Done before feeding, so the star is already inactive when the end goes through its list.
    star.SetActive(false);
    FeedAllAndStartTheEnd(harness);
    // Without these two checks the test would also pass if the end had never begun and nothing had
    // been pulled.
    ASSERT_TRUE(LevelOf().IsSequenceActive());
    ASSERT_TRUE(LevelOf().HapticLoop().IsActive());
    // Half of the 2 s pull, time enough for a star that was being pulled to have visibly moved and
    // shrunk.
    harness.RunFor(1.0);
    EXPECT_LT(glm::length(star.GetTransform().Position() - starPosition), 1e-4f);
    EXPECT_FLOAT_EQ(star.GetTransform().LocalScale().x, 0.8f);
}

// The player skips the level through the hint panel's skip button and pays for it before the end
// comes: the endless haptic goes with its scene.
TEST(Level153Test, ALevelSkippedThroughTheSkipButtonsDuringItsEndTakesTheHapticLoopWithIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Gives the player exactly the price of a skip. The call is asynchronous, so its completion is
    // awaited before the level goes on.
    const Engine::Task<> coins = Plumwick::GameServices::Instance()->DataManager()->SetCoinCountAsync(
        Plumwick::Shell::FRCController::SkipLevelPrice().Value());
    ASSERT_TRUE(RunUntil(harness, [&] { return coins.IsCompleted(); }));
    HapticsOn haptics;
    FeedAllAndStartTheEnd(harness);
    ASSERT_TRUE(LevelOf().IsSequenceActive());
    // HapticLoop() returns a reference into the level, which goes with its scene. The test keeps
    // its own copy so that it can still ask after the skip.
    const Engine::Sequence loop = LevelOf().HapticLoop();
    ASSERT_TRUE(loop.IsActive());

    harness.Tap("HintButton");
    const HintPanelController* hints = HintPanelController::Instance();
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(RunUntil(
        harness, [&] { return hints->IsHintPanelOpen(); }, 2.0));
    const Engine::Button* skip = hints->hintPanel->skipLevelButton.Get();
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->GetSceneObject().ActiveInHierarchy());
    harness.Tap(harness.ScreenPointOf(skip->GetSceneObject()));
    const SkipLevelPanelController* skipPanel = SkipLevelPanelController::Instance();
    ASSERT_NE(skipPanel, nullptr);
    ASSERT_TRUE(RunUntil(
        harness, [&] { return skipPanel->IsOpen(); }, 2.0))
        << "a level being played asks for the price";
    // Looked up by its path of object names below the panel; renaming any of them makes this null.
    const Engine::Transform* pay = skipPanel->GetTransform().Find("Panel/Card/SkipLevelButton");
    ASSERT_NE(pay, nullptr);
    harness.Tap(harness.ScreenPointOf(pay->GetSceneObject()));
    EXPECT_EQ(harness.RunUntilFinished(3.0), LevelFinishStatus::Skip);
    harness.RunFor(3.0);
    EXPECT_FALSE(loop.IsActive());
    // Compared with itself, since how many warnings came before the skip depends on timing. At one
    // every 0.6 s, a loop still running would add about five in the next 3 s.
    const size_t warnings = haptics.PresetCount(Engine::HapticPreset::Warning);
    harness.RunFor(3.0);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), warnings);
}

}  // namespace
