/*
 * Checks the rounding rule of the grid on its own, then plays the level with simulated drags, once
 * to a win and once through a false place, the fall and the reset. Targets are given in board
 * cells, and BoardPoint turns them into screen points. The waits are chosen around the level's own
 * delays, so a change to those constants can break the expectations here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level56/Level56.h"
#include "game/levels/001-100/Level56/Level56_PieceTE.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level56;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 56;

// The screen point of a board position (cells are one unit, y up).
glm::vec2 BoardPoint(LevelHarness& harness, glm::vec2 local) {
    const glm::vec2 origin = harness.ScreenPointOf(harness.Get("Cell0_0"));
    // Measured between two neighbouring cells, so the helper needs no knowledge of the camera or
    // the screen size.
    const float pixelsPerUnit = glm::length(harness.ScreenPointOf(harness.Get("Cell1_0")) - origin);
    return origin + local * pixelsPerUnit;
}

void DragSmallTo(LevelHarness& harness, glm::vec2 local) {
    harness.Drag("SmallPiece", BoardPoint(harness, local), 16);
    // Lets the drop and its contacts take effect before the caller reads positions.
    harness.Frames(2);
}

glm::vec3 Local(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().LocalPosition();
}

Level56& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level56").GetComponent<Level56>();
}

TEST(Level56Rules, ADragEndSnapsToTheNearestCellWithHalvesToEven) {
    struct Case {
        glm::vec2 local;
        glm::ivec2 cell;
    };
    // Halves go to the even neighbour on either side of zero: 1.5 and 2.5 both give 2, while 3.5
    // gives 4. The other values go to the nearest whole number.
    const Case cases[] = {
        {{1.5f, 2.5f}, {2, 2}},   {{0.5f, -0.5f}, {0, 0}}, {{-1.5f, -2.5f}, {-2, -2}},
        {{0.49f, 0.51f}, {0, 1}}, {{2.5f, 3.5f}, {2, 4}},  {{-0.6f, -1.4f}, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level56::GridCell(c.local), c.cell) << c.local.x << ", " << c.local.y;
    }
}

class Level56Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level56Test, TheSmallPieceDrivenToBothTruePlacesBuildsTheFigureAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // This target is away from all places, so the drop shows the snap alone: -0.6 and -1.4 both
    // round to -1.
    DragSmallTo(harness, {-0.6f, -1.4f});
    EXPECT_EQ(LevelOf(harness).SmallGridCurrentPosition(), glm::ivec2(-1, -1));
    EXPECT_EQ(Local(harness, "SmallPiece"), glm::vec3(-1.0f, -1.0f, 0.0f));

    // The cell of the arm's true place, -0.5 + 1.5 = 1 in x.
    DragSmallTo(harness, {1.0f, 2.0f});
    EXPECT_EQ(harness.Get("ArmPiece").GetTransform().Parent(), &harness.Get("SmallPiece").GetTransform());
    EXPECT_EQ(Local(harness, "ArmPiece"), glm::vec3(-1.5f, 0.0f, 0.0f));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The leg's true place: its centre at y = -1.5 plus 1.5 gives 0.
    DragSmallTo(harness, {2.0f, 0.0f});
    EXPECT_EQ(Local(harness, "LegPiece"), glm::vec3(0.0f, -1.5f, 0.0f));
    // Covers the 0.1 s delay and the 0.7 s slide.
    harness.RunFor(1.0);
    EXPECT_LT(glm::length(harness.Get("SmallPiece").GetTransform().Position() -
                          harness.Get("ZeroEndPoint").GetTransform().Position()),
              0.01f)
        << "the figure slid to its end point";
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndVietnamese, Level56Test, ::testing::Values("en", "vi"));

TEST(Level56Test, AFalsePlaceMakesTheFigureFallAndEverythingReturnsExactlyToItsStart) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    const char* const pieces[] = {"SmallPiece", "ArmPiece", "LegPiece"};
    // Read before the first drag, to be compared with the positions after the reset.
    std::vector<glm::vec3> starts;
    for (const char* piece : pieces) {
        starts.push_back(Local(harness, piece));
    }

    // On the way to the arm's left end the small piece passes its lower place, a false one, and
    // the arm sticks there once.
    DragSmallTo(harness, {-2.0f, 2.0f});
    EXPECT_EQ(Local(harness, "ArmPiece"), glm::vec3(0.5f, 1.0f, 0.0f));
    // The leg goes on at its true place, which shows that a single false piece is enough to lose.
    DragSmallTo(harness, {2.0f, 0.0f});
    EXPECT_EQ(Local(harness, "LegPiece"), glm::vec3(0.0f, -1.5f, 0.0f));
    EXPECT_FALSE(harness.Get("SmallPiece").GetComponent<Plumwick::Tools::Dragger>()->isActive);
    // The fall starts after 0.3 s, so this looks at it about 0.7 s in, with the fade still
    // running.
    harness.RunFor(1.0);
    EXPECT_LT(harness.Get("ArmPieceSprite").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f)
        << "falling apart";

    // About 1.7 s in all, past the reset at 0.3 + 1.2 = 1.5 s.
    harness.RunFor(0.7);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    Engine::Transform& board = harness.Get("Board").GetTransform();
    for (size_t i = 0; i < std::size(pieces); ++i) {
        SCOPED_TRACE(pieces[i]);
        EXPECT_EQ(harness.Get(pieces[i]).GetTransform().Parent(), &board);
        // An exact comparison, so nothing may drift from one try to the next.
        EXPECT_EQ(Local(harness, pieces[i]), starts[i]);
        Engine::SceneObject& sprite = harness.Get(std::string(pieces[i]) + "Sprite");
        EXPECT_EQ(sprite.GetTransform().LocalPosition(), glm::vec3(0.0f));
        EXPECT_NEAR(sprite.GetTransform().LocalEulerAngles().z, 0.0f, 1e-4f);
        EXPECT_EQ(sprite.GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f);
    }
    // Includes the places that were never touched, since attaching a piece silences all three of
    // its places.
    for (const char* piece : {"ArmPiece", "LegPiece"}) {
        for (int i = 0; i < 3; ++i) {
            const std::string place = std::string(piece) + "Place" + std::to_string(i);
            EXPECT_TRUE(harness.Get(place).GetComponent<Plumwick::Tools::TriggerEmitter>()->isActive)
                << place;
        }
    }
    EXPECT_TRUE(harness.Get("SmallPiece").GetComponent<Plumwick::Tools::Dragger>()->isActive);

    // The board plays again from the start.
    DragSmallTo(harness, {1.0f, 2.0f});
    DragSmallTo(harness, {2.0f, 0.0f});
    // A win is possible only if the reset also cleared the flags and gave back the drag and the
    // triggers.
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

}  // namespace
