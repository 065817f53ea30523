/*
 * Counts how often the circle is taken round the box and turns that into a win. Each frame Update
 * gives the circle's offset from the box to MeasureStep, which adds up signed angle changes in
 * _reading and returns the laps completed. Every lap passes through OnLapCompleted, and the last
 * one needed makes TriggerWin grow the play button in and end the measuring. The win itself comes
 * only from OnPlayClicked.
 */
#include "game/levels/101-200/Level138/Level138.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float RAD_TO_DEG = 57.29578f;
constexpr float PLAY_SCALE = 0.85f;
constexpr float PLAY_GROW_SECONDS = 0.5f;

}  // namespace

int Level138::MeasureStep(Reading& reading, glm::vec2 offset, float minRadius, float minDeltaDegrees) {
    // Near the centre a tiny move swings the angle widely, so the previous angle is dropped. The
    // degrees gathered so far stay.
    if (glm::length(offset) < minRadius) {
        reading.hasPrev = false;
        return 0;
    }
    const float angle = std::atan2(offset.y, offset.x) * RAD_TO_DEG;
    if (!reading.hasPrev) {
        reading.prevAngle = angle;
        reading.hasPrev = true;
        return 0;
    }
    const float change = angle - reading.prevAngle;
    // Brings the change into one turn, then into the shorter way round. From 170 to -170 the
    // change is -340, r is 20 and delta 20, not a jump back.
    const float r = std::clamp(change - std::floor(change / 360.0f) * 360.0f, 0.0f, 360.0f);
    const float delta = r > 180.0f ? r - 360.0f : r;
    // Stored before the small-change test, so steps that are too small are lost and do not add up
    // over frames.
    reading.prevAngle = angle;
    if (std::abs(delta) < minDeltaDegrees) {
        return 0;
    }
    reading.accumulatedDegrees += delta;
    int laps = 0;
    // What is left over counts toward the next lap: 370 gives one lap and leaves 10.
    while (reading.accumulatedDegrees >= 360.0f) {
        reading.accumulatedDegrees -= 360.0f;
        ++laps;
    }
    while (reading.accumulatedDegrees <= -360.0f) {
        reading.accumulatedDegrees += 360.0f;
        ++laps;
    }
    return laps;
}

void Level138::Start() {
    _reading = Reading{};
    _laps = 0;
    if (Tools::Toucher* play = _playBtn.Get()) {
        Listen(play->onClick, &Level138::OnPlayClicked);
    }
}

void Level138::Update() {
    const Engine::SceneObject* circle = _circle.Get();
    const Engine::SceneObject* box = _box.Get();
    if (_isPlayActive || circle == nullptr || box == nullptr) {
        return;
    }
    const glm::vec3 v = circle->GetTransform().Position() - box->GetTransform().Position();
    const int laps = MeasureStep(_reading, {v.x, v.y}, _minRadius, _minDeltaDegrees);
    for (int lap = 0; lap < laps; ++lap) {
        OnLapCompleted();
    }
}

void Level138::OnLapCompleted() {
    ++_laps;
    if (AnimationTrigger* outline = _outline.Get()) {
        outline->TriggerAnimation();
    }
    if (_laps >= _requiredLaps) {
        TriggerWin();
    }
    Kit::PlaySoundOnce(_counter);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level138::TriggerWin() {
    if (Tools::Toucher* play = _playBtn.Get()) {
        // The parent is what holds the button at scale 0, so growing it leaves the button's own
        // proportions alone.
        if (Engine::Transform* parent = play->GetTransform().Parent()) {
            Engine::TransformTweens::Scale(*parent, PLAY_SCALE, PLAY_GROW_SECONDS);
        }
    }
    _isPlayActive = true;
}

void Level138::OnPlayClicked() {
    if (AnimationTrigger* outline = _outline.Get()) {
        outline->TriggerAnimation();
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
