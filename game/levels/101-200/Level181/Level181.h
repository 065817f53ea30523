/*
 * Declares the level component: the public fields are its wiring and tuning, filled in from
 * outside, while the private part holds the state, the starting pose and the handles of running
 * tweens.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A tap on the green ball turns it red and raises it one step; after a while it turns green again
// where it rose to. A tap on the red ball breaks it and the level starts over. The ball touching
// the line wins.
class Level181 final : public MainLevelBase {
public:
    // IdleGreen and ActiveRed alternate through taps and the timer. Failing leads back to
    // IdleGreen after failResetDelay, while Won has no way out.
    enum class BallState { IdleGreen = 0, ActiveRed = 1, Won = 2, Failing = 3 };

    Engine::Ref<Engine::SceneObject> ball;
    // This and the collider may stay empty; Awake then takes them from the ball.
    Engine::Ref<Tools::Toucher> ballToucher;
    Engine::Ref<Engine::Collider2D> ballCollider;
    Engine::Ref<Engine::SpriteRenderer> ballSR;
    Engine::Ref<Engine::SpriteRenderer> lineSR;
    Engine::Ref<Tools::TriggerEmitter> lineTrigger;
    std::vector<Engine::Ref<AnimationTrigger>> ringFxs;
    std::vector<Engine::Ref<AnimationTrigger>> destroyFxs;
    Engine::Ref<Engine::ParticleSystem> destroyVFX;
    Engine::Ref<Tools::AutoColorTween> ballColorTweens;
    Engine::Ref<Tools::TraceMaker> traceMaker;
    std::vector<Engine::Ref<Tools::AutoColorTween>> successColorTweens;
    Engine::Color greenColor;
    Engine::Color redColor;
    Engine::Color winGreenColor;
    // Counted from the tap, not from the end of the rise. It should stay longer than riseDuration:
    // with 3.0 against 0.65 the ball rests red for 2.35 seconds, and each step is complete before
    // the next one can start.
    float activeDuration = 3.0f;
    float riseDistance = 1.0f;
    float riseDuration = 0.65f;
    Engine::Ease riseEase = Engine::Ease::OutCubic;
    // A fraction of the starting scale, taken off at the low point of the pop: 0.08 leaves 92
    // percent.
    float popScale = 0.08f;
    float popDuration = 0.12f;
    float ringLoopInterval = 0.22f;
    float failResetDelay = 0.2f;
    std::string ding_Reverb_SFX;
    std::string dong_Reverb_SFX;
    std::string wrong_Shake_SFX;

    BallState State() const { return _state; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CacheSuccessColors();
    void BindEvents();
    void OnBallClicked();
    void OnLineTriggerEnter(Engine::Collider2D& other);
    void ActivateBall();
    void DeactivateBallToIdle();
    void WinNow();
    void FailNow();
    void ResetToStart();
    void ResetVisualToIdle();
    void SetBallColor(const Engine::Color& color);
    void SetToucherActive(bool active);
    void StartRingLoop();
    void StopRingLoop();
    void DestroyFx();
    void KillAllTweens();

    BallState _state = BallState::IdleGreen;
    glm::vec3 _ballStartPos{0.0f};
    glm::vec3 _ballStartScale{1.0f};
    Engine::Tween _riseTween;
    // Must die with the ball's red phase, or an old timer could cut the next one short.
    Engine::Tween _activeTimerTween;
    Engine::Tween _resetTween;
    bool _bound = false;
};

}  // namespace Plumwick::Levels
