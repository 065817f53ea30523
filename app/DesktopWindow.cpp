/*
 * Opens an SDL window with a renderer, feeds its events to the engine's input and shows the
 * engine's frames in it. Open comes first and builds the render backend, AttachToEngine then hands
 * that backend to the engine, and after that a frame is events in, drawing, and Present. The
 * finger model owns the game area, and mouse mapping, pin marks and screenshots all take it from
 * there. Relayout is the one place that changes it.
 */
#include "app/DesktopWindow.h"

#include <cmath>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <glm/gtc/constants.hpp>

#include "app/SdlKeyMap.h"
#include "engine/app/Application.h"
#include "engine/input/InputSource.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderBackend.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelSkippedEvent.h"
#include "game/common/Events/LevelStartedEvent.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "game/common/Events/LevelWinEvent.h"

namespace Plumwick::App {
namespace {

// The smallest window that still shows a usable game area.
constexpr int MIN_WIDTH = 90;
constexpr int MIN_HEIGHT = 160;
// A pinned finger's mark: a translucent disc the size of the right click that lifts it.
constexpr int PIN_MARK_SEGMENTS = 20;
constexpr SDL_Color PIN_MARK_COLOR{255, 120, 60, 140};
// An armed pin, not down yet: paler, so the player sees what will land together.
constexpr SDL_Color ARMED_PIN_MARK_COLOR{255, 220, 80, 110};

// SDL falls back to these when it finds no display; a window there is never seen, so it counts as
// no window (unless the caller picked the driver on purpose with SDL_VIDEODRIVER).
bool IsHeadlessDriver(const char* driver) {
    // A string_view can't be built from a null pointer, so no driver becomes an empty name, which
    // matches none of the three.
    const std::string_view name = driver != nullptr ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

// Takes things down in the reverse order of their making: the listeners first, since they call
// back into this object, then the backend before the renderer it draws with, the renderer before
// its window, and video last. Each step has its own test because Open may have stopped halfway.
DesktopWindow::~DesktopWindow() {
    _levelCloses.clear();
    if (_backend != nullptr) {
        // The engine may outlive the window; its frames go nowhere from here on.
        if (&Engine::Rendering::Backend() == _backend.get()) {
            // Reached only while the engine still uses this window's backend; one that was set
            // later by someone else stays in place.
            Engine::Rendering::SetBackend(nullptr);
        }
        _backend.reset();
    }
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Returns nothing on success and the reason on failure. A failed call leaves what it already made
// in the members, and the destructor releases it.
std::optional<std::string> DesktopWindow::Open(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::string(SDL_GetError());
    }
    // Set only once the start has succeeded, so the destructor's quit call is matched by exactly
    // one successful start.
    _videoStarted = true;
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as no choice.
    if ((chosen == nullptr || *chosen == '\0') && IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        return std::string("no display found");
    }
    _window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (_window == nullptr) {
        return std::string(SDL_GetError());
    }
    SDL_SetWindowMinimumSize(_window, MIN_WIDTH, MIN_HEIGHT);
    // Index -1 lets SDL pick the first driver that fits the flags. Without a hardware renderer the
    // software one is tried before giving up.
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (_renderer == nullptr) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer == nullptr) {
        return std::string(SDL_GetError());
    }
    // Must exist before Relayout runs, which uses the backend without a test as soon as there is a
    // renderer.
    _backend = std::make_shared<Engine::SdlRenderBackend>(_renderer);
    // SDL sends the text events handled below only while text input is on.
    SDL_StartTextInput();
    Relayout();
    return std::nullopt;
}

void DesktopWindow::AttachToEngine() {
    // Sends the window's size to the engine again before the backend is swapped in, so that both
    // agree from the first frame drawn here.
    Relayout();
    Engine::Rendering::SetBackend(_backend);
}

void DesktopWindow::Relayout() {
    int width = 0, height = 0;
    if (_renderer == nullptr) {
        return;
    }
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return;  // minimised: keep the last layout
    }
    const GameArea area = GameArea::Fit(width, height);
    // The fingers, the backend and the engine's screen size must change together from the same
    // rectangle. If one kept an old area, clicks would land beside what the picture shows.
    _fingers.SetArea(area);
    _backend->SetOutputRect(Engine::SdlRenderBackend::OutputRect{area.x, area.y, area.width, area.height});
    Engine::detail::ScreenControl::SetSize(area.width, area.height);
}

void DesktopWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
    // Runs once per call, after the queue is empty, however many events there were.
    _fingers.Step();
}

void DesktopWindow::LiftPinsWhenLevelsClose() {
    using GameEvents::GameplayEvents;
    namespace Gameplay = GameEvents::Gameplay;
    // The generic parameter lets one lambda serve four unrelated event types, none of whose
    // contents matter here. The subscriptions are kept in a member so that they last as long as
    // the window, and a second call would add four more.
    const auto lift = [this](const auto&) { _fingers.LiftPins(); };
    _levelCloses.push_back(GameplayEvents::Listen<Gameplay::LevelWinEvent>(lift));
    _levelCloses.push_back(GameplayEvents::Listen<Gameplay::LevelSkippedEvent>(lift));
    _levelCloses.push_back(GameplayEvents::Listen<Gameplay::LevelUnloadedEvent>(lift));
    _levelCloses.push_back(GameplayEvents::Listen<Gameplay::LevelStartedEvent>(lift));
}

