/*
 * Runs a language list: Awake gathers the buttons and connects their clicks, and a choice starts
 * the language change and closes the list. The isOpen flag and the root's active state are changed
 * together in ShowList, so other code should go through it.
 */
#include "game/shell/TestTools/DebugLanguageSwitcherManager.h"

#include <exception>

#include "engine/log/Log.h"
#include "game/common/Managers/LocalizationHelper.h"

namespace Plumwick {

void DebugLanguageSwitcherManager::Awake() {
    if (Engine::SceneObject* panel = languagePanel.Get()) {
        panel->SetActive(true);
    }
    ShowList(false);
    languageButtons.clear();
    if (Engine::SceneObject* root = languageButtonsRoot.Get()) {
        // The list has just been hidden, so the search must include inactive objects to find its
        // buttons.
        for (DebugLanguageButton* button : root->GetComponentsInChildren<DebugLanguageButton>(true)) {
            languageButtons.emplace_back(button);
        }
    }
    if (Engine::Button* toggle = languageToggleButton.Get()) {
        toggle->onClick.AddListener(*this, &DebugLanguageSwitcherManager::ToggleLanguageList);
    }
    Engine::Ref<DebugLanguageSwitcherManager> self(this);
    for (const Engine::Ref<DebugLanguageButton>& languageButton : languageButtons) {
        Engine::Button* button = languageButton->GetSceneObject().GetComponent<Engine::Button>();
        // An entry without a Button component stays in languageButtons but gets no listener.
        if (button == nullptr) {
            continue;
        }
        // Each listener keeps the code as it was now; changing languageCode later does not affect
        // it.
        const std::string code = languageButton->languageCode;
        button->onClick.AddListener([self, code] {
            if (DebugLanguageSwitcherManager* manager = self.Get()) {
                manager->SelectLanguage(code);
            }
        });
    }
}

void DebugLanguageSwitcherManager::ShowList(bool open) {
    isOpen = open;
    if (Engine::SceneObject* root = languageButtonsRoot.Get()) {
        root->SetActive(open);
    }
}

void DebugLanguageSwitcherManager::ToggleLanguageList() {
    ShowList(!isOpen);
}

void DebugLanguageSwitcherManager::SelectLanguage(const std::string& languageCode) {
    Engine::Log::Info("[TEST_MODE] Language changed to " + languageCode);
    // Catches what is thrown while the change is being started. A failure held in the task does
    // not arrive here, as the task is not awaited.
    try {
        LocalizationHelper::ChangeLanguageAsync(languageCode).Forget();
    } catch (const std::exception& error) {
        // The list closes all the same.
        Engine::Log::Exception(error);
    }
    ShowList(false);
}

}  // namespace Plumwick
