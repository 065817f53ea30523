/*
 * Opens the settings panel with its switches matching their managers, and closes it from the close
 * button or at the end of a scroll. The scroll rect and its observer are switched together as one
 * drag area, which goes off before either kind of close and comes back on for the next opening.
 * Each designer-set reference may be empty, and its part is then skipped.
 */
#include "game/shell/UI/Settings/MainSettingsPanel.h"

#include "core/UI/CustomScrollRect.h"
#include "core/UI/ScrollObserver.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/shell/UI/LevelMenuCloseButton.h"
#include "game/shell/UI/Settings/HapticToggleButton.h"
#include "game/shell/UI/Settings/MusicToggleButton.h"
#include "game/shell/UI/Settings/NotificationToggleButton.h"
#include "game/shell/UI/Settings/SoundToggleButton.h"

namespace Plumwick {
namespace {

using GameEvents::GameplayEvents;
using SoundEvents = GameEvents::Gameplay::SoundEventContainer;

}  // namespace

void MainSettingsPanel::Initialize() {
    PanelBase::Initialize();
    // As with the controller: a close through the close button must not leave the drag area off.
    SetDragAreaEnabled(true);
    if (SoundToggleButton* toggle = soundToggleButton.Get()) {
        // The switch's Initialize only sets its state and icons, so opening the panel flips no
        // setting and sends no settings event.
        toggle->Initialize(ToSettingsToggleButtonState(AudioManager::SoundStatus()));
    }
    if (MusicToggleButton* toggle = musicToggleButton.Get()) {
        toggle->Initialize(ToSettingsToggleButtonState(AudioManager::MusicStatus()));
    }
    if (NotificationToggleButton* toggle = notificationToggleButton.Get()) {
        toggle->Initialize(
            ToSettingsToggleButtonState(Analytics::MyNotificationManager::IsNotificationsAllowed()));
    }
    if (HapticToggleButton* toggle = hapticToggleButton.Get()) {
        toggle->Initialize(ToSettingsToggleButtonState(::HapticManager::HapticStatus()));
    }
}

void MainSettingsPanel::HideLayout() {
    ClosePanel();
}

// Reads the scroll rect alone, although SetDragAreaEnabled also writes the observer. Without a
// scroll rect the answer is false.
bool MainSettingsPanel::IsDragAreaEnabled() const {
    const CustomScrollRect* area = scrollRect.Get();
    return area != nullptr && area->Enabled();
}

void MainSettingsPanel::OnEnable() {
    if (CustomScrollRect* area = scrollRect.Get()) {
        area->SetDirection(direction);
    }
    if (ScrollObserver* observer = scrollObserver.Get()) {
        ListenWhileEnabled(observer->ScrollEndedLocal, &MainSettingsPanel::OnScrollEnded);
    }
    if (LevelMenuCloseButton* closeButton = levelMenuCloseButton.Get()) {
        ListenWhileEnabled(closeButton->Clicked, &MainSettingsPanel::OnCloseButtonClicked);
    }
}

// Nothing here turns the drag area back on; that is left to the next Initialize.
void MainSettingsPanel::OnCloseButtonClicked() {
    SetDragAreaEnabled(false);
    GameplayEvents::Raise(SoundEvents::LevelSelectPanelClosedEvent{});
    ClosePanel();
}

void MainSettingsPanel::OnScrollEnded(float verticalTravel) {
    if (verticalTravel >= closeScrollThreshold) {
        return;
    }
    // Switched off before closing, so the area is not left active while the panel goes away.
    SetDragAreaEnabled(false);
    GameplayEvents::Raise(SoundEvents::LevelSelectPanelClosedEvent{});
    // The close callback may run after the panel is destroyed, so it goes through a Ref instead of
    // capturing this.
    const Engine::Ref<MainSettingsPanel> self(this);
    ClosePanel([self] {
        if (MainSettingsPanel* panel = self.Get()) {
            // Restores the area once the close has finished, without waiting for Initialize.
            panel->SetDragAreaEnabled(true);
        }
    });
}

void MainSettingsPanel::SetDragAreaEnabled(bool enabled) {
    if (CustomScrollRect* area = scrollRect.Get()) {
        area->SetEnabled(enabled);
    }
    if (ScrollObserver* observer = scrollObserver.Get()) {
        observer->SetEnabled(enabled);
    }
}

}  // namespace Plumwick
