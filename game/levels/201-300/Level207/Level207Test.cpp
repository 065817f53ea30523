#include "game/levels/201-300/Level207/Level207.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level207;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using State = Level207::BlockState;
using Stacks = std::vector<std::vector<size_t>>;

constexpr int LEVEL_ID = 207;
constexpr const char* SETTLE_SFX = "207_Water_Splash_Slosh";
constexpr const char* POP_SFX = "45_Poof_Explosion_Pop";
constexpr int TALL = 0;
constexpr int MIDDLE = 1;
constexpr int SMALL = 2;
// The blocks in the level's list, cup by cup from the bottom: purple, red | blue, purple, blue |
// red, purple.
const Stacks START = {{0, 1}, {2, 3, 4}, {5, 6}};
// Longer than a placement or a slide back.
constexpr double SETTLE_SECONDS = 0.3;

Level207& LevelOf() {
    return Plumwick::Testing::TheComponent<Level207>();
}

Stacks StacksNow() {
    Stacks stacks;
    for (const Level207::Cup& cup : LevelOf().cups) {
        stacks.push_back(cup.stack);
    }
    return stacks;
}

glm::vec3 PositionOf(size_t block) {
    return LevelOf().blocks[block].tr->GetTransform().Position();
}

// Over the cup, above its slots, inside its drop area.
glm::vec3 OverCup(int cup) {
    return {LevelOf().GetSlotWorldPos(cup, 0).x, 0.6f, 0.0f};
}

// Drags the block by its middle to the point and lets go.
void DragTo(LevelHarness& harness, size_t block, const glm::vec3& to) {
    harness.DragThrough({PositionOf(block), to});
}

