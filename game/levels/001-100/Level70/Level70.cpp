/*
 * Turns a stream of microphone readings into bars that fill in order. Start subscribes to the
 * reader, and from then on OnMicLevelReaded drives the level: a loud reading lengthens
 * currentTalkingTime and grows the bar at currentLineIndex, while a quiet one sends the bars back
 * through ResetLines. The talking time runs on from bar to bar and goes back to zero only in a
 * reset. While resetingLines is set, readings are dropped, so new sound counts only after the
 * emptying tweens complete.
 */
#include "game/levels/001-100/Level70/Level70.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {
namespace {

constexpr float EMPTY_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.2f;
constexpr float FULL_TOLERANCE = 1e-5f;

}  // namespace

void Level70::Start() {
    if (MicLevelReader* reader = micLevelReader.Get()) {
        Listen(reader->onMicLevelReaded, &Level70::OnMicLevelReaded);
    }
    for (size_t i = 0; i < lineSpriteRenderers.size(); ++i) {
        SetLineSize(i, boxMinSizeY);
    }
}

float Level70::LineSize(size_t index) const {
    const Engine::Transform* line =
        index < lineSpriteRenderers.size() ? lineSpriteRenderers[index].Get() : nullptr;
    return line != nullptr ? line->LocalScale().y / WORLD_PER_SIZE : 0.0f;
}

void Level70::SetLineSize(size_t index, float size) {
    Engine::Transform* line = index < lineSpriteRenderers.size() ? lineSpriteRenderers[index].Get() : nullptr;
    if (line != nullptr) {
        glm::vec3 scale = line->LocalScale();
        scale.y = size * WORLD_PER_SIZE;
        line->SetLocalScale(scale);
    }
}

void Level70::TweenLineSize(size_t index, float from, float to, float seconds, bool endsReset) {
    Engine::Transform* line = index < lineSpriteRenderers.size() ? lineSpriteRenderers[index].Get() : nullptr;
    if (line == nullptr) {
        return;
    }
    // Two tweens on one bar would both write its height, and a reset can arrive while the bar is
    // still settling.
    Engine::Tweens::Kill(*line);
    auto tween =
        Engine::Tweens::Float(from, to, seconds, [this, index](float size) { SetLineSize(index, size); })
            .SetEase(Engine::Ease::OutQuad)
            .SetTarget(*line);
    if (endsReset) {
        tween.OnComplete([this] { resetingLines = false; });
    }
}

void Level70::PlayOuter(size_t index) {
    if (index < lineOuterAnimationTriggers.size()) {
        if (AnimationTrigger* outer = lineOuterAnimationTriggers[index].Get()) {
            outer->TriggerAnimation();
        }
    }
}

void Level70::ResetLines() {
    resetingLines = true;
    for (size_t i = 0; i < lineSpriteRenderers.size(); ++i) {
        TweenLineSize(i, LineSize(i), boxMinSizeY, EMPTY_SECONDS, true);
    }
    // With no bars there is no tween whose completion could clear the flag, and later readings
    // would stay ignored.
    if (lineSpriteRenderers.empty()) {
        resetingLines = false;
    }
    currentTalkingTime = 0.0f;
    currentLineIndex = 0;
}

void Level70::OnMicLevelReaded(float desibel) {
    if (IsOver() || resetingLines) {
        return;
    }
    if (desibel < desibelThreshold) {
        // Has to come before ResetLines, which zeroes the time tested here.
        if (currentTalkingTime >= WARNING_AFTER_SECONDS) {
            PlayHaptic(HapticPresetType::Warning);
            Kit::PlaySoundOnce(wrongShakeSFX);
        }
        ResetLines();
        return;
    }
    const size_t index = static_cast<size_t>(currentLineIndex);
    if (index >= lineSpriteRenderers.size()) {
        return;
    }
    // Each reading adds one frame's time, so the total matches real seconds only if readings come
    // once a frame.
    currentTalkingTime += Engine::Time::DeltaTime();
    // Share of the current bar alone. With the default sizes, 2.25 s on bar 1 gives (2.25 - 1.5) /
    // 1.5 = 0.5 and a size of 5 + 0.5 * 37.12 = 23.56. The clamp stops an overshooting frame at 1,
    // and the extra time counts towards the next bar.
    const float t = std::clamp(
        (currentTalkingTime - SECONDS_PER_LINE * static_cast<float>(currentLineIndex)) / SECONDS_PER_LINE,
        0.0f, 1.0f);
    SetLineSize(index, boxMinSizeY + t * (boxMaxSizeY - boxMinSizeY));
    if (std::fabs(t - 1.0f) > FULL_TOLERANCE) {
        return;
    }
    PlayOuter(index);
    // A full bar sinks back a little, by default from 42.12 to 40.12.
    TweenLineSize(index, LineSize(index), boxMaxSizeY - 2.0f, SETTLE_SECONDS, false);
    ++currentLineIndex;
    if (static_cast<size_t>(currentLineIndex) == lineSpriteRenderers.size()) {
        for (size_t i = 0; i < lineOuterAnimationTriggers.size(); ++i) {
            PlayOuter(i);
        }
        Win(0.5f, 1.0f);
    }
}

}  // namespace Plumwick::Levels
