#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level99/Level99.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level99;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 99;
constexpr const char* SLIDE = "99_Slide_Set";

glm::vec3 At(const LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// One finger from the bar's middle to the world point, then a little time for the slide.
void DragBar(LevelHarness& harness, const std::string& bar, const glm::vec3& to) {
    harness.DragThrough({At(harness, bar), to}, 0.1f);
    harness.RunFor(0.3);
}

const Level99::SlotZone& SlotOf(const Level99& level, int number) {
    return level.slots[static_cast<size_t>(number - 1)];
}

TEST(Level99Test, EveryBarDraggedIntoASlotOfItsOrientationWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level99& level = TheComponent<Level99>();
    const struct {
        const char* bar;
        int slot;
    } moves[] = {{"VerticalBar1", 1}, {"VerticalBar2", 2}, {"HorizontalBar3", 3}, {"HorizontalBar4", 4}};
    size_t placed = 0;
    for (const auto& move : moves) {
        // Released a little off the mark: it slides the rest of the way.
        DragBar(harness, move.bar,
                At(harness, "Slot" + std::to_string(move.slot)) + glm::vec3(0.1f, 0.15f, 0.0f));
        ++placed;
        EXPECT_EQ(SlotOf(level, move.slot).Occupant, &level.bars[placed - 1]) << move.bar;
        EXPECT_LT(glm::distance(At(harness, move.bar), At(harness, "Slot" + std::to_string(move.slot))),
                  1e-3f);
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SLIDE).size(), placed);
        if (placed < 4) {
            EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        }
    }
    EXPECT_TRUE(level.Locked());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// What a release does with the bar; every case starts from the fresh level.
struct Release {
    const char* name;
    const char* bar;
    // Where it is let go: on this object, plus the offset.
    const char* onto;
    glm::vec3 offset;
    // The vertical bar 1 sits in slot 1 first.
    bool slotOneTaken;
    float snapMaxDistance;
    // Slot 1's occupant afterwards: the first vertical bar (true) or none.
    bool slotOneHeldByBarOne;
    // The bar ends at the release point (false: it went back to its last clear point before it).
    bool staysWhereReleased;
};

class Level99ReleaseTest : public ::testing::TestWithParam<Release> {};

TEST_P(Level99ReleaseTest, EndsAsTheRulesSay) {
    const Release& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level99& level = TheComponent<Level99>();
    level.optionalSnapMaxDistance = c.snapMaxDistance;
    if (c.slotOneTaken) {
        DragBar(harness, "VerticalBar1", At(harness, "Slot1"));
        ASSERT_EQ(SlotOf(level, 1).Occupant, &level.bars[0]);
    }
    const size_t slides = Engine::Audio::Silent().PlaysOf(SLIDE).size();
    const glm::vec3 release = At(harness, c.onto) + c.offset;
    DragBar(harness, c.bar, release);
    EXPECT_EQ(SlotOf(level, 1).Occupant, c.slotOneHeldByBarOne ? &level.bars[0] : nullptr);
    const glm::vec3 end = At(harness, c.bar);
    if (c.staysWhereReleased) {
        EXPECT_LT(glm::distance(end, release), 1e-3f);
    } else {
        EXPECT_GT(glm::distance(end, release), 0.05f);
    }
    const Level99::BarItem* bar = nullptr;
    for (const Level99::BarItem& item : level.bars) {
        if (item.Root.Get() == &harness.Get(c.bar)) {
            bar = &item;
        }
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(level.OverlapsAnyBall(*bar)) << "never left on a ball";
    if (!c.slotOneHeldByBarOne || std::string(c.bar) != "VerticalBar1") {
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SLIDE).size(), slides) << "no slide";
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, Level99ReleaseTest,
    ::testing::Values(
        Release{"OverABall", "VerticalBar1", "Ball1", {}, false, 0.0f, false, false},
        Release{"WrongOrientationOnBalls", "HorizontalBar3", "Slot1", {}, false, 0.0f, false, false},
        // A vertical bar in a horizontal slot's area is a bar in the open.
        Release{"WrongOrientationInTheOpen",
                "VerticalBar1",
                "Slot3",
                {0.0f, 0.5f, 0.0f},
                false,
                0.0f,
                false,
                true},
        // Taken or too far: the bar goes back to its last point clear of balls, which is where it is.
        Release{"TakenSlot", "VerticalBar2", "Slot1", {0.0f, 0.3f, 0.0f}, true, 0.0f, true, true},
        Release{
            "TooFarFromTheSnapPoint", "VerticalBar1", "Ball1", {0.8f, 0.6f, 0.0f}, false, 0.3f, false, true},
        Release{"InTheSlotItHolds", "VerticalBar1", "Slot1", {0.05f, 0.4f, 0.0f}, true, 0.0f, true, false}),
    [](const ::testing::TestParamInfo<Release>& info) { return std::string(info.param.name); });

