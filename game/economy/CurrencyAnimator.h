#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "core/Utilities/SingletonBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Plumwick {

// Flies coin sprites along curved paths from one point to another, taking them from a pool kept
// per sprite template and returning each as its path ends. Nothing in the game calls it yet.
class CurrencyAnimator final : public SingletonBehaviour<CurrencyAnimator> {
public:
    Engine::Ref<Engine::Canvas> canvas;

    static Engine::Sequence Animate(Engine::RectTransform& spriteTemplate, glm::vec2 start, glm::vec2 target,
                                    std::optional<glm::vec2> targetScale, Engine::Transform* parent,
                                    float duration, int count, Engine::Ease ease,
                                    std::function<void()> onStart = {},
                                    std::function<void()> onComplete = {});

    // Tests only: the pools go with the run.
    static void ResetForTests();
};

}  // namespace Plumwick
