#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"

class ScalableButton;

namespace Engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class UIText;
}  // namespace Engine

namespace Plumwick {

// One day's button on the daily-gift panel and its looks: claimed, claimable, or locked. Every
// visual part may be left empty.
class DailyGiftRewardButton final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> root;
    Engine::Ref<Engine::Button> button;
    // Texts
    Engine::Ref<Engine::UIText> amountText;
    // States
    Engine::Ref<Engine::SceneObject> buttonBackgroundObject;
    Engine::Ref<Engine::SceneObject> selectedFrame;
    Engine::Ref<Engine::SceneObject> lockedOverlay;
    Engine::Ref<Engine::SceneObject> claimedObject;
    Engine::Ref<Engine::SceneObject> readyObject;
    // Connection
    Engine::Ref<Engine::Image> nextConnectionImage;
    Engine::Color defaultConnectionColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color claimedConnectionColor{0.9647059f, 0.7176471f, 0.28235295f, 1.0f};
    Engine::Ref<ScalableButton> scalableButton;

    // Where the coins of this day fly from.
    Engine::RectTransform* Root() const { return root.Get(); }

    // Binds the click once, however often it is called.
    void Initialize(std::function<void()> onClicked);
    void Setup(int32_t amount);
    void Refresh(int32_t itemIndex, int32_t currentRewardIndex, bool isReady, bool isClaiming);
    void SetInteractable(bool interactable);
    void OnClicked();

protected:
    void OnDestroy() override;

private:
    std::function<void()> _onClicked;
    // The days' buttons are cloned from one template; a copy starts without a click.
    Engine::RuntimeSubscription _click;
};

}  // namespace Plumwick
