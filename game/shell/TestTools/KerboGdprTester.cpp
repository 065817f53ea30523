#include "game/shell/TestTools/KerboGdprTester.h"

#include "game/ads/ConsentSdk.h"

namespace Plumwick::Ads {

void KerboGdprTester::Awake() {
    if (Engine::Button* button = resetConsentButton.Get()) {
        button->onClick.AddListener(*this, &KerboGdprTester::ResetConsent);
    }
    if (Engine::Button* button = openSettingsButton.Get()) {
        button->onClick.AddListener(*this, &KerboGdprTester::OpenSettings);
    }
    if (Engine::Button* button = closeSettingsButton.Get()) {
        button->onClick.AddListener(*this, &KerboGdprTester::CloseSettings);
    }
}

// The buttons may outlive the tester; their handlers point at it.
void KerboGdprTester::OnDestroy() {
    if (Engine::Button* button = resetConsentButton.Get()) {
        button->onClick.RemoveListener(*this, &KerboGdprTester::ResetConsent);
    }
    if (Engine::Button* button = openSettingsButton.Get()) {
        button->onClick.RemoveListener(*this, &KerboGdprTester::OpenSettings);
    }
    if (Engine::Button* button = closeSettingsButton.Get()) {
        button->onClick.RemoveListener(*this, &KerboGdprTester::CloseSettings);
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
