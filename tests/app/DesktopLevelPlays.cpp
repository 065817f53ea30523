#include "tests/app/DesktopLevelPlays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level62/Level62.h"
#include "game/levels/201-300/Level202/Level202.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "tests/support/TheComponent.h"

namespace Plumwick::Testing {
namespace {

float ScaleOf(DesktopPlayer& player, const std::string& name) {
    return player.Harness().Get(name).GetTransform().LocalScale().x;
}

// A finger pinned on `held`, the moving finger from `from` to `to`, then both lift.
void PinAndDrag(DesktopPlayer& player, glm::vec2 held, glm::vec2 from, glm::vec2 to, int steps = 10) {
    player.RightClick(held);
    player.LeftDrag(from, to, steps);
    player.RightClick(held);
}

glm::vec3 WorldOf(DesktopPlayer& player, const std::string& name) {
    return player.Harness().Get(name).GetTransform().Position();
}

}  // namespace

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

// From a fresh round, the middle column held back 1.3 s and then the right one 1.2 s, so they come
// home left, middle, right. Each is held where it shows, low on the glass: its object's own point
// lies below the screen's edge, where no finger reaches.
void PlayLevel62(DesktopPlayer& player) {
    const Levels::Level62& level = TheComponent<Levels::Level62>();
    ASSERT_TRUE(player.WaitUntil([&] { return level.levelLocked; })) << "the first round ends by itself";
    ASSERT_TRUE(player.WaitUntil([&] { return !level.levelLocked; })) << "and starts again";
    const float low = 0.1f * static_cast<float>(Engine::Screen::Height());
    for (const auto& [index, seconds] : {std::pair{size_t{1}, 1.3}, std::pair{size_t{2}, 1.2}}) {
        const Levels::Level62::Column& column = level.columns[index];
        const glm::vec2 at{player.ScreenPointOfWorld(column.MultiToucher->GetTransform().Position()).x, low};
        player.LeftDown(at);
        EXPECT_TRUE(column.MultiToucher->IsPressing()) << "column " << index;
        player.Wait(seconds);
        player.LeftUp(at);
    }
}

// Each bar dragged into a slot of its orientation, let go a little off the mark.
void PlayLevel99(DesktopPlayer& player) {
    const std::pair<const char*, const char*> moves[] = {{"VerticalBar1", "Slot1"},
                                                         {"VerticalBar2", "Slot2"},
                                                         {"HorizontalBar3", "Slot3"},
                                                         {"HorizontalBar4", "Slot4"}};
    for (const auto& [bar, slot] : moves) {
        player.LeftDragThrough({WorldOf(player, bar), WorldOf(player, slot) + glm::vec3(0.1f, 0.15f, 0.0f)});
        player.Wait(0.3);
    }
}

// The bars clicked to the colours of the balls that go through them, each ball dragged over the
// bars and down through its box's bar.
void PlayLevel117(DesktopPlayer& player) {
    constexpr float BOX_X[] = {-1.8f, 0.0f, 1.8f};
    constexpr float ABOVE_Y = 0.4f;
    constexpr float INSIDE_Y = -2.4f;
    const auto intoBox = [&](const char* ball, int box) {
        player.LeftDragThrough(
            {WorldOf(player, ball), {BOX_X[box], ABOVE_Y, 0.0f}, {BOX_X[box], INSIDE_Y, 0.0f}});
    };
    player.LeftClick(player.ScreenPointOf("Bar1"));
    player.LeftClick(player.ScreenPointOf("Bar1"));
    intoBox("Ball3", 0);
    intoBox("Ball1", 1);
    player.LeftClick(player.ScreenPointOf("Bar3"));
    intoBox("Ball2", 2);
}

// A triangle pulled off the rod's right end, the circle held a quarter turn, and so twice more.
void PlayLevel202(DesktopPlayer& player) {
    const Levels::Level202& level = TheComponent<Levels::Level202>();
    for (size_t triangle = 0; triangle < 3; ++triangle) {
        const Engine::Transform& rod = level._center->GetTransform();
        player.LeftDragThrough({level._triangles[triangle].Object()->GetTransform().Position(),
                                rod.Position() + rod.Right() * 3.2f});
        if (triangle < 2) {
            const glm::vec2 circle = player.ScreenPointOf("Circle");
            player.LeftDown(circle);
            player.Wait(1.0);
            player.LeftUp(circle);
        }
    }
}

// Each chapter's answers pressed together with Shift-armed pins; the chapter falls and the next
// slides in.
void PlayLevel263(DesktopPlayer& player) {
    const std::vector<std::vector<std::string>> answers{{"7"}, {"2", "11"}, {"3", "5", "13"}};
    for (size_t chapter = 0; chapter < answers.size(); ++chapter) {
        std::vector<glm::vec2> discs;
        for (const std::string& number : answers[chapter]) {
            discs.push_back(
                player.ScreenPointOf("Chapter" + std::to_string(chapter + 1) + "Number" + number));
        }
        player.PinTogether(discs);
        player.LiftPins();
        if (chapter + 1 < answers.size()) {
            player.Wait(2.2);
        }
    }
}

}  // namespace Plumwick::Testing
