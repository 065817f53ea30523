/*
 * Plays level 58 through simulated drags and checks both outcomes of a swipe. The helpers find a
 * triangle by its object's name and turn a world direction into a drag in screen pixels. One test
 * fills all four triangles and expects the win, once per language; the other follows a single
 * triangle through a wrong swipe, its recovery, a right swipe and a swipe after filling. Time
 * moves on through the harness, so the waits are chosen around the level's own delays.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level58/Level58.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/gesture/Swiper.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level58;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 58;
constexpr const char* SHAKE_SFX = "24_Wrong_Shake";
constexpr const char* GROW_SFX = "58_Grow_Fill_Set_Slide";

// The way is one unit long, so that Swipe can scale it straight to pixels.
struct Direction {
    const char* triangle;
    glm::vec2 way;
};
const Direction DIRECTIONS[] = {
    {"TriangleUp", {0.0f, 1.0f}},
    {"TriangleRight", {1.0f, 0.0f}},
    {"TriangleDown", {0.0f, -1.0f}},
    {"TriangleLeft", {-1.0f, 0.0f}},
};

// Throws instead of returning null, so a scene without the level ends the test with a clear
// message.
Level58& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level58>();
    if (level == nullptr) {
        throw std::logic_error("no Level58");
    }
    return *level;
}

// The reference points into the level's vector, so it is good only while that level lives and its
// list is not resized.
const Level58::Triangle& TriangleNamed(const std::string& name) {
    for (const Level58::Triangle& triangle : TheLevel().triangles) {
        if (triangle.TriangleParentTransform->GetSceneObject().Name() == name) {
            return triangle;
        }
    }
    throw std::logic_error("no triangle " + name);
}

float ClipOf(const Level58::Triangle& triangle) {
    return triangle.TriangleFillingSpriteRenderer->GetMaterial().GetFloat(Engine::Material::CLIP_UV_UP);
}

// Screen pixels per world unit, from two triangles a known distance apart.
float PixelsPerUnit(LevelHarness& harness) {
    // The two triangles share a row, 2.7 units apart in the scene. If they show 270 pixels apart,
    // the result is 100 pixels per unit.
    const glm::vec3 a = harness.Get("TriangleUp").GetTransform().Position();
    const glm::vec3 b = harness.Get("TriangleRight").GetTransform().Position();
    return glm::length(harness.ScreenPointOf(harness.Get("TriangleUp")) -
                       harness.ScreenPointOf(harness.Get("TriangleRight"))) /
           glm::length(a - b);
}

// A swipe of one world unit from the triangle's centre.
void Swipe(LevelHarness& harness, const std::string& triangle, glm::vec2 way) {
    const glm::vec2 from = harness.ScreenPointOf(harness.Get(triangle));
    // One world unit is twice the 0.5 that the scene asks of a swipe, so the length never decides
    // the outcome, only the direction does.
    harness.Drag(from, from + way * PixelsPerUnit(harness), 8);
}

// The parameter is the language code that the level is opened with.
class Level58Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level58Test, EachTriangleSwipedTheWayItPointsFillsWithoutAShakeAndTheLastFillWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    for (const Direction& direction : DIRECTIONS) {
        SCOPED_TRACE(direction.triangle);
        // Fetched anew for each direction, while the same level stays open throughout, so fills
        // add up from one pass to the next.
        const Level58::Triangle& triangle = TriangleNamed(direction.triangle);
        EXPECT_FLOAT_EQ(ClipOf(triangle), 1.0f) << "empty at start";
        const glm::vec3 before = triangle.TriangleParentTransform->Position();
        Swipe(harness, direction.triangle, direction.way);
        // Covers the shake check at 0.05 seconds and the whole fill of 1 second, so the clip value
        // can be read at its end.
        harness.RunFor(1.2);
        EXPECT_TRUE(triangle.filled);
        EXPECT_NEAR(ClipOf(triangle), 0.0f, 1e-4f) << "filled up to the tip";
        EXPECT_LT(glm::length(triangle.TriangleParentTransform->Position() - before), 1e-4f) << "no shake";
    }
    // The sound record spans all four swipes, so it also rules out a shake that had ended before
    // the position was read.
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(SHAKE_SFX).empty());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(GROW_SFX).size(), 4u);
    EXPECT_EQ(TheLevel().filledTriangleCount, 4);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level58Test, ::testing::Values("en", "ar"));

TEST(Level58Test, AWrongSwipeShakesTheTriangleForASecondAndDoesNotFillIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // Created after the level is open and before the swipe, so that the warning haptic below can
    // be counted.
    HapticsOn haptics;
    const Level58::Triangle& up = TriangleNamed("TriangleUp");
    const glm::vec3 home = up.TriangleParentTransform->Position();

    Swipe(harness, "TriangleUp", {1.0f, 0.0f});
    // Lands inside the shake: the check falls due at 0.05 seconds and the shake lasts until about
    // 1.05.
    harness.RunFor(0.3);
    EXPECT_FALSE(up.filled);
    EXPECT_FLOAT_EQ(ClipOf(up), 1.0f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SHAKE_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_FALSE(up.TriangleSwiper->isActive) << "swipes are off while it shakes";

    // Brings the time since the swipe to 1.3 seconds, past the end of the shake, so the swiper
    // must be on again.
    harness.RunFor(1.0);
    EXPECT_TRUE(up.TriangleSwiper->isActive);
    EXPECT_LT(glm::length(up.TriangleParentTransform->Position() - home), 1e-3f)
        << "the shake fades out home";

    // Now the right way; later swipes of a filled triangle change nothing.
    Swipe(harness, "TriangleUp", {0.0f, 1.0f});
    // Shorter than the fill, which is enough here because filled is set when the fill starts.
    harness.RunFor(0.3);
    EXPECT_TRUE(up.filled);
    // Down is a wrong way for this triangle, so the unchanged shake count shows that being filled
    // is what stops it.
    Swipe(harness, "TriangleUp", {0.0f, -1.0f});
    harness.RunFor(0.3);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SHAKE_SFX).size(), 1u);
    EXPECT_EQ(TheLevel().filledTriangleCount, 1);
    // One filled triangle of four must not end the level, so no finish status comes within the two
    // seconds.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
