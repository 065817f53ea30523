#include "core/UI/ButtonClickSoundHook.h"

std::function<void()>& ButtonClickSoundHook::Handler() {
    static std::function<void()> s_handler;
    return s_handler;
}

void ButtonClickSoundHook::Bind(std::function<void()> handler) {
    Handler() = std::move(handler);
}

void ButtonClickSoundHook::Unbind() {
    Handler() = nullptr;
}

bool ButtonClickSoundHook::IsBound() {
    return static_cast<bool>(Handler());
}

void ButtonClickSoundHook::Raise() {
    // A copy: the handler may rebind the hook while it runs.
    const std::function<void()> handler = Handler();
    if (handler) {
        handler();
    }
}
