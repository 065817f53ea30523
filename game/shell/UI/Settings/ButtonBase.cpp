/*
 * Listens to the engine button on the same object and answers each click with a sound, then a
 * haptic.
 */
#include "game/shell/UI/Settings/ButtonBase.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"

namespace ZR::UI {

void ButtonBase::Show() {
    GetSceneObject().SetActive(true);
}

void ButtonBase::Hide() {
    GetSceneObject().SetActive(false);
}

void ButtonBase::Awake() {
    if (Engine::Button* button = GetButton()) {
        // OnClick is virtual, so this one registration also reaches a subclass's override.
        button->onClick.AddListener(this, &ButtonBase::OnClick);
    }
}

void ButtonBase::OnClick() {
    PlayClickSound();
    Haptic();
}

void ButtonBase::PlayClickSound() {
    const std::string& clickSFX = ClickSFX();
    Engine::Audio::PlaySound(clickSFX.empty() ? DEFAULT_CLICK_SFX : clickSFX, 1.0f);
}

Engine::Button* ButtonBase::GetButton() {
    // A failed search leaves the Ref empty, so the next call searches again.
    if (_button.IsEmpty()) {
        _button = GetComponent<Engine::Button>();
    }
    return _button.Get();
}

}  // namespace ZR::UI
