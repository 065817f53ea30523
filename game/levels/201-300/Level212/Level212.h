#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
}

namespace Plumwick::Levels {

// The higher the heart is lifted from where it starts, the fuller it gets, with a heartbeat at
// every new twentieth; full at the target height, it is won.
class Level212 final : public MainLevelBase {
public:
    // Audio & Haptics
    std::string heartbeatSFX = "43_Heartbeat";
    std::string kissSFX = "212_Kiss_Smooch";
    // New fill, as a share of full, that plays one heartbeat.
    float _feedbackStep = 0.05f;
    // An absolute world height, not a distance.
    float _targetHeight = 3.0f;
    // Heart infos
    Engine::Ref<AnimationTrigger> _outlineTrigger;
    Engine::Ref<Tools::DraggerWithPhysics> _draggerWithPhysics;
    // Its world position stands for the heart's.
    Engine::Ref<Engine::SpriteRenderer> _spriteRendererBG;
    Engine::Ref<Engine::SpriteRenderer> _spriteRendererFill;
    // Mask settings: the full mask covers the whole heart.
    Engine::Ref<Engine::SpriteMask> _fillMask;

    bool IsComplete() const { return _isComplete; }
    // The fill at the last heartbeat, lowered with the fill.
    float LastFeedbackRatio() const { return _lastFeedbackRatio; }

protected:
    void Start() override;
    void Update() override;

private:
    float HeartY() const;
    float FillRatio() const;
    void UpdateFill(float ratio);
    void CompleteLevel();

    float _startY = 0.0f;
    glm::vec3 _initialMaskScale{1.0f};
    float _bottomOffset = 0.0f;
    float _maskFullHeight = 0.0f;
    bool _isComplete = false;
    float _lastFeedbackRatio = 0.0f;
};

}  // namespace Plumwick::Levels
