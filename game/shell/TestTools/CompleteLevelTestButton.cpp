/*
 * Lets a test button win the running level: a click looks up a level object at that moment and
 * calls its TestWin, or does nothing if none is found.
 */
#include "game/shell/TestTools/CompleteLevelTestButton.h"

#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelBase.h"

namespace Plumwick::TestTools {

void CompleteLevelTestButton::OnEnable() {
    if (Engine::Button* button = completeLevelButton.Get()) {
        ListenWhileEnabled(button->onClick, &CompleteLevelTestButton::OnClicked);
    }
}

void CompleteLevelTestButton::OnClicked() {
    if (Levels::LevelBase* level = Engine::FindObjectOfType<Levels::LevelBase>()) {
        level->TestWin();
    }
}

}  // namespace Plumwick::TestTools
