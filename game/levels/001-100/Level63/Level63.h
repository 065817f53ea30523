#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The sound button plays the next voice of a spoken sequence; tap the words in the order the
// voices name them. A silent device shows a volume warning instead of playing.
class Level63 final : public MainLevelBase {
public:
    struct WordItem {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Tools::AutoColorTween> TextColorTween;
        Engine::Ref<AnimationTrigger> WrongAnimTrigger;
        // The word's place in the correct order, 0 = first.
        int SequenceIndex = 0;
        // Found in this attempt.
        bool IsActivated = false;
    };

    // At or below this the device reads as silent.
    static constexpr float MUTED_VOLUME = 0.001f;

    std::vector<WordItem> words;
    Engine::Color idleWordColor{0.9764706f, 0.7294118f, 0.28235295f, 1.0f};
    Engine::Color activeWordColor{0.85882354f, 0.78431374f, 0.654902f, 1.0f};
    Engine::Color completeWordColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    Engine::Ref<Tools::Toucher> soundButtonToucher;
    std::vector<Engine::Ref<Tools::AutoColorTween>> soundButtonColorTweens;
    std::vector<Engine::Ref<AnimationTrigger>> soundButtonAnimTriggers;
    Engine::Color soundIdleColor{0.85882354f, 0.78431374f, 0.654902f, 0.5019608f};
    Engine::Color soundPlayingColor{0.9764706f, 0.7294118f, 0.28235295f, 1.0f};
    // Entry k names the word whose SequenceIndex is k.
    std::vector<std::string> voiceSFX;
    Engine::SoundHandle cachedPlaySound;
    Engine::Ref<AnimationTrigger> volumeWarningAnimTrigger;
    // Seconds.
    float volumeWarningDuration = 1.0f;
    // May be absent.
    Engine::Ref<Tools::AutoColorTween> questionTextColorTween;
    // 0..1, read once at start.
    float currentVolume = 0.0f;

    // The device's media volume when it reports one, else the engine's stand-in reading.
    static float GetPlatformOutputVolume();
    void GetInitialVolume();
    bool IsMuted() const { return currentVolume <= MUTED_VOLUME; }

    int CurrentProgressIndex() const { return _currentProgressIndex; }
    int CurrentSoundIndex() const { return _currentSoundIndex; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitializeWords();
    void InitializeSoundButton();
    void OnSoundButtonClicked();
    void ShowVolumeWarning();
    void PlayNextSound();
    void OnWordClicked(size_t index);
    void HandleCorrectSelection(WordItem& word);
    void HandleWrongSelection();
    void HandleWin();
    void SetVolumeWarningShown(bool shown);

    int _currentProgressIndex = 0;
    int _currentSoundIndex = 0;
    bool _levelLocked = false;
    Engine::Tween soundButtonResetTween;
};

}  // namespace Plumwick::Levels
