/*
 * Builds four link buttons in two columns and two rows. Each button is created with a localized
 * label, then gets a link component on its own object that points back at the button.
 */
#include "game/shell/UI/Settings/SettingsLinks.h"

#include "core/UI/ScalableButton.h"
#include "engine/ui/RectTransform.h"
#include "game/common/UI/ShellUi.h"
#include "game/shell/UI/Links/PrivacyPolicyButton.h"
#include "game/shell/UI/Links/ShareButton.h"
#include "game/shell/UI/Links/SupportButton.h"
#include "game/shell/UI/Links/TermsOfUseButton.h"
#include "game/shell/UI/Settings/SettingsUi.h"

namespace Plumwick {
namespace {

constexpr glm::vec2 LINK_SIZE{420.0f, SettingsLinks::BUTTON_HEIGHT};
// Half the distance between the columns: (420 + 24) / 2 = 222, so they sit at -222 and 222, 444
// apart, which leaves 24 between buttons 420 wide.
constexpr float COLUMN_OFFSET = (LINK_SIZE.x + 24.0f) / 2.0f;

ScalableButton& AddLink(Engine::Transform& content, const char* name, const char* labelKey, float x,
                        float top) {
    // Anchored to the middle of the content's top edge. Callers measure top downward while y grows
    // upward, hence the minus sign.
    Engine::RectTransform& rect = ShellUi::Anchored(name, content, {0.5f, 1.0f}, {x, -top}, LINK_SIZE);
    return ShellUi::AddLocalizedButton(rect, ShellUi::Colors::PRIMARY, SettingsUi::TABLE, labelKey,
                                       ShellUi::Sizes::SMALL);
}

}  // namespace

void SettingsLinks::Build(Engine::Transform& content, float top) {
    ScalableButton& share = AddLink(content, "ShareButton", "Settings_share", -COLUMN_OFFSET, top);
    share.GetSceneObject().AddComponent<ShareButton>().shareButton = &share;

    ScalableButton& support = AddLink(content, "SupportButton", "Settings_support", COLUMN_OFFSET, top);
    support.GetSceneObject().AddComponent<SupportButton>().supportButton = &support;

    // With top at 200 the second row sits at 340; a step of 140 leaves 20 between buttons 120
    // high.
    const float second = top + ROW_STEP;
    ScalableButton& privacy =
        AddLink(content, "PrivacyPolicyButton", "Settings_privacy", -COLUMN_OFFSET, second);
    privacy.GetSceneObject().AddComponent<QuillonLegacy::PrivacyPolicyButton>().privacyPolicyButton =
        &privacy;

    ScalableButton& terms = AddLink(content, "TermsOfUseButton", "Settings_terms", COLUMN_OFFSET, second);
    terms.GetSceneObject().AddComponent<QuillonLegacy::TermsOfUseButton>().termsOfUseButton = &terms;
}

}  // namespace Plumwick
