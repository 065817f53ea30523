/*
 * Hides its own scene object on Awake and brings it back once KerboGdprManager reports that it has
 * initialized and the consent type is something other than None. Clicks are then routed by that
 * type.
 */
#include "game/ads/PrivacySettingsButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ads/KerboGdprManager.h"

namespace Plumwick::Ads {

void PrivacySettingsButton::Awake() {
    _button = GetSceneObject().GetComponent<Engine::Button>();
    GetSceneObject().SetActive(false);
    if (_button) {
        Listen(_button->onClick, &PrivacySettingsButton::OnClicked);
    }
    KerboGdprManager::Instance();
    // The callback may run after the scene object is gone, so it holds a Ref and checks it instead
    // of capturing a bare pointer.
    KerboGdprManager::SubscribeOnInitialize([self = Engine::Ref<PrivacySettingsButton>(this)] {
        if (PrivacySettingsButton* button = self.Get()) {
            button->Reveal();
        }
    });
}

void PrivacySettingsButton::Reveal() {
    RevealAsync().Forget();
}

Engine::Task<> PrivacySettingsButton::RevealAsync() {
    const Engine::Ref<PrivacySettingsButton> self(this);
    const KerboGdprType type = co_await KerboGdprManager::GetGdprTypeAsync();
    // The component can be destroyed during the await; from here on only the checked pointer may
    // be used, not this.
    if (PrivacySettingsButton* button = self.Get(); button != nullptr && type != KerboGdprType::None) {
        button->GetSceneObject().SetActive(true);
    }
}

void PrivacySettingsButton::OnClicked() {
    switch (KerboGdprManager::GetGdprType()) {
        case KerboGdprType::Default:
            KerboGdprManager::ShowPrivacyOptionsForm();
            break;
        case KerboGdprType::Custom:
            KerboGdprManager::OpenCustomGdpr();
            break;
        case KerboGdprType::None:
            break;
    }
}

}  // namespace Plumwick::Ads
