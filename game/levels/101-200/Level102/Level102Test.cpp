/*
 * Plays the level through simulated drags and taps and checks slots, sounds, locking and the
 * finish status. Each test opens its own harness, and the helpers look the level up anew on every
 * call instead of keeping a pointer. Circles and slots are numbered from 0 here, as in the level's
 * vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level102/Level102.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level102;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 102;
// These names must match the ones the scene registers, or the play counts say nothing about the
// level.
constexpr const char* SLIDE_SFX = "102_Slide";
constexpr const char* MORPH_SFX = "102_Morph_Transition";
constexpr int CIRCLES = 9;

Level102& LevelOf() {
    return Plumwick::Testing::TheComponent<Level102>();
}

Engine::Transform& Circle(int circle) {
    return *LevelOf()._circles[static_cast<size_t>(circle)].Transform();
}

int SlotOf(int circle) {
    return LevelOf()._circles[static_cast<size_t>(circle)].SlotIndex;
}

size_t Plays(const char* sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

// Starts from wherever the circle is now, so it serves for circles at home and in slots alike. The
// extra frames let the drop take effect before anything is checked.
void DropAt(LevelHarness& harness, int circle, const glm::vec3& point) {
    harness.DragThrough({Circle(circle).Position(), point});
    harness.Frames(3);
}

glm::vec3 SquareMiddle(LevelHarness& harness) {
    return harness.Get("Square").GetTransform().Position();
}

// Below the square, clear of every circle's start.
const glm::vec3 OUTSIDE{0.55f, -1.25f, 0.0f};

class Level102Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level102Solve, NineCirclesFillTheSquareTheButtonGrowsAndItsTapWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& text = *LevelOf()._readyTxt.Get();
    for (int i = 0; i < CIRCLES; ++i) {
        // Every circle is dropped on the same point, which shows that the slot comes from the
        // search order and not from the nearest mark.
        DropAt(harness, i, SquareMiddle(harness));
        EXPECT_EQ(SlotOf(i), i) << "the first free slot";
        EXPECT_EQ(Circle(i).Parent(), LevelOf()._slots[static_cast<size_t>(i)].Get());
        EXPECT_LT(glm::length(Circle(i).LocalPosition()), 1e-5f);
        // The ninth drop is left out because it fills the square and locks every circle.
        if (i + 1 < CIRCLES) {
            EXPECT_TRUE(LevelOf()._circles[static_cast<size_t>(i)].Dragger->isActive);
            EXPECT_FALSE(text.ActiveSelf());
        }
    }
    EXPECT_EQ(Plays(SLIDE_SFX), 9u);
    EXPECT_EQ(Plays(MORPH_SFX), 1u);
    for (const Level102::CircleData& circle : LevelOf()._circles) {
        EXPECT_FALSE(circle.Dragger->isActive) << "locked once the square is full";
    }
    // Runs 0.7 seconds, a little longer than the two morph steps of 0.3.
    harness.RunFor(Level102::MORPH_STEP_SECONDS * 2 + 0.1);
    EXPECT_EQ(LevelOf()._readySprite->Size(), Level102::MORPH_WIDE);
    EXPECT_TRUE(text.ActiveSelf());

    // A locked circle stays put.
    const glm::vec3 held = Circle(4).Position();
    DropAt(harness, 4, OUTSIDE);
    EXPECT_EQ(Circle(4).Position(), held);

    // Tapped near its end: the wide button takes the tap there too.
    const glm::vec3 end = harness.Get("ReadyButton").GetTransform().Position() + glm::vec3(2.0f, 0.0f, 0.0f);
    // The point is 2.0 from the centre: inside the wide half width of 2.5, but beyond the 0.45 the
    // button starts with, so the collider must have grown too.
    harness.Tap(harness.ScreenPointOfWorld(end));
    EXPECT_FALSE(LevelOf()._readyBtn->isActive);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// One left-to-right and one right-to-left language go through the whole solve.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level102Solve, ::testing::Values("en", "ar"));

TEST(Level102Test, ACircleTakenOutOfItsSlotAndDroppedInTheSquareGoesBackToThatSlot) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (int i = 0; i < 3; ++i) {
        DropAt(harness, i, SquareMiddle(harness));
    }
    // Circles start without a parent, so this local position can be compared with a world position
    // below.
    const glm::vec3 start0 = LevelOf()._circles[0].StartLocalPos;
    const size_t slides = Plays(SLIDE_SFX);

    // Out of the square: home it goes, silently, and slot 0 is free.
    DropAt(harness, 0, OUTSIDE);
    EXPECT_EQ(SlotOf(0), Level102::NO_SLOT);
    EXPECT_EQ(Circle(0).Parent(), nullptr);
    EXPECT_LT(glm::length(Circle(0).Position() - start0), 1e-5f);
    EXPECT_EQ(Plays(SLIDE_SFX), slides);
    EXPECT_EQ(LevelOf().SlotOwners()[0], Level102::NO_SLOT);

    // The circle of slot 2 moved within the square: slot 2 again, though slot 0 is free.
    DropAt(harness, 2, SquareMiddle(harness) + glm::vec3(-1.0f, -1.0f, 0.0f));
    // The drop point (-1, -0.35) lies next to slot 6, yet the circle returns to slot 2: the
    // remembered slot counts, not the nearest or the first free one.
    EXPECT_EQ(SlotOf(2), 2);
    EXPECT_EQ(Circle(2).Parent(), LevelOf()._slots[2].Get());

    // The next circle takes the free slot 0.
    DropAt(harness, 3, SquareMiddle(harness));
    // Circle 3 never had a slot, so it takes the first free one, which is 0 and not 3.
    EXPECT_EQ(SlotOf(3), 0);
    EXPECT_EQ(Plays(MORPH_SFX), 0u);
    // Three filled slots neither start the morph nor finish the level.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

// No circle is placed here: the button's click handler does not depend on the slots.
TEST(Level102Test, TheSmallReadyButtonAlreadyWinsWhenTapped) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("ReadyButton");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
