#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Levels {

// A block on the paths: only a circle of its colour breaks it, and bursts doing so.
class Level103_Block final : public Engine::Component {
public:
    Engine::Ref<Engine::Collider2D> _collider;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    // Played once each when the block breaks; their objects show only while they play.
    std::vector<Engine::Ref<AnimationTrigger>> _dropAnimationTriggers;
    std::string explodeSFX;

    Engine::Color Color() const;
    void Explode();
    void Reset();
};

}  // namespace Plumwick::Levels
