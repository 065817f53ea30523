#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level161/Level161.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level161;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 161;
constexpr const char* BOOST_SFX = "161_Boost_On";
constexpr const char* HIT_SFX = "161_Ball_Hit";
constexpr const char* THUD_SFX = "161_Thud_Place";
// Where the boxes go for the three hops to the right, and the box row's height.
constexpr float BOX_Y = -1.25f;
constexpr float LANDINGS[] = {-0.67f, 0.66f, 1.99f};
// Below the row, clear of the box the ball stands on.
constexpr float UNDER_Y = -3.2f;

glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

Engine::Rigidbody2D& BallBody(LevelHarness& harness) {
    return *harness.Get("Ball").GetComponent<Engine::Rigidbody2D>();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// A finger on the box, along the waypoints (world), held at the last one until the box has caught
// up with it, then lifted. `whileHeld` runs every frame of the hold.
void DragBox(LevelHarness& harness, const std::string& box, const std::vector<glm::vec2>& waypoints,
             const std::function<void()>& whileHeld = nullptr) {
    glm::vec3 finger = At(harness, box);
    harness.Press(harness.ScreenPointOfWorld(finger));
    for (const glm::vec2 point : waypoints) {
        const glm::vec3 from = finger;
        const glm::vec3 to{point, 0.0f};
        const int steps = std::max(1, static_cast<int>(glm::length(to - from) / 0.1f));
        for (int step = 1; step <= steps; ++step) {
            finger = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
            harness.MoveTo(harness.ScreenPointOfWorld(finger));
            if (whileHeld) {
                whileHeld();
            }
        }
    }
    for (int frame = 0; frame < 30; ++frame) {
        harness.MoveTo(harness.ScreenPointOfWorld(finger));
        if (whileHeld) {
            whileHeld();
        }
    }
    harness.Release(harness.ScreenPointOfWorld(finger));
}

// A short flick across the ball, to the right (+1) or the left (-1).
void Swipe(LevelHarness& harness, float direction) {
    const glm::vec3 ball = At(harness, "Ball");
    harness.Press(harness.ScreenPointOfWorld(ball));
    for (int step = 1; step <= 4; ++step) {
        harness.MoveTo(harness.ScreenPointOfWorld(ball + glm::vec3(direction * 0.2f * step, 0.0f, 0.0f)));
    }
    harness.Release(harness.ScreenPointOfWorld(ball + glm::vec3(direction * 0.8f, 0.0f, 0.0f)));
}

bool CrossShown(LevelHarness& harness, int i) {
    return harness.Get("Cross" + std::to_string(i)).ActiveSelf();
}

TEST(Level161Test, ThreeHopsToTheRightWithTheFreeBoxMovedAheadEachTimeHitEveryCrossAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(1.0);
    EXPECT_EQ(Plays(THUD_SFX), 0u) << "the ball settling before the first hop makes no landing sound";

    // The box the ball stands on never moves from under it.
    const glm::vec3 box0 = At(harness, "Box0");
    DragBox(harness, "Box0", {{box0.x, UNDER_Y}});
    EXPECT_NEAR(glm::length(At(harness, "Box0") - box0), 0.0f, 1e-3f);

    // Each time the box the ball is not on goes round below the row to the next landing.
    const struct {
        const char* box;
        float fromX;
    } hops[] = {{"Box1", 1.7f}, {"Box0", box0.x}, {"Box1", LANDINGS[0]}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        DragBox(harness, hops[i].box,
                {{hops[i].fromX, UNDER_Y}, {LANDINGS[i], UNDER_Y}, {LANDINGS[i], BOX_Y}});
        Swipe(harness, 1.0f);
        // Up in the air, clear of every box top.
        harness.RunFor(0.3);
        const size_t thuds = Plays(THUD_SFX);
        if (i == 2) {
            break;
        }
        harness.RunFor(1.2);
        EXPECT_FALSE(CrossShown(harness, i));
        EXPECT_NEAR(At(harness, "Ball").x, LANDINGS[i], 0.4f);
        EXPECT_EQ(Plays(THUD_SFX), thuds + 1) << "one landing";
    }
    // The last cross is gone while the ball still flies: no win before it rests on the box.
    Level161& level = TheComponent<Level161>();
    EXPECT_EQ(level.ActiveCrossesCount(), 0);
    EXPECT_FALSE(CrossShown(harness, 2));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
    EXPECT_EQ(Plays(HIT_SFX), 3u);
    EXPECT_EQ(Plays(BOOST_SFX), 3u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 6u) << "three hops and three crosses";
}

TEST(Level161Test, TheBallHangsInTheAirWhileABoxIsHeldAndDropsWhenItIsLetGo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Swipe(harness, 1.0f);
    harness.RunFor(0.5);
    const glm::vec3 hung = At(harness, "Ball");
    // Up on the right, clear of the left box, then in under the ball.
    const float below = hung.y - 0.7f;
    // Where the ball froze at the first held frame; it must not move from there while held.
    std::optional<glm::vec3> frozen;
    bool stayed = true;
    DragBox(harness, "Box1", {{hung.x + 2.0f, UNDER_Y}, {hung.x + 2.0f, below}, {hung.x, below}}, [&] {
        const glm::vec3 ball = At(harness, "Ball");
        stayed = stayed && BallBody(harness).BodyType() == Engine::RigidbodyType2D::Static;
        if (!frozen) {
            frozen = ball;
        }
        stayed = stayed && glm::length(ball - *frozen) < 1e-3f;
    });
    EXPECT_TRUE(stayed);
    ASSERT_TRUE(frozen.has_value());
    EXPECT_NEAR(frozen->y, hung.y, 0.2f) << "frozen in the air where it was";
    EXPECT_EQ(BallBody(harness).BodyType(), Engine::RigidbodyType2D::Dynamic);
    harness.RunFor(1.0);
    EXPECT_NEAR(At(harness, "Ball").x, frozen->x, 0.05f) << "it drops straight down onto the box";
    EXPECT_LT(At(harness, "Ball").y, frozen->y - 0.05f);
    EXPECT_EQ(Plays(THUD_SFX), 1u);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level161Test, ABoxPushedUpUnderTheHangingBallStopsBeingDraggedAndTheBallLandsOnIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Swipe(harness, 1.0f);
    harness.RunFor(0.5);
    const glm::vec3 hung = At(harness, "Ball");
    // Up on the right, in at a height clear of the left box, then straight up through the ball.
    const float side = hung.y - 0.8f;
    bool droppedWhileHeld = false;
    DragBox(harness, "Box1",
            {{hung.x + 2.0f, UNDER_Y},
             {hung.x + 2.0f, side},
             {hung.x + 0.3f, side},
             {hung.x + 0.3f, hung.y + 0.5f}},
            [&] {
                droppedWhileHeld =
                    droppedWhileHeld || BallBody(harness).BodyType() == Engine::RigidbodyType2D::Dynamic;
            });
    EXPECT_TRUE(droppedWhileHeld) << "the drag ended once the ball was on the box's top";
    const glm::vec3 box = At(harness, "Box1");
    EXPECT_LT(box.y, hung.y) << "the box stopped under the ball";
    harness.RunFor(1.0);
    // A body switching type meets the top afresh, so the landing may sound twice.
    EXPECT_GE(Plays(THUD_SFX), 1u);
    EXPECT_NEAR(At(harness, "Ball").x, box.x, 0.6f) << "the ball sits on the box";
    EXPECT_NEAR(glm::length(At(harness, "Box1") - box), 0.0f, 1e-3f) << "the box holds still";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level161Test, FallingOutAfterTheLastCrossBringsTheCrossesBoxesAndBallBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec3 ballStart = At(harness, "Ball");
    const glm::vec3 box0 = At(harness, "Box0");
    const glm::vec3 box1 = At(harness, "Box1");
    DragBox(harness, "Box1", {{LANDINGS[0], UNDER_Y}, {LANDINGS[0], BOX_Y}});
    Swipe(harness, 1.0f);
    harness.RunFor(1.5);
    DragBox(harness, "Box0", {{box0.x, UNDER_Y}, {LANDINGS[1], UNDER_Y}, {LANDINGS[1], BOX_Y}});
    Swipe(harness, 1.0f);
    harness.RunFor(1.5);
    // The last hop with nothing to land on.
    Swipe(harness, 1.0f);
    Level161& level = TheComponent<Level161>();
    for (int frame = 0; frame < 60 * 4 && !level.IsResetting(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(level.IsResetting());
    EXPECT_EQ(level.ActiveCrossesCount(), 0);
    harness.RunFor(1.2);
    EXPECT_FALSE(level.IsResetting());
    EXPECT_EQ(level.ActiveCrossesCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(CrossShown(harness, i)) << i;
    }
    EXPECT_NEAR(glm::length(At(harness, "Box0") - box0), 0.0f, 1e-2f);
    EXPECT_NEAR(glm::length(At(harness, "Box1") - box1), 0.0f, 1e-2f);
    harness.RunFor(2.0);
    EXPECT_NEAR(glm::length(At(harness, "Ball") - ballStart), 0.0f, 0.05f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
