#pragma once

namespace Engine {
class Component;
}

namespace Plumwick {

// The in-level menu button's keeper, as a level that moves or hides the real button sees it.
class IMenuButtonController {
public:
    virtual Engine::Component* MenuButton() const = 0;

protected:
    IMenuButtonController() = default;
    IMenuButtonController(const IMenuButtonController&) = default;
    IMenuButtonController& operator=(const IMenuButtonController&) = default;
    ~IMenuButtonController() = default;
};

}  // namespace Plumwick
