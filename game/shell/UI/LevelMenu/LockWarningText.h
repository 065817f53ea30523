#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class UIText;
}

namespace Plumwick {

// A warning that flies in from a point, stays a moment and hides again. Placed by designers.
class LockWarningText final : public Engine::Component {
public:
    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr float SCALE_SECONDS = 0.2f;
    static constexpr float HOLD_SECONDS = 1.5f;

    Engine::Ref<Engine::UIText> titleText;
    Engine::Ref<Engine::UIText> descriptionText;

    LockWarningText() = default;
    // A running show is runtime state.
    LockWarningText(const LockWarningText& other)
        : Component(other), titleText(other.titleText), descriptionText(other.descriptionText) {}

    // A show still running is completed first (it puts the object back and hides it).
    void Show(const std::string& title, const Engine::Color& titleColor, const std::string& description,
              glm::vec2 initPos);
    bool IsShowing() const { return _showSequence.has_value(); }

protected:
    void OnDisable() override;

private:
    void CompleteShow();

    std::optional<Engine::Sequence> _showSequence;
};

}  // namespace Plumwick
