#pragma once

#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"

namespace Plumwick::ScreenRequests {

// The run's UI manager; std::logic_error when the service locator has none.
inline UIManager& RequireUIManager() {
    GameServices* services = GameServices::Instance();
    UIManager* manager = services != nullptr ? services->UIManager() : nullptr;
    if (manager == nullptr) {
        throw std::logic_error("the UI manager is not available");
    }
    return *manager;
}

// The screen a UIManager request yields; a null screen is std::logic_error naming `what`.
template <class T>
Engine::Task<T*> RequireScreenAsync(Engine::Task<T*> (UIManager::*request)(), std::string what) {
    UIManager& manager = RequireUIManager();
    Engine::Task<T*> pending = (manager.*request)();
    T* screen = co_await pending;
    if (screen == nullptr) {
        throw std::logic_error("the " + what + " could not be loaded");
    }
    co_return screen;
}

}  // namespace Plumwick::ScreenRequests
