#pragma once

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/001-100/Level50/Level50PaintingColor.h"

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// One paint pot of level 50.
class Level50_PaintingUnit final : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Level50PaintingColor UnitColor = Level50PaintingColor::None;
    Engine::Ref<Tools::Dragger> UnitDragger;
    Engine::Color PaintingColor;

    // Hides the pot's sprite (the object stays active) and shows it again after `delay` seconds.
    void DisableAndEnableView(float delay);

private:
    Engine::RoutineHandle _pendingShow;
};

}  // namespace Plumwick::Levels
