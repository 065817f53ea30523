#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class MicLevelReader;

namespace Plumwick::Levels {

class Level34_SoundBlock;

// A loudness sequence: the voice fills the blocks one after another, each just above its target,
// with silence between them. Falling silent mid-block or getting too loud empties them all.
class Level34 final : public MainLevelBase {
public:
    // Readings are ignored this long after the start, while the blocks fade in.
    static constexpr int LAUNCH_MS = 1000;
    // Readings are ignored this long after a completed block and after a reset.
    static constexpr float COOLDOWN_SECONDS = 1.5f;
    // Seconds between two blocks emptying on a reset.
    static constexpr float RESET_STEP_SECONDS = 0.1f;
    // The block that any sound completes.
    static constexpr int ANY_SOUND_BLOCK_INDEX = 2;

    float desibelThreshold = -25.0f;
    float desibelTolerance = 5.0f;
    // In sequence order.
    std::vector<Engine::Ref<Level34_SoundBlock>> soundBlocks;
    Engine::Ref<::MicLevelReader> micLevelReader;
    Engine::Color WinColor;
    std::string sequenceSFX;
    std::string wrongSFX;
    std::string dingSFX;

    int CurrentSoundBlockIndex() const { return currentSoundBlockIndex; }
    bool CooldownActive() const { return cooldownActive; }
    bool WaitForSilence() const { return waitForSlience; }
    bool CanReadMic() const { return canReadMic; }

protected:
    void Start() override;

private:
    Engine::Task<> LaunchAsync();
    void OnMicLevelReaded(float currentDesibel);
    void CheckBlock(Level34_SoundBlock& block);
    void ResetSequence();
    void Cooldown();
    Level34_SoundBlock* CurrentSoundBlock() const;

    bool cooldownActive = false;
    bool waitForSlience = false;
    bool canReadMic = true;
    int currentSoundBlockIndex = 0;
};

}  // namespace Plumwick::Levels
