#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class UIText;
}  // namespace Engine

namespace Plumwick {

// The coin counter of the screen headers: shows the balance, counts smoothly (in real time, so a
// paused game does not stop it) towards each new balance from the number shown at that moment,
// and opens the full shop when tapped.
class CoinPanel final : public Engine::Component {
public:
    Engine::Ref<Engine::UIText> coinAmountText;
    Engine::Ref<Engine::Button> panelButton;
    bool useSmoothCoinText = false;
    float smoothDuration = 1.0f;
    float delayBeforeSmooth = 0.1f;

    void SetCoinAmountInstant(int amount);
    void UpdateCoinAmountText(int newBalance);
    void PanelButtonClicked();
    int CurrentDisplayedCoinAmount() const { return currentDisplayedCoinAmount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine CountRoutine(int from, int target);
    void StopCount();

    Engine::RoutineHandle coinTextRoutine;
    int currentDisplayedCoinAmount = 0;
};

}  // namespace Plumwick
