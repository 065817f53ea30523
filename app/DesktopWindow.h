#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameArea.h"
#include "app/MouseFingers.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Subscription.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {
class SdlRenderBackend;
}

namespace Plumwick::App {

// The desktop front-end's window: portrait and resizable, the game area letterboxed inside it. It
// hands SDL's events to the input package (the mouse as fingers, the keyboard as keys, Escape as the
// back key, Shift arms pins), draws the engine's frames through the SDL backend and presents them.
class DesktopWindow final {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr const char* TITLE = "Plumwick";

    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // SDL's reason when there is no display or the window cannot be made.
    std::optional<std::string> Open(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    // After the engine's boot: frames are drawn into this window from now on.
    void AttachToEngine();

    // Every event SDL has queued, then the fingers' frame; closing the window asks the application
    // to quit.
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    // Shows what the last frame drew.
    void Present();
    // The game area as the last frame drew it; call before Present.
    bool WriteScreenshot(const std::filesystem::path& file) const;

    // Called when F1 goes down (the device drawer).
    void SetDrawerKeyHandler(std::function<void()> handler) { _drawerKey = std::move(handler); }
    // Called when any other key goes down (the drawer's shortcuts); the key reaches the game too.
    void SetShortcutHandler(std::function<void(Engine::KeyCode)> handler) { _shortcut = std::move(handler); }
    // From now on every pinned finger lifts when a level closes (won, skipped, unloaded) or a level
    // starts, so no pin reaches the next level, an advertisement or a panel.
    void LiftPinsWhenLevelsClose();
    const MouseFingers& Fingers() const { return _fingers; }
    const GameArea& Area() const { return _fingers.Area(); }

private:
    void Relayout();
    // Marks the pinned fingers over the game picture; drawn after the frame, so screenshots of
    // the game never show them.
    void DrawPins();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _videoStarted = false;
    std::shared_ptr<Engine::SdlRenderBackend> _backend;
    MouseFingers _fingers;
    // Either Ctrl key held: the second finger.
    bool _leftControl = false;
    bool _rightControl = false;
    // Either Shift key held: pins are armed.
    bool _leftShift = false;
    bool _rightShift = false;
    std::function<void()> _drawerKey;
    std::function<void(Engine::KeyCode)> _shortcut;
    std::vector<Engine::Subscription> _levelCloses;
};

}  // namespace Plumwick::App
