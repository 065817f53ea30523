#pragma once

#include <string>
#include <string_view>

namespace Plumwick::Economy {

// Reports offers to analytics: "c_offer_shown" when a popup shows, and "c_offer_purchased" when a
// purchase made from an offer is granted. The one current offer context ties the purchase to the
// offer: set when the offer's purchase button is pressed, cleared when the popup hides or the
// purchase is reported. Main thread.
class OfferAnalyticsService final {
public:
    OfferAnalyticsService() = delete;

    // Throw std::invalid_argument when the current level's id is not a decimal number; then nothing
    // is sent.
    static void SendOfferShown(std::string_view offerName, std::string_view offerType,
                               std::string_view placement);
    static void SendCurrentOfferPurchased(std::string_view productId);

    static void SetCurrentOfferContext(std::string offerName, std::string offerType, std::string placement);
    static void ClearCurrentOfferContext();
    static bool HasCurrentOfferContext() { return !s_currentOfferName.empty(); }

private:
    // The current level's id as at least four digits ("0037").
    static std::string LevelValue();

    static inline std::string s_currentOfferName;
    static inline std::string s_currentOfferType;
    static inline std::string s_currentPlacement;
};

}  // namespace Plumwick::Economy
