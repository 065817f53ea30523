/*
 * Gathers the advertising id, device details and product name on each click, puts them into
 * localized subject and body texts, and opens a mail to the support address. The ad manager and
 * analytics calls come first.
 */
#include "game/shell/UI/Links/SupportButton.h"

#include <string>

#include "backend/api/AdjustHelper.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/MailLink.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Links/LinkSettings.h"

namespace Plumwick {

void SupportButton::OnEnable() {
    if (supportButton) {
        ListenWhileEnabled(supportButton->onClick, &SupportButton::OnSupportButtonClicked);
    }
}

// The link holds the advertising id: it is handed to the opener and never logged.
void SupportButton::OnSupportButtonClicked() {
    // Precedes the mail link, because opening a mail app takes the player out of the game.
    Ads::AppOpenAdManager::SetSafeExit(0.0f);
    Analytics::FirebaseEventManager::SendEvent("c_settings", {{"type", "support"}, {"status", "clicked"}});
    std::string adId = Kerbo::Api::AdjustHelper::AdjustAdId();
    // The fallback keeps the {3} place in the body filled, so a reader sees "N/A" instead of a
    // blank.
    if (adId.empty()) {
        adId = MISSING_AD_ID;
    }
    const std::string subject = mailSubjectLocalizedString.GetLocalizedString(LinkSettings::ProductName());
    const std::string body = mailLocalizedString.GetLocalizedString(Engine::DeviceInfo::DeviceModel(),
                                                                    Engine::DeviceInfo::OperatingSystem(),
                                                                    Engine::DeviceInfo::AppVersion(), adId);
    Engine::MailLink::Open(LinkSettings::SupportEmail(), subject, body);
}

}  // namespace Plumwick
