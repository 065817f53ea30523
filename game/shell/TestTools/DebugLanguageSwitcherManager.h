#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/shell/TestTools/DebugLanguageButton.h"

namespace Plumwick {

// The test build's language switcher: a toggle that opens a list of language buttons; picking one
// changes the language and closes the list.
class DebugLanguageSwitcherManager final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> languageToggleButton;
    Engine::Ref<Engine::SceneObject> languageButtonsRoot;
    Engine::Ref<Engine::SceneObject> languagePanel;
    // Collected under the root when created, inactive ones included.
    std::vector<Engine::Ref<DebugLanguageButton>> languageButtons;
    bool isOpen = false;

    void ToggleLanguageList();
    // Not awaited: the list closes whatever the change does.
    void SelectLanguage(const std::string& languageCode);

protected:
    void Awake() override;

private:
    void ShowList(bool open);
};

}  // namespace Plumwick
