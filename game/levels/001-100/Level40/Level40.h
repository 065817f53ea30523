#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class GyroBasedMovement;
class ToucherScalerOnClick;

namespace Engine {
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball rolled by tilting takes the colour of every wall it hits; tapping it records its colour,
// and the colours must be recorded in order. A wrong one fades the ball out and back at the start.
class Level40 final : public MainLevelBase {
public:
    enum class ColorType { None = 0, Red = 1, Blue = 2, Green = 3 };

    struct Wall {
        // Reports the wall's collisions.
        Engine::Ref<Tools::TriggerEmitter> WallTE;
        Engine::Color WallColor;
        ColorType WallColorType = ColorType::None;
    };

    static constexpr const char* BALL_TAG = "CustomTag1";
    // Seconds in which a second wall cannot change the colour again.
    static constexpr float COLOR_CHANGE_GUARD_SECONDS = 0.5f;
    static constexpr float FADE_OUT_SECONDS = 1.0f;

    Wall leftWall;
    Wall rightWall;
    Wall bottomWall;
    Engine::Ref<Tools::AutoColorTween> ballColorTween;
    // The ring around the ball, recoloured at once.
    std::vector<Engine::Ref<Tools::AutoColorTween>> ballRingColorTweens;
    Engine::Ref<::AnimationTrigger> ballRingAnimationTrigger;
    std::vector<Engine::Ref<::AnimationTrigger>> ballRingPressedAnimationTriggers;
    ColorType currentBallColorType = ColorType::None;
    std::vector<ColorType> correctBallColorTypeOrder;
    Engine::Ref<Tools::Toucher> ballToucher;
    Engine::Ref<Engine::Transform> ballTransformParent;
    // Its material's "_FadeAmount" fades it out (0 visible, 1 gone).
    Engine::Ref<Engine::SpriteRenderer> ballSpriteRenderer;
    Engine::Ref<::GyroBasedMovement> ballMovement;
    Engine::Ref<Engine::Rigidbody2D> ballRigidbody2D;
    Engine::Ref<Tools::TraceMaker> ballTraceMaker;
    Engine::Ref<::ToucherScalerOnClick> ballToucherScalerOnClick;
    std::string ballBounceSFX;
    std::string ballHitSFX;
    std::string morphSFX;

    int CurrentColorIndex() const { return currentColorIndex; }
    const glm::vec3& BallInitialPosition() const { return ballInitialPosition; }

protected:
    void Start() override;

private:
    void OnWallHit(const Wall& wall, const Engine::Collision2D& collision);
    void ChangeBallColor(const Wall& wall);
    void OnBallClicked();
    void ResetBall();
    void SetBallInput(bool enabled);

    int currentColorIndex = 0;
    glm::vec3 ballInitialPosition{0.0f};
    bool changingBallColor = false;
};

}  // namespace Plumwick::Levels
