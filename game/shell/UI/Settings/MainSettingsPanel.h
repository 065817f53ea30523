#pragma once

#include "core/UI/ScrollDirection.h"
#include "engine/scene/Ref.h"
#include "game/common/UI/PanelBase.h"

class CustomScrollRect;
class LevelMenuCloseButton;
class ScrollObserver;

namespace Plumwick {

class HapticToggleButton;
class MusicToggleButton;
class NotificationToggleButton;
class SoundToggleButton;

// The main settings content as a plain animated panel inside another screen: the four switches,
// the close button and the drag-down close.
class MainSettingsPanel final : public PanelBase {
public:
    static constexpr float DEFAULT_CLOSE_SCROLL_THRESHOLD = 60.0f;

    // Designer-set.
    Engine::Ref<CustomScrollRect> scrollRect;
    Engine::Ref<ScrollObserver> scrollObserver;
    ScrollDirection direction = ScrollDirection::Down;
    float closeScrollThreshold = DEFAULT_CLOSE_SCROLL_THRESHOLD;
    Engine::Ref<SoundToggleButton> soundToggleButton;
    Engine::Ref<MusicToggleButton> musicToggleButton;
    Engine::Ref<HapticToggleButton> hapticToggleButton;
    Engine::Ref<NotificationToggleButton> notificationToggleButton;
    Engine::Ref<LevelMenuCloseButton> levelMenuCloseButton;

    using PanelBase::Initialize;
    // Opens with the drag area on and the switches as their managers hold them.
    void Initialize() override;
    // Closes without a sound cue.
    void HideLayout();

    bool IsDragAreaEnabled() const;

protected:
    void OnEnable() override;

private:
    void OnCloseButtonClicked();
    void OnScrollEnded(float verticalTravel);
    void SetDragAreaEnabled(bool enabled);
};

}  // namespace Plumwick
