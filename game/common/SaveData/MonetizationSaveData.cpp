/*
 * Binds the monetization record to a local file and fills it from older preference keys when the
 * load reports that no data exists. InitAsync hands the base a processor, LoadInternalAsync runs
 * it, and the three CarryOver methods then each write one section of the same live container. The
 * product catalogue has to be set before that load, because the purchase section reads it.
 */
#include "game/common/SaveData/MonetizationSaveData.h"

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "core/SafeValues/PreferenceExtensions.h"
#include "core/SaveSystem/LocalSaveDataProcessor.h"
#include "engine/content/PlayerPrefs.h"

namespace Plumwick::Economy {

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor;
using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;

namespace {

// A decimal text with optional surrounding blanks and sign; anything else gives 0.
int64_t ParseSecondsOrZero(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts a leading minus but no plus, so the plus is dropped here: "
    // +1700000000" reads as 1700000000.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text, so "12abc" gives 0 and not 12; a number too large for
    // int64_t sets the error and also gives 0.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

}  // namespace

Engine::Task<> MonetizationSaveData::InitAsync(
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> adapter) {
    return InitInternalAsync(std::make_unique<LocalSaveDataProcessor<MonetizationSaveDataContainer>>(),
                             FILE_NAME, std::move(adapter));
}

Engine::Task<FileOperationResult> MonetizationSaveData::LoadInternalAsync() {
    Engine::Task<FileOperationResult> load = _saveDataProcessor->LoadAsync();
    const FileOperationResult result = co_await load;
    // With any other result the container stays as the load left it, so old preferences do not
    // overwrite it.
    if (result == FileOperationResult::NoData) {
        // In memory only: the values reach the file with the record's next save.
        CarryOverFlashpack();
        CarryOverPurchase();
        CarryOverRateUs();
    }
    co_return result;
}

// The times are kept as text in the preferences, hence the parsing; a missing key falls back to
// "0", which means none. The purchase flag counts only when it is exactly 1.
void MonetizationSaveData::CarryOverFlashpack() {
    auto& flashpack = DataContainer().Flashpack;
    flashpack.HasAnyPurchase = Engine::PlayerPrefs::GetInt(LEGACY_HAS_ANY_PURCHASE_KEY, 0) == 1;
    flashpack.OfferStartUtc =
        ParseSecondsOrZero(Engine::PlayerPrefs::GetString(LEGACY_FLASH_OFFER_START_KEY, "0"));
    flashpack.CooldownEndUtc =
        ParseSecondsOrZero(Engine::PlayerPrefs::GetString(LEGACY_FLASH_COOLDOWN_END_KEY, "0"));
    flashpack.LastPopupShownOfferStartUtc =
        ParseSecondsOrZero(Engine::PlayerPrefs::GetString(LEGACY_FLASH_POPUP_LAST_CYCLE_KEY, "0"));
}

void MonetizationSaveData::CarryOverPurchase() {
    auto& purchase = DataContainer().Purchase;
    purchase.AreAdsRemoved = PreferenceExtensions::GetFromPreferences<bool>(LEGACY_ADS_REMOVED_KEY, false);
    purchase.ConfirmedPurchaseCount =
        PreferenceExtensions::GetFromPreferences<int32_t>(LEGACY_CONFIRMED_PURCHASE_COUNT_KEY, 0);
    // Without a catalogue there are no ids to build keys from, but the ads flag and the purchase
    // count above are already taken over.
    if (!_legacyCatalogProductIds) {
        return;
    }
    for (const std::string& productId : *_legacyCatalogProductIds) {
        // Each product has its own key, the prefix followed by the id; a value of 1 or more counts
        // as bought. Ids are appended in catalogue order.
        if (Engine::PlayerPrefs::GetInt(std::string(LEGACY_PURCHASED_PREFIX) + productId, 0) >= 1) {
            purchase.PurchasedProductIds.push_back(productId);
        }
    }
}

void MonetizationSaveData::CarryOverRateUs() {
    DataContainer().RateUs.IsGameRated = Engine::PlayerPrefs::GetInt(LEGACY_GAME_RATED_KEY, 0) != 0;
}

}  // namespace Plumwick::Economy

template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::Economy::MonetizationSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::Plumwick::Economy::MonetizationSaveData, ::Plumwick::Economy::MonetizationSaveDataContainer>;
