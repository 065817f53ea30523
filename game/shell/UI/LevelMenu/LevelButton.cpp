/*
 * Dresses one level button from a status and a number, and turns a press into a level start.
 * Initialize stores the number that a later click reads, and OnEnable attaches the click handler,
 * which launches StartLevelAsync without waiting for it. That coroutine blocks input with the
 * overlay, raises the shared press event, unloads the level scene, starts the chosen level and
 * finally takes the overlay down.
 */
#include "game/shell/UI/LevelMenu/LevelButton.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/TaskOverlayController.h"
#include "game/common/UI/UIManager.h"
#include "game/common/Utilities/Guid.h"
#include "game/levels/framework/LevelManager.h"

namespace Plumwick {
namespace {

void SetMarkActive(const Engine::Ref<Engine::SceneObject>& mark, bool active) {
    if (Engine::SceneObject* object = mark.Get()) {
        object->SetActive(active);
    }
}

}  // namespace

Engine::Event<int>& LevelButton::LevelStartButtonPressed() {
    static Engine::Event<int> s_levelStartButtonPressed;
    return s_levelStartButtonPressed;
}

// Each call sets all four marks, so a button can be initialised again with another status.
// Skipped, for instance, shows only the skipped mark and stays pressable; Locked alone turns the
// button off.
void LevelButton::Initialize(Levels::LevelStatus levelStatus, int levelNumber) {
    using Levels::LevelStatus;
    _levelNumber = levelNumber;
    SetMarkActive(completedLevelImage, levelStatus == LevelStatus::Completed);
    SetMarkActive(skippedLevelImage, levelStatus == LevelStatus::Skipped);
    SetMarkActive(currentLevelImage, levelStatus == LevelStatus::Current);
    SetMarkActive(lockedLevelImage, levelStatus == LevelStatus::Locked);
    if (Engine::Button* button = levelButton.Get()) {
        button->SetInteractable(levelStatus != LevelStatus::Locked);
    }
    // The current mark is already active here, so its animations start on a visible object.
    if (levelStatus == LevelStatus::Current) {
        for (const Engine::Ref<AnimationTrigger>& trigger : currentLevelAnimationTriggers) {
            if (AnimationTrigger* live = trigger.Get()) {
                live->TriggerAnimation();
            }
        }
    }
    const std::string number = std::to_string(levelNumber);
    for (const Engine::Ref<Engine::UIText>& text : levelTexts) {
        if (Engine::UIText* live = text.Get()) {
            live->SetText(number);
        }
    }
}

void LevelButton::OnEnable() {
    if (Engine::Button* button = levelButton.Get()) {
        ListenWhileEnabled(button->onClick, &LevelButton::OnLevelButtonClicked);
    }
}

void LevelButton::OnLevelButtonClicked() {
    StartLevelAsync(_levelNumber).Forget();
}

// Static and given the number by value, so a button destroyed while scenes change leaves nothing
// here that points to it.
Engine::Task<> LevelButton::StartLevelAsync(int levelNumber) {
    std::optional<Guid> callerId;
    Engine::Ref<TaskOverlayController> overlay;
    try {
        GameServices* services = GameServices::Instance();
        Plumwick::UIManager* uiManager = services != nullptr ? services->UIManager() : nullptr;
        if (uiManager == nullptr) {
            throw std::logic_error("LevelButton: there is no UI manager to block input with");
        }
        overlay = co_await uiManager->TaskOverlayController();
        Guid id;
        overlay->Show(id, true, false);
        // Set only once Show has returned: if an earlier step throws, there is no overlay entry to
        // hide.
        callerId = id;

        LevelStartButtonPressed().Invoke(levelNumber);

        // Looked up again, because the await and the event's listeners ran in between.
        GameServices* current = GameServices::Instance();
        Levels::LevelManager* levelManager = current != nullptr ? current->LevelManager() : nullptr;
        if (levelManager == nullptr) {
            throw std::logic_error("LevelButton: there is no level manager to start the level with");
        }
        Engine::Ref<Levels::LevelManager> manager(levelManager);
        co_await manager->UnloadLevelSceneAsync();
        co_await manager->StartLevelAsync(levelNumber);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
    // Reached after success and after a caught error alike. The reference is checked again because
    // the overlay may have gone during the awaits.
    if (callerId.has_value()) {
        if (TaskOverlayController* live = overlay.Get()) {
            live->Hide(*callerId);
        }
    }
}

}  // namespace Plumwick
