/*
 * Connects a test button to the economy: each click starts adding the configured coins and keeps
 * the task for LastPress.
 */
#include "game/shell/TestTools/AddCoinButton.h"

#include "game/shell/TestTools/TestToolsEconomy.h"

namespace Plumwick::TestTools {

void AddCoinButton::OnEnable() {
    if (Engine::Button* button = addCoinButton.Get()) {
        ListenWhileEnabled(button->onClick, &AddCoinButton::OnClicked);
    }
}

void AddCoinButton::OnClicked() {
    // Stored before Forget, so a caller can still follow the press that nobody awaits; a new press
    // replaces the previous task.
    _lastPress = AddCoinsAsync(coinAmount);
    _lastPress.Forget();
}

}  // namespace Plumwick::TestTools
