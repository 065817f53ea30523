#pragma once

#include "core/UI/ScrollDirection.h"
#include "core/UIManager/PanelControllerBase.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

class CustomScrollRect;
class LevelMenuCloseButton;
class ScrollObserver;

namespace Engine {
class Button;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Plumwick {

class HapticToggleButton;
class MusicToggleButton;
class NotificationToggleButton;
class SoundToggleButton;

// The settings panel opened from the home screen: the sound, music, haptics and notification
// switches, the language choice and the links. It closes with its close button or when dragged
// down.
class MainSettingsPanelController final : public KerboStudio::Core::UI::PanelControllerBase {
public:
    static constexpr float DEFAULT_CLOSE_SCROLL_THRESHOLD = 60.0f;

    // Raised at the end of every Show.
    static inline Engine::Event<> Opened;

    static void BuildTemplate(Engine::SceneObject& root);

    using PanelControllerBase::Show;
    // Shows the panel with its drag area on, and the switches as their managers hold them.
    void Show() override;
    // Closes without a sound cue.
    void HideLayout();

    bool IsDragAreaEnabled() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OnCloseButtonClicked();
    void OnScrollEnded(float verticalTravel);
    // The drag area is the scroll rect with its observer: off, a drag neither moves nor closes.
    void SetDragAreaEnabled(bool enabled);
    // The language choice hides itself where the device speaks English, and the privacy settings
    // button shows only where the player has privacy choices: the card holds what is shown.
    void FitCard();

    Engine::Ref<CustomScrollRect> _scrollRect;
    Engine::Ref<ScrollObserver> _scrollObserver;
    ScrollDirection _direction = ScrollDirection::Down;
    float _closeScrollThreshold = DEFAULT_CLOSE_SCROLL_THRESHOLD;
    Engine::Ref<SoundToggleButton> _soundToggleButton;
    Engine::Ref<MusicToggleButton> _musicToggleButton;
    Engine::Ref<HapticToggleButton> _hapticToggleButton;
    Engine::Ref<NotificationToggleButton> _notificationToggleButton;
    Engine::Ref<LevelMenuCloseButton> _levelMenuCloseButton;
    // Wired by the store integration, not here.
    Engine::Ref<Engine::Button> _restoreButton;
    Engine::Ref<Engine::SceneObject> _languageChoice;
    Engine::Ref<Engine::RectTransform> _card;
    Engine::Ref<Engine::RectTransform> _footer;
    Engine::Ref<Engine::SceneObject> _privacySettings;
};

}  // namespace Plumwick
