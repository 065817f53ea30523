#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Plumwick::Ads {

// Test build only: buttons for trying the consent flow by hand. One forgets the platform's consent
// answer, so the next start asks again; two show and hide the settings tab.
class KerboGdprTester final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> resetConsentButton;
    Engine::Ref<Engine::Button> openSettingsButton;
    Engine::Ref<Engine::Button> closeSettingsButton;
    Engine::Ref<Engine::SceneObject> settingsTab;

protected:
    void Awake() override;

private:
    void ResetConsent();
    void OpenSettings();
    void CloseSettings();
    void ShowSettings(bool show);
};

}  // namespace Plumwick::Ads
