/*
 * Taps the shapes of level 24 by name, first through to a win and then with mistakes on the way.
 * TapInOrder plays the right order from its start, and the tests add single taps for the wrong
 * ones. Progress is read from clickedIndex, positions from the scene and wrong taps from the count
 * of the wrong sound. The waits between steps matter, as shapes take time to fall and to become
 * tappable again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level24/Level24.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level24;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 24;
constexpr const char* WRONG_SFX = "24_Wrong_Shake";
// Has to agree with the names and correctOrder values in the scene's table, from the circle with 1
// to the hexagon with 5.
const std::vector<std::string> IN_ORDER = {"Circle", "Triangle", "Square", "Pentagon", "Hexagon"};

Level24& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level24>();
    if (level == nullptr) {
        throw std::logic_error("no Level24");
    }
    return *level;
}

// Starts at the first name on each call, not where the last call stopped. `count` must not exceed
// the five names.
void TapInOrder(LevelHarness& harness, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        harness.Tap(IN_ORDER[i]);
        // Longer than the 0.9 s fall, so a shape has finished dropping before the next tap.
        harness.RunFor(1.0);
    }
}

class Level24Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level24Test, TappingTheShapesFromFewestCornersToMostDropsEachAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 circleStart = harness.Get("Circle").GetTransform().Position();
    TapInOrder(harness, 1);
    EXPECT_LT(harness.Get("Circle").GetTransform().Position().y, circleStart.y - 5.0f) << "it fell";
    EXPECT_FALSE(harness.Get("Circle").GetComponent<Plumwick::Tools::Toucher>()->isActive);
    // Four names, beginning with the circle again. It has already fallen, and its second tap must
    // not reset the level: the triangle, square and pentagon then bring the count from 1 to 4.
    TapInOrder(harness, IN_ORDER.size() - 1);
    EXPECT_EQ(TheLevel().clickedIndex, 4);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    harness.Tap(IN_ORDER.back());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndTurkish, Level24Test, ::testing::Values("en", "tr"));

TEST(Level24Test, AWrongTapAfterThreeRightOnesPutsEveryShapeBackAndTheOrderStartsAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // Filled in the order of IN_ORDER, so that the same index finds a shape and its start below.
    std::vector<glm::vec3> starts;
    for (const std::string& name : IN_ORDER) {
        starts.push_back(harness.Get(name).GetTransform().Position());
    }
    TapInOrder(harness, 3);
    EXPECT_EQ(TheLevel().clickedIndex, 3);

    // Three shapes are down and the pentagon is due, so the hexagon is a wrong tap.
    harness.Tap("Hexagon");
    EXPECT_EQ(TheLevel().clickedIndex, 0);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u);
    // Twice the 0.2 s hop, so the shapes have landed and their touchers are back on.
    harness.RunFor(0.4);
    for (size_t i = 0; i < IN_ORDER.size(); ++i) {
        SCOPED_TRACE(IN_ORDER[i]);
        Engine::SceneObject& shape = harness.Get(IN_ORDER[i]);
        EXPECT_LT(glm::length(shape.GetTransform().Position() - starts[i]), 0.01f) << "back where it was";
        EXPECT_TRUE(shape.GetComponent<Plumwick::Tools::Toucher>()->isActive);
    }

    // The triangle is second, not first: the order is back at 1.
    harness.Tap("Triangle");
    // The second reset switches the touchers off for its hop as well; without this wait the
    // circle's tap could come too early and the run would miss its first shape.
    harness.RunFor(0.4);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 2u);
    TapInOrder(harness, IN_ORDER.size());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
