#pragma once

#include <array>

namespace Plumwick::Content {

// The offers' screens and the templates their popups choose from, under the keys the game asks
// for: the fail offer's countdown and its four views, the flash pack's three variation cards, and
// the four views each of the level-end and milestone offers.
class OfferPopups final {
public:
    OfferPopups() = delete;

    static constexpr const char* TABLE = "GeneralStringTable";
    // In the popups' index orders.
    static constexpr std::array<const char*, 4> FAIL_OFFER_KEYS = {
        "Offers/FailOffer/FreeHintPopup", "Offers/FailOffer/FreeHintBanner", "Offers/FailOffer/FreeSkipPopup",
        "Offers/FailOffer/FreeSkipBanner"};
    static constexpr std::array<const char*, 3> FLASH_PACK_KEYS = {
        "Offers/FlashPack/Variation0", "Offers/FlashPack/Variation1", "Offers/FlashPack/Variation2"};
    static constexpr std::array<const char*, 4> LEVEL_END_KEYS = {
        "Offers/LevelEnd/AdsPackCenter", "Offers/LevelEnd/AdsPackBottom", "Offers/LevelEnd/CoinPackCenter",
        "Offers/LevelEnd/CoinPackBottom"};
    static constexpr std::array<const char*, 4> MILESTONE_KEYS = {
        "Offers/Milestone/AdsPackCenter", "Offers/Milestone/CoinPackCenter", "Offers/Milestone/AdsPackBottom",
        "Offers/Milestone/CoinPackBottom"};

    // Before the shell's UI is built; a second call changes nothing.
    static void Register();
};

}  // namespace Plumwick::Content
