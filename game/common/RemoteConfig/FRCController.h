#pragma once

#include <string>

#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/RemoteConfig/DailyGiftRemoteConfig.h"
#include "game/common/RemoteConfig/InterstitialRemoteConfig.h"
#include "game/common/RemoteConfig/RewardConfig.h"

namespace Plumwick::Offers {
struct FlashPackConfig;
}

namespace Plumwick::Shell {

// Every remote-configuration value the game reads, with its keys and built-in default. The table is
// built, and its defaults registered, on the first use of any member. Main thread.
class FRCController final {
public:
    template <typename T>
    using Parameter = Analytics::FirebaseRemoteConfigManager::ParameterInfo<T>;

    FRCController() = delete;

    static const Parameter<bool>& IsUserPropertySet();
    static const Parameter<std::string>& InterstitialConfigJson();
    static const Parameter<std::string>& RateUsLevels();
    static const Parameter<int>& RewardedTokenAmount();
    static const Parameter<int>& SkipLevelPrice();
    static const Parameter<bool>& NoAdsButtonOpensShopPanel();
    static const Parameter<std::string>& AdjustPartnerNetworksS2S();
    static const Parameter<std::string>& HintCosts();
    static const Parameter<bool>& SkipLevelEnabled();
    static const Parameter<std::string>& FlashPackConfigJson();
    static const Parameter<std::string>& LevelOrderDeltaEn();
    static const Parameter<std::string>& LevelOrderDeltaGlobal();
    static const Parameter<bool>& UseNefta();
    static const Parameter<std::string>& FailOfferConfigJson();
    static const Parameter<std::string>& LevelEndOfferConfigJson();
    static const Parameter<std::string>& MilestoneOfferConfigJson();
    static const Parameter<std::string>& IapCoinConfigJson();
    static const Parameter<std::string>& RewardConfigJson();
    static const Parameter<std::string>& DailyGiftConfigJson();
    static const Parameter<int>& InitialCoinAmount();

    // Builds the table now, so every default is registered before remote values are activated.
    static void EnsureBuilt();

    static int GetInitialCoinAmount();
    // The flash pack's configuration in force, from its provider (kept until the next readiness).
    static Offers::FlashPackConfig GetFlashPackConfig();
    // The cost of the hint by its 1-based number; an index past either end takes the nearest part.
    static int GetHintCost(int hintIndex1Based);
    // Parsed again on every call; a text that does not parse gives a record with both parts empty.
    static RewardConfig GetRewardConfig();
    static DailyGiftRemoteConfig GetDailyGiftConfig();
    static InterstitialRemoteConfig GetInterstitialConfig();
    static int GetInterstitialIntervalSeconds(int level);
    // The store product's coins from the remote coin table (IapCoinConfigJson); the fallback when the
    // table has no entry for the id (ids are case-sensitive).
    static int GetIapCoinAmount(const std::string& productId, int fallback);
};

}  // namespace Plumwick::Shell
