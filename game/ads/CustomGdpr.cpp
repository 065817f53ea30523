/*
 * Fills the do-not-sell panel's texts, then shows it, and hides it again when the accept button is
 * clicked.
 */
#include "game/ads/CustomGdpr.h"

#include "engine/content/CultureInfo.h"
#include "engine/content/SystemLanguage.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/ads/CustomGdprTexts.h"
#include "game/common/Links/LinkSettings.h"

namespace Plumwick::Ads {
namespace {

void SetText(const Engine::Ref<Engine::UIText>& text, std::string_view value) {
    // A text that is not set is skipped, so a panel may leave out any of the four.
    if (Engine::UIText* target = text.Get()) {
        target->SetText(value);
    }
}

}  // namespace

void CustomGdpr::Awake() {
    if (acceptButton) {
        Listen(acceptButton->onClick, &CustomGdpr::Close);
    }
}

void CustomGdpr::Open() {
    if (autoLocalization) {
        // Uses the device's culture; a language without a row in the table gets the English texts.
        const CustomGdprTexts& texts = CustomGdprTexts::ForLanguage(
            Engine::SystemLanguageFromCode(Engine::CultureInfo::DeviceCulture()->Name()));
        SetText(headerText, texts.header);
        SetText(acceptText, texts.accept);
        SetText(consentText, texts.consent);
        SetText(descriptionText,
                texts.Description(LinkSettings::TermsOfUseUrl(), LinkSettings::PrivacyPolicyUrl()));
    }
    // Without autoLocalization the panel opens with the texts it already has.
    GetSceneObject().SetActive(true);
}

void CustomGdpr::Close() {
    GetSceneObject().SetActive(false);
}

}  // namespace Plumwick::Ads
