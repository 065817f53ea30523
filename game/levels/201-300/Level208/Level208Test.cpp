#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level208/Level208.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/HeldDrag.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level208;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::HeldDrag;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 208;
constexpr const char* LAUGH_SFX = "208_Children_Laugh";
// The line the tests build the chain on, and where the chain's children stand on it: two
// children 1.4 apart hold hands.
constexpr float CHAIN_Y = -1.4f;
constexpr float LEFT_SPOT = -1.4f;
constexpr float RIGHT_SPOT = 1.4f;

struct Move {
    const char* child;
    std::vector<glm::vec2> way;
};

// Reading left to right: the one with a yellow right mitten, the one with two, the one with a
// yellow left mitten. Each way keeps clear of the children already standing.
const std::vector<Move> RIGHT_ORDER = {
    {"ChildLeftHand", {{RIGHT_SPOT, CHAIN_Y}}},
    {"ChildBothHands", {{0.0f, 0.2f}, {0.0f, CHAIN_Y}}},
    {"ChildRightHand", {{LEFT_SPOT, -2.8f}, {LEFT_SPOT, CHAIN_Y}}},
};
// The same chain with the two end children swapped: every child holds a hand, but the ends hold
// with the hands that have no mitten.
const std::vector<Move> ENDS_SWAPPED = {
    {"ChildLeftHand", {{LEFT_SPOT, CHAIN_Y}}},
    {"ChildBothHands", {{0.0f, 0.2f}, {0.0f, CHAIN_Y}}},
    {"ChildRightHand", {{RIGHT_SPOT, -2.8f}, {RIGHT_SPOT, CHAIN_Y}}},
};

glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

const Level208::Human& HumanOf(LevelHarness& harness, const std::string& child) {
    const Engine::SceneObject& object = harness.Get(child);
    for (const Level208::Human& human : TheComponent<Level208>().Humans) {
        if (&human.PhysicsBody->GetSceneObject() == &object) {
            return human;
        }
    }
    throw std::logic_error("no child " + child);
}

// The turn of an arm about the screen axis, in degrees.
float ArmDegrees(LevelHarness& harness, const std::string& arm) {
    const glm::vec3 along = harness.Get(arm).GetTransform().TransformDirection({1.0f, 0.0f, 0.0f});
    return glm::degrees(std::atan2(along.y, along.x));
}

void Make(LevelHarness& harness, const Move& move, bool release = true) {
    DragAndHold(harness, At(harness, move.child), move.way, HeldDrag{.release = release});
    if (release) {
        harness.Frames(2);
    }
}

TEST(Level208Test, TheChildrenJoinedLeftToRightWinWhenTheLastIsLetGoThenLineUpAndWave) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Level208& level = TheComponent<Level208>();
    for (const char* child : {"ChildBothHands", "ChildLeftHand", "ChildRightHand"}) {
        EXPECT_TRUE(harness.Get(child).GetComponent<Engine::Rigidbody2D>()->IsKinematic()) << child;
    }

    Make(harness, RIGHT_ORDER[0]);
    EXPECT_TRUE(harness.Get("ChildLeftHand").GetComponent<Engine::Rigidbody2D>()->IsKinematic())
        << "held again where it was let go";
    EXPECT_NEAR(At(harness, "ChildLeftHand").x, RIGHT_SPOT, 0.05f);
    Make(harness, RIGHT_ORDER[1]);
    EXPECT_TRUE(HumanOf(harness, "ChildBothHands").RightHandConnected);
    EXPECT_FALSE(HumanOf(harness, "ChildBothHands").LeftHandConnected);
    EXPECT_TRUE(HumanOf(harness, "ChildLeftHand").LeftHandConnected);

    // The last child in place but still held: every hand is joined, and nothing is judged yet.
    Make(harness, RIGHT_ORDER[2], false);
    EXPECT_TRUE(level.CheckWinCondition());
    harness.Frames(30);
    EXPECT_FALSE(level.isLevelFinished);
    EXPECT_EQ(Plays(LAUGH_SFX), 0u);
    const glm::vec3 finger{LEFT_SPOT, CHAIN_Y, 0.0f};
    harness.Release(harness.ScreenPointOfWorld(finger));
    harness.Frames(2);
    EXPECT_TRUE(level.isLevelFinished);
    EXPECT_EQ(Plays(LAUGH_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);

    // The row: centred on where they stood, 1.5 apart, at the row's height; then each pair's arms
    // go up to 45 degrees and back.
    float centre = 0.0f;
    for (const Move& move : RIGHT_ORDER) {
        centre += At(harness, move.child).x / 3.0f;
    }
    // Right arms turn up anticlockwise, left arms clockwise.
    float highestRightArm = 0.0f;
    float highestLeftArm = 0.0f;
    for (int frame = 0; frame < 70; ++frame) {
        harness.Frames(1);
        highestRightArm = std::max(highestRightArm, ArmDegrees(harness, "ChildRightHandRightArm"));
        highestLeftArm = std::max(highestLeftArm, -ArmDegrees(harness, "ChildBothHandsLeftArm"));
    }
    const struct {
        const char* child;
        float x;
    } row[] = {{"ChildRightHand", -1.5f}, {"ChildBothHands", 0.0f}, {"ChildLeftHand", 1.5f}};
    for (const auto& place : row) {
        SCOPED_TRACE(place.child);
        EXPECT_NEAR(At(harness, place.child).x, centre + place.x, 0.01f);
        EXPECT_NEAR(At(harness, place.child).y, level.targetWinYPosition, 0.01f);
    }
    EXPECT_NEAR(highestRightArm, level.waveUpAngle, 1.0f);
    EXPECT_NEAR(highestLeftArm, level.waveUpAngle, 1.0f);
    EXPECT_NEAR(ArmDegrees(harness, "ChildRightHandRightArm"), 0.0f, 0.5f) << "down again";
    EXPECT_NEAR(ArmDegrees(harness, "ChildBothHandsLeftArm"), 0.0f, 0.5f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);
}

TEST(Level208Test, AChainHeldWithTheWrongHandsDoesNotWin) {
    const struct {
        const char* what;
        std::vector<Move> moves;
    } cases[] = {
        {"the end children swapped", ENDS_SWAPPED},
        {"the last child left out", {RIGHT_ORDER[0], RIGHT_ORDER[1]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        harness.RunFor(0.5);
        for (const Move& move : c.moves) {
            Make(harness, move);
        }
        const Level208::Human& middle = HumanOf(harness, "ChildBothHands");
        EXPECT_TRUE(middle.LeftHandConnected || middle.RightHandConnected) << "hands are held";
        harness.RunFor(2.0);
        Level208& level = TheComponent<Level208>();
        EXPECT_FALSE(level.isLevelFinished);
        EXPECT_EQ(Plays(LAUGH_SFX), 0u);
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    }
}

TEST(Level208Test, AHandLetGoOfIsNoLongerJoined) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Make(harness, RIGHT_ORDER[0]);
    Make(harness, RIGHT_ORDER[1]);
    ASSERT_TRUE(HumanOf(harness, "ChildLeftHand").LeftHandConnected);
    // The middle child pulled up and away.
    Make(harness, {"ChildBothHands", {{0.0f, 0.5f}}});
    EXPECT_FALSE(HumanOf(harness, "ChildLeftHand").LeftHandConnected);
    EXPECT_FALSE(HumanOf(harness, "ChildBothHands").RightHandConnected);
    EXPECT_EQ(HumanOf(harness, "ChildBothHands").currentRightTarget.Get(), nullptr);
}

}  // namespace
