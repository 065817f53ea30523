#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level17/Level17.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level17;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_NO = 17;
// The blocks drop in one after the other and the circle is free 0.6 s after the last lands.
constexpr double INTRO_SECONDS = 2.2;
constexpr double TAP_SETTLE_SECONDS = 1.5;

LevelHarness::Options Level(const char* locale) {
    LevelHarness::Options options;
    options.levelNo = LEVEL_NO;
    options.locale = locale;
    return options;
}

Engine::SceneObject& Named(LevelHarness& harness, const std::string& name) {
    Engine::SceneObject* object = harness.Find(name);
    if (object == nullptr) {
        throw std::logic_error("no " + name);
    }
    return *object;
}

// The plank's angle in (-180, 180].
float PlankAngle(LevelHarness& harness) {
    float z = Named(harness, "Plank").GetTransform().EulerAngles().z;
    while (z > 180.0f) {
        z -= 360.0f;
    }
    return z;
}

struct Fixture {
    explicit Fixture(const char* locale) : harness(Level(locale)) {
        if (!harness.LevelOpen()) {
            throw std::logic_error("level 17 did not open");
        }
        level = Engine::FindObjectOfType<Level17>();
        harness.RunFor(INTRO_SECONDS);
    }
    void DragCircleTo(const char* placePoint) {
        harness.Drag("Circle", harness.ScreenPointOf(Named(harness, placePoint)));
    }
    LevelHarness harness;
    Level17* level = nullptr;
};

class Level17Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level17Test, TheCircleDraggedToTheLowerEndLevelsThePlankAndWins) {
    Fixture f(GetParam());
    ASSERT_NE(f.level, nullptr);
    EXPECT_NEAR(PlankAngle(f.harness), Level17::MAX_TILT, 0.01f) << "two blocks against one: left end down";

    f.DragCircleTo("LeftPlacePoint");
    f.harness.RunFor(1.0);
    EXPECT_NEAR(PlankAngle(f.harness), 0.0f, 0.5f);
    EXPECT_NEAR(Named(f.harness, "Circle").GetTransform().Position().x,
                Named(f.harness, "LeftPlacePoint").GetTransform().Position().x, 0.05f)
        << "the circle settles on the place point";
    EXPECT_EQ(f.harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level17Test, ::testing::Values("en", "ja"));

TEST(Level17Test, TheCircleOnTheLighterEndWinsOnceATapSendsItASecondBlock) {
    Fixture f("en");
    ASSERT_NE(f.level, nullptr);
    f.DragCircleTo("RightPlacePoint");
    f.harness.RunFor(1.0);
    EXPECT_EQ(f.level->circleCurrentPlace, Level17::CirclePlacePoint::Right);
    EXPECT_NEAR(PlankAngle(f.harness), Level17::MAX_TILT, 0.01f)
        << "moving away from the low end changes nothing";
    EXPECT_EQ(f.harness.FinishStatus(), std::nullopt) << "one block under the circle is not enough";

    f.harness.Tap("LeftSide");
    EXPECT_EQ(f.level->leftSide.HoldingBlocks.size(), 1u);
    EXPECT_EQ(f.level->rightSide.HoldingBlocks.size(), 2u);
    EXPECT_EQ(f.harness.RunUntilFinished(), LevelFinishStatus::Success);
}

TEST(Level17Test, TapsMoveTheTopBlockOverAndThePlankFollowsTheHeavierEnd) {
    Fixture f("en");
    ASSERT_NE(f.level, nullptr);
    Engine::Transform* top = f.level->leftSide.HoldingBlocks.back().Get();
    ASSERT_NE(top, nullptr);

    f.harness.Tap("LeftSide");
    f.harness.RunFor(TAP_SETTLE_SECONDS);
    EXPECT_NEAR(PlankAngle(f.harness), -Level17::MAX_TILT, 0.01f) << "one against two: right end down";
    EXPECT_EQ(f.level->rightSide.HoldingBlocks.back().Get(), top)
        << "the moved block lies on top of the right end";
    const glm::vec3 slot = f.level->rightSide.BlockPositions[1].Get()->Position();
    EXPECT_NEAR(glm::distance(top->Position(), slot), 0.0f, 0.01f) << "it tilts with its slot";

    f.harness.Tap("RightSide");
    f.harness.Tap("RightSide");
    EXPECT_EQ(f.level->rightSide.HoldingBlocks.size(), 1u) << "a tap during a move is ignored";
    f.harness.RunFor(TAP_SETTLE_SECONDS);
    EXPECT_NEAR(PlankAngle(f.harness), Level17::MAX_TILT, 0.01f);
    EXPECT_FALSE(f.level->balancing);

    f.harness.Tap("RightSide");
    f.harness.RunFor(TAP_SETTLE_SECONDS);
    ASSERT_TRUE(f.level->rightSide.HoldingBlocks.empty());
    f.harness.Tap("RightSide");
    EXPECT_FALSE(f.level->balancing) << "an empty end has nothing to send";
    EXPECT_EQ(f.level->leftSide.HoldingBlocks.size(), 3u);
    EXPECT_EQ(f.harness.FinishStatus(), std::nullopt);
}

TEST(Level17Test, TheCircleLevelsThePlankInProportionAsItNearsTheLowerEnd) {
    Fixture f("en");
    ASSERT_NE(f.level, nullptr);
    Engine::SceneObject& circle = Named(f.harness, "Circle");
    Engine::SceneObject& end = Named(f.harness, "LeftPlacePoint");
    const float middleX = circle.GetTransform().Position().x;
    const glm::vec2 middleOnScreen = f.harness.ScreenPointOf(circle);
    const glm::vec2 endOnScreen = f.harness.ScreenPointOf(end);

    // Half-way out, then back to a quarter: the angle follows the circle both ways.
    for (const float share : {0.5f, 0.25f}) {
        f.harness.Drag(f.harness.ScreenPointOf(circle), glm::mix(middleOnScreen, endOnScreen, share));
        f.harness.RunFor(0.5);
        const float t =
            (middleX - circle.GetTransform().Position().x) / (middleX - end.GetTransform().Position().x);
        EXPECT_NEAR(t, share, 0.1f);
        EXPECT_NEAR(PlankAngle(f.harness), Level17::MAX_TILT * (1.0f - t), 0.2f) << "at " << share;
    }
    EXPECT_EQ(f.harness.FinishStatus(), std::nullopt);
}

}  // namespace
