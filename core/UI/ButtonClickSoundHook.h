#pragma once

#include <functional>

// Where core's buttons send their click sound. Core knows no game type, so the shell binds the
// handler that raises its gameplay sound event; unbound, a click plays nothing.
class ButtonClickSoundHook final {
public:
    ButtonClickSoundHook() = delete;

    static void Bind(std::function<void()> handler);
    static void Unbind();
    static bool IsBound();
    // Calls the bound handler, if any.
    static void Raise();

private:
    static std::function<void()>& Handler();
};
