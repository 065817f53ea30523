/*
 * Checks the height comparison alone and then the whole level as played through the harness. The
 * played tests open the level, wait for the borders, turn world heights into screen points through
 * the camera and drag pieces by name. Pushing the three pieces to one stop must win on the last
 * release, and moving a single piece to a height of its own must not.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level39/Level39.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level39;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 39;
constexpr int PIECES = 3;

TEST(Level39Rules, HeightsAreEqualWithinAMillionthOfTheLargerOrEightSmallestFloats) {
    constexpr float TINY = std::numeric_limits<float>::denorm_min();
    struct Case {
        float released;
        std::vector<float> heights;
        bool equal;
    };
    // The tolerance is relative: at 1000 it is 0.001, so a gap of about 0.0009 passes and 0.0011
    // fails; at 2 it is 0.000002. Around zero it shrinks to nothing and the floor of eight
    // smallest floats takes over, where seven pass and eight do not.
    const Case cases[] = {
        {1.4f, {1.4f, 1.4f, 1.4f}, true},
        {1000.0f, {1000.0f, 1000.0009f}, true},
        {1000.0f, {1000.0f, 1000.0011f}, false},
        {-2.0f, {-2.0f, -2.0000014f}, true},
        {-2.0f, {-2.0f, -2.0000026f}, false},
        {0.0f, {0.0f, 7.0f * TINY}, true},
        {0.0f, {0.0f, 8.0f * TINY}, false},
        {0.3f, {0.3f, 0.3f, 0.31f}, false},
        {0.3f, {}, true},
    };
    for (const Case& c : cases) {
        // The message shows the last height, the one that decides the unequal cases, and avoids
        // back() on an empty vector, which is undefined.
        EXPECT_EQ(Level39::AllAtHeight(c.released, c.heights), c.equal)
            << c.released << " against " << (c.heights.empty() ? 0.0f : c.heights.back());
    }
}

// Heights beyond the stops at either end of the pieces' way.
struct Push {
    const char* name;
    float worldY;
};

class Level39Test : public ::testing::TestWithParam<Push> {};

TEST_P(Level39Test, EveryPiecePushedToTheSameStopWinsOnTheLastRelease) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.6);
    EXPECT_TRUE(harness.Get("TopBorder").ActiveSelf()) << "the borders are up";
    EXPECT_TRUE(harness.Get("BottomBorder").ActiveSelf());

    const Engine::Camera& camera = *Engine::Camera::Main();
    for (int i = 1; i <= PIECES; ++i) {
        Engine::SceneObject& piece = harness.Get("Piece" + std::to_string(i));
        const glm::vec3 start = piece.GetTransform().Position();
        // Drag is given screen points. The target lies past the stop, 3.2 against 1.4 or -4.6
        // against -2.6, so the bounds and not the pointer decide where the piece ends.
        const glm::vec3 beyond = camera.WorldToScreenPoint({start.x, GetParam().worldY, 0.0f});
        harness.Drag("Piece" + std::to_string(i), {beyond.x, beyond.y}, 30);
        harness.RunFor(0.1);
        EXPECT_EQ(piece.GetTransform().Position().x, start.x) << "pieces move only up and down";
        // Earlier releases find a piece still at its starting height, so the level must stay open.
        if (i < PIECES) {
            EXPECT_EQ(harness.FinishStatus(), std::nullopt);
            EXPECT_FALSE(Engine::FindObjectOfType<Level39>()->IsOver());
        }
    }
    EXPECT_EQ(harness.Get("Piece1").GetTransform().LocalPosition().y,
              harness.Get("Piece3").GetTransform().LocalPosition().y);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Stops, Level39Test,
                         ::testing::Values(Push{"AllTheWayUp", 3.2f}, Push{"AllTheWayDown", -4.6f}),
                         [](const ::testing::TestParamInfo<Push>& info) {
                             return std::string(info.param.name);
                         });

TEST(Level39Test, PiecesLeftAtDifferentHeightsWinNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.6);
    const Engine::Camera& camera = *Engine::Camera::Main();
    const glm::vec3 start = harness.Get("Piece1").GetTransform().Position();
    const glm::vec3 middle = camera.WorldToScreenPoint({start.x, 0.0f, 0.0f});
    // Piece1 goes to 0.0 while the others stay at 0.3 and -1.6.
    harness.Drag("Piece1", {middle.x, middle.y}, 30);
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);
}

}  // namespace
