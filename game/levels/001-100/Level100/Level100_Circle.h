#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

// A circle on a grid cell of level 100 with a line through its centre; a tap turns the line by
// 45 degrees clockwise, and the line points at the two cells at its ends.
class Level100_Circle final : public Engine::Component {
public:
    // The lie of the line (the grid's rows grow downward).
    enum class CircleRotationDirection {
        Horizontal = 0,
        Vertical = 1,
        Slashed = 2,
        ReversedSlashed = 3,
    };

    // What the scene sets; every field but the direction is scene content.
    struct Definition final {
        Engine::Ref<Tools::Toucher> circleToucher;
        // x the column, y the row.
        glm::ivec2 gridIndex{0, 0};
        Engine::Ref<Engine::Transform> circleTransform;
        Engine::Ref<AnimationTrigger> circleOuterAnimationTrigger;
        Engine::Ref<Tools::AutoColorTween> circleColorTween;
        CircleRotationDirection rotationDirection = CircleRotationDirection::Slashed;
        Engine::Ref<AnimationTrigger> circleFadeInAnimationTrigger;
        Engine::Ref<AnimationTrigger> circleFadeOutAnimationTrigger;
        std::vector<Engine::Ref<Engine::SpriteRenderer>> fadeTargets;
    };

    // Seconds of one turn.
    static constexpr float TURN_SECONDS = 0.2f;
    // Degrees of one turn about the depth axis (clockwise).
    static constexpr float TURN_DEGREES = -45.0f;

    // Scene builders and tests set the scene's values through this, once, before the scene starts.
    void Define(const Definition& definition);

    Tools::Toucher* CircleToucher() const { return _circleToucher.Get(); }
    const glm::ivec2& GridIndex() const { return _gridIndex; }
    Engine::Transform* CircleTransform() const { return _circleTransform.Get(); }
    AnimationTrigger* CircleOuterAnimationTrigger() const { return _circleOuterAnimationTrigger.Get(); }
    Tools::AutoColorTween* CircleColorTween() const { return _circleColorTween.Get(); }
    CircleRotationDirection RotationDirection() const { return _rotationDirection; }
    AnimationTrigger* CircleFadeInAnimationTrigger() const { return _circleFadeInAnimationTrigger.Get(); }
    AnimationTrigger* CircleFadeOutAnimationTrigger() const { return _circleFadeOutAnimationTrigger.Get(); }
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& FadeTargets() const { return _fadeTargets; }

    // Turns the line one step; the direction changes at once, the picture over TURN_SECONDS, and
    // the circle takes no tap until the picture has turned. onTurned (may be empty) runs then.
    void RotateCircle(std::function<void()> onTurned = nullptr);
    // The line runs through the neighbouring cell `other`.
    bool IsTowardGrid(const glm::ivec2& other) const;

    // Shows the pointing mark, always from fully transparent.
    void SafeTriggerFadeIn();
    // Hides the pointing mark, always from fully opaque.
    void SafeTriggerFadeOut();
    // Hides the pointing mark at once.
    void StopTriggerFade();

private:
    // The direction after one turn; a value outside the four gives Horizontal.
    static CircleRotationDirection NextDirection(CircleRotationDirection direction);
    void PrepareFadeTargets(float startAlpha);

    Engine::Ref<Tools::Toucher> _circleToucher;
    glm::ivec2 _gridIndex{0, 0};
    Engine::Ref<Engine::Transform> _circleTransform;
    Engine::Ref<AnimationTrigger> _circleOuterAnimationTrigger;
    Engine::Ref<Tools::AutoColorTween> _circleColorTween;
    CircleRotationDirection _rotationDirection = CircleRotationDirection::Slashed;
    Engine::Ref<AnimationTrigger> _circleFadeInAnimationTrigger;
    Engine::Ref<AnimationTrigger> _circleFadeOutAnimationTrigger;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _fadeTargets;
};

}  // namespace Plumwick::Levels
