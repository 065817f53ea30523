/*
 * Compares the price of a bundle with that of buying its contents separately and shows the result
 * as a localized sentence. Refresh reads the packs, works out five arguments and hands them to
 * SetResultSafeAsync, which formats them into a cached template or, failing that, asks the
 * localized text to format them. Since these steps await, _viewVersion marks the newest request:
 * each Refresh and ResetCache raises it, and a result carrying an older number is dropped. While
 * pack data is incomplete the sentence shows question marks and a retry can be scheduled.
 */
#include "game/economy/IAPBundleEconomyComparer.h"

#include <exception>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/content/SmartFormat.h"
#include "engine/math/Decimal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/economy/IAPPackData.h"
#include "game/purchase/ShopTexts.h"

namespace Plumwick {

namespace {

// Passed as they stand into every language's sentence.
constexpr const char* CHEAPER = "ucuz";
constexpr const char* DEARER = "pahalı";
// Fills all five places of the sentence while the pack data is incomplete.
constexpr const char* UNKNOWN = "?";

// Finds bare places such as {0}; one with a format, such as {0:N0}, does not match.
bool LooksLikeUnformattedPlaceholder(const std::string& text) {
    for (const char* place : {"{0}", "{1}", "{2}", "{3}", "{4}"}) {
        if (text.find(place) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<Engine::FormatArgument> FormatArguments(const std::vector<std::string>& arguments) {
    return {arguments.begin(), arguments.end()};
}

}  // namespace

void IAPBundleEconomyComparer::OnEnable() {
    ListenWhileEnabled(LocalizationHelper::OnLanguageChanged(), &IAPBundleEconomyComparer::OnLanguageChanged);
    ResetCache();
    Refresh().Forget();
}

// A Refresh still awaiting goes on after this, but its IsActiveAndEnabled check keeps it from
// scheduling another retry.
void IAPBundleEconomyComparer::OnDisable() {
    CancelRetry();
}

void IAPBundleEconomyComparer::OnLanguageChanged(const std::string&) {
    ResetCache();
    Refresh().Forget();
}

// Forgets the template, which belongs to one language, and raises the version so that loads
// already under way cannot bring the old sentence back. Clearing the in-progress flag lets the
// next Refresh start its own load without waiting for the old one.
void IAPBundleEconomyComparer::ResetCache() {
    _templateReady = false;
    _templateLoadInProgress = false;
    _cachedTemplate.clear();
    ++_viewVersion;
    _pendingArgs.clear();
    _hasPendingArgs = false;
    CancelRetry();
    HideText();
}

void IAPBundleEconomyComparer::CancelRetry() {
    _retryScheduled = false;
    if (_retryRoutine) {
        StopCoroutine(_retryRoutine);
        _retryRoutine = {};
    }
}

void IAPBundleEconomyComparer::ScheduleRetry() {
    if (_retryScheduled) {
        return;
    }
    // Refresh clears _retryScheduled without stopping the routine, so an earlier wait may still be
    // running and is stopped here. The flag is set afterwards because CancelRetry clears it.
    CancelRetry();
    _retryScheduled = true;
    _retryRoutine = ExtensionMethods::WaitAndDo(*this, retryDelay, [this] {
        // The handle is dropped first: this routine is already at its end and must not be stopped
        // later through CancelRetry.
        _retryRoutine = {};
        Refresh().Forget();
    });
}

Engine::Task<> IAPBundleEconomyComparer::Refresh() {
    _retryScheduled = false;
    const int version = ++_viewVersion;
    const bool withRemoveAds = comparisonType == BundleComparisonType::CoinPlusRemoveAds;
    IAPPackData basePack;
    IAPPackData bundle;
    IAPPackData removeAds;
    const bool read = TryGetRequiredPackData(basePack, bundle, removeAds);
    const Engine::Decimal zero(0);
    // Amounts and prices must be above zero for a comparison. With remove-ads included, its pack
    // needs a price too, and both it and the bundle must really contain that feature.
    const bool incomplete = !read || basePack.CoinAmount <= 0 || basePack.LocalizedPrice <= zero ||
                            bundle.CoinAmount <= 0 || bundle.LocalizedPrice <= zero ||
                            (withRemoveAds && (removeAds.LocalizedPrice <= zero || !removeAds.HasRemoveAds ||
                                               !bundle.HasRemoveAds));
    if (incomplete) {
        // The component can be destroyed during the await, so it is reached through the reference
        // before its members are used again.
        const Engine::Ref<IAPBundleEconomyComparer> self(this);
        co_await SetResultSafeAsync(Arguments(5, UNKNOWN), version);
        if (self.Get() != nullptr && retryUntilDataReady && IsActiveAndEnabled()) {
            ScheduleRetry();
        }
        co_return;
    }
    const int packs = ShopTexts::PackCount(bundle.CoinAmount, basePack.CoinAmount);
    Engine::Decimal separatePrice = Engine::Decimal(packs) * basePack.LocalizedPrice;
    if (withRemoveAds) {
        separatePrice += removeAds.LocalizedPrice;
    }
    // The saving is a share of the separate price. With 3 packs at 10 and a bundle at 24,
    // separatePrice is 30 and the saving 20 percent; a bundle at 36 gives -20.
    const Engine::Decimal saving = separatePrice <= zero ? zero
                                                         : (separatePrice - bundle.LocalizedPrice) /
                                                               separatePrice * Engine::Decimal(100);
    // The sentence gets the size without its sign; CHEAPER or DEARER carries the direction, and
    // equal prices count as cheaper.
    const int64_t percent = ShopTexts::RoundToInteger(saving.IsNegative() ? -saving : saving);
    co_await SetResultSafeAsync(
        {std::to_string(packs), std::to_string(percent), saving >= zero ? CHEAPER : DEARER,
         ShopTexts::Price(separatePrice), ShopTexts::Price(bundle.LocalizedPrice)},
        version);
}

bool IAPBundleEconomyComparer::TryGetRequiredPackData(IAPPackData& basePack, IAPPackData& bundle,
                                                      IAPPackData& removeAds) {
    IAPPackDataProvider* provider = dataProvider.Get();
    if (provider == nullptr || !provider->TryGetPackData(coinBaseProductId, basePack) ||
        !provider->TryGetPackData(bundleProductId, bundle)) {
        return false;
    }
    // The remove-ads pack is looked up only for the comparison that needs it; otherwise removeAds
    // keeps its default values.
    return comparisonType != BundleComparisonType::CoinPlusRemoveAds ||
           provider->TryGetPackData(removeAdsProductId, removeAds);
}

Engine::Task<> IAPBundleEconomyComparer::SetResultSafeAsync(Arguments arguments, int version) {
    const Engine::Ref<IAPBundleEconomyComparer> self(this);
    // Kept in members too, so that a template load finishing later can fill in the newest
    // arguments.
    _pendingArgs = arguments;
    _hasPendingArgs = true;
    if (!_templateReady) {
        co_await EnsureTemplateLoadedAsync(version);
        // The self check must come first, as _viewVersion is a member of an object that may be
        // gone.
        if (self.Get() == nullptr || version != _viewVersion) {
            co_return;
        }
    }
    if (_templateReady && !_cachedTemplate.empty()) {
        const std::string text = FormatTemplate(arguments);
        if (!text.empty()) {
            ApplyText(text, version);
        }
        co_return;
    }
    // Reached when no template could be used: the load failed, was already running for another
    // request, or there is no text to load.
    if (resultLocalizedText.IsEmpty()) {
        HideText();
        co_return;
    }
    std::string text;
    try {
        text = co_await resultLocalizedText.GetLocalizedStringAsync(FormatArguments(arguments));
    } catch (const std::exception&) {
        text.clear();
    }
    if (self.Get() == nullptr || version != _viewVersion) {
        co_return;
    }
    if (ShopTexts::IsMissing(text)) {
        HideText();
        co_return;
    }
    // The template was not usable at the check above, so this helps only if it arrived during the
    // await. The text is replaced only by one with its places filled.
    if (LooksLikeUnformattedPlaceholder(text) && _templateReady && !_cachedTemplate.empty()) {
        const std::string formatted = FormatTemplate(arguments);
        if (!formatted.empty() && !LooksLikeUnformattedPlaceholder(formatted)) {
            text = formatted;
        }
    }
    ApplyText(text, version);
}

Engine::Task<> IAPBundleEconomyComparer::EnsureTemplateLoadedAsync(int version) {
    if (_templateReady || _templateLoadInProgress || resultLocalizedText.IsEmpty()) {
        co_return;
    }
    const Engine::Ref<IAPBundleEconomyComparer> self(this);
    _templateLoadInProgress = true;
    std::string text;
    try {
        text = co_await resultLocalizedText.GetLocalizedStringAsync();
    } catch (const std::exception&) {
        text.clear();
    }
    if (self.Get() == nullptr) {
        co_return;
    }
    // Cleared before the version check, so that a load whose result is dropped does not block the
    // next one.
    _templateLoadInProgress = false;
    if (version != _viewVersion || ShopTexts::IsMissing(text)) {
        co_return;
    }
    _cachedTemplate = text;
    _templateReady = true;
    if (_hasPendingArgs) {
        const std::string formatted = FormatTemplate(_pendingArgs);
        if (!formatted.empty()) {
            ApplyText(formatted, version);
        }
    }
}

// An empty string stands for a failed format; callers then leave the label as it is.
std::string IAPBundleEconomyComparer::FormatTemplate(const Arguments& arguments) const {
    try {
        return Engine::SmartFormat::Format(*ShopTexts::Culture(), _cachedTemplate,
                                           FormatArguments(arguments));
    } catch (const std::exception&) {
        return {};
    }
}

// The last gate before the label: a sentence from an overtaken request is not shown.
void IAPBundleEconomyComparer::ApplyText(const std::string& text, int version) {
    if (version != _viewVersion) {
        return;
    }
    if (Engine::UIText* label = resultLabel.Get()) {
        ShopTexts::ShowLine(*label, text);
    }
}

void IAPBundleEconomyComparer::HideText() {
    ShopTexts::Show(resultLabel.Get(), false);
}

}  // namespace Plumwick
