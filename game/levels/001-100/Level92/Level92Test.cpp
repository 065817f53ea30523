#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level92/Level92.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level92;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;
using Band = Level92::Band;

constexpr int LEVEL_ID = 92;
// A quick fling across the glass.
constexpr float FLING_PIXELS_PER_FRAME = 60.0f;

TEST(Level92Rules, DistanceMapsToItsBand) {
    const struct {
        float d;
        float minDistance;
        float maxDistance;
        Band band;
    } cases[] = {
        {0.0f, 1.5f, 7.0f, Band::VeryHigh},
        {1.5f, 1.5f, 7.0f, Band::VeryHigh},
        {1.51f, 1.5f, 7.0f, Band::High},
        {2.87f, 1.5f, 7.0f, Band::High},
        {2.875f, 1.5f, 7.0f, Band::Mid},
        {4.24f, 1.5f, 7.0f, Band::Mid},
        {4.25f, 1.5f, 7.0f, Band::Low},
        {5.62f, 1.5f, 7.0f, Band::Low},
        {5.625f, 1.5f, 7.0f, Band::VeryLow},
        {6.99f, 1.5f, 7.0f, Band::VeryLow},
        {7.0f, 1.5f, 7.0f, Band::VeryLow},
        {50.0f, 1.5f, 7.0f, Band::VeryLow},
        // Swapped bounds map as the ordered ones.
        {1.5f, 7.0f, 1.5f, Band::VeryHigh},
        {2.0f, 7.0f, 1.5f, Band::High},
        {5.0f, 7.0f, 1.5f, Band::Low},
        {7.0f, 7.0f, 1.5f, Band::VeryLow},
        // Both bounds equal: near or far, never a division by nothing.
        {2.0f, 2.0f, 2.0f, Band::VeryHigh},
        {2.1f, 2.0f, 2.0f, Band::VeryLow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level92::BandFor(c.d, c.minDistance, c.maxDistance), c.band)
            << c.d << " in " << c.minDistance << ".." << c.maxDistance;
    }
}

glm::vec3 WorldOf(const LevelHarness& harness, const char* name) {
    return harness.Get(name).GetTransform().Position();
}

TEST(Level92Test, TheCameraFollowsTheRedBallToTheHiddenGreenOneWhichWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level92& level = TheComponent<Level92>();
    const glm::vec3 home = Engine::Camera::Main()->GetTransform().Position();
    const glm::vec3 question = harness.Get("QuestionText").GetTransform().Position();
    EXPECT_EQ(level.ActivePreset(), &level.veryLow) << "the green ball starts far away";
    EXPECT_TRUE(level.veryLow.root.Get()->ActiveSelf());
    EXPECT_FALSE(level.veryHigh.root.Get()->ActiveSelf());

    const glm::vec3 red = WorldOf(harness, "RedBall");
    const glm::vec3 green = WorldOf(harness, "GreenBall");
    // Up the board first, off the first screen, stopping short of the green ball.
    const glm::vec3 near = green + glm::vec3(-1.2f, -0.6f, 0.0f);
    harness.Press(harness.ScreenPointOfWorld(red));
    const int steps = 80;
    for (int step = 1; step <= steps; ++step) {
        harness.MoveTo(harness.ScreenPointOfWorld(red + (near - red) * (static_cast<float>(step) / steps)));
    }
    // Let go: a finger held off the middle keeps the ball going as the camera catches up.
    harness.Release(harness.ScreenPointOfWorld(near));
    harness.Frames(60);
    EXPECT_EQ(level.ActivePreset(), &level.veryHigh);
    EXPECT_TRUE(level.veryHigh.root.Get()->ActiveSelf());
    EXPECT_FALSE(level.veryLow.root.Get()->ActiveSelf());
    const glm::vec3 camera = Engine::Camera::Main()->GetTransform().Position();
    EXPECT_GT(camera.y, home.y + 4.0f) << "the camera went up the board with the ball";
    EXPECT_EQ(camera.z, home.z);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    harness.Press(harness.ScreenPointOfWorld(near));
    for (int step = 1; step <= 20; ++step) {
        harness.MoveTo(harness.ScreenPointOfWorld(near + (green - near) * (static_cast<float>(step) / 20)));
    }
    EXPECT_TRUE(level.GreenRevealed());
    EXPECT_EQ(harness.Get("QuestionText").GetTransform().Position(), question) << "kept on the screen";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("92_Slide_Set").size(), 1u);
    EXPECT_FALSE(level.veryHigh.root.Get()->ActiveSelf());
    EXPECT_LT(glm::distance(WorldOf(harness, "TargetBall"), WorldOf(harness, "RedBall")), 0.01f);
    harness.Release(harness.ScreenPointOfWorld(green));
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// A rule test: the red ball is the only piece on the board that moves, so a dot is made into a
// collider and put on the green ball by hand.
TEST(Level92Rules, WithADotSetOnTheGreenBallByHandOnlyTheRedBallReveals) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level92& level = TheComponent<Level92>();
    // A dot of the board dropped on the green ball is not the red ball.
    Engine::SceneObject& dot = harness.Get("BoardDot1");
    dot.SetTag("CustomTag2");
    dot.AddComponent<Engine::CircleCollider2D>().SetIsTrigger(true);
    dot.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
    dot.GetTransform().SetPosition(WorldOf(harness, "GreenBall"));
    harness.Frames(5);
    EXPECT_FALSE(level.GreenRevealed());
}

TEST(Level92Test, TheRedBallFlungStraightToTheGreenOneRevealsItAndTheCameraReturnsHomeAfterTheWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level92& level = TheComponent<Level92>();
    const glm::vec3 home = level.cameraCachePos;

    // Straight to the green ball in one go, the finger as far up the glass as it goes while the
    // camera is still chasing; it is found before the camera catches up.
    const glm::vec2 screen{static_cast<float>(Engine::Screen::Width() - 1),
                           static_cast<float>(Engine::Screen::Height() - 1)};
    glm::vec2 finger = harness.ScreenPointOfWorld(WorldOf(harness, "RedBall"));
    harness.Press(finger);
    for (int frame = 0; frame < 240 && !level.GreenRevealed(); ++frame) {
        const glm::vec2 aim =
            glm::clamp(harness.ScreenPointOfWorld(WorldOf(harness, "GreenBall")), glm::vec2(1.0f), screen);
        const glm::vec2 step = aim - finger;
        finger += glm::length(step) > FLING_PIXELS_PER_FRAME
                      ? step / glm::length(step) * FLING_PIXELS_PER_FRAME
                      : step;
        harness.MoveTo(finger);
    }
    ASSERT_TRUE(level.GreenRevealed());
    EXPECT_TRUE(level.followEnabled) << "the camera still follows until the colour delay";
    EXPECT_GT(glm::distance(Engine::Camera::Main()->GetTransform().Position(), home), 1.0f)
        << "the camera went after the ball";
    harness.Release(finger);
    bool homeAgain = false;
    for (int frame = 0; frame < 60 && !homeAgain; ++frame) {
        harness.Frames(1);
        const Engine::Camera* camera = Engine::Camera::Main();
        homeAgain = camera != nullptr && glm::distance(camera->GetTransform().Position(), home) < 1e-4f;
    }
    EXPECT_TRUE(homeAgain) << "back home after the win delay";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
