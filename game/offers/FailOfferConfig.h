#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/offers/FailOfferService.h"

namespace Plumwick::Offers {

// The fail offer's remote configuration ("fail_offer_config"). A new record is all zero and empty;
// members absent from the text keep those values.
struct FailOfferConfig final {
    bool Enabled = false;
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    // The offer appears only while the player holds fewer coins than this.
    int32_t CoinThreshold = 0;
    // Seconds; for a level whose average duration is 0 or less.
    float DefaultTimeSeconds = 0;
    // Ascending average-duration bounds in seconds, and one multiplier more than bounds.
    std::vector<float> Durations;
    std::vector<float> Multipliers;
    int32_t UITypeRaw = 0;

    // An undefined number reads as Popup.
    FailOfferUIType UIType() const;
    // Levels from 1 and in order, a threshold not below 0, a default time above 0, and one more
    // multiplier than bounds (their order is not checked).
    bool IsValid() const;

    // None for JSON that is not an object or a number that does not fit; throws
    // std::invalid_argument for a malformed text.
    static std::optional<FailOfferConfig> FromJson(const std::string& text);
};

// The fail offer's configuration in force: the remote text while it is usable (kept until remote
// configuration is ready again), else the code defaults, which differ from the remote default.
class FailOfferConfigProvider final {
public:
    FailOfferConfigProvider() = delete;
    // Never throws.
    static FailOfferConfig GetConfig();
    // Levels 1 to 300, fewer than 2500 coins, 60 s, bounds 50 and 100 s, multipliers 1.5, 1.25, 1.1.
    static FailOfferConfig GetDefaultConfig();
    static void EnsureSubscribed();
    static void ResetForTests();
};

}  // namespace Plumwick::Offers
