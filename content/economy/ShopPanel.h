#pragma once

#include <array>

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Plumwick {
class IAPCell;
}  // namespace Plumwick

namespace Plumwick::Content {

// The coin shop's templates: the panel with its cells, the flash-pack cells (one per flash-pack
// variation) and the two milestone cells, under the keys the game asks for.
class ShopPanel final {
public:
    ShopPanel() = delete;

    static constexpr std::array<const char*, 3> FLASH_PACK_KEYS = {
        "Shop/FlashPackCell/Variation0", "Shop/FlashPackCell/Variation1", "Shop/FlashPackCell/Variation2"};
    static constexpr const char* MILESTONE_ADS_PACK_KEY = "Shop/MilestoneCell/AdsPack";
    static constexpr const char* MILESTONE_COIN_PACK_KEY = "Shop/MilestoneCell/CoinPack";
    static constexpr const char* TABLE = "GeneralStringTable";

    // Before the shell's UI is built; a second call changes nothing.
    static void Register();
    // A purchase cell of the catalogue product `shortName` on `row`, in the offers' colours, with the
    // localized ribbon above its amount when given: the offers' templates sell through it.
    static IAPCell& BuildOfferCell(Engine::RectTransform& row, const char* shortName, const char* ribbonKey);
};

}  // namespace Plumwick::Content
