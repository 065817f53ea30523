/*
 * Drags the balls of level 257 through the harness and reads the placed flags, the win and the
 * recorded sounds. The first two tests work on whole drags, one straight to the win and one
 * through swapped and removed balls. The last one skips dragging and asks the level's margin check
 * directly, with the row of targets rescaled for each case.
 */
#include "game/levels/201-300/Level257/Level257.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level257;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 257;
constexpr const char* DRAG_SFX = "257_Eyeball_Click_Squish";

Level257& LevelOf() {
    return Plumwick::Testing::TheComponent<Level257>();
}

// The world position, which is what a drag needs: a target's local position leaves out the shift
// and scale of the row it hangs from.
glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Grabs the ball at its centre and drops it at the point.
void DropAt(LevelHarness& harness, const std::string& ball, const glm::vec3& point) {
    harness.DragThrough({PositionOf(harness, ball), point});
    harness.Frames(2);
}

TEST(Level257Test, EveryBallDroppedInItsOwnRingWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    DropAt(harness, "RedBall", PositionOf(harness, "RedTarget"));
    // About 0.36 from the centre, while the blue target reaches 1.1 x 0.5 x 1.6 x 1.2 = 1.056.
    DropAt(harness, "BlueBall", PositionOf(harness, "BlueTarget") + glm::vec3(0.3f, -0.2f, 0.0f));
    EXPECT_TRUE(LevelOf()._balls[0].isPlaced);
    EXPECT_TRUE(LevelOf()._balls[1].isPlaced) << "off centre but inside";
    EXPECT_FALSE(LevelOf().Won());
    DropAt(harness, "GreenBall", PositionOf(harness, "GreenTarget"));
    EXPECT_TRUE(LevelOf().Won());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(DRAG_SFX).size(), 3u) << "one squish per grab";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level257Test, ABallInAnotherBallsRingDoesNotCountUntilMovedToItsOwn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Red and blue are swapped, so every ring holds a ball and still only green is in its own.
    DropAt(harness, "RedBall", PositionOf(harness, "BlueTarget"));
    DropAt(harness, "BlueBall", PositionOf(harness, "RedTarget"));
    DropAt(harness, "GreenBall", PositionOf(harness, "GreenTarget"));
    EXPECT_FALSE(LevelOf().Won());
    EXPECT_FALSE(LevelOf()._balls[0].isPlaced);

    // 2.5 above the centre, well past the green target's reach of 1.1 x 0.5 x 1.2 x 1.2 = 0.792.
    DropAt(harness, "GreenBall", PositionOf(harness, "GreenTarget") + glm::vec3(0.0f, 2.5f, 0.0f));
    EXPECT_FALSE(LevelOf()._balls[2].isPlaced) << "moving a placed ball out clears it";
    DropAt(harness, "RedBall", PositionOf(harness, "RedTarget"));
    DropAt(harness, "BlueBall", PositionOf(harness, "BlueTarget"));
    // Red and blue are home by now; the cleared flag of the green ball alone holds the win back.
    EXPECT_FALSE(LevelOf().Won());
    DropAt(harness, "GreenBall", PositionOf(harness, "GreenTarget"));
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level257Test, TheMarginIsATenthOfTheRadiusScaledByTheLargerWorldAxis) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& target = harness.Get("RedTarget");
    const auto& collider = *target.GetComponent<Engine::CircleCollider2D>();
    Engine::Transform& row = harness.Get("Targets").GetTransform();
    // The target's own scale, without the row's, so that each case can multiply it by its own row
    // scale.
    const float ownSize = target.GetTransform().LocalScale().x;
    struct Case {
        glm::vec3 rowScale;
        // Distance from the centre along x, over (1 + margin) x radius x the larger world scale.
        float fraction;
        bool inside;
    };
    // Fractions just under and just over 1 stay clear of rounding at the edge itself. The 1 x 2
    // rows show that the larger axis counts even along x: the reach is 1.1 x 0.5 x 2.0 x 1.4 =
    // 1.54, where the x scale alone would give 0.77. The 0.5 row shows that the reach shrinks with
    // the row too.
    const Case cases[] = {
        {{1.2f, 1.2f, 1.0f}, 0.0f, true},    {{1.2f, 1.2f, 1.0f}, 0.999f, true},
        {{1.2f, 1.2f, 1.0f}, 1.001f, false}, {{1.0f, 2.0f, 1.0f}, 0.999f, true},
        {{1.0f, 2.0f, 1.0f}, 1.001f, false}, {{0.5f, 0.5f, 1.0f}, 1.001f, false},
    };
    for (const Case& c : cases) {
        row.SetLocalScale(c.rowScale);
        harness.Frames(1);
        const float scale = std::max(c.rowScale.x, c.rowScale.y) * ownSize;
        // The 1.1 stands for 1 plus the level's default margin of 0.1 and has to change with it.
        const float reach = 1.1f * collider.Radius() * scale;
        // Read again for each case, because rescaling the row also moves the target: its x goes
        // from -1.44 at 1.2 to -1.2 at 1.0.
        const glm::vec3 centre = target.GetTransform().Position();
        EXPECT_EQ(
            LevelOf().IsBallInsideTargetMargin(centre + glm::vec3(c.fraction * reach, 0.0f, 0.0f), collider),
            c.inside)
            << "row " << c.rowScale.x << " x " << c.rowScale.y << ", at " << c.fraction;
    }
}

}  // namespace
