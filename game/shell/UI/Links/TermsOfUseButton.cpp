/*
 * Subscribes to the button on enabling; a click notifies the ad manager, records the event and
 * then opens the terms page.
 */
#include "game/shell/UI/Links/TermsOfUseButton.h"

#include "engine/device/UrlOpener.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Links/LinkSettings.h"

namespace QuillonLegacy {

void TermsOfUseButton::OnEnable() {
    if (termsOfUseButton) {
        ListenWhileEnabled(termsOfUseButton->onClick, &TermsOfUseButton::OnTermsOfUseButtonClicked);
    }
}

void TermsOfUseButton::OnTermsOfUseButtonClicked() {
    // Must run before the browser opens and the player leaves the app.
    Plumwick::Ads::AppOpenAdManager::SetSafeExit(0.0f);
    // Records the click itself, whether or not the page opens afterwards.
    Plumwick::Analytics::FirebaseEventManager::SendEvent("c_settings",
                                                         {{"type", "terms"}, {"status", "clicked"}});
    Engine::UrlOpener::Open(Plumwick::LinkSettings::TermsOfUseUrl());
}

}  // namespace QuillonLegacy