TEST(Level99Test, ASecondFingerDoesNothingWhileTheFirstDrags) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level99& level = TheComponent<Level99>();
    const glm::vec3 firstStart = At(harness, "VerticalBar1");
    const glm::vec3 secondStart = At(harness, "HorizontalBar3");
    harness.Press(harness.ScreenPointOfWorld(firstStart), 1);
    harness.MoveTo(harness.ScreenPointOfWorld(firstStart + glm::vec3(0.3f, 0.3f, 0.0f)), 1);
    ASSERT_EQ(level.ActiveBar(), &level.bars[0]);
    harness.Press(harness.ScreenPointOfWorld(secondStart), 2);
    for (int step = 1; step <= 10; ++step) {
        harness.MoveTo(harness.ScreenPointOfWorld(secondStart + glm::vec3(0.0f, 0.1f * step, 0.0f)), 2);
    }
    EXPECT_LT(glm::distance(At(harness, "HorizontalBar3"), secondStart), 1e-4f);
    EXPECT_EQ(level.ActiveBar(), &level.bars[0]);
    harness.Release(harness.ScreenPointOfWorld(secondStart + glm::vec3(0.0f, 1.0f, 0.0f)), 2);
    EXPECT_EQ(level.ActiveBar(), &level.bars[0]) << "the second finger's lift is not the first's";
    harness.MoveTo(harness.ScreenPointOfWorld(firstStart + glm::vec3(0.6f, 0.6f, 0.0f)), 1);
    EXPECT_LT(glm::distance(At(harness, "VerticalBar1"), firstStart + glm::vec3(0.6f, 0.6f, 0.0f)), 1e-3f);
    harness.Release(harness.ScreenPointOfWorld(firstStart + glm::vec3(0.6f, 0.6f, 0.0f)), 1);
    EXPECT_EQ(level.ActiveBar(), nullptr);
}

TEST(Level99Test, ABarIsKeptInsideTheScreen) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    DragBar(harness, "HorizontalBar4", At(harness, "HorizontalBar4") + glm::vec3(3.0f, -3.0f, 0.0f));
    const glm::vec3 end = At(harness, "HorizontalBar4");
    // The 9:16 view of half height 5: the bar's half length and the padding stay inside.
    EXPECT_NEAR(end.x, 5.0f * 9.0f / 16.0f - 0.25f - 0.65f, 0.02f);
    EXPECT_NEAR(end.y, -5.0f + 0.25f + 0.125f, 0.02f);
}

// The level's scene with its first vertical bar put on the first ball, that ball scaled by
// `ballScale`.
LevelHarness::Options BarOnABall(float ballScale) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.beforeBoot = [ballScale] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(LEVEL_ID, [ballScale](Engine::Scene& scene) {
            Plumwick::Levels::BuildLevel99Scene(scene);
            Engine::Transform& ball = Engine::SceneObject::Find("Ball1")->GetTransform();
            ball.SetLocalScale(ball.LocalScale() * ballScale);
            Engine::SceneObject::Find("VerticalBar1")->GetTransform().SetPosition(ball.Position());
        });
    };
    return options;
}

TEST(Level99Test, ABarThatStartsOnABallMovesToTheFirstFreePointOfTheRingsOrStaysWhenNoneIsFree) {
    const struct {
        const char* what;
        float ballScale;
        glm::vec3 expected;
    } cases[] = {
        // The ball's radius 0.35 and the bar's half width 0.11, less the padding, clear at 0.6
        // along +x: the fourth ring, its first direction.
        {"the first free ring point", 1.0f, {-1.0f, 0.2f, 0.0f}},
        // A ball of radius 1.75 around the farthest ring of 1.8 leaves no candidate free.
        {"no free point", 5.0f, {-1.6f, 0.2f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LevelHarness harness(BarOnABall(c.ballScale));
        ASSERT_TRUE(harness.LevelOpen());
        harness.Frames(2);
        EXPECT_LT(glm::distance(At(harness, "VerticalBar1"), c.expected), 1e-3f);
        EXPECT_LT(glm::distance(At(harness, "VerticalBar2"), glm::vec3(-1.1f, -3.0f, 0.0f)), 1e-3f)
            << "a bar clear of the balls stays where the scene put it";
    }
}

}  // namespace
