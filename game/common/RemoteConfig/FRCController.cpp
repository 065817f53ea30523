/*
 * Holds the game's remote parameters with their built-in defaults and turns the textual ones into
 * typed settings. One table is built on first use, and the plain getters return references into
 * it. The hint cost, reward, daily gift and interstitial functions read the parameter's present
 * value on each call, parse it and fall back to built-in values when the text cannot be used, so
 * their callers need no handling for malformed text. Nothing parsed is cached here.
 */
#include "game/common/RemoteConfig/FRCController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/content/BoundedJson.h"
#include "engine/log/Log.h"
#include "game/common/RemoteConfig/FRCExtensions.h"
#include "game/common/RemoteConfig/IapRemoteConfigResolver.h"

namespace Plumwick::Shell {
namespace {

using Analytics::FirebaseRemoteConfigManager;

// The purchase layer's coin table per product; Android and iOS differ only in the flash-pack ids.
std::string CoinTable(const char* flashPackPrefix) {
    // The flash-pack part is added to this prefix as given, and its case is kept: "fpo" yields ids
    // ending in fpo, fpo2 and fpo3, "FPO" the same in capitals.
    const std::string prefix = "com.kerbostudio.plumwick.";
    const std::vector<std::pair<std::string, int>> packs = {
        {prefix + "pack2", 2000},
        {prefix + "pack3", 8000},
        {prefix + "pack4", 50000},
        {prefix + "pack5", 100000},
        {prefix + "pack6", 25000},
        {prefix + "pack11new", 25000},
        {prefix + "pack13", 10000},
        {prefix + "pack21", 10000},
        {prefix + flashPackPrefix, 2000},
        {prefix + flashPackPrefix + "2", 5000},
        {prefix + flashPackPrefix + "3", 9000},
    };
    // The ordered JSON type keeps members in the order they are added, so productId is written
    // before coinAmount in each pack.
    nlohmann::ordered_json table = {{"packs", nlohmann::ordered_json::array()}};
    for (const auto& [productId, coinAmount] : packs) {
        table["packs"].push_back({{"productId", productId}, {"coinAmount", coinAmount}});
    }
    return table.dump();
}

std::string InterstitialDefault(int rewardedBlockSeconds) {
    // The seconds list has one entry more than the levels list: two limits split the levels into
    // three bands. Only the rewarded block differs by platform, 120 on Android and 60 on iOS.
    return R"({"startLevel":5,"reopenAfterXLevels":1,"rewardedBlockSeconds":)" +
           std::to_string(rewardedBlockSeconds) +
           R"(,"intervalConfig":{"levels":[50,100],"seconds":[60,60,60]}})";
}

// This string and the ones below are built during static initialisation, so the table that copies
// them must not be requested from another file's static initialiser.
const std::string FLASH_PACK_DEFAULT =
    R"({"enabled":true,"variationIndex":0,"startLevel":6,"durationHours":10,"cooldownHours":72})";
const std::string FAIL_OFFER_DEFAULT =
    R"({"enabled":true,"startLevel":5,"endLevel":300,"coinThreshold":3000,"uiType":0,"defaultTimeSeconds":60,)"
    R"("durations":[50,100],"multipliers":[1.5,1.25,1.1]})";
const std::string LEVEL_END_OFFER_DEFAULT =
    R"({"enabled":true,"startLevel":5,"endLevel":300,"coinThreshold":3000,"uiType":0,"interval":3})";
const std::string MILESTONE_OFFER_DEFAULT =
    R"({"enabled":true,"interval":25,"coinThreshold":100000000,"uiType":0,"visibleDurationHours":2})";
const std::string REWARD_DEFAULT =
    R"({"levelEndReward":{"startLevel":5,"interval":3,"coinAmount":20},"postInterstitialReward":{"coinAmount":60}})";
// Repeats the defaults of DailyGiftRemoteConfig, so the two have to be changed together.
// autoOpenAtLevelStart is left out here and therefore takes the struct's own default, true.
const std::string DAILY_GIFT_DEFAULT = R"({"rewardedMultiplier":3,"rewards":[400,400,900,600,600,600,1200]})";
// One cost per hint, the first hint first; the last entry also serves later hints. BuiltInHintCost
// repeats these numbers for text that cannot be used.
const std::string HINT_COSTS_DEFAULT = "900,1900,2900,2900,2900";

template <typename T>
using Parameter = FirebaseRemoteConfigManager::ParameterInfo<T>;

// Prices, counts and durations: a remote value below zero keeps the default.
constexpr int64_t NON_NEGATIVE = 0;

// Built in this order on first use; each parameter registers its default as it is built.
struct Table final {
    Parameter<bool> isUserPropertySet{"is_user_property_set", false};
    // With two keys, the Android key and default come first, then the iOS pair.
    Parameter<std::string> interstitialConfigJson{"interstitial_config_android", InterstitialDefault(120),
                                                  "interstitial_config_ios", InterstitialDefault(60)};
    Parameter<std::string> rateUsLevels{"rate_level_index_android", "4,12", "rate_level_index_ios", "4,12"};
    Parameter<int> rewardedTokenAmount{"rewarded_token_amount_android", 900, "rewarded_token_amount_ios", 900,
                                       NON_NEGATIVE};
    Parameter<int> skipLevelPrice{"skip_price_android", 2900, "skip_price_ios", 2900, NON_NEGATIVE};
    Parameter<bool> noAdsButtonOpensShopPanel{"no_ads_button_opens_shop_panel", true};
    Parameter<std::string> adjustPartnerNetworksS2S{"level_complete_event_networks_s2s", ""};
    Parameter<std::string> hintCosts{"hint_costs_android", HINT_COSTS_DEFAULT, "hint_costs_ios",
                                     HINT_COSTS_DEFAULT};
    Parameter<bool> skipLevelEnabled{"skip_level_enabled_android", true, "skip_level_enabled_ios", true};
    Parameter<std::string> flashPackConfigJson{"flashpack_config_android", FLASH_PACK_DEFAULT,
                                               "flashpack_config_ios", FLASH_PACK_DEFAULT};
    Parameter<std::string> levelOrderDeltaEn{"level_order_en_android", "", "level_order_en_ios", ""};
    Parameter<std::string> levelOrderDeltaGlobal{"level_order_global_android", "", "level_order_global_ios",
                                                 ""};
    Parameter<bool> useNefta{"use_nefta", false};
    Parameter<std::string> failOfferConfigJson{"fail_offer_config_android", FAIL_OFFER_DEFAULT,
                                               "fail_offer_config_ios", FAIL_OFFER_DEFAULT};
    Parameter<std::string> levelEndOfferConfigJson{"level_end_offer_config_android", LEVEL_END_OFFER_DEFAULT,
                                                   "level_end_offer_config_ios", LEVEL_END_OFFER_DEFAULT};
    Parameter<std::string> milestoneOfferConfigJson{"milestone_offer_config_android", MILESTONE_OFFER_DEFAULT,
                                                    "milestone_offer_config_ios", MILESTONE_OFFER_DEFAULT};
    Parameter<std::string> iapCoinConfigJson{"iap_coin_config_android", CoinTable("fpo"),
                                             "iap_coin_config_ios", CoinTable("FPO")};
    Parameter<std::string> rewardConfigJson{"success_reward_config_android", REWARD_DEFAULT,
                                            "success_reward_config_ios", REWARD_DEFAULT};
    Parameter<std::string> dailyGiftConfigJson{"daily_gift_config_android", DAILY_GIFT_DEFAULT,
                                               "daily_gift_config_ios", DAILY_GIFT_DEFAULT};
    Parameter<int> initialCoinAmount{"initial_coin_amount_android", 1800, "initial_coin_amount_ios", 1800,
                                     NON_NEGATIVE};
};

const Table& GetTable() {
    // C++ builds a local static once, even if several threads arrive together. The references the
    // getters hand out stay valid until the process ends.
    static const Table table;
    return table;
}

void WarnOutOfRange(const Parameter<std::string>& parameter, const std::string& what) {
    Engine::Log::Warning("[FRC] " + parameter.Key() + ": " + what + "; the default applies");
}

int BuiltInHintCost(int hintIndex1Based) {
    switch (hintIndex1Based) {
        case 1:
            return 900;
        case 2:
            return 1900;
        // Matches the third and later entries of HINT_COSTS_DEFAULT.
        default:
            return 2900;
    }
}

}  // namespace

const FRCController::Parameter<bool>& FRCController::IsUserPropertySet() {
    return GetTable().isUserPropertySet;
}
const FRCController::Parameter<std::string>& FRCController::InterstitialConfigJson() {
    return GetTable().interstitialConfigJson;
}
const FRCController::Parameter<std::string>& FRCController::RateUsLevels() {
    return GetTable().rateUsLevels;
}
const FRCController::Parameter<int>& FRCController::RewardedTokenAmount() {
    return GetTable().rewardedTokenAmount;
}
const FRCController::Parameter<int>& FRCController::SkipLevelPrice() {
    return GetTable().skipLevelPrice;
}
const FRCController::Parameter<bool>& FRCController::NoAdsButtonOpensShopPanel() {
    return GetTable().noAdsButtonOpensShopPanel;
}
const FRCController::Parameter<std::string>& FRCController::AdjustPartnerNetworksS2S() {
    return GetTable().adjustPartnerNetworksS2S;
}
const FRCController::Parameter<std::string>& FRCController::HintCosts() {
    return GetTable().hintCosts;
}
const FRCController::Parameter<bool>& FRCController::SkipLevelEnabled() {
    return GetTable().skipLevelEnabled;
}
const FRCController::Parameter<std::string>& FRCController::FlashPackConfigJson() {
    return GetTable().flashPackConfigJson;
}
const FRCController::Parameter<std::string>& FRCController::LevelOrderDeltaEn() {
    return GetTable().levelOrderDeltaEn;
}
const FRCController::Parameter<std::string>& FRCController::LevelOrderDeltaGlobal() {
    return GetTable().levelOrderDeltaGlobal;
}
const FRCController::Parameter<bool>& FRCController::UseNefta() {
    return GetTable().useNefta;
}
const FRCController::Parameter<std::string>& FRCController::FailOfferConfigJson() {
    return GetTable().failOfferConfigJson;
}
const FRCController::Parameter<std::string>& FRCController::LevelEndOfferConfigJson() {
    return GetTable().levelEndOfferConfigJson;
}
const FRCController::Parameter<std::string>& FRCController::MilestoneOfferConfigJson() {
    return GetTable().milestoneOfferConfigJson;
}
const FRCController::Parameter<std::string>& FRCController::IapCoinConfigJson() {
    return GetTable().iapCoinConfigJson;
}
const FRCController::Parameter<std::string>& FRCController::RewardConfigJson() {
    return GetTable().rewardConfigJson;
}
const FRCController::Parameter<std::string>& FRCController::DailyGiftConfigJson() {
    return GetTable().dailyGiftConfigJson;
}
const FRCController::Parameter<int>& FRCController::InitialCoinAmount() {
    return GetTable().initialCoinAmount;
}

int FRCController::GetIapCoinAmount(const std::string& productId, int fallback) {
    return Economy::IapRemoteConfigResolver::GetCoinAmount(productId, fallback);
}

void FRCController::EnsureBuilt() {
    // The result is dropped on purpose: the call is made for its side effect, the registering of
    // the defaults.
    GetTable();
}

int FRCController::GetInitialCoinAmount() {
    const int value = InitialCoinAmount().Value();
    // The value is read whether or not the manager is initialised, and the log line records which
    // case it was.
    Engine::Log::Info(
        "[FRC] InitialCoinAmount requested. Value: " + std::to_string(value) +
        ", IsInitialized: " + (FirebaseRemoteConfigManager::IsInitialized() ? "True" : "False"));
    return value;
}

int FRCController::GetHintCost(int hintIndex1Based) {
    const std::string value = HintCosts().Value();
    if (!value.empty()) {
        const auto parts = FRCExtensions::Split(value);
        // The clamp below needs this to be at least 0, so it counts on Split returning at least
        // one part for non-empty text.
        const int last = static_cast<int>(parts.size()) - 1;
        // Widened so the lowest int cannot overflow when made 0-based.
        const int64_t index = std::clamp<int64_t>(static_cast<int64_t>(hintIndex1Based) - 1, 0, last);
        // Only the chosen part is parsed, so a bad entry elsewhere in the list does not affect
        // this hint. A part that is not a number goes to the built-in cost without a warning, a
        // negative one with a warning.
        if (const auto cost = FRCExtensions::TryParseInt(parts[static_cast<size_t>(index)])) {
            if (*cost >= 0) {
                return *cost;
            }
            WarnOutOfRange(HintCosts(), "a hint cost is below zero");
        }
    }
    return BuiltInHintCost(hintIndex1Based);
}

RewardConfig FRCController::GetRewardConfig() {
    try {
        const auto json = Engine::BoundedJson::Parse(RewardConfigJson().Value());
        // A JSON null is valid text but holds no object to convert, so it gets the defaults
        // without a warning.
        if (json.is_null()) {
            return RewardConfig{};
        }
        return json.get<RewardConfig>();
    } catch (const std::out_of_range& error) {
        WarnOutOfRange(RewardConfigJson(), error.what());
    } catch (const std::exception&) {
    }
    return RewardConfig{};
}

DailyGiftRemoteConfig FRCController::GetDailyGiftConfig() {
    try {
        const auto json = Engine::BoundedJson::Parse(DailyGiftConfigJson().Value());
        if (!json.is_null()) {
            auto config = json.get<DailyGiftRemoteConfig>();
            // The returned config is sure to hold at least one reward, so callers may use the list
            // directly. If rewards is null or an empty list, the whole config is replaced,
            // multiplier included: {"rewardedMultiplier":5,"rewards":null} comes back with
            // multiplier 3 and the seven default rewards.
            if (config.rewards && !config.rewards->empty()) {
                return config;
            }
        }
    } catch (const std::out_of_range& error) {
        WarnOutOfRange(DailyGiftConfigJson(), error.what());
    } catch (const std::exception&) {
    }
    return DailyGiftRemoteConfig{};
}

InterstitialRemoteConfig FRCController::GetInterstitialConfig() {
    try {
        const auto json = Engine::BoundedJson::Parse(InterstitialConfigJson().Value());
        if (json.is_null()) {
            return InterstitialRemoteConfig{};
        }
        return json.get<InterstitialRemoteConfig>();
    } catch (const std::out_of_range& error) {
        WarnOutOfRange(InterstitialConfigJson(), error.what());
    } catch (const std::exception&) {
    }
    // Reached after either handler; a failed conversion never yields a half-filled config, because
    // the partly read object is dropped with the exception.
    return InterstitialRemoteConfig{};
}

int FRCController::GetInterstitialIntervalSeconds(int level) {
    // The JSON is parsed again on each call, so a caller that asks often may prefer to keep the
    // result.
    const InterstitialIntervalConfig interval = GetInterstitialConfig().intervalConfig;
    if (interval.seconds.empty()) {
        return 60;
    }
    // Without limits there is a single band, and the first entry applies to all levels.
    if (interval.levels.empty()) {
        return interval.seconds.front();
    }
    // The first limit above the level wins, so the limits must be in ascending order. With levels
    // [50,100] and seconds [90,60,30], level 49 gives 90, level 50 gives 60 and level 100 falls
    // through to 30. The second condition stops at the shorter list when there are fewer seconds
    // than limits.
    for (size_t i = 0; i < interval.levels.size() && i < interval.seconds.size(); ++i) {
        if (level < interval.levels[i]) {
            return interval.seconds[i];
        }
    }
    // Serves levels at or past the last limit, and those left over when the seconds list ran out
    // first; it is not empty, as checked above.
    return interval.seconds.back();
}

}  // namespace Plumwick::Shell
