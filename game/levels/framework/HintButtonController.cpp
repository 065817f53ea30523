/*
 * Decides per level whether the hint button and its ring are visible, and forwards a press to the
 * hint panel's controller. Initialize has to run for each level, because nothing else here
 * re-evaluates the visibility.
 */
#include "game/levels/framework/HintButtonController.h"

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/Levels/LevelId.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelManager.h"

void HintButtonController::OnEnable() {
    if (Engine::Button* button = hintButton.Get()) {
        ListenWhileEnabled(button->onClick, &HintButtonController::HintButtonPressed);
    }
}

void HintButtonController::Initialize() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    Plumwick::Levels::LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
    if (levels == nullptr) {
        Engine::Log::Info("[HintButtonController] Initialize; there is no level manager");
        return;
    }
    const int32_t levelNo = levels->CurrentLevelId();
    // An id that doesn't parse counts as 0, so with the default thresholds only the level number
    // can then show the button.
    const int32_t levelId = Plumwick::Levels::LevelId::TryParse(levels->GetLevelID(levelNo)).value_or(0);
    // Either threshold is enough: with the defaults 2 and 5, level number 3 with id 2 shows the
    // button, while number 4 with id 1 hides it.
    const bool shown = levelId >= firstShowingLevel || levelNo >= firstShowingLevelID;
    Engine::Log::Info(std::string("[HintButtonController] Initialize; the hint button is ") +
                      (shown ? "shown" : "hidden"));
    if (Engine::Button* button = hintButton.Get()) {
        button->GetSceneObject().SetActive(shown);
    }
    if (Engine::SceneObject* ring = hintButtonRing.Get()) {
        ring->SetActive(levelId == firstShowingLevel);
    }
}

void HintButtonController::HintButtonPressed() {
    if (HintPanelController* panel = hintPanelController.Get()) {
        panel->EnableHintPanel();
    }
    // An unknown level id is an empty optional, which equals no number, so the ring is then left
    // as it is.
    if (HintPanelController::CurrentLevelIdNumber() == firstShowingLevel) {
        if (Engine::SceneObject* ring = hintButtonRing.Get()) {
            ring->SetActive(false);
        }
    }
}
