/*
 * Puts a single click handler on a toucher and keeps its subscription, so that emptying the list
 * unhooks the handlers.
 */
#include "game/levels/kit/ToucherClicks.h"

#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels::Kit {

void ToucherClicks::Replace(Tools::Toucher& toucher, std::function<void()> handler) {
    toucher.onClick.RemoveAllListeners();
    _subscriptions.push_back(toucher.onClick.Listen(std::move(handler)));
}

void ToucherClicks::Clear() {
    _subscriptions.clear();
}

}  // namespace Plumwick::Levels::Kit
