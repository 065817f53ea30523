/*
 * Subscribes to the referenced button on enabling and turns its click into Clicked followed by a
 * gameplay event; with no button set, nothing is subscribed and neither is raised.
 */
#include "game/shell/UI/LevelMenuCloseButton.h"

#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"

using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;

void LevelMenuCloseButton::OnEnable() {
    if (Engine::Button* button = closeButton.Get()) {
        ListenWhileEnabled(button->onClick, &LevelMenuCloseButton::OnCloseButtonClicked);
    }
}

void LevelMenuCloseButton::OnCloseButtonClicked() {
    Clicked.Invoke();
    GameplayEvents::Raise(SoundEventContainer::UIButtonClickedEvent{});
}
