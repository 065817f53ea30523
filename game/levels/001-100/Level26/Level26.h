#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class MicLevelReader;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Levels {

// A row of sound-wave columns, each with its own loudness: a sound close enough to a column's
// loudness fixes it at its full height, loud sounds make the open ones wobble, and fixing every
// column wins.
class Level26 final : public MainLevelBase {
public:
    struct SoundWave {
        // Drawn sized: its width is always idleHeight, its height animates.
        Engine::Ref<Engine::SpriteRenderer> SoundWaveSpriteRenderer;
        Engine::Ref<Tools::AutoColorTween> autoColorTween;
        float idleHeight = 0.64f;
        // Height of a fixed column and top of the wobble; 1 to 4 also pick its haptic.
        float correctHeight = 1.0f;
        float animationTime = 1.0f;
        bool isCorrected = false;
        std::vector<Engine::Ref<AnimationTrigger>> correctAnimationTriggers;

        Engine::Ref<Level26> level;
        Engine::RoutineHandle animationRoutine;
        Engine::Tweener<glm::vec2> heightTween;

        void StartAnimation();
        void StopAnimation();
        void Correct();

    private:
        void TweenHeight(float from, float to);
        float CurrentHeight() const;
    };

    std::vector<SoundWave> soundWaves;
    Engine::Ref<::MicLevelReader> micLevelReader;
    // A reading strictly closer than this to a column's loudness fixes it.
    float desibelTolerance = 5.0f;
    Engine::Color correctColor{0.180f, 0.800f, 0.443f, 1.0f};
    // Loudness of column i, dBFS.
    std::vector<float> desibelLevels;
    // Readings below it are silence.
    float desibelThreshold = -25.0f;
    std::string wrongSFX;
    std::string correctSFX;
    bool animating = false;
    bool cooldownActive = false;
    bool hapticPlaying = false;

    static bool IsWithinTolerance(float desibel, float target, float tolerance) {
        return std::abs(desibel - target) < tolerance;
    }

protected:
    void Start() override;

private:
    void OnMicLevelReaded(float currentDesibel);
    void PlayHapticFor(const SoundWave& wave);
    void CheckWin();
    void BlinkOpenWaves();
};

}  // namespace Plumwick::Levels
