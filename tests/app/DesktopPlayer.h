#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/DeviceControls.h"
#include "app/MouseFingers.h"
#include "engine/input/KeyCode.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// One step of a desktop player's hands, at a point given as a share of the game area (x from the
// left, y from the top), so it can be replayed in a window of any size.
struct DesktopAction {
    enum class Kind {
        ShiftDown,
        ShiftUp,
        RightClick,
        LeftDown,
        LeftMove,
        LeftUp,
        CtrlDown,
        CtrlUp,
        Wheel,
        // A function key of the device drawer's momentary actions (F5 shakes the phone).
        Shortcut,
        // Game time passes (seconds).
        Wait,
    };
    Kind kind = Kind::Wait;
    glm::vec2 at{0.0f};
    // Wheel: notches (y away from the player); Wait: x is the seconds.
    glm::vec2 amount{0.0f};
    Engine::KeyCode key = Engine::KeyCode::None;
};

// A level played in process through the desktop front-end's own translation of the mouse and keys
// (App::MouseFingers), as the window hands them on, over a window that is exactly the game's screen.
// Every step is kept, so the same play can be replayed in a real window.
class DesktopPlayer final {
public:
    // Frames each step of the hands is given, as a hand is slower than a frame.
    static constexpr int FRAMES_PER_STEP = 2;

    explicit DesktopPlayer(LevelHarness::Options options);

    LevelHarness& Harness() { return *_harness; }
    const std::vector<DesktopAction>& Actions() const { return _actions; }

    // Where an object is, as the mouse sees it.
    glm::vec2 ScreenPointOf(const std::string& name) const;
    glm::vec2 ScreenPointOfWorld(const glm::vec3& world) const;

    // Shift held, a right click on each point, Shift let go: the fingers land in one frame.
    void PinTogether(const std::vector<glm::vec2>& screenPoints);
    // A right click: a finger pinned there, or the pin there lifted.
    void RightClick(glm::vec2 screen);
    // Shift pressed and let go alone: every pin lifts.
    void LiftPins();
    void LeftDown(glm::vec2 screen);
    void LeftMove(glm::vec2 screen);
    void LeftUp(glm::vec2 screen);
    // The moving finger from one point to another in `steps` moves.
    void LeftDrag(glm::vec2 from, glm::vec2 to, int steps = 12);
    void LeftClick(glm::vec2 screen);
    void Ctrl(bool held);
    void Wheel(glm::vec2 screen, glm::vec2 notches);
    // The drawer's shortcut, written into the scripted device as the window writes the desktop's.
    void Shortcut(Engine::KeyCode key);
    void Wait(double seconds);
    // Frames until `done` holds, at most `maxSeconds`; kept as one wait of the time it took.
    bool WaitUntil(const std::function<bool()>& done, double maxSeconds = 10.0);
    // The moving finger down at the first world point, through the others in legs of about
    // `worldStep` a step, up at the last.
    void LeftDragThrough(const std::vector<glm::vec3>& worldPoints, float worldStep = 0.1f);

private:
    void Step(DesktopAction::Kind kind, glm::vec2 screen = glm::vec2(0.0f),
              glm::vec2 amount = glm::vec2(0.0f), Engine::KeyCode key = Engine::KeyCode::None);
    void Frames(int count);
    glm::vec2 Window(glm::vec2 screen) const;

    std::unique_ptr<LevelHarness> _harness;
    App::MouseFingers _fingers;
    std::unique_ptr<App::DeviceControls> _controls;
    std::vector<DesktopAction> _actions;
};

}  // namespace Plumwick::Testing
