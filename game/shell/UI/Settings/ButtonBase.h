#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace ZR::UI {

// A button component that plays its click sound and a haptic on every click. Its engine button
// is the one on the same object, found on first use.
class ButtonBase : public Engine::Component {
public:
    static constexpr const char* DEFAULT_CLICK_SFX = "gen-click";

    // The sound group of the click; empty plays DEFAULT_CLICK_SFX.
    virtual const std::string& ClickSFX() const { return _clickSFX; }
    virtual void SetClickSFX(std::string clickSFX) { _clickSFX = std::move(clickSFX); }

    // Activate or deactivate the button's object.
    virtual void Show();
    virtual void Hide();

protected:
    ButtonBase() = default;
    ButtonBase(const ButtonBase&) = default;

    void Awake() override;
    virtual void OnClick();
    // Once, at full volume, straight through the audio package.
    virtual void PlayClickSound();
    virtual void Haptic() {}

    // The engine button on this object; none when there is none.
    Engine::Button* GetButton();

    Engine::Ref<Engine::Button> _button;

private:
    std::string _clickSFX;
};

}  // namespace ZR::UI
