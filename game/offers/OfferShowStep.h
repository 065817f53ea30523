#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"

namespace Plumwick::Offers {

void SendShownOffer(const char* offerName, const char* offerType, const char* placement);
void LogShowStepFailure(const char* scriptName, const std::string& failure);

// The level-end and milestone show steps: when `Service` allows the offer at this level, its popup
// shows the offer's type and layout; only once a view is on screen is "c_offer_shown" sent and the
// show marked (which schedules the next one). A failure is logged and answers false.
template <class Service, class Popup>
Engine::Task<bool> TryShowOfferAsync(const char* scriptName, const char* offerName, int32_t levelNo,
                                     Engine::Task<Popup*> (UIManager::*popupGetter)()) {
    std::string failure;
    try {
        // Each task is named before it is awaited: clang 14 mishandles an await inside a condition.
        Engine::Task<bool> allowed = Service::CanShowAsync(levelNo);
        if (!co_await allowed) {
            co_return false;
        }
        auto typeRead = Service::GetOfferTypeAsync();
        const auto offerType = co_await typeRead;
        const auto uiType = Service::GetUIType();
        GameServices* services = GameServices::Instance();
        UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
        if (ui == nullptr) {
            throw std::logic_error("no UI manager");
        }
        Engine::Task<Popup*> popupRead = (ui->*popupGetter)();
        Popup* popup = co_await popupRead;
        if (popup == nullptr) {
            co_return false;
        }
        Engine::Task<bool> showing = popup->ShowAsync(offerType, uiType);
        if (!co_await showing) {
            co_return false;
        }
        SendShownOffer(offerName, Popup::TypeName(offerType), Popup::TypeName(uiType));
        Service::MarkShown(levelNo);
        co_return true;
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    LogShowStepFailure(scriptName, failure);
    co_return false;
}

}  // namespace Plumwick::Offers
