#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/offers/LevelEndOfferService.h"

namespace Plumwick::Offers {

// The level-end offer's remote configuration ("level_end_offer_config"). A new record is all zero;
// members absent from the text keep those values.
struct LevelEndOfferConfig final {
    bool Enabled = false;
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    // The offer appears only while the player holds fewer coins than this.
    int32_t CoinThreshold = 0;
    int32_t UITypeRaw = 0;
    int32_t Interval = 0;

    // An undefined number reads as CenterPopup.
    LevelEndOfferUIType UIType() const;
    // Levels from 1 and in order, a threshold not below 0, an interval above 0, and a last level
    // whose next scheduled level still counts in 32 bits.
    bool IsValid() const;

    static std::optional<LevelEndOfferConfig> FromJson(const std::string& text);
};

// The level-end offer's configuration in force, as the fail offer's provider keeps its own.
class LevelEndOfferConfigProvider final {
public:
    LevelEndOfferConfigProvider() = delete;
    static LevelEndOfferConfig GetConfig();
    // Levels 1 to 300, fewer than 2000 coins, the bottom layout, every 3 levels.
    static LevelEndOfferConfig GetDefaultConfig();
    static void ResetForTests();
};

}  // namespace Plumwick::Offers
