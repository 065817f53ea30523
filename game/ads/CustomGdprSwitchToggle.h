#pragma once

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace Engine

namespace Plumwick::Ads {

// The do-not-sell switch of the own panel: stores the choice as it flips and shows it by the
// knob's colours and side. The advertisements read the choice at their next start.
class CustomGdprSwitchToggle final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> handle;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> handleImage;
    Engine::Color offBackgroundColor{0.8f, 0.8f, 0.8f, 1.0f};
    Engine::Color offHandleColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color onBackgroundColor{0.898f, 0.298f, 0.365f, 1.0f};
    Engine::Color onHandleColor{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void Awake() override;

private:
    void OnSwitch(bool on);

    Engine::Ref<Engine::Toggle> _toggle;
    glm::vec2 _handlePosition{0.0f};
};

}  // namespace Plumwick::Ads
