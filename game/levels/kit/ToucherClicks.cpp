#include "game/levels/kit/ToucherClicks.h"

#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels::Kit {

void ToucherClicks::Replace(Tools::Toucher& toucher, std::function<void()> handler) {
    toucher.onClick.RemoveAllListeners();
    _tokens.emplace_back(&toucher, toucher.onClick.Subscribe(std::move(handler)));
}

void ToucherClicks::Clear() {
    for (const auto& [toucher, token] : _tokens) {
        if (Tools::Toucher* alive = toucher.Get()) {
            alive->onClick.Unsubscribe(token);
        }
    }
    _tokens.clear();
}

}  // namespace Plumwick::Levels::Kit
