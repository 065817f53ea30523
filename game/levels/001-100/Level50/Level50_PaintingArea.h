#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/001-100/Level50/Level50PaintingColor.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

// One paintable area of the level-50 drawing; the level reads and writes its fields.
class Level50_PaintingArea final : public Engine::Component {
public:
    Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
    Level50PaintingColor PaintingColor = Level50PaintingColor::None;
    // Carries an AutoColorTween; inactive until painted.
    Engine::Ref<Engine::SpriteRenderer> FillingPart;
    // Drops the fill away on a clearing.
    Engine::Ref<AnimationTrigger> FillingPartAnimationTrigger;
    std::vector<Engine::Ref<Level50_PaintingArea>> NeighbourAreas;
    // Optional plain copy of the fill shown once it is revealed; carries an AutoColorTween.
    Engine::Ref<Engine::SpriteRenderer> FillingPartSimpleView;
};

}  // namespace Plumwick::Levels
