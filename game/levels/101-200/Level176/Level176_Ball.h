#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

class Level176_Line;

// A ball of level 176: a tap handle with three sprites that draw at its line's row.
class Level176_Ball final : public Engine::Component {
public:
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    // The ball, its outline and its second outline.
    std::array<Engine::Ref<Engine::SpriteRenderer>, 3> _sprites;
    Engine::Ref<Tools::Toucher> _toucher;
    Engine::Ref<Level176_Line> CurrentLine;
    int TravelCount = 0;
    Engine::Tween MovementTween;
    // The squeeze before a move; the ball counts on its new line only once it has ended.
    Engine::Tween PulseTween;

    AnimationTrigger* OutlineAnimation() const;
    Tools::Toucher* Toucher() const;
    void SetSortingOrder(int order);
    // A pulse or a move of this ball is under way.
    bool IsBusy() const;
};

}  // namespace Plumwick::Levels
