/*
 * Plays Level76 by touch in a harness, and checks its two joining rules directly. The helpers turn
 * scene units and cable angles into screen points, measuring the scale and the up direction from
 * objects in the scene, so the gestures do not depend on the screen's size. The played test
 * scrolls the page in two parts, then turns the cable in two parts, so each line is seen just
 * short of joining before it joins. After each join it runs frames for the line's animation before
 * it expects the lamp to be on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level76/Level76.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "tests/support/FramePicture.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level76;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 76;
constexpr float DEG = 3.14159265f / 180.0f;
// The lamps stand 3.4 units apart.
constexpr float LAMP_SPAN = 3.4f;

Level76& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level76").GetComponent<Level76>();
}

// The lamp's drawn colour is its lit colour.
bool Lit(LevelHarness& harness, const char* lamp) {
    const Engine::Color drawn = harness.Get(lamp).GetComponent<Engine::SpriteRenderer>()->GetColor();
    return Plumwick::Testing::ColorsNear(drawn, LevelOf(harness).lampOnColor, 0.02f);
}

float PixelsPerUnit(LevelHarness& harness) {
    // The lamps serve as a ruler: they stay where they are and share a height, so their distance
    // in pixels divided by 3.4 is the scale.
    return std::fabs(harness.ScreenPointOf(harness.Get("RightLamp")).x -
                     harness.ScreenPointOf(harness.Get("LeftLamp")).x) /
           LAMP_SPAN;
}

float ScreenUp(LevelHarness& harness) {
    // The lamp stands above the battery in the scene, so comparing their screen y tells whether y
    // grows upwards (1) or downwards (-1).
    return harness.ScreenPointOf(harness.Get("LeftLamp")).y > harness.ScreenPointOf(harness.Get("Battery")).y
               ? 1.0f
               : -1.0f;
}

void ScrollUp(LevelHarness& harness, float units) {
    // Read anew on each call, so the finger lands on the page wherever the last scroll left it.
    const glm::vec2 from = harness.ScreenPointOf(harness.Get("Content"));
    harness.Drag(from, from + glm::vec2(0.0f, ScreenUp(harness) * units * PixelsPerUnit(harness)), 10);
    harness.Frames(2);
}

// A finger one unit from the cable's foot, circling it from `fromDegrees` to `toDegrees` of the
// cable's own angle (0: upright).
void TurnCable(LevelHarness& harness, float fromDegrees, float toDegrees) {
    const glm::vec2 foot = harness.ScreenPointOf(harness.Get("RightCable"));
    const float ppu = PixelsPerUnit(harness);
    const float up = ScreenUp(harness);
    auto at = [&](float cableDegrees) {
        // The cable's 0 is straight up, which is 90 degrees in the usual measure from the x axis.
        // A cable at 70 is therefore at 160, up and to the left.
        const float a = (90.0f + cableDegrees) * DEG;
        return foot + ppu * glm::vec2(std::cos(a), up * std::sin(a));
    };
    harness.Press(at(fromDegrees));
    // Steps of at most 5 degrees make the finger follow the arc and not cut across it: from 70 to
    // 30 takes 8 moves. Equal angles give 0 steps, and the loop with its division is skipped.
    const int steps = static_cast<int>(std::ceil(std::fabs(toDegrees - fromDegrees) / 5.0f));
    for (int i = 1; i <= steps; ++i) {
        harness.MoveTo(at(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps));
    }
    harness.Release(at(toDegrees));
    harness.Frames(2);
}

float CableAngle(LevelHarness& harness) {
    // Brings the angle into the range from -180 up to 180: 330 becomes 870, then 150, then -30,
    // while 30 stays 30.
    const float z = std::fmod(harness.Get("RightCable").GetTransform().LocalEulerAngles().z + 540.0f, 360.0f);
    return z - 180.0f;
}

class Level76Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level76Test, ScrollingThePageUpAndTurningTheCableLightEveryLamp) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Level76& level = LevelOf(harness);
    ASSERT_EQ(level.lamps.size(), 3u);
    EXPECT_TRUE(level.lamps[1].IsOn) << "the middle lamp is lit from the start";
    EXPECT_FALSE(level.lamps[0].IsOn);
    EXPECT_FALSE(level.lamps[2].IsOn);
    // Gives the lamp's colour change of 0.2 seconds time to finish before the drawn colour is
    // compared.
    harness.RunFor(0.5);
    EXPECT_TRUE(Lit(harness, "MiddleLamp")) << "the powered lamp is drawn lit";
    EXPECT_FALSE(Lit(harness, "LeftLamp"));
    const float startY = harness.Get("Content").GetTransform().LocalPosition().y;

    ScrollUp(harness, 1.6f);
    EXPECT_NEAR(harness.Get("Content").GetTransform().LocalPosition().y - startY, 1.6f, 0.1f);
    EXPECT_FALSE(level.LeftLampOn()) << "short of 2 units the line stays apart";
    // Together with the first scroll this makes about 2.2 units, past the 2 that are needed.
    ScrollUp(harness, 0.6f);
    EXPECT_TRUE(level.LeftLampOn());
    EXPECT_FALSE(level.contentDragger->isActive) << "the joined page is locked";
    EXPECT_FALSE(level.lamps[0].IsOn) << "the lamp waits for its line's current";
    // Longer than the half second the lit strip takes to grow, after which the lamp turns on.
    harness.RunFor(0.7);
    EXPECT_TRUE(level.lamps[0].IsOn);

    TurnCable(harness, 70.0f, 30.0f);
    EXPECT_FALSE(level.RightLampOn()) << "30 degrees off";
    // Starts from the angle the cable really has, so the finger takes hold in line with it.
    TurnCable(harness, CableAngle(harness), 0.0f);
    EXPECT_TRUE(level.RightLampOn());
    EXPECT_FALSE(level.rightCableRotator->isActive) << "the cable in place is locked";
    EXPECT_FALSE(level.WinTriggered()) << "the win waits for the right line";
    harness.RunFor(0.7);
    EXPECT_TRUE(level.lamps[2].IsOn);
    EXPECT_TRUE(level.WinTriggered());
    for (const char* lamp : {"LeftLamp", "MiddleLamp", "RightLamp"}) {
        EXPECT_TRUE(Lit(harness, lamp)) << lamp << " at the win";
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, Level76Test, ::testing::Values("en", "ru"));

TEST(Level76Rules, TheScrollJoinsFromTwoUnitsAndTheCableWithinFiveDegrees) {
    struct Scroll {
        float offset;
        bool joins;
    };
    // The limit itself joins, and the sign counts: 2.5 units downwards do not.
    for (const Scroll& c :
         {Scroll{1.9f, false}, Scroll{2.0f, true}, Scroll{3.0f, true}, Scroll{-2.5f, false}}) {
        EXPECT_EQ(Level76::ScrollJoins(c.offset, 2.0f), c.joins) << c.offset;
    }
    struct Cable {
        float angle;
        bool inPlace;
    };
    // Exactly 5 degrees to either side is still in place, and 5.1 is not.
    for (const Cable& c : {Cable{0.0f, true}, Cable{5.0f, true}, Cable{-5.0f, true}, Cable{5.1f, false},
                           Cable{-6.0f, false}, Cable{70.0f, false}}) {
        EXPECT_EQ(Level76::CableInPlace(c.angle, 0.0f, 5.0f), c.inPlace) << c.angle;
    }
}

}  // namespace
