/*
 * Arms the level's circle once a hint is unlocked and wins when the armed circle is tapped. The
 * flag is set either by the unlock event or by the stored count read at start, and both events
 * then lead to TryWinCheck.
 */
#include "game/levels/001-100/Level7/Level7.h"

#include <exception>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/HintUnlockedEvent.h"
#include "game/common/Events/OnHintPanelClosed.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/CircleButtonOnSprite.h"
#include "game/levels/framework/LevelManager.h"

namespace Plumwick::Levels {

using GameEvents::GameplayEvents;

void Level7::OnEnable() {
    ListenWhileEnabled<GameplayEvents>(&Level7::OnHintUnlocked);
    ListenWhileEnabled<GameplayEvents>(&Level7::OnHintPanelClosed);
}

void Level7::Start() {
    StartAsync().Forget();
}

Engine::Task<> Level7::StartAsync() {
    // The level may be destroyed during the await, so no member is touched afterwards until this
    // Ref has been checked.
    Engine::Ref<Level7> self(this);
    try {
        GameServices* services = GameServices::Instance();
        LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
        if (levels == nullptr) {
            throw std::logic_error("no level manager to read the unlocked hints from");
        }
        const int32_t unlocked = co_await levels->GetUnlockedHintCountAsync();
        if (self.Get() == nullptr) {
            co_return;
        }
        // A hint unlocked while the count was being read has already set the flag.
        isHintUnlocked = isHintUnlocked || unlocked >= 1;
    } catch (const std::exception& error) {
        // On failure the flag keeps its value, and a hint unlocked later can still arm the circle.
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo("Level7", "Start", error.what()).ToString());
    }
}

void Level7::OnHintUnlocked(const GameEvents::Gameplay::HintUnlockedEvent&) {
    isHintUnlocked = true;
    TryWinCheck();
}

void Level7::OnHintPanelClosed(const GameEvents::Gameplay::OnHintPanelClosed&) {
    TryWinCheck();
}

void Level7::TryWinCheck() {
    // The second test keeps the circle from being armed twice, which would add a second click
    // listener.
    if (!isHintUnlocked || itemColorsChanged) {
        return;
    }
    itemColorsChanged = true;
    ChangeLevelEndColorItems(0.0f);
    if (Tools::CircleButtonOnSprite* circle = circleButton.Get()) {
        circle->AnimateCircleEffects();
        // Listening starts only here, so taps before this don't reach OnCircleClicked.
        Listen(circle->onClick, &Level7::OnCircleClicked);
    }
}

void Level7::OnCircleClicked() {
    Win(0.5f, 0.4f);
}

}  // namespace Plumwick::Levels
