#include "game/offers/MilestoneOfferService.h"

#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/offers/OfferRecord.h"
#include "game/shell/RemoteConfig/FRCController.h"
#include "game/shell/SaveData/MonetizationSaveData.h"

namespace Plumwick::Offers {
namespace {

struct Visibility final {
    bool enabled = true;
    double visibleDurationHours = 2;
};

Visibility ReadConfig() {
    Visibility config;
    const nlohmann::json object =
        nlohmann::json::parse(Shell::FRCController::MilestoneOfferConfigJson().Value(), nullptr, false);
    if (!object.is_object()) {
        return config;
    }
    if (const auto enabled = object.find("enabled"); enabled != object.end() && enabled->is_boolean()) {
        config.enabled = enabled->get<bool>();
    }
    if (const auto hours = object.find("visibleDurationHours"); hours != object.end() && hours->is_number()) {
        config.visibleDurationHours = hours->get<double>();
    }
    return config;
}

Engine::Task<bool> CheckAsync() {
    const Visibility config = ReadConfig();
    std::shared_ptr<Economy::MonetizationSaveData> record = OfferRecord();
    if (!config.enabled || record == nullptr) {
        co_return false;
    }
    Engine::Task<Economy::MonetizationSaveDataContainer*> read = record->GetDataContainerAsync();
    Economy::MonetizationSaveDataContainer* data = co_await read;
    const int64_t start = data->MilestoneOffer.OfferStartUtc;
    if (start <= 0) {
        co_return false;
    }
    if (Engine::Clock::UtcNowSeconds() < start + static_cast<int64_t>(config.visibleDurationHours * 3600.0)) {
        co_return true;
    }
    data->MilestoneOffer.OfferStartUtc = 0;
    record->SaveAsync().Forget();
    MilestoneOfferService::OnStateChanged().Invoke();
    co_return false;
}

}  // namespace

Engine::Task<bool> MilestoneOfferService::IsOfferActiveAsync() {
    try {
        Engine::Task<bool> check = CheckAsync();
        co_return co_await check;
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("MilestoneOfferService", "IsOfferActiveAsync", error.what())
                .ToString());
    }
    co_return false;
}

Engine::Event<>& MilestoneOfferService::OnStateChanged() {
    static Engine::Event<> s_onStateChanged;
    return s_onStateChanged;
}

}  // namespace Plumwick::Offers
