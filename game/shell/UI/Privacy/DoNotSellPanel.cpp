/*
 * Builds the whole do-not-sell panel in code: a dimmed full-size root, a card, and on it a header,
 * a description, a consent switch and an accept button. The texts start out blank, and the
 * elements the CustomGdpr component works with are stored in its fields as they are created. The
 * root stays inactive throughout, and the finished panel is registered with the consent manager
 * before it is returned.
 */
#include "game/shell/UI/Privacy/DoNotSellPanel.h"

#include "core/UI/ScalableButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "game/ads/CustomGdpr.h"
#include "game/ads/CustomGdprSwitchToggle.h"
#include "game/ads/CustomGdprTermsAndPrivacyText.h"
#include "game/ads/KerboGdprManager.h"
#include "game/common/UI/ShellUi.h"

namespace Plumwick {
namespace {

namespace Colors = ShellUi::Colors;
namespace Sizes = ShellUi::Sizes;

constexpr glm::vec2 CARD_SIZE{900.0f, 1180.0f};
constexpr glm::vec2 SWITCH_SIZE{150.0f, 84.0f};
constexpr glm::vec2 KNOB_SIZE{68.0f, 68.0f};
// Distance of the knob's centre from the middle of the track. The knob could move (150 - 68) / 2 =
// 41 units before touching the end; stopping at 33 leaves a gap of 8, the same as above and below
// it, (84 - 68) / 2 = 8. Work it out again when either size changes.
constexpr float KNOB_OFFSET = 33.0f;
const Engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};

// The switch and its label, side by side.
void AddSwitchRow(Engine::RectTransform& card, Ads::CustomGdpr& panel) {
    // The label's 580 units and the switch's 150 take 730 of the row's 780, which leaves 50
    // between them.
    Engine::RectTransform& row =
        ShellUi::Anchored("SwitchRow", card.GetTransform(), {0.5f, 0.0f}, {0.0f, 260.0f}, {780.0f, 120.0f});
    panel.consentText = &ShellUi::AddLabel(
        ShellUi::Anchored("Consent", row.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {580.0f, 120.0f}), "",
        Sizes::SMALL, Colors::TEXT_DARK);

    Engine::RectTransform& track =
        ShellUi::Anchored("Switch", row.GetTransform(), {1.0f, 0.5f}, {0.0f, 0.0f}, SWITCH_SIZE);
    Engine::SceneObject& switchObject = track.GetSceneObject();
    Engine::Image& background = ShellUi::AddRoundedImage(track, Colors::NEUTRAL, true);
    Engine::RectTransform& knob = ShellUi::Centred("Handle", track.GetTransform(), KNOB_SIZE);
    // The knob starts at the left end; the toggle component gets its address below and can move it
    // from there.
    knob.SetAnchoredPosition({-KNOB_OFFSET, 0.0f});
    Engine::Image& knobImage = ShellUi::AddImage(knob, Colors::TEXT_LIGHT, false);
    knobImage.SetSprite(ShellUi::CircleSprite());
    switchObject.AddComponent<Engine::Toggle>();
    Ads::CustomGdprSwitchToggle& toggle = switchObject.AddComponent<Ads::CustomGdprSwitchToggle>();
    toggle.handle = &knob;
    toggle.backgroundImage = &background;
    toggle.handleImage = &knobImage;
}

}  // namespace

Ads::CustomGdpr& BuildDoNotSellPanel(Engine::Transform& parent) {
    Engine::RectTransform& root = ShellUi::Stretched("DoNotSellPanel", parent);
    Engine::SceneObject& rootObject = root.GetSceneObject();
    // Hidden until opened; the panel and its switch wake then, with their parts set.
    rootObject.SetActive(false);
    ShellUi::AddImage(root, DIM, true);
    Engine::RectTransform& card = ShellUi::Centred("Card", root.GetTransform(), CARD_SIZE);
    ShellUi::AddRoundedImage(card, Colors::CARD, true);

    Ads::CustomGdpr& panel = rootObject.AddComponent<Ads::CustomGdpr>();
    Engine::UIText& header = ShellUi::AddLabel(
        ShellUi::Anchored("Header", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -60.0f}, {780.0f, 120.0f}), "",
        Sizes::HEADING, Colors::TEXT_DARK);
    header.SetFontStyle(Engine::FontStyle::Bold);
    panel.headerText = &header;

    Engine::RectTransform& description = ShellUi::Anchored("Description", card.GetTransform(), {0.5f, 1.0f},
                                                           {0.0f, -220.0f}, {780.0f, 520.0f});
    Engine::UIText& descriptionText = ShellUi::AddLabel(description, "", Sizes::BODY, Colors::TEXT_DARK);
    // The links take the taps on the text.
    descriptionText.SetRaycastTarget(true);
    description.GetSceneObject().AddComponent<Ads::CustomGdprTermsAndPrivacyText>();
    panel.descriptionText = &descriptionText;

    // Stores the consent label in the panel; the switch keeps its own references to its knob and
    // images.
    AddSwitchRow(card, panel);

    Engine::RectTransform& accept =
        ShellUi::Anchored("AcceptButton", card.GetTransform(), {0.5f, 0.0f}, {0.0f, 70.0f}, {600.0f, 130.0f});
    ScalableButton& acceptButton = ShellUi::AddButton(accept, Colors::PRIMARY, "", Sizes::BODY);
    panel.acceptButton = &acceptButton;
    // AddButton names its text child "Label"; renaming it there would break this lookup.
    panel.acceptText = accept.GetTransform().Find("Label")->GetSceneObject().GetComponent<Engine::UIText>();

    // The manager holds one panel, so building a second would replace the first here. Registering
    // last means the manager never sees a half-filled panel.
    Ads::KerboGdprManager::Instance().customGdpr = &panel;
    return panel;
}

}  // namespace Plumwick