void DesktopWindow::HandleEvent(const SDL_Event& event) {
    using Engine::InputSource;
    switch (event.type) {
        case SDL_QUIT:
            Engine::Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Relayout();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Key releases made elsewhere never arrive.
                _leftControl = _rightControl = false;
                _leftShift = _rightShift = false;
                _fingers.LiftAll();
            }
            break;
        case SDL_MOUSEMOTION:
            _fingers.Move({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const glm::vec2 window{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) {
                // The left button reaches the game through the finger model alone and skips the
                // plain mouse buttons below.
                down ? _fingers.Press(window) : _fingers.Release(window);
                break;
            }
            if (event.button.button == SDL_BUTTON_RIGHT && down) {
                // The right button does two things: its press toggles a pin, and it still goes on
                // to the game as button 1.
                _fingers.TogglePin(window);
            }
            const int button = event.button.button == SDL_BUTTON_RIGHT    ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
            const glm::vec2 screen = Area().ToScreen(window);
            if (button < 0) {
                break;
            }
            if (down && Area().Contains(screen)) {
                InputSource::MouseDown(button, screen);
            } else if (!down) {
                // A release outside the game area is moved to its edge, not dropped, or a button
                // pressed inside and let go over the letterbox bars would stay down for the game.
                InputSource::MouseUp(button, Area().Clamp(screen));
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With a flipped direction SDL reports both wheel axes with the opposite sign, and
            // this turns them back.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            _fingers.Wheel(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key gives the game one key down, not a stream. Repeated letters still
            // arrive as text events.
            if (event.key.repeat != 0) {
                break;
            }
            const Engine::KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
            if (key == Engine::KeyCode::LeftControl) {
                // The two Ctrl keys are tracked apart so that letting go of one while the other is
                // held keeps the modifier on. The Shift keys work the same way.
                _leftControl = event.type == SDL_KEYDOWN;
                _fingers.SetModifier(_leftControl || _rightControl);
            } else if (key == Engine::KeyCode::RightControl) {
                _rightControl = event.type == SDL_KEYDOWN;
                _fingers.SetModifier(_leftControl || _rightControl);
            } else if (key == Engine::KeyCode::LeftShift) {
                _leftShift = event.type == SDL_KEYDOWN;
                _fingers.SetArming(_leftShift || _rightShift);
            } else if (key == Engine::KeyCode::RightShift) {
                _rightShift = event.type == SDL_KEYDOWN;
                _fingers.SetArming(_leftShift || _rightShift);
            }
            if (key == Engine::KeyCode::None) {
                break;
            }
            if (event.type == SDL_KEYDOWN) {
                // The game's input hears of the key before either handler runs. F1 goes to the
                // drawer handler and never to the shortcut handler.
                InputSource::KeyDown(key);
                if (key == Engine::KeyCode::F1) {
                    if (_drawerKey) {
                        _drawerKey();
                    }
                } else if (_shortcut) {
                    _shortcut(key);
                }
            } else {
                InputSource::KeyUp(key);
            }
            break;
        }
        case SDL_TEXTINPUT:
            InputSource::TypeText(event.text.text);
            break;
        default:
            break;
    }
}

void DesktopWindow::Present() {
    DrawPins();
    SDL_RenderPresent(_renderer);
}

// Gathers all pins into one mesh and draws it with a single call. A pin takes 21 vertices, its
// centre and 20 on the rim, and 60 indices, so the second pin's indices start from vertex 21.
void DesktopWindow::DrawPins() {
    if (_renderer == nullptr || _fingers.Pins().empty()) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const float radius = MouseFingers::PIN_GRAB_RADIUS;
    for (const MouseFingers::Pin& pin : _fingers.Pins()) {
        const glm::vec2 centre = Area().ToWindow(pin.position);
        const int first = static_cast<int>(vertices.size());
        const SDL_Color color = pin.armed ? ARMED_PIN_MARK_COLOR : PIN_MARK_COLOR;
        vertices.push_back(SDL_Vertex{{centre.x, centre.y}, color, {0.0f, 0.0f}});
        for (int i = 0; i < PIN_MARK_SEGMENTS; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / PIN_MARK_SEGMENTS;
            vertices.push_back(
                SDL_Vertex{{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)},
                           color,
                           {0.0f, 0.0f}});
            // The modulo closes the disc: for the first pin the last triangle, i = 19, is {0, 20,
            // 1}, back to the first rim vertex.
            indices.insert(indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % PIN_MARK_SEGMENTS});
        }
    }
    // Geometry without a texture uses the renderer's draw blend mode, which by default ignores
    // alpha and would make the marks solid.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Reads the pixels back from the renderer and takes just the game area, without the bars around
// it. SDL doesn't keep the drawn picture valid once it has been presented.
bool DesktopWindow::WriteScreenshot(const std::filesystem::path& file) const {
    const GameArea& area = Area();
    return Engine::Screenshot::WriteRendererPng(_renderer, area.x, area.y, area.width, area.height, file);
}

}  // namespace Plumwick::App
