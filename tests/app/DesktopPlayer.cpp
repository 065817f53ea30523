/*
 * Turns a scripted player's mouse and key steps into calls on the finger translation and the
 * device controls, then runs the level's frames so that the game sees each one. The public
 * gestures end up in Step, which applies one input, records it as a replayable action and lets
 * frames pass. WaitUntil alone records its own action, since its length is known only afterwards.
 * Points come in as game screen coordinates and are converted to window coordinates before they
 * reach the fingers.
 */
#include "tests/app/DesktopPlayer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Screen.h"

namespace Plumwick::Testing {

using Kind = DesktopAction::Kind;

// The harness has to be built before the controls, which take its device; the member order in the
// class ensures this. The area is fitted in the body, once the harness exists, and the first
// frames run with no input recorded.
DesktopPlayer::DesktopPlayer(LevelHarness::Options options)
    : _harness(std::make_unique<LevelHarness>(std::move(options))),
      _controls(std::make_unique<App::DeviceControls>(_harness->Device())) {
    _fingers.SetArea(App::GameArea::Fit(Engine::Screen::Width(), Engine::Screen::Height()));
    Frames(FRAMES_PER_STEP);
}

glm::vec2 DesktopPlayer::ScreenPointOf(const std::string& name) const {
    return _harness->ScreenPointOf(_harness->Get(name));
}

glm::vec2 DesktopPlayer::ScreenPointOfWorld(const glm::vec3& world) const {
    return _harness->ScreenPointOfWorld(world);
}

glm::vec2 DesktopPlayer::Window(glm::vec2 screen) const {
    return _fingers.Area().ToWindow(screen);
}

// Fingers and controls are updated before the harness frame, so that frame runs on this step's
// input. The controls advance by a fixed sixtieth of a second, whatever the wall clock does.
void DesktopPlayer::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _fingers.Step();
        _controls->Update(1.0f / 60.0f);
        _harness->Frames(1);
    }
}

void DesktopPlayer::Step(Kind kind, glm::vec2 screen, glm::vec2 amount, Engine::KeyCode key) {
    const glm::vec2 window = Window(screen);
    switch (kind) {
        case Kind::ShiftDown:
            _fingers.SetArming(true);
            break;
        case Kind::ShiftUp:
            _fingers.SetArming(false);
            break;
        case Kind::RightClick:
            _fingers.Move(window);
            _fingers.TogglePin(window);
            break;
        case Kind::LeftDown:
            _fingers.Move(window);
            _fingers.Press(window);
            break;
        case Kind::LeftMove:
            _fingers.Move(window);
            break;
        case Kind::LeftUp:
            _fingers.Move(window);
            _fingers.Release(window);
            break;
        case Kind::CtrlDown:
            _fingers.SetModifier(true);
            break;
        case Kind::CtrlUp:
            _fingers.SetModifier(false);
            break;
        case Kind::Wheel:
            _fingers.Move(window);
            _fingers.Wheel(amount);
            break;
        case Kind::Shortcut:
            _controls->PressShortcut(key);
            break;
        case Kind::Wait:
            break;
    }
    // In a 540 by 960 area at the origin, window point (270, 240) is kept as (0.5, 0.25). Steps
    // without a point also store a share, from the default (0, 0), which has no meaning for them.
    const App::GameArea& area = _fingers.Area();
    const glm::vec2 share{(window.x - static_cast<float>(area.x)) / static_cast<float>(area.width),
                          (window.y - static_cast<float>(area.y)) / static_cast<float>(area.height)};
    _actions.push_back(DesktopAction{kind, share, amount, key});
    if (kind == Kind::Wait) {
        // Rounded, not cut: 0.7 as a float is slightly under 0.7, and truncation would give 41
        // frames instead of 42.
        Frames(static_cast<int>(std::lround(amount.x * 60.0)));
    } else {
        Frames(FRAMES_PER_STEP);
    }
}

void DesktopPlayer::PinTogether(const std::vector<glm::vec2>& screenPoints) {
    Step(Kind::ShiftDown);
    for (const glm::vec2 point : screenPoints) {
        Step(Kind::RightClick, point);
    }
    Step(Kind::ShiftUp);
}

void DesktopPlayer::RightClick(glm::vec2 screen) {
    Step(Kind::RightClick, screen);
}

void DesktopPlayer::LiftPins() {
    Step(Kind::ShiftDown);
    Step(Kind::ShiftUp);
}

void DesktopPlayer::LeftDown(glm::vec2 screen) {
    Step(Kind::LeftDown, screen);
}

void DesktopPlayer::LeftMove(glm::vec2 screen) {
    Step(Kind::LeftMove, screen);
}

void DesktopPlayer::LeftUp(glm::vec2 screen) {
    Step(Kind::LeftUp, screen);
}

void DesktopPlayer::LeftDrag(glm::vec2 from, glm::vec2 to, int steps) {
    LeftDown(from);
    // Starts at 1 because LeftDown already stands at the start; the last move reaches the end
    // before the release.
    for (int step = 1; step <= steps; ++step) {
        LeftMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    LeftUp(to);
}

void DesktopPlayer::LeftClick(glm::vec2 screen) {
    LeftDown(screen);
    LeftUp(screen);
}

void DesktopPlayer::Ctrl(bool held) {
    Step(held ? Kind::CtrlDown : Kind::CtrlUp);
}

void DesktopPlayer::Wheel(glm::vec2 screen, glm::vec2 notches) {
    Step(Kind::Wheel, screen, notches);
}

void DesktopPlayer::Shortcut(Engine::KeyCode key) {
    Step(Kind::Shortcut, glm::vec2(0.0f), glm::vec2(0.0f), key);
}

bool DesktopPlayer::WaitUntil(const std::function<bool()>& done, double maxSeconds) {
    int frames = 0;
    // The condition is tested before each frame, so one that already holds costs no frames. It is
    // called again for the result and must bear repeated calls.
    for (; frames < static_cast<int>(maxSeconds * 60.0) && !done(); ++frames) {
        Frames(1);
    }
    // Pushed directly, as Step would run the frames a second time; 90 frames are kept as 1.5
    // seconds.
    _actions.push_back(
        DesktopAction{Kind::Wait, glm::vec2(0.0f), glm::vec2(static_cast<float>(frames) / 60.0f, 0.0f)});
    return done();
}

void DesktopPlayer::LeftDragThrough(const std::vector<glm::vec3>& worldPoints, float worldStep) {
    if (worldPoints.empty()) {
        return;
    }
    LeftDown(ScreenPointOfWorld(worldPoints.front()));
    for (size_t i = 1; i < worldPoints.size(); ++i) {
        const glm::vec3 leg = worldPoints[i] - worldPoints[i - 1];
        // A leg of 0.25 at 0.1 a step takes 3 moves. Two equal points still give one move, and the
        // floor on worldStep prevents division by zero.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(glm::length(leg) / std::max(worldStep, 1e-3f))));
        for (int step = 1; step <= steps; ++step) {
            // Projected anew for each move, after the earlier moves' frames have run.
            LeftMove(ScreenPointOfWorld(worldPoints[i - 1] +
                                        leg * (static_cast<float>(step) / static_cast<float>(steps))));
        }
    }
    LeftUp(ScreenPointOfWorld(worldPoints.back()));
}

void DesktopPlayer::Wait(double seconds) {
    Step(Kind::Wait, glm::vec2(0.0f), glm::vec2(static_cast<float>(seconds), 0.0f));
}

}  // namespace Plumwick::Testing
