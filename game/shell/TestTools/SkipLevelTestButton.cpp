/*
 * Turns a press of the button, heard only while this component is enabled, into finishing the
 * current level with the Skip status.
 */
#include "game/shell/TestTools/SkipLevelTestButton.h"

#include "game/shell/TestTools/TestToolsLevels.h"

namespace Plumwick::TestTools {

void SkipLevelTestButton::OnEnable() {
    if (Engine::Button* button = skipLevelButton.Get()) {
        ListenWhileEnabled(button->onClick, &SkipLevelTestButton::OnClicked);
    }
}

void SkipLevelTestButton::OnClicked() {
    FinishCurrentLevel(Levels::LevelFinishStatus::Skip);
}

}  // namespace Plumwick::TestTools
