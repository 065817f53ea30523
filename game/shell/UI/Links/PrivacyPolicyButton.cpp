/*
 * Subscribes to the button on enabling; a click then notifies the ad manager, sends the analytics
 * event and opens the page, in that order.
 */
#include "game/shell/UI/Links/PrivacyPolicyButton.h"

#include "engine/device/UrlOpener.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Links/LinkSettings.h"

namespace QuillonLegacy {

void PrivacyPolicyButton::OnEnable() {
    if (privacyPolicyButton) {
        ListenWhileEnabled(privacyPolicyButton->onClick, &PrivacyPolicyButton::OnPrivacyPolicyButtonClicked);
    }
}

void PrivacyPolicyButton::OnPrivacyPolicyButtonClicked() {
    // Comes before the opener, because opening the browser takes the player out of the app.
    Plumwick::Ads::AppOpenAdManager::SetSafeExit(0.0f);
    Plumwick::Analytics::FirebaseEventManager::SendEvent("c_settings",
                                                         {{"type", "privacy_policy"}, {"status", "clicked"}});
    Engine::UrlOpener::Open(Plumwick::LinkSettings::PrivacyPolicyUrl());
}

}  // namespace QuillonLegacy
