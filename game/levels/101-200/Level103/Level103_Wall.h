#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A wall on the circles' paths: each tap shows the next colour of its list (the default colour it
// starts with never comes back by tapping). A circle passes it only in the colour it shows.
class Level103_Wall final : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> _wallSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _outlineSpriteRenderer;
    Engine::Ref<AnimationTrigger> _clickAnimation;
    Engine::Ref<Tools::Toucher> _toucher;
    std::vector<Engine::Color> _colors;
    std::string switchSFX;

    Engine::Color CurrentColor() const;
    int CurrentColorIndex() const { return _currentColorIndex; }
    void Init();
    // Default colours, position, scale, shown.
    void Reset();

protected:
    void Start() override;

private:
    void ChangeColor();

    Engine::Color _defaultWallColor;
    Engine::Color _defaultOutlineColor;
    int _currentColorIndex = -1;
    glm::vec3 _initialPosition{0.0f};
    glm::vec3 _initialScale{1.0f};
};

}  // namespace Plumwick::Levels
