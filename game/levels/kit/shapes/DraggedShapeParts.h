#pragma once

#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
}

namespace Plumwick::Levels {

// What a physics-dragged shape's record can find for itself: the first sprite, animation trigger
// and body on the dragger's object or its children. Parts already set stay; without a dragger
// nothing changes.
void FillDraggedShapeParts(const Engine::Ref<Tools::DraggerWithPhysics>& dragger,
                           Engine::Ref<Engine::SpriteRenderer>& picture,
                           Engine::Ref<AnimationTrigger>& outline, Engine::Ref<Engine::Rigidbody2D>& body);

}  // namespace Plumwick::Levels
