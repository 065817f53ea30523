/*
 * Builds a localized text around the share link on each click and hands it to ShareManager, with
 * the analytics call passed as the completion callback.
 */
#include "game/shell/UI/Links/ShareButton.h"

#include <optional>
#include <string>

#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Links/LinkSettings.h"
#include "game/shell/UI/Links/ShareManager.h"

namespace Plumwick {

void ShareButton::OnEnable() {
    if (shareButton) {
        ListenWhileEnabled(shareButton->onClick, &ShareButton::OnShareButtonClicked);
    }
}

void ShareButton::OnShareButtonClicked() {
    // The settings object exists by default, so LinkSettings supplies the link only when the
    // pointer has been set to null.
    const std::string link =
        _gameplaySettings ? _gameplaySettings->AppShareLink() : LinkSettings::ShareLink();
    const std::string text = shareLocalizedString.GetLocalizedString(link);
    // Subject and URL stay absent: the link travels only inside the text.
    ShareManager::CreateAndShare(LinkSettings::ProductName(), std::nullopt, text, std::nullopt,
                                 ShareManager::SharePlatform::None, [] {
                                     Analytics::FirebaseEventManager::SendEvent(
                                         "c_settings", {{"type", "share"}, {"status", "clicked"}});
                                 });
}

}  // namespace Plumwick
