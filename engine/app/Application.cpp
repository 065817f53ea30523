#include "engine/app/Application.h"

#include <atomic>

#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

std::atomic<bool> s_quitRequested{false};
bool s_playing = false;
bool s_quitting = false;
bool s_paused = false;
bool s_focused = true;
bool s_neverSleep = false;

}  // namespace

bool Application::IsPlaying() { return s_playing; }
bool Application::IsQuitting() { return s_quitting; }
void Application::Quit() { s_quitRequested = true; }
bool Application::QuitRequested() { return s_quitRequested; }
bool Application::IsPaused() { return s_paused; }
bool Application::IsFocused() { return s_focused; }

void Application::SetPaused(bool paused) {
    if (s_paused == paused) {
        return;
    }
    s_paused = paused;
    detail::Lifecycle::DispatchPause(paused);
    if (paused) {
        PlayerPrefs::Save();
    }
}

void Application::SetFocused(bool focused) {
    if (s_focused == focused) {
        return;
    }
    s_focused = focused;
    detail::Lifecycle::DispatchFocus(focused);
}

bool Application::NeverSleep() { return s_neverSleep; }
void Application::SetNeverSleep(bool neverSleep) { s_neverSleep = neverSleep; }

namespace detail {
void ApplicationControl::SetPlaying(bool playing) { s_playing = playing; }
void ApplicationControl::SetQuitting(bool quitting) { s_quitting = quitting; }
void ApplicationControl::Reset() {
    s_quitRequested = false;
    s_playing = false;
    s_quitting = false;
    s_paused = false;
    s_focused = true;
    s_neverSleep = false;
}
}  // namespace detail

}  // namespace Engine
