#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/HintStatus.h"

namespace Engine {
class Button;
class SceneObject;
class UIText;
}  // namespace Engine

class DynamicUIColorSetter;
class HintPanelController;

// One row of the hint panel: locked, buyable (or free), or showing its hint.
class HintCell final : public Engine::Component {
public:
    HintStatus hintStatus = HintStatus::Locked;
    Engine::Ref<Engine::SceneObject> lockView;
    Engine::Ref<Engine::SceneObject> purchasableView;
    Engine::Ref<Engine::SceneObject> unlockView;
    Engine::Ref<Engine::SceneObject> freeMarked;
    Engine::Ref<Engine::SceneObject> coinIcon;
    Engine::Ref<Engine::Button> unlockHintButton;
    Engine::Ref<Engine::UIText> requiredGemText;
    Engine::Ref<Engine::UIText> hintText;
    Engine::Ref<DynamicUIColorSetter> colorSetter;

    void Initialize(HintPanelController& hintPanelController, HintStatus status, int32_t hintIndex,
                    const std::string& hintTranslationText, const Engine::Color& textColor,
                    int32_t requiredGemAmount);
    // Shows the view of the current status; a value outside the enumeration is std::out_of_range.
    void UpdateView();
    void MakePurchasable();
    // The row's button: a free hint opens at once, a buyable one once the coins are paid.
    void UnlockHint();

    int32_t RequiredGemAmount() const { return _requiredGemAmount; }
    int32_t HintIndex() const { return _hintIndex; }
    // A payment of this row is pending; further presses are ignored until it answers.
    bool IsPurchasing() const { return _isPurchasing; }

protected:
    void OnEnable() override;

private:
    Engine::Task<> UnlockHintAsync();
    void Open();

    int32_t _requiredGemAmount = 0;
    int32_t _hintIndex = 0;
    Engine::Ref<HintPanelController> _hintPanelController;
    bool _isPurchasing = false;
};
