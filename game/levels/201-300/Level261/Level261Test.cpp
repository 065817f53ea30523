/*
 * Plays the built scene through a harness that taps objects by name and runs game time, then reads
 * the outcome from the level's accessors, the scene objects and the recorded sounds. The
 * playthroughs cover a full solution, the ball's opacity, wrong taps and a dead end; both kinds of
 * reset must lead back to a level that can be solved. The last test needs no scene: it checks the
 * static graph rules on a small graph of its own. Waiting times are fixed constants that mirror
 * the durations set by the scene.
 */
#include "game/levels/201-300/Level261/Level261.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level261;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using TapOutcome = Level261::TapOutcome;

constexpr int LEVEL_ID = 261;
constexpr int NODE_COUNT = 9;
// One of the scene's two paths through every node from the bottom one.
const std::vector<int> SOLUTION = {1, 4, 7, 6, 8, 5, 3, 2};
// The glide and the edge paint, then the node's spread, with a few frames to spare.
constexpr double MOVE_SECONDS = 0.8;
// The stuck pause, the pieces' fall, the ball's regrowth and the start node's spread.
constexpr double STUCK_RESET_SECONDS = 0.6 + 1.0 + 0.3 + 0.3 + 0.3;
// A reset after a wrong tap has no stuck pause: 1.0 for the delay, 0.3 for the regrowth, 0.3 for
// the spread and 0.3 to spare, 1.9 seconds in all.
constexpr double RESET_SECONDS = 1.0 + 0.3 + 0.3 + 0.3;

// Looks the component up on each call, so the result belongs to the scene now open even where a
// test opens several in turn.
Level261& LevelOf() {
    return Plumwick::Testing::TheComponent<Level261>();
}

std::string NodeName(int node) {
    return "Node" + std::to_string(node);
}

void Move(LevelHarness& harness, int node) {
    harness.Tap(NodeName(node));
    harness.RunFor(MOVE_SECONDS);
}

glm::vec3 BallOffsetFrom(LevelHarness& harness, int node) {
    glm::vec3 offset = harness.Get("WhiteBall").GetTransform().Position() -
                       harness.Get(NodeName(node)).GetTransform().Position();
    // The ball sits at its own depth of -0.1, which alone would exceed the callers' tolerance of
    // 0.001.
    offset.z = 0.0f;
    return offset;
}

// The pool's objects exist all the time, so the pieces in use are counted by their active flag.
int ActivePieces(LevelHarness& harness) {
    int count = 0;
    for (const Engine::Transform* piece : harness.Get("BrokenPieces").GetTransform().Children()) {
        count += piece->GetSceneObject().ActiveSelf() ? 1 : 0;
    }
    return count;
}

// The start again: only the start node painted, the ball back on it and the nodes taking taps.
void ExpectStartState(LevelHarness& harness) {
    const Level261& level = LevelOf();
    EXPECT_FALSE(level.IsResetting());
    EXPECT_EQ(level.CurrentNodeIndex(), 0);
    for (int node = 0; node < NODE_COUNT; ++node) {
        EXPECT_EQ(level.IsVisited(node), node == 0) << NodeName(node);
        EXPECT_TRUE(harness.Get(NodeName(node)).GetComponent<Plumwick::Tools::Toucher>()->isActive);
    }
    EXPECT_TRUE(level.PaintedEdgeIndices().empty());
    EXPECT_LT(glm::length(BallOffsetFrom(harness, 0)), 1e-3f);
    // The scene's BALL_SIZE; a wrong tap shrinks the ball to nothing, so this shows that the
    // regrowth has ended.
    EXPECT_NEAR(harness.Get("WhiteBall").GetTransform().LocalScale().x, 0.46f, 1e-3f) << "regrown";
}

