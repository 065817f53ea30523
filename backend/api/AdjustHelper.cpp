/*
 * Answers questions about device identifiers and install attribution, from the preference store
 * where a value is cached and otherwise from the attribution SDK. The cached-or-fetch methods read
 * the store, await the SDK and write a usable answer back, so later calls need no SDK. Text
 * questions go through AskText, which turns the SDK's callback into an awaitable task;
 * GetAttributionAsync does the same for the whole record. A missing text answer ends as empty text
 * in the methods that return a plain string.
 */
#include "backend/api/AdjustHelper.h"

#include <exception>

#include "core/Utilities/KerboUtil.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/log/Log.h"

namespace Kerbo::Api {
namespace {

constexpr const char* EDITOR_AD_ID_PREFIX = "editor-adid-";

// Erases in place and searches on from the same position, since the following text has moved up to
// it. The part must not be empty: an empty one is found at once each time and the loop would not
// end.
void RemoveAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

std::string TextOrEmpty(const std::optional<std::string>& value) {
    return value.value_or(std::string());
}

}  // namespace

// Both triples keep the order network, campaign, tracker name. The getters below use the entries
// of the unknown triple as defaults, so changing the order changes what a missing key reads as.
const AdjustHelper::NetworkTriple AdjustHelper::UNKNOWN_TRIPLE = {
    "KerboUnknownNetwork", "KerboUnknownCampaign", "KerboUnknownTrackerName"};
const AdjustHelper::NetworkTriple AdjustHelper::ERROR_TRIPLE = {"KerboErrorNetwork", "KerboErrorCampaign",
                                                                "KerboErrorTrackerName"};

std::string AdjustHelper::NetworkInfo() {
    return Engine::PlayerPrefs::GetString(AdjustPpKeyNetwork, UNKNOWN_TRIPLE[0]);
}

void AdjustHelper::SetNetworkInfo(const std::string& value) {
    Engine::PlayerPrefs::SetString(AdjustPpKeyNetwork, value);
}

std::string AdjustHelper::CampaignInfo() {
    return Engine::PlayerPrefs::GetString(AdjustPpKeyCampaign, UNKNOWN_TRIPLE[1]);
}

void AdjustHelper::SetCampaignInfo(const std::string& value) {
    Engine::PlayerPrefs::SetString(AdjustPpKeyCampaign, value);
}

std::string AdjustHelper::TrackerNameInfo() {
    return Engine::PlayerPrefs::GetString(AdjustPpKeyTrackerName, UNKNOWN_TRIPLE[2]);
}

void AdjustHelper::SetTrackerNameInfo(const std::string& value) {
    Engine::PlayerPrefs::SetString(AdjustPpKeyTrackerName, value);
}

std::string AdjustHelper::AdjustAdId() {
    return Engine::PlayerPrefs::GetString(AdjustAdIdPpKey, "");
}

void AdjustHelper::SetAdjustAdId(const std::string& value) {
    Engine::PlayerPrefs::SetString(AdjustAdIdPpKey, value);
}

std::string AdjustHelper::AdjustIdfv() {
    return Engine::PlayerPrefs::GetString(AdjustIdfvPpKey, "");
}

void AdjustHelper::SetAdjustIdfv(const std::string& value) {
    Engine::PlayerPrefs::SetString(AdjustIdfvPpKey, value);
}

bool AdjustHelper::HasNetworkInfo() {
    return Engine::PlayerPrefs::HasKey(AdjustPpKeyNetwork);
}

Engine::Task<std::string> AdjustHelper::GetCachedOrFetchAdjustIdAsync() {
    std::string id = AdjustAdId();
    if (!id.empty()) {
        co_return id;
    }
    // The attempt is counted in the body, only after an empty answer. With 10 attempts and 2000 ms
    // waits, a call that gets no id spends about 20 seconds in the delays alone.
    for (int attempt = 0; id.empty() && attempt < AD_ID_ATTEMPTS;) {
        id = TextOrEmpty(co_await GetAdjustIdAsync());
        if (id.empty()) {
            // Also after the last ask, as the SDK's own pacing expects.
            co_await Engine::Delay(AD_ID_RETRY_DELAY_MS);
            ++attempt;
        }
    }
    if (!id.empty()) {
        SetAdjustAdId(id);
        co_return id;
    }
    Engine::Log::Error("AdjustAdId could not be retrieved after retries.");
    co_return std::string();
}

// The member pointer chooses which SDK question to ask, so the text getters share this one path.
// The lambda captures by reference; that holds because sdk and ask live in the coroutine's frame
// until the answer arrives.
Engine::Task<std::optional<std::string>> AdjustHelper::AskText(
    void (Utils::IAttributionSdk::*ask)(Utils::IAttributionSdk::TextAnswer)) {
    const auto sdk = Utils::AttributionSdk::Get();
    co_return co_await Utils::KerboUtil::ConvertToTaskOnMainThread<std::optional<std::string>>(
        [&](Utils::KerboUtil::Callback<std::optional<std::string>> answer) {
            ((*sdk).*ask)(std::move(answer));
        });
}

// Not a coroutine: it returns a finished task in the editor and AskText's task elsewhere.
// GetCachedOrFetchAdjustIdAsync stores the editor's made-up id just like one from the SDK.
Engine::Task<std::optional<std::string>> AdjustHelper::GetAdjustIdAsync() {
    if (Utils::KerboUtil::IsEditor()) {
        return Engine::Task<std::optional<std::string>>::FromResult(
            EDITOR_AD_ID_PREFIX + Utils::KerboUtil::GetShortenedAndCleanedGameName());
    }
    return AskText(&Utils::IAttributionSdk::GetAdid);
}

// Answered with the Google advertising id on each platform, without a platform check.
Engine::Task<std::optional<std::string>> AdjustHelper::GetVendorIdAsync() {
    return GetGoogleAdIdAsync();
}

Engine::Task<std::optional<std::string>> AdjustHelper::GetGoogleAdIdAsync() {
    return AskText(&Utils::IAttributionSdk::GetGoogleAdId);
}

Engine::Task<std::optional<std::string>> AdjustHelper::GetIdfaAsync() {
    return AskText(&Utils::IAttributionSdk::GetIdfa);
}

Engine::Task<std::string> AdjustHelper::GetCachedOrFetchAdjustIdfvAsync() {
    if (!Utils::KerboUtil::IsIOS()) {
        co_return std::string();
    }
    std::string idfv = AdjustIdfv();
    // Asks once, without the retries of the ad id. An empty answer is not stored, so the next call
    // asks again.
    if (idfv.empty()) {
        idfv = co_await GetAdjustIdfvAsync();
        if (!idfv.empty()) {
            SetAdjustIdfv(idfv);
        }
    }
    co_return idfv;
}

Engine::Task<std::string> AdjustHelper::GetAdjustIdfvAsync() {
    // Checked here too, because this method can be called without going through the cached
    // variant.
    if (!Utils::KerboUtil::IsIOS()) {
        co_return std::string();
    }
    co_return TextOrEmpty(co_await AskText(&Utils::IAttributionSdk::GetIdfv));
}

Engine::Task<std::optional<Utils::AttributionRecord>> AdjustHelper::GetAttributionAsync() {
    const auto sdk = Utils::AttributionSdk::Get();
    co_return co_await Utils::KerboUtil::ConvertToTaskOnMainThread<std::optional<Utils::AttributionRecord>>(
        [&](Utils::KerboUtil::Callback<std::optional<Utils::AttributionRecord>> answer) {
            sdk->GetAttribution(std::move(answer));
        });
}

Engine::Task<AdjustHelper::NetworkTriple> AdjustHelper::GetNetworkInfos() {
    std::exception_ptr failure;
    try {
        // The network key alone decides whether the triple counts as cached. If the other two keys
        // are missing, their getters fill in the unknown campaign and tracker name.
        if (HasNetworkInfo()) {
            co_return NetworkTriple{NetworkInfo(), CampaignInfo(), TrackerNameInfo()};
        }
        const std::optional<Utils::AttributionRecord> record = co_await GetAttributionAsync();
        if (!record) {
            co_return UNKNOWN_TRIPLE;
        }
        // Reduces the network to a compact name before it is cached: "Some Network Installs"
        // becomes "Some Network " and then "SomeNetwork". The match is case-sensitive. Campaign
        // and tracker name are kept as they came.
        std::string network = TextOrEmpty(record->Network);
        RemoveAll(network, "Installs");
        RemoveAll(network, " ");
        const NetworkTriple triple{network, TextOrEmpty(record->Campaign), TextOrEmpty(record->TrackerName)};
        SetNetworkInfo(triple[0]);
        SetCampaignInfo(triple[1]);
        SetTrackerNameInfo(triple[2]);
        co_return triple;
    } catch (...) {
        failure = std::current_exception();
    }
    Engine::Log::Error("GetNetworkInfos exception : " + Engine::Log::FullText(failure));
    co_return ERROR_TRIPLE;
}

}  // namespace Kerbo::Api
