#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameArea.h"
#include "app/MouseFingers.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {
class SdlRenderBackend;
}

namespace Plumwick::App {

// The desktop front-end's window: portrait and resizable, the game area letterboxed inside it. It
// hands SDL's events to the input package (the mouse as fingers, the keyboard as keys, Escape as the
// back key), draws the engine's frames through the SDL backend and presents them.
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

    // Every event SDL has queued; closing the window asks the application to quit.
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    // Shows what the last frame drew.
    void Present();
    // The game area as the last frame drew it; call before Present.
    bool WriteScreenshot(const std::filesystem::path& file) const;

    // Called when F1 goes down (the device drawer).
    void SetDrawerKeyHandler(std::function<void()> handler) { _drawerKey = std::move(handler); }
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
    std::function<void()> _drawerKey;
};

}  // namespace Plumwick::App
