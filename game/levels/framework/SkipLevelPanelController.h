#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ScalableButton;

namespace Engine {
class RectTransform;
class UIText;
}  // namespace Engine

// The paid-skip panel of the gameplay layout, and the hint panel's skip press that leads to it. The
// panel is hidden until the press opens it with the remote price, and again at every level open.
// Main thread only.
class SkipLevelPanelController final : public Engine::Component {
public:
    // Until the panel opens with the remote price.
    static constexpr int32_t DEFAULT_REQUIRED_COIN_AMOUNT = 1;
    static constexpr const char* STRING_TABLE = "GeneralStringTable";
    static constexpr const char* NOT_ENOUGH_COINS_LINE =
        "Not enough coins to skip the level., should add action to here";

    // The panel of the running gameplay layout; null when there is none.
    static SkipLevelPanelController* Instance() { return s_instance; }

    // Hides the panel; the gameplay layout calls it each time a level opens.
    void Initialize();
    // Shows the panel with the remote skip price.
    void EnableSkipLevelPanel();
    // The hint panel's skip press: a free skip or a level done before finishes the level at once,
    // anything else opens the panel. Errors are logged, never thrown.
    Engine::Task<> SkipLevelButtonPressedAsync();
    // Pays the price and skips the level. Presses while a payment runs, and after one succeeded,
    // are ignored until the next level opens, so one skip is paid once.
    void SkipLevelButtonClicked();
    void CloseButtonClicked();

    bool IsOpen() const;
    int32_t RequiredCoinAmount() const { return _requiredCoinAmount; }
    // "x" and the price.
    std::string PriceText() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildContent();
    void SetContentActive(bool active);
    // Centres the amount and the coin icon after it as one row.
    void PlacePrice();
    Engine::Task<> HandleSkipPressAsync();
    Engine::Task<> PayAsync();

    static inline SkipLevelPanelController* s_instance = nullptr;

    int32_t _requiredCoinAmount = DEFAULT_REQUIRED_COIN_AMOUNT;
    // Set from the first pay press until the payment fails or the next level opens.
    bool _isPaying = false;
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<ScalableButton> _skipLevelButton;
    Engine::Ref<ScalableButton> _closeButton;
    Engine::Ref<Engine::UIText> _skipRequiredCoinAmountText;
    Engine::Ref<Engine::RectTransform> _coinIcon;
};
