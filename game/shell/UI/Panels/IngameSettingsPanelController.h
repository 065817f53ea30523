#pragma once

#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/common/UI/IIngameSettingsPanel.h"

namespace Engine {
class Button;
class SceneObject;
class UIText;
}  // namespace Engine

namespace Plumwick::GameEvents::Gameplay {
struct LevelUnloadedEvent;
}

namespace Plumwick {

class HapticToggleButton;
class MusicToggleButton;
class PointerEventTrigger;
class SoundToggleButton;

// The settings panel opened from inside a level: sound, music and haptics, the level's title, and
// the ways to the level menu, home and the shop. A touch on the dim area around it closes it.
class IngameSettingsPanelController final : public IIngameSettingsPanel {
public:
    static void BuildTemplate(Engine::SceneObject& root);

    using PanelControllerBase::Show;
    // The close button takes touches again once the panel has finished opening.
    void Show() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Every way of closing: the button-click cue, then the close.
    void Close();
    void OnCloseButtonClicked();
    void OnLevelMenuButtonClicked();
    void OnHomeButtonClicked();
    void OnMainShopButtonClicked();
    void OnLevelUnloaded(const GameEvents::Gameplay::LevelUnloadedEvent& gameEvent);
    // The localized word and the current level number; hidden while the word has no translation.
    void RefreshLevelTitle();
    Engine::Task<> OpenLevelMenuAsync();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _levelMenuButton;
    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::Button> _mainShopButton;
    Engine::Ref<SoundToggleButton> _soundToggleButton;
    Engine::Ref<MusicToggleButton> _musicToggleButton;
    Engine::Ref<HapticToggleButton> _hapticToggleButton;
    Engine::Ref<PointerEventTrigger> _closeTrigger;
    Engine::Ref<Engine::UIText> _levelText;
    Engine::LocalizedString _levelLocalizedText;

    Engine::EventToken _levelTitleToken;
};

}  // namespace Plumwick
