/*
 * Checks the distance rule on its own with plain numbers, then plays the level through the
 * harness. The two played tests drag pieces by name and read their state from the level's list by
 * index, so the names and the list must be in the same order. One goes straight to the win; the
 * other misses with the last piece first.
 */
#include "game/levels/201-300/Level284/Level284.h"

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhysicsDragTest.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level284;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 284;
// In the order of PIECES in the scene, since the same index picks the name here and the record in
// Piece.
const char* const NAMES[3] = {"Circle", "Square", "Triangle"};

Level284& LevelOf() {
    return Plumwick::Testing::TheComponent<Level284>();
}

const Level284::DraggableObject& Piece(int piece) {
    return LevelOf()._draggableObjects[static_cast<size_t>(piece)];
}

TEST(Level284Rules, APieceCountsWithinHalfAUnitOfItsTargetTheEdgeIncluded) {
    const glm::vec3 target{1.0f, 2.0f, 0.0f};
    struct Case {
        glm::vec3 position;
        bool reached;
    };
    // On the diagonal, 0.36 each way gives 0.2592, just over 0.25, where a check per axis would
    // let it pass. The case at z 0.6 shows that depth counts. The edge cases use 0.5, which a
    // float holds exactly, so rounding cannot tip them.
    const Case cases[] = {
        {{1.0f, 2.0f, 0.0f}, true},   {{1.49f, 2.0f, 0.0f}, true}, {{1.5f, 2.0f, 0.0f}, true},
        {{1.51f, 2.0f, 0.0f}, false}, {{1.0f, 2.5f, 0.0f}, true},  {{1.36f, 2.36f, 0.0f}, false},
        {{1.25f, 2.25f, 0.0f}, true}, {{1.0f, 2.0f, 0.6f}, false}, {{1.0f, 1.45f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level284::Reached(c.position, target, 0.5f), c.reached)
            << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
}

TEST(Level284Test, EveryPieceDraggedOntoItsTwinWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    for (int piece = 0; piece < 3; ++piece) {
        // Checked before each drag, so a win after one or two pieces would be caught.
        EXPECT_FALSE(LevelOf().IsCompleted()) << NAMES[piece];
        DragAndHold(harness, NAMES[piece], Piece(piece).TargetPosition, 30);
        harness.Frames(2);
        EXPECT_TRUE(Piece(piece).IsReached()) << NAMES[piece];
        EXPECT_TRUE(Piece(piece).Rigidbody->IsKinematic()) << NAMES[piece];
    }
    EXPECT_TRUE(LevelOf().IsCompleted());
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level284Test, APieceLetGoAwayFromItsTargetFreezesThereAndTheLevelGoesOn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    DragAndHold(harness, NAMES[0], Piece(0).TargetPosition, 30);
    DragAndHold(harness, NAMES[1], Piece(1).TargetPosition, 30);
    // One unit below the target, twice the tolerance of 0.5, so a small lag in the drag cannot
    // turn the miss into a hit.
    const glm::vec3 near = Piece(2).TargetPosition + glm::vec3{0.0f, -1.0f, 0.0f};
    DragAndHold(harness, NAMES[2], near, 30);
    const glm::vec3 released = harness.Get(NAMES[2]).GetTransform().Position();
    // A second of running time would reveal any drift left over from the drag.
    harness.RunFor(1.0);
    EXPECT_LT(glm::distance(harness.Get(NAMES[2]).GetTransform().Position(), released), 1e-4f);
    EXPECT_FALSE(Piece(2).IsReached());
    EXPECT_FALSE(LevelOf().IsCompleted());

    // The frozen piece must come loose again for a new drag, while the first two still count from
    // where they rest.
    DragAndHold(harness, NAMES[2], Piece(2).TargetPosition, 30);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
