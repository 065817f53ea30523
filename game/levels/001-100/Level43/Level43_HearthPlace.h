#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

class Level43;
class Level43_BeatingHearth;

// A place of level 43 for one heart, expecting a beat count; it colours and fills itself when it
// receives a heart.
class Level43_HearthPlace final : public Engine::Component {
public:
    static constexpr const char* HEART_TAG = "CustomTag1";
    // Seconds one fill sprite takes to fill.
    static constexpr float FILL_SECONDS = 0.3f;

    int CorrectBeatingAmount = 1;
    Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
    std::vector<Engine::Ref<Tools::AutoColorTween>> placeColorTweens;
    // Filled through their material's clip value: 1 empty, 0 full.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> fillingAnimations;
    Engine::Ref<Level43_BeatingHearth> HoldingHearth;
    Engine::Ref<Level43> level43;
    bool DraggingHearthInside = false;

    void Initialize(Level43& level);
    void SetHoldingHearth(Level43_BeatingHearth& hearth);
    void ResetPlace();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntered(Engine::Collider2D& other);
    void OnExited(Engine::Collider2D& other);

    Engine::Sequence animationSequence;
};

}  // namespace Plumwick::Levels
