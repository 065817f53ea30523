// The levels that want several fingers on the glass at once, won with a desktop's mouse and keys as
// the window hands them on: right clicks pin fingers that stay, Shift lands pinned fingers together,
// the left button is the finger that moves, F5 shakes the phone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/app/DesktopPlayer.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DesktopPlayer;
using Plumwick::Testing::LevelHarness;

float ScaleOf(DesktopPlayer& player, const std::string& name) {
    return player.Harness().Get(name).GetTransform().LocalScale().x;
}

// A finger pinned on `held`, the moving finger from `from` to `to`, then both lift.
void PinAndDrag(DesktopPlayer& player, glm::vec2 held, glm::vec2 from, glm::vec2 to, int steps = 10) {
    player.RightClick(held);
    player.LeftDrag(from, to, steps);
    player.RightClick(held);
}

// Hold the hold button with a pin and click the tap button twice; let go; again, and the fourth
// counted tap wins.
void PlayLevel11(DesktopPlayer& player) {
    const glm::vec2 hold = player.ScreenPointOf("HoldButton");
    const glm::vec2 tap = player.ScreenPointOf("TapButton");
    for (int round = 0; round < 2; ++round) {
        player.RightClick(hold);
        player.LeftClick(tap);
        player.LeftClick(tap);
        if (round == 0) {
            player.RightClick(hold);
            player.Wait(0.5);
        }
    }
}

// Each block pinched smaller (a pin on it, the moving finger from below toward it), then the ball
// led up the middle.
void PlayLevel47(DesktopPlayer& player) {
    player.Wait(1.0);
    for (const char* block : {"LeftBlock", "RightBlock"}) {
        const glm::vec3 at = player.Harness().Get(block).GetTransform().Position();
        const glm::vec2 first = player.ScreenPointOfWorld(at);
        const glm::vec2 second = player.ScreenPointOfWorld(at - glm::vec3(0.0f, 2.0f, 0.0f));
        PinAndDrag(player, first, second, second + (first - second) * 0.8f);
        EXPECT_NEAR(ScaleOf(player, block), 0.4f, 1e-4f) << block;
    }
    glm::vec3 from = player.Harness().Get("Ball").GetTransform().Position();
    player.LeftDown(player.ScreenPointOfWorld(from));
    for (const glm::vec3 to :
         {glm::vec3(0.0f, -2.0f, from.z), glm::vec3(0.0f, 0.2f, from.z), glm::vec3(0.0f, 1.1f, from.z)}) {
        for (int step = 1; step <= 20; ++step) {
            player.LeftMove(
                player.ScreenPointOfWorld(from + (to - from) * (static_cast<float>(step) / 20.0f)));
        }
        from = to;
    }
    player.Wait(1.0);
    player.LeftUp(player.ScreenPointOfWorld(from));
}

// A pin holds the left circle while a click pushes the blue one into it.
void PlayLevel61(DesktopPlayer& player) {
    player.RightClick(player.ScreenPointOf("LeftCircle"));
    player.LeftClick(player.ScreenPointOf("BlueCircle") + glm::vec2(30.0f, 0.0f));
}

// Each pair pressed in the same frame with two Shift-armed pins.
void PlayLevel66(DesktopPlayer& player) {
    player.Wait(0.5);
    for (const char* shape : {"Circle", "Triangle", "Heart", "Star"}) {
        const std::string name = shape;
        player.PinTogether({player.ScreenPointOf(name + "1"), player.ScreenPointOf(name + "2")});
        player.LiftPins();
        player.Wait(0.6);
    }
}

// Two slides, a spread of two fingers on the grow box (one pinned), and a throw.
void PlayLevel74(DesktopPlayer& player) {
    const float unit = std::fabs(player.ScreenPointOf("LeftBox").y - player.ScreenPointOf("RightBox").y) /
                       std::fabs(player.Harness().Get("LeftBox").GetTransform().Position().y -
                                 player.Harness().Get("RightBox").GetTransform().Position().y);
    const auto slide = [&](const char* box, float units) {
        const glm::vec2 from = player.ScreenPointOf(box);
        player.LeftDrag(from, from + glm::vec2(units * unit, 0.0f), 10);
    };
    slide("LeftBox", -0.7f);
    slide("RightBox", 0.7f);
    const glm::vec2 grow = player.ScreenPointOf("GrowBox");
    PinAndDrag(player, grow, grow + glm::vec2(20.0f, 0.0f), grow + glm::vec2(50.0f, 0.0f), 2);
    player.Wait(0.4);
    slide("ThrowBox", 2.0f);
}

