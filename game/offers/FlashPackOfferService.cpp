/*
 * Drives the flash pack's cycle from three stored values: a purchase flag, the window's start and
 * the cooldown's end, where 0 in either time means there is none. A check reads the configuration,
 * normalizes the stored times and then answers, opening a window when neither time stands in the
 * way. Initialize ties the check to remote configuration's readiness, and confirmed purchases to
 * the code that clears the cycle. The state event carries no data, so listeners have to ask again.
 * Record reads and writes go through two small templates.
 */
#include "game/offers/FlashPackOfferService.h"

#include <exception>
#include <memory>
#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Events/FlashPackStateChangedEvent.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/offers/OfferConfigCache.h"
#include "game/offers/OfferConfigJson.h"
#include "game/offers/OfferRecord.h"
#include "game/purchase/IapController.h"

namespace Plumwick::Offers {

namespace {

constexpr const char* SCRIPT_NAME = "FlashPackOfferService";
constexpr int64_t SECONDS_PER_HOUR = 3600;

// Built on the first call and shared by the provider's methods. The first function supplies the
// remote text, the second the defaults, which are the record's own member values.
OfferConfigCache<FlashPackConfig>& Cache() {
    static OfferConfigCache<FlashPackConfig> s_cache(
        {.providerName = "FlashPackConfigProvider",
         .configName = "FlashPackConfig",
         .keepsDefaults = true,
         .infoPrefix = "[RemoteConfig] FlashPack JSON: ",
         .logsParseErrors = false},
        [] { return Shell::FRCController::FlashPackConfigJson().Value(); }, [] { return FlashPackConfig{}; });
    return s_cache;
}

void LogFailure(const char* method, const std::string& failure) {
    LogOfferFailure(SCRIPT_NAME, method, failure);
}

// The 64-bit constant makes the product 64-bit, so no hour count overflows it: 24 hours give 86400
// seconds.
int64_t WindowSeconds(const FlashPackConfig& config) {
    return config.durationHours * SECONDS_PER_HOUR;
}

Engine::Subscription& PurchaseSubscription() {
    static Engine::Subscription s_subscription;
    return s_subscription;
}

Engine::Subscription& ReadinessSubscription() {
    static Engine::Subscription s_subscription;
    return s_subscription;
}

using FlashpackData = Economy::MonetizationSaveDataContainer::FlashpackData;

// A pointer to member lets one coroutine serve the flag and both times. It is passed by value, so
// the coroutine's frame keeps it across the wait for the record.
template <class T>
Engine::Task<T> Read(T FlashpackData::*field) {
    Engine::Task<Economy::MonetizationSaveDataContainer*> read = ReadOfferRecordAsync();
    co_return (co_await read)->Flashpack.*field;
}

// Not a coroutine itself: field and value are copied into the change, because this call's
// parameters are gone once the task is returned.
template <class T>
Engine::Task<> Write(T FlashpackData::*field, T value) {
    return ChangeOfferRecordAsync(
        [field, value](Economy::MonetizationSaveDataContainer& data) { data.Flashpack.*field = value; });
}

// Waits for the reached level but not for the check. If the level read throws, neither the check
// nor the event follows, and the failure is logged under the public method's name.
Engine::Task<> ReevaluateAsync() {
    std::string failure;
    try {
        Engine::Task<int32_t> reachedRead = RequireLevelManager().GetReachedLevelNoAsync();
        const int32_t reached = co_await reachedRead;
        FlashPackOfferService::IsOfferActiveAsync(reached).Forget();
        FlashPackOfferService::OnStateChanged().Invoke();
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("ReevaluateStateAndNotify", failure);
}

}  // namespace

std::optional<FlashPackConfig> FlashPackConfig::FromJson(const std::string& text) {
    OfferConfigJson json(text);
    if (!json.IsObject()) {
        return std::nullopt;
    }
    FlashPackConfig config;
    json.Read("enabled", config.enabled);
    json.Read("variationIndex", config.variationIndex);
    json.Read("startLevel", config.startLevel);
    json.Read("durationHours", config.durationHours);
    json.Read("cooldownHours", config.cooldownHours);
    // Asked after the last Read, so one answer covers the numbers above. A text giving only
    // durationHours 10 keeps start level 6 and a 72-hour cooldown. Ranges are not judged here;
    // IsValid states them.
    if (!json.Fits()) {
        return std::nullopt;
    }
    return config;
}

FlashPackConfig FlashPackConfigProvider::GetConfig() {
    return Cache().Get(&ClearCache);
}
void FlashPackConfigProvider::EnsureSubscribed() {
    Cache().EnsureSubscribed(&ClearCache);
}
void FlashPackConfigProvider::ClearCache() {
    Cache().Clear();
}
void FlashPackConfigProvider::ResetForTests() {
    Cache().ResetForTests();
}

void FlashPackOfferService::Initialize() {
    // Later calls change nothing until ResetForTests lowers the flag.
    if (s_initialized) {
        return;
    }
    s_initialized = true;
    // The provider empties its cache before the re-evaluation reads it.
    FlashPackConfigProvider::EnsureSubscribed();
    ReadinessSubscription() =
        Analytics::FirebaseRemoteConfigManager::OnInitialized().Listen([] { ReevaluateStateAndNotify(); });
    PurchaseSubscription() = Kerbo::Purchase::Controller::IapController::OnPurchaseConfirmedEvent().Listen(
        &HandlePurchaseConfirmed);
}

void FlashPackOfferService::Evaluate(int32_t currentLevelNo) {
    IsOfferActiveAsync(currentLevelNo).Forget();
}

Engine::Task<bool> FlashPackOfferService::IsOfferActiveAsync(int32_t currentLevelNo) {
    std::string failure;
    try {
        const FlashPackConfig config = Shell::FRCController::GetFlashPackConfig();
        if (!config.enabled) {
            co_return false;
        }
        // Tested ahead of the normalization, as the enabled switch is, so a check after a purchase
        // writes nothing to the record.
        Engine::Task<bool> purchaseRead = GetHasAnyPurchaseAsync();
        if (co_await purchaseRead) {
            co_return false;
        }
        // One clock reading serves the whole check, so normalizing, judging and opening agree on
        // the instant.
        const int64_t now = UtcNowSeconds();
        Engine::Log::Info("IsOfferActiveAsync: now=" + std::to_string(now));
        Engine::Task<> normalize = NormalizeStateAsync(now);
        co_await normalize;
        Engine::Task<int64_t> cooldownRead = GetCooldownEndAsync();
        const int64_t cooldownEnd = co_await cooldownRead;
        if (cooldownEnd >= 1 && now < cooldownEnd) {
            co_return false;
        }
        // Below the start level the stored times have already been moved on, but no window opens,
        // and one still running answers false.
        if (currentLevelNo < config.startLevel) {
            co_return false;
        }
        Engine::Task<int64_t> startRead = GetOfferStartUtcAsync();
        const int64_t start = co_await startRead;
        // A stored start is answered as it stands; the code below opens a window only when there
        // is none.
        if (start > 0) {
            co_return now < start + WindowSeconds(config);
        }
        Engine::Task<> open = SetOfferStartUtcAsync(now);
        co_await open;
        Engine::Task<> noCooldown = SetCooldownEndAsync(0);
        co_await noCooldown;
        // Raised after both saves are awaited, so a listener that reads the record finds the new
        // start.
        OnOfferCycleStarted().Invoke(now);
        co_return now < now + WindowSeconds(config);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogFailure("IsOfferActiveAsync", failure);
    co_return false;
}

// With a start of 1000, a 24-hour window and a 72-hour cooldown, the window ends at 87400 and the
// cooldown at 346600. A call at 90000 stores start 0 and cooldown end 346600; a call at 400000
// stores 0 for both. The cooldown counts from the window's end, not from the call, so it also runs
// down while nobody checks.
Engine::Task<> FlashPackOfferService::NormalizeStateAsync(int64_t now) {
    const FlashPackConfig config = Shell::FRCController::GetFlashPackConfig();
    Engine::Task<int64_t> startRead = GetOfferStartUtcAsync();
    const int64_t start = co_await startRead;
    if (start > 0 && now >= start + WindowSeconds(config)) {
        const int64_t cooldownEnd = start + WindowSeconds(config) + config.cooldownHours * SECONDS_PER_HOUR;
        Engine::Task<> close = SetOfferStartUtcAsync(0);
        co_await close;
        const bool coolingDown = now < cooldownEnd;
        Engine::Task<> cooldown = SetCooldownEndAsync(coolingDown ? cooldownEnd : 0);
        co_await cooldown;
        // Idle already. Otherwise the read below finds the end just stored, still ahead of now,
        // and leaves it alone.
        if (!coolingDown) {
            co_return;
        }
    }
    // Also reached when no window has run out, which is how a cooldown stored by an earlier call
    // gets cleared.
    Engine::Task<int64_t> cooldownRead = GetCooldownEndAsync();
    const int64_t cooldownEnd = co_await cooldownRead;
    if (cooldownEnd > 0 && now >= cooldownEnd) {
        Engine::Task<> clear = SetCooldownEndAsync(0);
        co_await clear;
    }
}

// Only reads: it neither normalizes the cycle nor looks at the enabled switch or the purchase
// flag. A start of 1000 with 24 hours leaves 7200 seconds at 80200, and 0 from 87400 on.
Engine::Task<std::chrono::seconds> FlashPackOfferService::GetRemainingOfferTimeAsync() {
    const int64_t now = UtcNowSeconds();
    Engine::Task<int64_t> startRead = GetOfferStartUtcAsync();
    const int64_t start = co_await startRead;
    if (start < 1) {
        co_return std::chrono::seconds(0);
    }
    const int64_t left = start + WindowSeconds(Shell::FRCController::GetFlashPackConfig()) - now;
    co_return std::chrono::seconds(left < 1 ? 0 : left);
}

void FlashPackOfferService::ReevaluateStateAndNotify() {
    ReevaluateAsync().Forget();
}

// The order is not looked at, so it makes no difference what was bought.
void FlashPackOfferService::HandlePurchaseConfirmed(const Kerbo::Purchase::Core::Order&) {
    OnAnyPurchaseSucceeded();
}

// The flag, not the two zeros, keeps flash packs from returning: a check tests it before it reads
// either time.
void FlashPackOfferService::OnAnyPurchaseSucceeded() {
    SetHasAnyPurchaseAsync(true).Forget();
    SetOfferStartUtcAsync(0).Forget();
    SetCooldownEndAsync(0).Forget();
    OnStateChanged().Invoke();
}

Engine::Event<int64_t>& FlashPackOfferService::OnOfferCycleStarted() {
    static Engine::Event<int64_t> s_event;
    return s_event;
}

Engine::Event<>& FlashPackOfferService::OnStateChanged() {
    return GameEvents::FlashPackStateChanged();
}

Engine::Task<bool> FlashPackOfferService::GetHasAnyPurchaseAsync() {
    return Read(&FlashpackData::HasAnyPurchase);
}
Engine::Task<> FlashPackOfferService::SetHasAnyPurchaseAsync(bool value) {
    return Write(&FlashpackData::HasAnyPurchase, value);
}
Engine::Task<int64_t> FlashPackOfferService::GetOfferStartUtcAsync() {
    return Read(&FlashpackData::OfferStartUtc);
}
Engine::Task<> FlashPackOfferService::SetOfferStartUtcAsync(int64_t value) {
    return Write(&FlashpackData::OfferStartUtc, value);
}
Engine::Task<int64_t> FlashPackOfferService::GetCooldownEndAsync() {
    return Read(&FlashpackData::CooldownEndUtc);
}
Engine::Task<> FlashPackOfferService::SetCooldownEndAsync(int64_t value) {
    return Write(&FlashpackData::CooldownEndUtc, value);
}

int64_t FlashPackOfferService::UtcNowSeconds() {
    return Engine::Clock::UtcNowSeconds();
}

// The purchase flag and the times in the record are not touched.
void FlashPackOfferService::ResetForTests() {
    ReadinessSubscription().Reset();
    PurchaseSubscription().Reset();
    s_initialized = false;
    s_isPopupOpen = false;
    FlashPackConfigProvider::ResetForTests();
}

}  // namespace Plumwick::Offers

namespace Plumwick::Shell {

// Remote configuration's getter, declared below the offers, forwards to the provider kept here.
Offers::FlashPackConfig FRCController::GetFlashPackConfig() {
    return Offers::FlashPackConfigProvider::GetConfig();
}

}  // namespace Plumwick::Shell
