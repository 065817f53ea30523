#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class TextRenderer;
}

namespace Plumwick::GameEvents::Gameplay {
struct HapticSettingChangedEvent;
struct MusicSettingChangedEvent;
struct SoundSettingChangedEvent;
}  // namespace Plumwick::GameEvents::Gameplay

namespace Plumwick::Levels {

// Solved in the in-level settings panel: music, sound and haptics each switched, either way, count
// once on the level's counter; the third closes the panel and wins a second later.
class Level290 final : public MainLevelBase {
public:
    static constexpr int SETTINGS_COUNT = 3;
    static constexpr float WIN_AFTER_SECONDS = 1.0f;
    static constexpr float WIN_COLOR_DELAY = 1.0f;
    static constexpr float WIN_DELAY = 2.5f;

    // Audio & Haptics
    std::string _checkSFX = "43_Heartrate_Monitor_Beep";
    // UI Elements
    Engine::Ref<Engine::TextRenderer> _progressText;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    // Bounce Settings
    float _bounceDuration = 0.2f;
    float _bounceScaleMultiplier = 1.3f;

    int Progress() const { return _progress; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnMusicChanged(const GameEvents::Gameplay::MusicSettingChangedEvent& changed);
    void OnSoundChanged(const GameEvents::Gameplay::SoundSettingChangedEvent& changed);
    void OnHapticChanged(const GameEvents::Gameplay::HapticSettingChangedEvent& changed);
    void CountSetting(bool& done);
    void BounceCounter();
    void CloseSettingsPanel();

    int _progress = 0;
    bool _musicDone = false;
    bool _soundDone = false;
    bool _hapticDone = false;
    glm::vec3 _originalScale{1.0f};
    Engine::Sequence _bounceSequence;
};

}  // namespace Plumwick::Levels