void MoveOnto(LevelHarness& harness, size_t block, int cup) {
    DragTo(harness, block, OverCup(cup));
    harness.RunFor(SETTLE_SECONDS);
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

void ExpectOnSlots() {
    for (size_t cup = 0; cup < LevelOf().cups.size(); ++cup) {
        const std::vector<size_t>& stack = LevelOf().cups[cup].stack;
        for (size_t slot = 0; slot < stack.size(); ++slot) {
            const glm::vec3 expected =
                LevelOf().GetSlotWorldPos(static_cast<int>(cup), static_cast<int>(slot));
            EXPECT_LT(glm::distance(PositionOf(stack[slot]), expected), 1e-3f)
                << "block " << stack[slot] << " in cup " << cup;
        }
    }
}

// Only the top block of each cup drags, and none while the level is locked.
void ExpectOnlyTopsDrag() {
    for (const Level207::Cup& cup : LevelOf().cups) {
        for (size_t slot = 0; slot < cup.stack.size(); ++slot) {
            EXPECT_EQ(LevelOf().blocks[cup.stack[slot]].dragger->isActive,
                      !LevelOf().Locked() && slot + 1 == cup.stack.size())
                << "block " << cup.stack[slot];
        }
    }
}

class Level207Solve : public ::testing::TestWithParam<const char*> {};

// The small cup's purple onto the red, then the middle cup's blue, purple and blue: the tall cup
// holds six with no red touching blue, and the level is won.
TEST_P(Level207Solve, PurpleOnTheRedThenTheMiddleCupsBlocksFillTheTallCupAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(StacksNow(), START);
    ExpectOnSlots();
    ExpectOnlyTopsDrag();
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;

    MoveOnto(harness, 6, TALL);
    EXPECT_EQ(StacksNow(), (Stacks{{0, 1, 6}, {2, 3, 4}, {5}}));
    EXPECT_EQ(Plays(SETTLE_SFX), 4u) << "every block of both cups settles with its own sound";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 4u);
    ExpectOnSlots();
    ExpectOnlyTopsDrag();
    EXPECT_EQ(LevelOf().blocks[6].state, State::Idle);

    MoveOnto(harness, 4, TALL);
    MoveOnto(harness, 3, TALL);
    EXPECT_EQ(StacksNow(), (Stacks{{0, 1, 6, 4, 3}, {2}, {5}}));
    EXPECT_FALSE(LevelOf().IsOver());
    MoveOnto(harness, 2, TALL);
    EXPECT_EQ(StacksNow(), (Stacks{{0, 1, 6, 4, 3, 2}, {}, {5}}));
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_TRUE(LevelOf().Locked());
    for (const Level207::Block& block : LevelOf().blocks) {
        EXPECT_FALSE(block.dragger->isActive);
    }
    EXPECT_EQ(Plays(POP_SFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level207Solve, ::testing::Values("en", "ar"));

// The middle cup's blue dropped on the tall cup's red: both fall, and once the reset has glided every
// block back, the cups are as they began and the level can still be solved.
TEST(Level207Test, BlueDroppedOnRedExplodesBothAndTheCupsStartOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    std::vector<glm::vec3> starts;
    for (size_t block = 0; block < LevelOf().blocks.size(); ++block) {
        starts.push_back(PositionOf(block));
    }
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    DragTo(harness, 4, OverCup(TALL));
    EXPECT_EQ(Plays(POP_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_TRUE(LevelOf().Locked());
    EXPECT_TRUE(LevelOf().resetActive);
    ExpectOnlyTopsDrag();

    // The pair starts falling a placement's time after the drop; the reset comes at 0.2 s.
    harness.RunFor(0.15);
    EXPECT_EQ(LevelOf().blocks[1].state, State::Removed);
    EXPECT_EQ(LevelOf().blocks[4].state, State::Removed);
    EXPECT_LT(PositionOf(1).y, LevelOf().GetSlotWorldPos(TALL, 1).y - 0.005f) << "the red falls";
    EXPECT_LT(PositionOf(4).y, LevelOf().GetSlotWorldPos(TALL, 2).y - 0.005f) << "the blue falls";
    EXPECT_EQ(Plays(SETTLE_SFX), 0u) << "the placements before the fall are silent";

    // A drag that starts while the level is locked is cancelled at once, even by a dragger left on.
    LevelOf().blocks[6].dragger->isActive = true;
    DragTo(harness, 6, PositionOf(6) + glm::vec3(-0.4f, 0.4f, 0.0f));
    EXPECT_TRUE(LevelOf().Locked()) << "the glide back is still under way";
    EXPECT_FALSE(LevelOf().blocks[6].dragger->IsDragging());
    EXPECT_NE(LevelOf().blocks[6].state, State::Dragging);
    harness.RunFor(0.4);
    EXPECT_FALSE(LevelOf().Locked());
    EXPECT_FALSE(LevelOf().resetActive);
    EXPECT_EQ(StacksNow(), START);
    for (size_t block = 0; block < starts.size(); ++block) {
        EXPECT_LT(glm::distance(PositionOf(block), starts[block]), 1e-3f) << block;
        EXPECT_EQ(LevelOf().blocks[block].state, State::Idle);
        EXPECT_LT(Engine::Mathf::Angle(LevelOf().blocks[block].tr->GetTransform().Rotation(),
                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f)),
                  0.01f)
            << "turned back: " << block;
    }
    ExpectOnlyTopsDrag();
    EXPECT_EQ(Plays(SETTLE_SFX), 0u) << "the reset settles in silence";
    EXPECT_EQ(Plays(POP_SFX), 1u);

    MoveOnto(harness, 6, TALL);
    MoveOnto(harness, 4, TALL);
    MoveOnto(harness, 3, TALL);
    MoveOnto(harness, 2, TALL);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Five blocks in the tall cup with red on top: the middle cup's blue makes six and touches the red at
// once. The explosion is judged first, so the level resets instead of winning.
TEST(Level207Test, ABlueThatFillsTheSixSlotCupOntoARedExplodesInsteadOfWinning) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.beforeBoot = [] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(LEVEL_ID, [](Engine::Scene& scene) {
            Plumwick::Levels::BuildLevel207Scene(scene);
            struct Start {
                size_t block;
                int cup;
                int slot;
            };
            std::vector<Level207::Block>& blocks = Engine::FindObjectOfType<Level207>()->blocks;
            for (const Start& start :
                 {Start{0, TALL, 0}, Start{2, TALL, 1}, Start{3, TALL, 2}, Start{6, TALL, 3},
                  Start{1, TALL, 4}, Start{4, MIDDLE, 0}, Start{5, SMALL, 0}}) {
                blocks[start.block].startCupIndex = start.cup;
                blocks[start.block].startSlotIndex = start.slot;
            }
        });
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    const Stacks start = {{0, 2, 3, 6, 1}, {4}, {5}};
    ASSERT_EQ(StacksNow(), start);
    Engine::Audio::Silent().ClearRecord();
    DragTo(harness, 4, OverCup(TALL));
    EXPECT_EQ(StacksNow(), (Stacks{{0, 2, 3, 6, 1, 4}, {}, {5}}));
    EXPECT_TRUE(LevelOf().IsWin()) << "six in the six-slot cup";
    EXPECT_FALSE(LevelOf().IsOver()) << "but the red and blue pair came first";
    EXPECT_EQ(Plays(POP_SFX), 1u);
    harness.RunFor(0.6);
    EXPECT_FALSE(LevelOf().Locked());
    EXPECT_EQ(StacksNow(), start);
    ExpectOnSlots();
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

struct RefusedDrop {
    const char* what;
    size_t block;
    int fromCup;
    // Where the block is let go: over a cup, or a world point when no cup is given.
    std::optional<int> overCup;
    glm::vec3 point;
};

class Level207RefusedDrops : public ::testing::TestWithParam<RefusedDrop> {};

TEST_P(Level207RefusedDrops, TheBlockSlidesBackOntoItsOwnCupWithOneSettle) {
    const RefusedDrop& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = PositionOf(c.block);
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    DragTo(harness, c.block, c.overCup ? OverCup(*c.overCup) : c.point);
    EXPECT_GT(glm::distance(PositionOf(c.block), start), 0.5f) << c.what << ": it was carried away";
    EXPECT_EQ(LevelOf().blocks[c.block].state, State::Animating);
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_EQ(StacksNow(), START) << c.what;
    EXPECT_LT(glm::distance(PositionOf(c.block), start), 1e-3f) << c.what;
    EXPECT_EQ(LevelOf().blocks[c.block].state, State::Idle);
    EXPECT_EQ(LevelOf().blocks[c.block].currentCupIndex, c.fromCup);
    EXPECT_EQ(Plays(SETTLE_SFX), 1u) << c.what;
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 1u);
    EXPECT_EQ(Plays(POP_SFX), 0u);
    ExpectOnlyTopsDrag();
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    NoCupOwnCupFullCup, Level207RefusedDrops,
    ::testing::Values(RefusedDrop{"onto the full small cup", 1, TALL, SMALL, {}},
                      RefusedDrop{"back over its own cup", 4, MIDDLE, MIDDLE, {}},
                      RefusedDrop{"high above every cup", 6, SMALL, std::nullopt, {0.9f, 2.6f, 0.0f}}));

// A block under another has an inactive dragger: pulling at it moves nothing and changes no stack.
TEST(Level207Test, ABlockUnderAnotherCannotBeDragged) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (const size_t under : {size_t{0}, size_t{2}, size_t{3}, size_t{5}}) {
        const glm::vec3 start = PositionOf(under);
        EXPECT_FALSE(LevelOf().blocks[under].dragger->isActive) << under;
        DragTo(harness, under, OverCup(under == 0 ? MIDDLE : TALL));
        harness.RunFor(SETTLE_SECONDS);
        EXPECT_LT(glm::distance(PositionOf(under), start), 1e-3f) << under;
        EXPECT_EQ(LevelOf().blocks[under].state, State::Idle);
    }
    EXPECT_EQ(StacksNow(), START);
}

}  // namespace
