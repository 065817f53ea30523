/*
 * Each press, heard while the component is enabled, starts a task that clears the coins.
 */
#include "game/shell/TestTools/ResetCoinButton.h"

#include "game/shell/TestTools/TestToolsEconomy.h"

namespace Plumwick::TestTools {

void ResetCoinButton::OnEnable() {
    if (Engine::Button* button = resetCoinButton.Get()) {
        ListenWhileEnabled(button->onClick, &ResetCoinButton::OnClicked);
    }
}

void ResetCoinButton::OnClicked() {
    // Kept in the member so that LastPress() can hand out this press's task.
    _lastPress = ClearCoinsAsync();
    _lastPress.Forget();
}

}  // namespace Plumwick::TestTools