// Expects the ball on node 0 with nothing else painted, since SOLUTION leaves the start out.
void Solve(LevelHarness& harness) {
    for (const int node : SOLUTION) {
        Move(harness, node);
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level261Test, APathThroughEveryNodePaintsThemAllAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap(NodeName(1));
    harness.Frames(2);
    EXPECT_TRUE(LevelOf().IsMoving()) << "the first move may begin during the start node's spread";
    // Node 6 is next to neither 0 nor 1, so this tap would count as wrong if it were judged at
    // all. No reset therefore means it was ignored.
    harness.Tap(NodeName(6));
    EXPECT_FALSE(LevelOf().IsResetting()) << "taps during a move are ignored";
    harness.RunFor(MOVE_SECONDS);
    EXPECT_EQ(LevelOf().CurrentNodeIndex(), 1);
    harness.Tap(NodeName(1));
    EXPECT_FALSE(LevelOf().IsMoving() || LevelOf().IsResetting()) << "a tap on the ball's node does nothing";

    // Begins at 1 because the first step of the solution was already made above.
    for (size_t step = 1; step < SOLUTION.size(); ++step) {
        // Checked before each move, while at least one node is still unpainted, so a win that
        // comes too early fails here.
        ASSERT_EQ(harness.FinishStatus(), std::nullopt);
        Move(harness, SOLUTION[step]);
        const int node = SOLUTION[step];
        EXPECT_EQ(LevelOf().CurrentNodeIndex(), node);
        EXPECT_LT(glm::length(BallOffsetFrom(harness, node)), 1e-3f);
        const Engine::SceneObject& disc = harness.Get(NodeName(node));
        EXPECT_EQ(disc.GetComponent<Engine::SpriteRenderer>()->GetColor(), LevelOf().paintedColor);
        EXPECT_TRUE(harness.Get(NodeName(node) + "Fill").ActiveSelf());
    }
    // Eight of the thirteen edges.
    EXPECT_EQ(LevelOf().PaintedEdgeIndices().size(), SOLUTION.size()) << "the unused edges stay unpainted";
    // One whoosh for each real move; the ignored taps on nodes 6 and 1 must add none.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().movementSequenceSfx).size(), SOLUTION.size());
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf().breakScifiHitSfx).empty());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level261Test, TheBallRestsHalfSeenOnPaintAndTravelsFullySeen) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Lets the start node's spread finish first, since the ball turns half transparent only when
    // it rests on paint.
    harness.RunFor(MOVE_SECONDS);
    const auto alpha = [&harness] {
        return harness.Get("WhiteBall").GetComponent<Engine::SpriteRenderer>()->GetColor().a;
    };
    EXPECT_NEAR(alpha(), LevelOf().whiteBallAlphaInsidePurple, 1e-3f);
    harness.Tap(NodeName(1));
    // Reads the opacity after 0.27 seconds, when the fade of 0.25 is over but the glide of 0.35 is
    // not. A fade longer than the glide would leave no such moment.
    harness.RunFor(LevelOf().whiteBallFadeDuration + 0.02);
    EXPECT_NEAR(alpha(), 1.0f, 1e-3f);
    harness.RunFor(MOVE_SECONDS);
    EXPECT_NEAR(alpha(), LevelOf().whiteBallAlphaInsidePurple, 1e-3f);
}

TEST(Level261Test, AWrongTapShattersThePaintAndTheLevelCanStillBeSolved) {
    struct Case {
        const char* what;
        std::vector<int> before;
        int wrong;
    };
    const Case cases[] = {
        {"an unpainted node that is not a neighbour", {1}, 6},
        {"a painted neighbour", {1, 4}, 1},
        {"the painted start, not a neighbour", {1, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, as the sound and haptic counts below expect exactly one.
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        const Plumwick::Testing::HapticsOn haptics;
        for (const int node : c.before) {
            Move(harness, node);
        }
        harness.Tap(NodeName(c.wrong));
        EXPECT_TRUE(LevelOf().IsResetting());
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().breakScifiHitSfx).size(), 1u);
        EXPECT_EQ(harness.Get("WhiteBall").GetTransform().LocalScale(), glm::vec3(0.0f))
            << "the ball vanishes";
        const int pieces = ActivePieces(harness);
        // Each painted edge breaks into two to five pieces, so two moves give between 4 and 10.
        EXPECT_GE(pieces, 2 * static_cast<int>(c.before.size()));
        EXPECT_LE(pieces, 5 * static_cast<int>(c.before.size()));
        // Noted before time runs on, as the height to measure the fall from.
        const float pieceY = harness.Get("Piece0").GetTransform().Position().y;
        harness.Tap(NodeName(c.wrong));
        harness.RunFor(0.5);
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().breakScifiHitSfx).size(), 1u)
            << "no second reset while one runs";
        // A loose bound: the whole fall is 3.0 units in 0.9 seconds, so after half a second any
        // ordinary easing has passed 0.3.
        EXPECT_LT(harness.Get("Piece0").GetTransform().Position().y, pieceY - 0.3f) << "the pieces fall";
        harness.RunFor(RESET_SECONDS);
        ExpectStartState(harness);
        EXPECT_EQ(harness.Get("Piece0").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.0f)
            << "faded out";
        // A full solution after the reset shows that no node or edge was left painted.
        Solve(harness);
    }
}

