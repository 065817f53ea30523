/*
 * Does the subscribing, logging and blank test for the configuration cache template, which keeps
 * the cached value and the order of the steps itself.
 */
#include "game/offers/OfferConfigCache.h"

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/offers/OfferConfigJson.h"

namespace Plumwick::Offers::detail {

void EnsureSubscribed(bool& subscribed, void (*clear)()) {
    if (subscribed) {
        return;
    }
    // Set before Subscribe, which may run clear at once, so a call that comes back here from clear
    // does not subscribe twice.
    subscribed = true;
    Analytics::FirebaseRemoteConfigManager::OnInitialized().Subscribe([clear]() { clear(); });
}

void LogInfoText(const OfferConfigCacheRules& rules, const std::string& text) {
    // A null prefix turns this line off, and must not reach the string addition.
    if (rules.infoPrefix != nullptr) {
        Engine::Log::Info(rules.infoPrefix + text);
    }
}

void WarnUnusable(const OfferConfigCacheRules& rules) {
    Engine::Log::Warning(
        KerboStudio::Core::Utilities::LogInfo(
            rules.providerName, "GetConfig",
            std::string(rules.configName) + " is null or invalid. Falling back to default config.")
            .ToString());
}

void LogParseError(const OfferConfigCacheRules& rules, const std::string& error) {
    if (rules.logsParseErrors) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo(rules.providerName, "GetConfig", error).ToString());
    }
}

bool IsBlankText(const std::string& text) {
    return OfferConfigJson::IsBlank(text);
}

}  // namespace Plumwick::Offers::detail
