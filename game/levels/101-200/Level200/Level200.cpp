/*
 * Charges two boxes in turn from the camera's light reading, the left with the front camera and
 * then the right with the rear one. After each switch RestartBaseline sets a stretch of ignored
 * readings followed by a sampling stretch; Update passes through both before it asks LightRule
 * whether a reading is strong and hands the answer to UpdateCharge. One latch serves both phases
 * and is cleared between them.
 */
#include "game/levels/101-200/Level200/Level200.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/levels/kit/readers/LightMeterReader.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;
// A baseline this close to zero gives no ratio.
constexpr float MIN_BASELINE = 0.0001f;
// The bright-baseline absolute level, used when the designer's lies above it.
constexpr float BRIGHT_ABSOLUTE = 0.93f;

Engine::Color Blend(const Engine::Color& from, const Engine::Color& to, float t) {
    using Engine::Mathf;
    return {Mathf::Lerp(from.r, to.r, t), Mathf::Lerp(from.g, to.g, t), Mathf::Lerp(from.b, to.b, t),
            Mathf::Lerp(from.a, to.a, t)};
}

}  // namespace

// A baseline of 0.765 lies halfway between the default 0.68 and 0.85, so it needs 1 + 0.15 - 0.5 *
// 0.09 = 1.105.
float Level200::LightRule::RequiredRatio(float b) const {
    const float t = Engine::Mathf::InverseLerp(baselineLow, baselineHigh, b);
    return 1.0f + relativeDeltaEnter + t * (minRatioEnter - relativeDeltaEnter);
}

// At a baseline of 0.85 a set level of 0.95 drops to 0.93, while one of 0.90 stays as it is.
float Level200::LightRule::AbsoluteLevel(float b) const {
    return absoluteEnter >= BRIGHT_ABSOLUTE && b >= baselineHigh ? BRIGHT_ABSOLUTE : absoluteEnter;
}

bool Level200::LightRule::IsStrongLight(float v, float b, bool latched) const {
    const float required = RequiredRatio(b);
    const float ratio = b > MIN_BASELINE ? v / b : 1.0f;
    const float absolute = AbsoluteLevel(b);
    if (!latched) {
        return ratio >= required || v >= absolute;
    }
    // A latched light holds on a little lower: over a baseline of 0.5 it starts at 0.575 and lasts
    // down to 0.56. The floor of 1 keeps a reading below the baseline from passing by ratio.
    return ratio >= std::max(required - hysteresisDelta, 1.0f) ||
           v >= std::max(absolute - absoluteHysteresis, 0.0f);
}

void Level200::Start() {
    _won = false;
    _phase = Phase::FrontFirst;
    ResetSide(LeftSide());
    ResetSide(RightSide());
    _isStrongLatched = false;
    if (::LightMeterReader* meter = lightMeter.Get()) {
        meter->SwitchCamera(true);
    }
    // The two waits overlap, so the longer one counts: 1.2 seconds by default.
    RestartBaseline(std::max(startIgnoreSeconds, cameraWarmupSeconds));
}

void Level200::RestartBaseline(double ignoreSeconds) {
    _ignoreLightUntil = Engine::Time::TimeSinceStart() + ignoreSeconds;
    _baselineReady = false;
    _baselineAccum = 0.0f;
    _baselineCount = 0;
    _baselineEndTime = _ignoreLightUntil + baselineSampleSeconds;
}

void Level200::Update() {
    const ::LightMeterReader* meter = lightMeter.Get();
    if (IsOver() || _won || meter == nullptr || !meter->Ready()) {
        return;
    }
    const double now = Engine::Time::TimeSinceStart();
    const float v = meter->Ambient01();
    // A negative reading is skipped whole: it neither enters the baseline nor breaks a charge.
    if (now < _ignoreLightUntil || v < 0.0f) {
        return;
    }
    _dbgV = v;
    _dbgFlashDelta = v - _baseline;
    if (!_baselineReady) {
        _baselineAccum += v;
        ++_baselineCount;
        if (now >= _baselineEndTime) {
            // The count is at least 1 here, as this reading was just added. The cap keeps the
            // ratio target within the 0..1 scale: 0.85 * 1.06 = 0.901.
            _baseline = std::min(_baselineAccum / static_cast<float>(_baselineCount), baselineMaxClamp);
            _baselineReady = true;
        }
        return;
    }
    _isStrongLatched = lightRule.IsStrongLight(v, _baseline, _isStrongLatched);
    const float requiredDelta = _baseline * (lightRule.RequiredRatio(_baseline) - 1.0f);
    _dbgFlashDelta = v - _baseline;
    _dbgRequiredDelta = requiredDelta;
    _dbgRequiredAmbient = _baseline + requiredDelta;

    if (_phase == Phase::FrontFirst) {
        UpdateCharge(LeftSide(), _isStrongLatched);
        if (_leftCompleted) {
            SwitchToRearPhase();
        }
        return;
    }
    UpdateCharge(RightSide(), _isStrongLatched);
    if (_leftCompleted && _rightCompleted) {
        _won = true;
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

// Side holds references, so this const method, given a copy, still changes the level's own timer
// and flag.
void Level200::ResetSide(Side side) const {
    side.timer = 0.0f;
    side.completed = false;
    if (Engine::SpriteRenderer* box = side.box.Get()) {
        box->SetColor(_black);
    }
}

void Level200::UpdateCharge(Side side, bool strong) const {
    Engine::SpriteRenderer* box = side.box.Get();
    if (box == nullptr) {
        return;
    }
    if (side.completed) {
        box->SetColor(_white);
        return;
    }
    if (!strong) {
        side.timer = 0.0f;
        box->SetColor(_black);
        return;
    }
    side.timer += Engine::Time::DeltaTime();
    // A hold time of zero or less skips the division and completes on the first strong reading.
    const float progress =
        requiredHoldSeconds <= 0.0f ? 1.0f : std::clamp(side.timer / requiredHoldSeconds, 0.0f, 1.0f);
    box->SetColor(Blend(_black, _white, progress));
    if (side.timer >= requiredHoldSeconds) {
        side.completed = true;
        box->SetColor(_white);
        if (AnimationTrigger* trigger = side.completeTrigger.Get()) {
            trigger->TriggerAnimation();
        }
    }
}

void Level200::SwitchToRearPhase() {
    _phase = Phase::RearSecond;
    ResetSide(RightSide());
    // A latch carried over would let the rear camera's first judged reading pass at the lower
    // thresholds.
    _isStrongLatched = false;
    if (::LightMeterReader* meter = lightMeter.Get()) {
        meter->SwitchCamera(false);
    }
    RestartBaseline(cameraWarmupSeconds + rearExtraWarmupSeconds);
}

}  // namespace Plumwick::Levels