// The circle pinched to each star's size in turn (a pin on its middle, the moving finger below),
// each size held until the small circle has passed its star.
void PlayLevel113(DesktopPlayer& player) {
    player.Wait(13.0);
    const float scales[] = {0.55f / 0.9f, 1.45f / 0.9f, 1.85f / 0.9f, 2.25f / 0.9f};
    for (int i = 0; i < 4; ++i) {
        for (int attempt = 0; attempt < 4 && std::fabs(ScaleOf(player, "Circle") - scales[i]) > 0.02f;
             ++attempt) {
            const float factor = scales[i] / ScaleOf(player, "Circle");
            const glm::vec2 centre = player.ScreenPointOf("Circle");
            const glm::vec2 second = centre + glm::vec2(0.0f, -150.0f);
            PinAndDrag(player, centre, second, centre + (second - centre) * factor, 12);
        }
        ASSERT_NEAR(ScaleOf(player, "Circle"), scales[i], 0.02f) << "star " << i + 1;
        const std::string target = "Target" + std::to_string(i + 1);
        for (int wait = 0; wait < 14 * 4 && player.Harness().Get(target).ActiveSelf(); ++wait) {
            player.Wait(0.25);
        }
        ASSERT_FALSE(player.Harness().Get(target).ActiveSelf()) << target;
    }
}

// The three orange balls held at once with pins, then the others clicked in turn.
void PlayLevel151(DesktopPlayer& player) {
    for (const char* ball : {"Orange1", "Orange2", "Orange3"}) {
        player.RightClick(player.ScreenPointOf(ball));
    }
    player.LiftPins();
    for (const char* ball : {"Purple1", "Blue1", "Purple2", "Blue2", "Blue3", "Purple3"}) {
        player.LeftClick(player.ScreenPointOf(ball));
    }
}

// Every circle held at once: a pin on each, one after another.
void PlayLevel253(DesktopPlayer& player) {
    for (int circle = 1; circle <= 4; ++circle) {
        player.RightClick(player.ScreenPointOf("Circle" + std::to_string(circle)));
        player.Wait(0.15);
    }
}

// A pin holds red while F5 shakes blue down; the pin lifts and a second shake drops red.
void PlayLevel295(DesktopPlayer& player) {
    player.Wait(0.5);
    const glm::vec2 red = player.ScreenPointOf("RedBall");
    player.RightClick(red);
    player.Shortcut(Engine::KeyCode::F5);
    player.Wait(2.5);
    player.RightClick(red);
    player.Shortcut(Engine::KeyCode::F5);
}

struct Case {
    int levelId;
    std::function<void(DesktopPlayer&)> play;
    double secondsToFinish;
};

class DesktopMultiFingerLevels : public ::testing::TestWithParam<Case> {};

TEST_P(DesktopMultiFingerLevels, AreWonWithTheMouseAndKeys) {
    DesktopPlayer player(LevelHarness::Level(GetParam().levelId));
    ASSERT_TRUE(player.Harness().LevelOpen());
    GetParam().play(player);
    EXPECT_EQ(player.Harness().RunUntilFinished(GetParam().secondsToFinish), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Levels, DesktopMultiFingerLevels,
                         ::testing::Values(Case{11, PlayLevel11, 10.0}, Case{47, PlayLevel47, 5.0},
                                           Case{61, PlayLevel61, 5.0}, Case{66, PlayLevel66, 5.0},
                                           Case{74, PlayLevel74, 5.0}, Case{113, PlayLevel113, 6.0},
                                           Case{151, PlayLevel151, 5.0}, Case{253, PlayLevel253, 6.0},
                                           Case{295, PlayLevel295, 8.0}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Level" + std::to_string(info.param.levelId);
                         });

}  // namespace
