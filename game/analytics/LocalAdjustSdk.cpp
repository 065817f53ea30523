#include "game/analytics/LocalAdjustSdk.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/async/MainThreadQueue.h"
#include "engine/device/DeviceIdentifier.h"

namespace Plumwick::Analytics {
namespace {

std::atomic<IAdjustSdk*> s_sdkForTests{nullptr};

const char* EnvironmentName(AdjustEnvironment environment) {
    return environment == AdjustEnvironment::Production ? "production" : "sandbox";
}

}  // namespace

IAdjustSdk& AdjustSdk::Instance() {
    IAdjustSdk* sdk = s_sdkForTests.load();
    return sdk != nullptr ? *sdk : LocalAdjustSdk::Instance();
}

void AdjustSdk::SetForTests(IAdjustSdk* sdk) {
    s_sdkForTests.store(sdk);
}

LocalAdjustSdk::LocalAdjustSdk() : _attribution(OrganicAttribution()) {}

AdjustAttribution LocalAdjustSdk::OrganicAttribution() {
    AdjustAttribution organic;
    organic.TrackerToken = "organic";
    organic.TrackerName = "Organic";
    organic.Network = "Organic";
    return organic;
}

void LocalAdjustSdk::InitSdk(AdjustConfig config) {
    std::unique_lock lock(_mutex);
    if (_started) {
        return;
    }
    _started = true;
    _attributionChanged = std::move(config.AttributionChanged);
    _standIn.Record("start", {{"appToken", ServiceStandIn::Presence(config.AppToken)},
                              {"environment", EnvironmentName(config.Environment)},
                              {"firstSessionDelay", config.FirstSessionDelay},
                              {"sendInBackground", config.SendInBackground}});
    if (!config.FirstSessionDelay) {
        SendFirstSession(std::move(lock));
    }
}

void LocalAdjustSdk::EndFirstSessionDelay() {
    std::unique_lock lock(_mutex);
    // Only a started SDK holding its first session back has a delay to end.
    if (!_started || _firstSessionSent) {
        return;
    }
    _standIn.Record("endFirstSessionDelay");
    SendFirstSession(std::move(lock));
}

void LocalAdjustSdk::SendFirstSession(std::unique_lock<std::mutex> lock) {
    _firstSessionSent = true;
    const std::optional<AdjustAttribution> attribution = _attribution;
    const auto changed = _attributionChanged;
    lock.unlock();
    if (attribution && changed) {
        _standIn.Answer([changed, attribution] { changed(*attribution); });
    }
}

void LocalAdjustSdk::SetAttribution(std::optional<AdjustAttribution> attribution) {
    std::unique_lock lock(_mutex);
    _attribution = std::move(attribution);
    const std::optional<AdjustAttribution> known = _firstSessionSent ? _attribution : std::nullopt;
    const auto changed = _attributionChanged;
    lock.unlock();
    if (known && changed) {
        _standIn.Answer([changed, known] { changed(*known); });
    }
}

void LocalAdjustSdk::GetAttribution(std::function<void(std::optional<AdjustAttribution>)> answer) {
    std::optional<AdjustAttribution> known;
    {
        const std::lock_guard lock(_mutex);
        if (_firstSessionSent) {
            known = _attribution;
        }
    }
    _standIn.Answer([answer = std::move(answer), known] { answer(known); });
}

void LocalAdjustSdk::AnswerId(const char* fileName, std::function<void(std::string)> answer) {
    if (!Engine::MainThreadQueue::IsMainThread()) {
        // The kept ids are read on the main thread.
        Engine::MainThreadQueue::Post([this, fileName, answer = std::move(answer)]() mutable {
            AnswerId(fileName, std::move(answer));
        });
        return;
    }
    std::string id;
    if (_standIn.Failure() == StandInFailure::None) {
        id = Engine::DeviceIdentifier::GetKept(fileName);
    }
    _standIn.Answer([answer = std::move(answer), id = std::move(id)] { answer(id); });
}

void LocalAdjustSdk::GetAdid(std::function<void(std::string)> answer) {
    AnswerId(AD_ID_FILE_NAME, [answer = std::move(answer)](std::string uuid) {
        // The SDK's ids are 32 hexadecimal digits.
        uuid.erase(std::remove(uuid.begin(), uuid.end(), '-'), uuid.end());
        answer(std::move(uuid));
    });
}

void LocalAdjustSdk::GetGoogleAdId(std::function<void(std::string)> answer) {
    AnswerId(ADVERTISING_ID_FILE_NAME, std::move(answer));
}

void LocalAdjustSdk::TrackEvent(const AdjustEvent& event) {
    if (_standIn.Failure() != StandInFailure::None) {
        throw std::runtime_error("the attribution service was told to fail its event");
    }
    nlohmann::json keys = nlohmann::json::array();
    for (const auto& [key, value] : event.PartnerParameters) {
        keys.push_back(key);
    }
    _standIn.Record("trackEvent", {{"eventToken", ServiceStandIn::Presence(event.EventToken)},
                                   {"partnerParameterKeys", std::move(keys)}});
}

void LocalAdjustSdk::AddGlobalPartnerParameter(std::string key, std::string value) {
    // The value is another service's id of the player.
    _standIn.Record("addGlobalPartnerParameter", {{"key", key}, {"value", ServiceStandIn::Presence(value)}});
}

bool LocalAdjustSdk::IsStarted() const {
    const std::lock_guard lock(_mutex);
    return _started;
}

bool LocalAdjustSdk::IsFirstSessionSent() const {
    const std::lock_guard lock(_mutex);
    return _firstSessionSent;
}

void LocalAdjustSdk::ResetForTests() {
    {
        const std::lock_guard lock(_mutex);
        _started = false;
        _firstSessionSent = false;
        _attributionChanged = nullptr;
        _attribution = OrganicAttribution();
    }
    _standIn.ResetForTests();
}

}  // namespace Plumwick::Analytics
