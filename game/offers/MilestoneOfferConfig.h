#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/offers/MilestoneOfferService.h"

namespace Plumwick::Offers {

// The milestone offer's remote configuration ("milestone_offer_config"). A new record is all zero;
// members absent from the text keep those values.
struct MilestoneOfferConfig final {
    bool Enabled = false;
    // A level number divisible by this is a milestone level.
    int32_t Interval = 0;
    // The offer appears only while the player holds fewer coins than this.
    int32_t CoinThreshold = 0;
    int32_t UITypeRaw = 0;
    int32_t VisibleDurationHours = 0;

    // An undefined number reads as CenterPopup.
    MilestoneOfferUIType UIType() const;
    // An interval from 1, a threshold not below 0 and a window of at least an hour.
    bool IsValid() const;

    static std::optional<MilestoneOfferConfig> FromJson(const std::string& text);
};

// The milestone offer's configuration in force, as the fail offer's provider keeps its own.
class MilestoneOfferConfigProvider final {
public:
    MilestoneOfferConfigProvider() = delete;
    static MilestoneOfferConfig GetConfig();
    // Every 25 levels, fewer than 100000000 coins, the centred popup, visible 2 hours.
    static MilestoneOfferConfig GetDefaultConfig();
    static void ResetForTests();
};

}  // namespace Plumwick::Offers
