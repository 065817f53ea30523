#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class UIText;
}

namespace Plumwick {

class IAPPackDataProvider;
struct IAPPackData;

// A localized sentence on how much a bundle saves against its coins (and, if asked, the removal
// of ads) bought as separate packs. While a price is missing it shows "?" in every place and looks
// again after a short delay. Each run is a generation: a look-up of an older run is dropped.
class IAPBundleEconomyComparer final : public Engine::Component {
public:
    enum class BundleComparisonType { CoinPlusRemoveAds = 0, CoinOnly = 1 };

    Engine::Ref<IAPPackDataProvider> dataProvider;
    BundleComparisonType comparisonType = BundleComparisonType::CoinPlusRemoveAds;
    std::string coinBaseProductId;
    std::string removeAdsProductId;
    std::string bundleProductId;
    // {0} packs, {1} saving percent, {2} "ucuz" or "pahalı", {3} separate price, {4} bundle price.
    Engine::LocalizedString resultLocalizedText;
    Engine::Ref<Engine::UIText> resultLabel;
    bool retryUntilDataReady = true;
    float retryDelay = 0.5f;

    Engine::Task<> Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Arguments = std::vector<std::string>;

    void OnLanguageChanged(const std::string& languageCode);
    void ResetCache();
    void CancelRetry();
    void ScheduleRetry();
    bool TryGetRequiredPackData(IAPPackData& basePack, IAPPackData& bundle, IAPPackData& removeAds);
    Engine::Task<> SetResultSafeAsync(Arguments arguments, int version);
    Engine::Task<> EnsureTemplateLoadedAsync(int version);
    // The cached template filled with the arguments; empty when it cannot be formatted.
    std::string FormatTemplate(const Arguments& arguments) const;
    void ApplyText(const std::string& text, int version);
    void HideText();

    int _viewVersion = 0;
    bool _templateReady = false;
    bool _templateLoadInProgress = false;
    std::string _cachedTemplate;
    Arguments _pendingArgs;
    bool _hasPendingArgs = false;
    bool _retryScheduled = false;
    Engine::RoutineHandle _retryRoutine;
};

}  // namespace Plumwick