TEST(Level261Test, ADeadEndTurnsInputOffAndResetsAfterThePause) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Node 2's only neighbours, 0 and 3, are both painted once the ball gets there.
    for (const int node : {1, 4, 3, 2}) {
        Move(harness, node);
    }
    EXPECT_EQ(LevelOf().CurrentNodeIndex(), 2);
    // The glide of 0.35 and the pause of 0.6 make 0.95 seconds, so the 0.8 spent in the last move
    // end before the reset begins.
    EXPECT_FALSE(LevelOf().IsResetting()) << "the pause comes first";
    EXPECT_FALSE(harness.Get(NodeName(5)).GetComponent<Plumwick::Tools::Toucher>()->isActive);
    harness.Tap(NodeName(5));
    EXPECT_FALSE(LevelOf().IsMoving());
    // Takes off the time the last move already used: 2.5 - 0.8 + 0.5 gives 2.2 seconds.
    harness.RunFor(STUCK_RESET_SECONDS - MOVE_SECONDS + 0.5);
    ExpectStartState(harness);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().breakScifiHitSfx).size(), 1u);
    Solve(harness);
}

TEST(Level261Test, ATapMovesOnlyToAnUnpaintedNeighbour) {
    // A triangle 0-1-2 with a tail 2-3, a loop on 3 and a doubled edge 0-1.
    std::vector<Level261::GraphEdge> edges(5);
    const int ends[][2] = {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 3}};
    for (size_t i = 0; i < edges.size(); ++i) {
        edges[i].nodeA = ends[i][0];
        edges[i].nodeB = ends[i][1];
    }
    // The doubled edge must not add a second neighbour; the sets keep one entry for it.
    edges.push_back(edges[0]);
    const std::vector<std::set<int>> neighbors = Level261::BuildNeighbors(4, edges);
    EXPECT_EQ(neighbors[3], (std::set<int>{2})) << "a loop joins nothing";
    EXPECT_EQ(neighbors[0], (std::set<int>{1, 2}));

    struct Case {
        std::vector<bool> visited;
        int current;
        int node;
        TapOutcome outcome;
    };
    // Both conditions are needed for a move: 0 to 3 fails because they aren't joined, 1 to 0
    // because 0 is painted. The ball's own node is painted too, yet gives Ignored rather than
    // Wrong.
    const Case cases[] = {
        {{true, false, false, false}, 0, 1, TapOutcome::Move},
        {{true, false, false, false}, 0, 3, TapOutcome::Wrong},
        {{true, false, false, false}, 0, 0, TapOutcome::Ignored},
        {{true, true, false, false}, 1, 0, TapOutcome::Wrong},
        {{true, true, false, false}, 1, 2, TapOutcome::Move},
        {{true, true, true, false}, 2, 3, TapOutcome::Move},
        {{true, true, true, false}, 2, 1, TapOutcome::Wrong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level261::JudgeTap(neighbors, c.visited, c.current, c.node), c.outcome)
            << "from " << c.current << " to " << c.node;
    }

    struct Stuck {
        std::vector<bool> visited;
        int node;
        bool hasUnpainted;
    };
    // Only direct neighbours count. With 0, 1 and 2 painted, node 1 is stuck although 3 is still
    // free, while node 2 can go on to 3.
    const Stuck stuck[] = {
        {{true, false, false, false}, 0, true}, {{true, true, true, false}, 1, false},
        {{true, true, true, false}, 2, true},   {{false, true, true, true}, 3, false},
        {{true, true, true, true}, 2, false},
    };
    for (const Stuck& s : stuck) {
        EXPECT_EQ(Level261::HasUnpaintedNeighbor(neighbors, s.visited, s.node), s.hasUnpainted) << s.node;
    }
}

}  // namespace
