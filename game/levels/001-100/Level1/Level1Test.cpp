/*
 * Plays level 1 through a LevelHarness with drags, taps and simulated time, and checks what a
 * player would see. One test solves the level in English and Japanese; the other confirms that an
 * early press and a missed drop leave it unsolved.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 1;

float DistanceBetween(Engine::SceneObject& a, Engine::SceneObject& b) {
    return glm::length(a.GetTransform().Position() - b.GetTransform().Position());
}

// The parameter is a locale code. The plain TEST below uses the same suite name without clashing,
// because googletest puts the instantiation's prefix before the parameterised one.
class Level1Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level1Test, DraggingTheTriangleIntoTheCircleArmsPlayAndPressingPlayWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& triangle = harness.Get("Triangle");
    Engine::SceneObject& circle = harness.Get("Circle");
    auto* play = harness.Get("PlayButton").GetComponent<Plumwick::Tools::Toucher>();
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isActive) << "play waits for the triangle";

    harness.Drag("Triangle", harness.ScreenPointOf(circle));
    harness.RunFor(0.5);
    // The distance is not zero even after a perfect snap: the scene raises the triangle by a sixth
    // of its size, about 0.183, so the limit has to stay above that.
    EXPECT_LT(DistanceBetween(triangle, circle), 0.3f) << "snapped onto the circle's middle";
    EXPECT_EQ(triangle.GetTransform().Parent(), &circle.GetTransform())
        << "the triangle now rides with the circle";
    EXPECT_TRUE(play->isActive);

    harness.Tap("PlayButton");
    EXPECT_FALSE(play->isActive) << "a second press can do nothing";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level1Test, ::testing::Values("en", "ja"));

TEST(Level1Test, PlayDoesNothingUntilTheTriangleSitsInTheCircle) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& triangle = harness.Get("Triangle");
    const glm::vec3 start = triangle.GetTransform().Position();

    harness.Tap("PlayButton");
    // An empty result means the two seconds passed without the level finishing.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt) << "play before the snap";

    // Dropped beside the circle, the triangle glides home and play stays off.
    const glm::vec2 beside = harness.ScreenPointOf(harness.Get("PlayButton")) + glm::vec2(250.0f, 0.0f);
    // A point 250 to the right of the play button on the screen, far below the circle's collider,
    // so the release cannot snap.
    harness.Drag("Triangle", beside);
    harness.RunFor(1.0);
    EXPECT_LT(glm::length(triangle.GetTransform().Position() - start), 0.01f);
    EXPECT_FALSE(harness.Get("PlayButton").GetComponent<Plumwick::Tools::Toucher>()->isActive);
    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
