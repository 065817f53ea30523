#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LightMeterReader;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Levels {

// Two black boxes: strong light held on the front camera for two seconds whitens the left one, then
// the same on the rear camera whitens the right one, and both white wins. Light that drops before
// the two seconds blackens the box and its charge starts over.
class Level200 final : public MainLevelBase {
public:
    enum class Phase { FrontFirst = 0, RearSecond = 1 };

    // When a reading counts as strong light against the baseline the camera saw after it switched on.
    struct LightRule {
        // Ambient level (0..1) that is strong whatever the baseline.
        float absoluteEnter = 0.95f;
        // How far below the absolute level a strong light may sink and stay strong.
        float absoluteHysteresis = 0.03f;
        // Required rise over a dim baseline, as a share.
        float relativeDeltaEnter = 0.15f;
        // Required rise over a bright baseline, as a share.
        float minRatioEnter = 0.06f;
        // How far below the required ratio a strong light may sink and stay strong.
        float hysteresisDelta = 0.03f;
        // Baselines up to baselineLow take the dim share, from baselineHigh the bright one.
        float baselineLow = 0.68f;
        float baselineHigh = 0.85f;

        // The reading's required ratio to the baseline b: 1.15 over a dim one down to 1.06 over a
        // bright one.
        float RequiredRatio(float b) const;
        // The absolute strong level over the baseline b.
        float AbsoluteLevel(float b) const;
        // Whether reading v over baseline b is strong, given whether it was strong (latched) before;
        // the answer is the new latch.
        bool IsStrongLight(float v, float b, bool latched) const;
    };

    Engine::Ref<::LightMeterReader> lightMeter;
    Engine::Ref<Engine::SpriteRenderer> leftBox;
    Engine::Ref<Engine::SpriteRenderer> rightBox;
    Engine::Ref<AnimationTrigger> leftCompleteTrigger;
    Engine::Ref<AnimationTrigger> rightCompleteTrigger;
    // Seconds of continuous strong light per box.
    float requiredHoldSeconds = 2.0f;
    // Readings ignored after the level starts, after a camera switch, and further for the rear one.
    float startIgnoreSeconds = 1.2f;
    float cameraWarmupSeconds = 0.8f;
    float rearExtraWarmupSeconds = 0.4f;
    float baselineSampleSeconds = 1.0f;
    LightRule lightRule;
    // The baseline is capped at this value.
    float baselineMaxClamp = 0.85f;
    bool debugOverlay = false;

    Phase CurrentPhase() const { return _phase; }
    bool BaselineReady() const { return _baselineReady; }
    float Baseline() const { return _baseline; }
    bool LeftCompleted() const { return _leftCompleted; }
    bool RightCompleted() const { return _rightCompleted; }
    float LeftTimer() const { return _leftTimer; }
    float RightTimer() const { return _rightTimer; }

protected:
    void Start() override;
    void Update() override;

private:
    // One side's box, its charge and its completion.
    struct Side {
        const Engine::Ref<Engine::SpriteRenderer>& box;
        const Engine::Ref<AnimationTrigger>& completeTrigger;
        float& timer;
        bool& completed;
    };

    Side LeftSide() { return {leftBox, leftCompleteTrigger, _leftTimer, _leftCompleted}; }
    Side RightSide() { return {rightBox, rightCompleteTrigger, _rightTimer, _rightCompleted}; }
    void ResetSide(Side side) const;
    void UpdateCharge(Side side, bool strong) const;
    void SwitchToRearPhase();
    // Ignores readings for `ignoreSeconds`, then samples a new baseline.
    void RestartBaseline(double ignoreSeconds);

    Engine::Color _black{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _white{1.0f, 1.0f, 1.0f, 1.0f};
    bool _isStrongLatched = false;
    bool _leftCompleted = false;
    bool _rightCompleted = false;
    bool _won = false;
    bool _baselineReady = false;
    float _leftTimer = 0.0f;
    float _rightTimer = 0.0f;
    double _ignoreLightUntil = 0.0;
    float _baseline = 0.0f;
    double _baselineEndTime = 0.0;
    float _baselineAccum = 0.0f;
    int _baselineCount = 0;
    float _dbgV = 0.0f;
    float _dbgFlashDelta = 0.0f;
    float _dbgRequiredDelta = 0.0f;
    float _dbgRequiredAmbient = 0.0f;
    Phase _phase = Phase::FrontFirst;
};

}  // namespace Plumwick::Levels
