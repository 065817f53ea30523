#pragma once

#include <memory>

#include "game/shell/UI/Settings/ButtonBase.h"

namespace Engine {
class Sprite;
}

namespace ZR::UI {

// A button that shows one of two icons for a setting's status, refreshed when enabled and after
// each click.
class SettingButtonBase : public ButtonBase {
public:
    // Designer-set.
    std::shared_ptr<const Engine::Sprite> onIcon;
    std::shared_ptr<const Engine::Sprite> offIcon;

    virtual bool Status() const = 0;

protected:
    SettingButtonBase() = default;
    SettingButtonBase(const SettingButtonBase&) = default;

    void OnEnable() override;
    void OnClick() override;
    // The button image's sprite: onIcon when Status is true, else offIcon.
    void UpdateIcon();
};

}  // namespace ZR::UI
