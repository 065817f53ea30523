/*
 * Solves the level with simulated drags in two languages, and checks separately that a drop away
 * from the places changes nothing. Ring scales, sound plays and haptic counts show what the player
 * would notice, while the places show what the switcher holds. The waits are chosen around the
 * flash, 0.2 s each way, so a check falls either during it or after it. Each test first lets the
 * record delay pass, because moves before it flash nothing.
 */
#include "game/levels/201-300/Level221/Level221.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/Switcher.h"
#include "game/levels/kit/switcher/SwitcherItem.h"
#include "game/levels/kit/switcher/SwitcherPlace.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level221;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 221;
constexpr const char* GRAB_SFX = "18_Switch_Off";
constexpr const char* DROP_SFX = "18_Switch_On";
// The lights in the order of the level's lists; they start green, red, yellow from the top.
const std::vector<std::string> LIGHTS = {"RedLight", "YellowLight", "GreenLight"};
// Longer than a switch's glide.
constexpr double SETTLE_SECONDS = 0.3;

Level221& LevelOf() {
    return Plumwick::Testing::TheComponent<Level221>();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Which lights' outlines are flashing: a played ring grows from nothing and shrinks back.
std::vector<bool> Flashing(LevelHarness& harness) {
    std::vector<bool> flashing;
    for (const std::string& light : LIGHTS) {
        // The rings rest at zero scale, so a small threshold tells a playing one from a hidden
        // one.
        flashing.push_back(harness.Get(light + "Outline").GetTransform().LocalScale().x > 0.05f);
    }
    return flashing;
}

// Both positions are read at the moment of the call, so a light is picked up wherever earlier
// trades have left it.
void DragOnto(LevelHarness& harness, const std::string& light, const std::string& place) {
    harness.DragThrough(
        {harness.Get(light).GetTransform().Position(), harness.Get(place).GetTransform().Position()});
}

// The light the place holds, by name.
std::string HeldBy(LevelHarness& harness, const std::string& place) {
    const Plumwick::Tools::SwitcherPlace* switcherPlace =
        harness.Get(place).GetComponent<Plumwick::Tools::SwitcherPlace>();
    // An empty place gives an empty name, so a comparison fails with a readable message instead of
    // a crash.
    return switcherPlace->SwitcherItem() != nullptr ? switcherPlace->SwitcherItem()->GetSceneObject().Name()
                                                    : "";
}

class Level221Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level221Solve, TwoSwitchesFlashTheMovedLightsAndTheLastOneWinsWithEveryOutlineATenthLater) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(Level221::RECORD_DELAY);
    ASSERT_EQ(LevelOf().PreviousStates().size(), 3u);

    // Red starts on Place2 and green on Place1, so this one drag puts red right and sends green to
    // the middle.
    DragOnto(harness, "RedLight", "Place1");
    // The flags follow LIGHTS, red, yellow, green, and not the places from top to bottom.
    EXPECT_EQ(Flashing(harness), (std::vector<bool>{true, false, true})) << "red and green traded places";
    EXPECT_EQ(HeldBy(harness, "Place1"), "RedLight");
    EXPECT_EQ(HeldBy(harness, "Place2"), "GreenLight");
    EXPECT_EQ(Plays(GRAB_SFX), 1u);
    EXPECT_EQ(Plays(DROP_SFX), 1u);
    // One light impact for the grab and one for the drop. The selection haptic belongs to the
    // trade itself: the test without a trade expects none.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Selection), 1u);
    // Half a second outlasts the whole flash of 0.4 s.
    harness.RunFor(SETTLE_SECONDS + 0.2);
    EXPECT_EQ(Flashing(harness), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(LevelOf().IsOver());

    // The order is now red, green, yellow; trading yellow with green completes it.
    DragOnto(harness, "YellowLight", "Place2");
    EXPECT_TRUE(LevelOf().switcher->AreItemPlacesCorrect());
    EXPECT_TRUE(LevelOf().IsOver()) << "the win comes with the release that completes the order";
    // Red did not move, so its ring stays hidden until the round for all outlines.
    EXPECT_EQ(Flashing(harness), (std::vector<bool>{false, true, true}));
    for (const auto& dragger : LevelOf()._draggers) {
        EXPECT_FALSE(dragger->isActive);
    }
    // 0.2 s after the win the second round is 0.1 s old and still growing, so all three rings are
    // visible.
    harness.RunFor(Level221::OUTLINE_DELAY + 0.1);
    EXPECT_EQ(Flashing(harness), (std::vector<bool>{true, true, true})) << "every outline a tenth later";
    // 0.7 s after the win, past the second round's end at 0.1 + 0.4 = 0.5 s.
    harness.RunFor(0.5);
    EXPECT_EQ(Flashing(harness), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level221Solve, ::testing::Values("en", "ar"));

TEST(Level221Test, ALightLetGoAwayFromThePlacesGlidesBackWithTheDropClickAndNoFlash) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(Level221::RECORD_DELAY);
    Engine::Transform& red = harness.Get("RedLight").GetTransform();
    const glm::vec3 start = red.Position();
    // The places reach x = 0.45 and the light's box about 0.5 to each side, so at x = 1.8 it is
    // well clear of them all.
    harness.DragThrough({start, start + glm::vec3(1.8f, 0.0f, 0.0f)});
    EXPECT_EQ(Plays(GRAB_SFX), 1u);
    EXPECT_EQ(Plays(DROP_SFX), 1u);
    // The clicks hang on the dragger and not on a trade, so a failed drop still gives both.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Selection), 0u);
    EXPECT_EQ(Flashing(harness), (std::vector<bool>{false, false, false}));
    harness.RunFor(0.8);
    EXPECT_NEAR(red.Position().x, start.x, 1e-3f);
    EXPECT_NEAR(red.Position().y, start.y, 1e-3f);
    // The place kept its item throughout; the glide moves just the light's position.
    EXPECT_EQ(HeldBy(harness, "Place2"), "RedLight");
    EXPECT_FALSE(LevelOf().IsOver());
}

}  // namespace
