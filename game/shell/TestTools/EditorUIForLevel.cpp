/*
 * Turns two optional test buttons into level endings: both go through FinishCurrentLevel and
 * differ just in the status, Success or Skip. Listeners are attached on enabling, and an unset
 * button is passed over.
 */
#include "game/shell/TestTools/EditorUIForLevel.h"

#include "game/shell/TestTools/TestToolsLevels.h"

namespace Plumwick {

void EditorUIForLevel::OnEnable() {
    if (Engine::Button* button = successButton.Get()) {
        ListenWhileEnabled(button->onClick, &EditorUIForLevel::OnSuccessClicked);
    }
    if (Engine::Button* button = skipButton.Get()) {
        ListenWhileEnabled(button->onClick, &EditorUIForLevel::OnSkipClicked);
    }
}

void EditorUIForLevel::OnSuccessClicked() {
    TestTools::FinishCurrentLevel(Levels::LevelFinishStatus::Success);
}

void EditorUIForLevel::OnSkipClicked() {
    TestTools::FinishCurrentLevel(Levels::LevelFinishStatus::Skip);
}

}  // namespace Plumwick
