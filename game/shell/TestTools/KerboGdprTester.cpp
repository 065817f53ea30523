/*
 * Wires three optional buttons at Awake: one resets the consent SDK's state, the other two switch
 * the settings tab on and off through a shared helper. An unset button gets no listener, and an
 * unset tab makes show and hide do nothing.
 */
#include "game/shell/TestTools/KerboGdprTester.h"

#include "game/ads/ConsentSdk.h"

namespace Plumwick::Ads {

void KerboGdprTester::Awake() {
    if (Engine::Button* button = resetConsentButton.Get()) {
        Listen(button->onClick, &KerboGdprTester::ResetConsent);
    }
    if (Engine::Button* button = openSettingsButton.Get()) {
        Listen(button->onClick, &KerboGdprTester::OpenSettings);
    }
    if (Engine::Button* button = closeSettingsButton.Get()) {
        Listen(button->onClick, &KerboGdprTester::CloseSettings);
    }
}

void KerboGdprTester::ResetConsent() {
    ConsentSdk().Reset();
}

void KerboGdprTester::OpenSettings() {
    ShowSettings(true);
}

void KerboGdprTester::CloseSettings() {
    ShowSettings(false);
}

void KerboGdprTester::ShowSettings(bool show) {
    if (Engine::SceneObject* tab = settingsTab.Get()) {
        tab->SetActive(show);
    }
}

}  // namespace Plumwick::Ads
