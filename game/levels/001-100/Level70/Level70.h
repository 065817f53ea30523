#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class MicLevelReader;

namespace Plumwick::Levels {

// Bars that fill one after another while the player keeps making a sound; silence empties them.
class Level70 final : public MainLevelBase {
public:
    // Seconds of sound one bar needs.
    static constexpr float SECONDS_PER_LINE = 1.5f;
    // Sound at least this long before a silence brings the warning.
    static constexpr float WARNING_AFTER_SECONDS = 0.4f;
    // A bar's height in world units per unit of its size.
    static constexpr float WORLD_PER_SIZE = 0.1f;

    Engine::Ref<MicLevelReader> micLevelReader;
    // The bars in fill order: each transform's height follows the bar's size from its bottom.
    std::vector<Engine::Ref<Engine::Transform>> lineSpriteRenderers;
    std::vector<Engine::Ref<AnimationTrigger>> lineOuterAnimationTriggers;
    float desibelThreshold = -30.0f;
    float arrowSpeed = 4.0f;
    float talkingTime = 21.0f;
    float boxMinSizeY = 5.0f;
    float boxMaxSizeY = 42.12f;
    std::string wrongShakeSFX;

    float CurrentTalkingTime() const { return currentTalkingTime; }
    int CurrentLineIndex() const { return currentLineIndex; }
    // The bar's size now (its height over WORLD_PER_SIZE).
    float LineSize(size_t index) const;

protected:
    void Start() override;

private:
    void OnMicLevelReaded(float desibel);
    void ResetLines();
    void SetLineSize(size_t index, float size);
    void TweenLineSize(size_t index, float from, float to, float seconds, bool endsReset);
    void PlayOuter(size_t index);

    float currentTalkingTime = 0.0f;
    int currentLineIndex = 0;
    bool resetingLines = false;
};

}  // namespace Plumwick::Levels
