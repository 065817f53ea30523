#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;

namespace Engine {
class Transform;
}

namespace Plumwick::Levels {

// Music plays; depending on whether the phone's media volume starts low or high, the level asks
// for it to be turned up or down. Moving it far enough the asked way wins.
class Level8 final : public MainLevelBase {
public:
    // Which way the volume has to move.
    enum class VolumeLevel { TooLoud = 0, Slient = 1 };

    // Fraction of full volume.
    float requiredVolumeChange = 0.3f;
    // Texts: 0 for a quiet start, 2 for a loud one, 1 once solved.
    Engine::Ref<::LevelText> levelText;
    std::vector<Engine::Ref<Engine::Transform>> volumeTransforms;
    std::vector<Engine::Ref<Tools::AutoColorTween>> volumeIndicators;
    std::vector<Engine::Ref<AnimationTrigger>> volumeChangeAnimations;
    Engine::Color slientColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color loudColor{1.0f, 1.0f, 1.0f, 1.0f};
    VolumeLevel volumeLevel = VolumeLevel::Slient;
    float currentVolume = 0.0f;
    float startVolume = 0.0f;
    float targetVolume = 0.0f;
    std::string loopSFX;
    Engine::SoundHandle loopResult;

    // Each press of these keys moves the reading by a tenth.
    static constexpr float KEY_STEP = 0.1f;

    // The device's media output volume, 0 to 1.
    static float GetPlatformOutputVolume();
    void GetInitialVolume();
    void SetVolume(float newVolume);
    void SetInitialView();
    void WinCondition();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ChooseLevel();
    void OnVolumeChanged();

    // The device reading seen last frame, so that only a change of it moves currentVolume.
    float _lastPlatformVolume = 0.0f;
};

}  // namespace Plumwick::Levels
