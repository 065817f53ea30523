/*
 * Picks the button's icon from Status on enabling and after each click.
 */
#include "game/shell/UI/Settings/SettingButtonBase.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace ZR::UI {

void SettingButtonBase::OnEnable() {
    UpdateIcon();
}

void SettingButtonBase::OnClick() {
    PlayClickSound();
    Haptic();
    // Status is read last, so a subclass that changes its setting on a click must do so before
    // this call for the icon to match.
    UpdateIcon();
}

void SettingButtonBase::UpdateIcon() {
    Engine::Button* button = GetButton();
    if (button == nullptr) {
        return;
    }
    if (Engine::Image* image = button->GetComponent<Engine::Image>()) {
        image->SetSprite(Status() ? onIcon : offIcon);
    }
}

}  // namespace ZR::UI
