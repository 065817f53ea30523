/*
 * Builds a settings row: a caption on the left, a switch on the right, and a mirror component that
 * swaps them for right-to-left languages. The switch gets both its icons here, and the caller
 * receives pointers to the pieces so it can attach and wire the toggle's behaviour.
 */
#include "game/shell/UI/Settings/SettingsUi.h"

#include "core/UI/ScalableButton.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UIText.h"
#include "game/common/UI/ShellUi.h"
#include "game/shell/UI/RightToLeftMirror.h"

namespace Plumwick::SettingsUi {
namespace {

namespace Colors = ShellUi::Colors;
namespace Sizes = ShellUi::Sizes;

constexpr float CAPTION_WIDTH = 560.0f;
constexpr float ROW_PADDING = 32.0f;
const Engine::Color ROW_COLOR{0.914f, 0.902f, 0.875f, 1.0f};

// The label is a child of the pill, so activating or deactivating the returned object shows or
// hides colour and text together.
Engine::SceneObject& AddPillIcon(Engine::Transform& toggle, const std::string& name,
                                 const Engine::Color& color, const std::string& labelKey) {
    Engine::RectTransform& icon = ShellUi::Stretched(name, toggle);
    ShellUi::AddRoundedImage(icon, color, false);
    ShellUi::AddLocalizedLabel(ShellUi::Stretched("Label", icon.GetTransform()), TABLE, labelKey,
                               Sizes::BODY);
    return icon.GetSceneObject();
}

}  // namespace

// Centred on the parent's top edge; top counts downward, so 200 gives a y of -200.
Engine::RectTransform& TopRow(const std::string& name, Engine::Transform& parent, float top, glm::vec2 size) {
    return ShellUi::Anchored(name, parent, {0.5f, 1.0f}, {0.0f, -top}, size);
}

ToggleRow BuildToggleRow(Engine::Transform& parent, const std::string& name, const std::string& captionKey,
                         float top) {
    Engine::RectTransform& row = TopRow(name + "Row", parent, top, {ROW_WIDTH, ROW_HEIGHT});
    ShellUi::AddRoundedImage(row, ROW_COLOR, false);
    // Caption and switch change sides for languages read right to left.
    row.GetSceneObject().AddComponent<RightToLeftMirror>();

    // Anchored to the left edge, 32 in. Mirrored, the anchor moves from 0 to 1 and the offset from
    // 32 to -32, so the padding stays the same on the other side.
    Engine::RectTransform& caption = ShellUi::Anchored("Caption", row.GetTransform(), {0.0f, 0.5f},
                                                       {ROW_PADDING, 0.0f}, {CAPTION_WIDTH, ROW_HEIGHT});
    Engine::UIText& label =
        ShellUi::AddLocalizedLabel(caption, TABLE, captionKey, Sizes::BODY, Colors::TEXT_DARK);
    // The mirror swaps only Left and Right, so a centred caption would not follow the reading
    // direction.
    label.SetHorizontalAlignment(Engine::HorizontalAlignment::Left);

    Engine::RectTransform& toggle =
        ShellUi::Anchored(name, row.GetTransform(), {1.0f, 0.5f}, {-ROW_PADDING, 0.0f}, TOGGLE_SIZE);
    ShellUi::AddImage(toggle, Colors::CLEAR, true);
    ScalableButton& button = toggle.GetSceneObject().AddComponent<ScalableButton>();

    // The pointers do not own anything: they refer to objects in the scene under parent and are
    // valid only as long as those exist.
    ToggleRow result;
    result.toggleObject = &toggle.GetSceneObject();
    result.button = &button;
    // Neither icon is deactivated here; SettingsToggleButton leaves just one active once its state
    // is applied.
    result.onIcon = &AddPillIcon(toggle.GetTransform(), "OnIcon", Colors::POSITIVE, "Settings_on");
    result.offIcon = &AddPillIcon(toggle.GetTransform(), "OffIcon", Colors::NEUTRAL, "Settings_off");
    return result;
}

}  // namespace Plumwick::SettingsUi
