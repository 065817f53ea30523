#include "game/shell/TestTools/EditorUIForLevel.h"

#include "game/shell/TestTools/TestToolsLevels.h"

namespace Plumwick {

void EditorUIForLevel::OnEnable() {
    if (Engine::Button* button = successButton.Get()) {
        button->onClick.AddListener(*this, &EditorUIForLevel::OnSuccessClicked);
    }
    if (Engine::Button* button = skipButton.Get()) {
        button->onClick.AddListener(*this, &EditorUIForLevel::OnSkipClicked);
    }
}

void EditorUIForLevel::OnDisable() {
    if (Engine::Button* button = successButton.Get()) {
        button->onClick.RemoveListener(*this, &EditorUIForLevel::OnSuccessClicked);
    }
    if (Engine::Button* button = skipButton.Get()) {
        button->onClick.RemoveListener(*this, &EditorUIForLevel::OnSkipClicked);
    }
}

void EditorUIForLevel::OnSuccessClicked() {
    TestTools::FinishCurrentLevel(Levels::LevelFinishStatus::Success);
}

void EditorUIForLevel::OnSkipClicked() {
    TestTools::FinishCurrentLevel(Levels::LevelFinishStatus::Skip);
}

}  // namespace Plumwick
