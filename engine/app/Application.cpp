/*
 * Keeps the application's run state in file-level variables and checks the package identifier.
 * Quit only records a request, which others read through QuitRequested. Pause and focus changes
 * are passed on to the scene components, and a repeated value is dropped before that.
 */
#include "engine/app/Application.h"

#include <atomic>

#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"

namespace Engine {
namespace {

// The two quit values are atomic, so they can be written and read on different threads; the plain
// flags below must stay on one thread.
std::atomic<bool> s_quitRequested{false};
std::atomic<int> s_requestedExitCode{0};
bool s_playing = false;
bool s_quitting = false;
bool s_paused = false;
bool s_focused = true;
bool s_neverSleep = false;

}  // namespace

void Application::RegisterSettings() {
    Settings::Register(IDENTIFIER_SETTING, DEFAULT_IDENTIFIER, SettingKind::Plain, IdentifierProblem);
}

std::string Application::Identifier() {
    // Registering first gives the setting its default and its check before it is read.
    RegisterSettings();
    return Settings::Get(IDENTIFIER_SETTING);
}

// Walks the text once, counting parts and tracking whether the current part is still empty. "a.b"
// ends with two parts and passes; "a..b" fails at its second dot, "a." after the loop because the
// last part is empty, and "game" because it is a single part.
std::optional<std::string> Application::IdentifierProblem(std::string_view value) {
    int parts = 1;
    bool partEmpty = true;
    for (const char c : value) {
        if (c == '.') {
            if (partEmpty) {
                return "every dot-separated part must hold a character";
            }
            ++parts;
            partEmpty = true;
            continue;
        }
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) {
            return "only letters, digits, underscores and dots are allowed";
        }
        partEmpty = false;
    }
    if (partEmpty || parts < 2) {
        return "must have at least two dot-separated parts";
    }
    return std::nullopt;
}

bool Application::IsPlaying() {
    return s_playing;
}
bool Application::IsQuitting() {
    return s_quitting;
}
void Application::Quit() {
    s_quitRequested = true;
}
void Application::Quit(int exitCode) {
    // The code is stored before the flag, so a reader that sees this request also finds its exit
    // code.
    s_requestedExitCode = exitCode;
    s_quitRequested = true;
}
bool Application::QuitRequested() {
    return s_quitRequested;
}
int Application::RequestedExitCode() {
    return s_requestedExitCode;
}
bool Application::IsPaused() {
    return s_paused;
}
bool Application::IsFocused() {
    return s_focused;
}

void Application::SetPaused(bool paused) {
    if (s_paused == paused) {
        return;
    }
    // The state changes before the notice goes out, so a component that asks IsPaused while
    // handling it gets the new value. Saving comes last, after components have had the chance to
    // set preferences in their pause handling.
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

bool Application::NeverSleep() {
    return s_neverSleep;
}
void Application::SetNeverSleep(bool neverSleep) {
    s_neverSleep = neverSleep;
}

namespace detail {
void ApplicationControl::SetPlaying(bool playing) {
    s_playing = playing;
}
void ApplicationControl::SetQuitting(bool quitting) {
    s_quitting = quitting;
}
void ApplicationControl::Reset() {
    // These values repeat the initialisers at the top of the file; a change to one needs the same
    // change to the other.
    s_quitRequested = false;
    s_requestedExitCode = 0;
    s_playing = false;
    s_quitting = false;
    s_paused = false;
    s_focused = true;
    s_neverSleep = false;
}
}  // namespace detail

}  // namespace Engine
