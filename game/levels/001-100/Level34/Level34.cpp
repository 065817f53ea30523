/*
 * Runs a voice-controlled sequence in which microphone readings fill sound blocks one after
 * another. Start subscribes to the reader, gives each block the silence threshold and begins a
 * launch during which readings are dropped. After that each reading goes through OnMicLevelReaded,
 * which fills the current block, passes a finished one to CheckBlock, or calls ResetSequence when
 * the voice breaks off or gets too loud. Cooldown and waitForSlience together keep one long sound
 * from running on into the next block.
 */
#include "game/levels/001-100/Level34/Level34.h"

#include <algorithm>
#include <exception>

#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/LogInfo.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "game/levels/001-100/Level34/Level34_SoundBlock.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/readers/MicLevelReader.h"

namespace Plumwick::Levels {

void Level34::Start() {
    if (::MicLevelReader* reader = micLevelReader.Get()) {
        Listen(reader->onMicLevelReaded, &Level34::OnMicLevelReaded);
    }
    for (const Engine::Ref<Level34_SoundBlock>& block : soundBlocks) {
        if (Level34_SoundBlock* soundBlock = block.Get()) {
            // The blocks get the same threshold the level uses to detect silence, so their bar
            // levels start from that value.
            soundBlock->Initialize(desibelThreshold);
        }
    }
    Engine::Audio::PlaySound(sequenceSFX);
    LaunchAsync().Forget();
}

Engine::Task<> Level34::LaunchAsync() {
    // Not awaited: a level closed or skipped during the launch must not be touched afterwards.
    const Engine::Ref<Level34> self(this);
    try {
        canReadMic = false;
        for (const Engine::Ref<Level34_SoundBlock>& block : soundBlocks) {
            if (Level34_SoundBlock* soundBlock = block.Get()) {
                soundBlock->AnimateBlockView().Forget();
            }
        }
        co_await Engine::Delay(LAUNCH_MS);
        // The level may have been destroyed during the delay, so members are touched only after
        // this check.
        if (!self) {
            co_return;
        }
        canReadMic = true;
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("Level34", "LaunchAsync", error.what()).ToString());
    }
}

Level34_SoundBlock* Level34::CurrentSoundBlock() const {
    // After the last block completes the index equals the number of blocks, and the null returned
    // here makes later readings do nothing.
    if (currentSoundBlockIndex < 0 || currentSoundBlockIndex >= static_cast<int>(soundBlocks.size())) {
        return nullptr;
    }
    return soundBlocks[static_cast<size_t>(currentSoundBlockIndex)].Get();
}

void Level34::OnMicLevelReaded(float currentDesibel) {
    // Comes before the silence check, so silence during a cooldown does not end the wait; a silent
    // reading is needed after it.
    if (cooldownActive || !canReadMic || IsOver()) {
        return;
    }
    Level34_SoundBlock* block = CurrentSoundBlock();
    if (block == nullptr) {
        return;
    }
    // Strictly below: with a threshold of -25, a reading of -25 is still sound and -25.1 is
    // silence. Silence between blocks is wanted, but silence in a partly filled block resets
    // everything.
    if (currentDesibel < desibelThreshold) {
        waitForSlience = false;
        if (block->IsFilling()) {
            ResetSequence();
        }
        return;
    }
    if (waitForSlience) {
        // The sound that finished a block may linger up to the tolerance over that block's target.
        // With a target of -15 and a tolerance of 5, -10 is ignored and -9.9 resets. At index 0
        // there is no earlier block to compare with.
        if (currentSoundBlockIndex > 0) {
            const Level34_SoundBlock* previous =
                soundBlocks[static_cast<size_t>(currentSoundBlockIndex - 1)].Get();
            if (previous != nullptr && currentDesibel > previous->TargetDesibelLevel() &&
                currentDesibel - previous->TargetDesibelLevel() > desibelTolerance) {
                ResetSequence();
            }
        }
        return;
    }
    if (currentSoundBlockIndex == ANY_SOUND_BLOCK_INDEX) {
        block->ForceComplete();
        CheckBlock(*block);
        return;
    }
    block->SetBlocks(currentDesibel);
    // Reaching the target lights every bar but does not complete the block. For a target of -5, -5
    // waits, -4 completes, 0 still completes and 0.1 resets.
    if (currentDesibel > block->TargetDesibelLevel()) {
        if (currentDesibel - block->TargetDesibelLevel() > desibelTolerance) {
            ResetSequence();
        } else if (block->IsCorrected()) {
            CheckBlock(*block);
        }
    }
}

void Level34::CheckBlock(Level34_SoundBlock& block) {
    if (!block.IsCorrected()) {
        ResetSequence();
        return;
    }
    block.EnableCorrectedEffect();
    // Moves on before the end test below, so the index equals the block count exactly when the
    // last block has been completed.
    ++currentSoundBlockIndex;
    Cooldown();
    waitForSlience = true;
    Engine::Audio::PlaySound(dingSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (currentSoundBlockIndex == static_cast<int>(soundBlocks.size())) {
        for (const Engine::Ref<Tools::AutoColorTween>& item : changingColorItemsOnSuccess) {
            if (Tools::AutoColorTween* tween = item.Get()) {
                tween->ChangeFinalColor(WinColor);
            }
        }
        Win(0.5f, 2.0f);
    }
}

void Level34::ResetSequence() {
    // Includes the block in progress, limited to the last valid index. At index 1 the first block
    // empties at once and the second 0.1 s later.
    const int last = std::min(currentSoundBlockIndex, static_cast<int>(soundBlocks.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const Engine::Ref<Level34_SoundBlock> block = soundBlocks[static_cast<size_t>(i)];
        ExtensionMethods::WaitAndDo(*this, RESET_STEP_SECONDS * static_cast<float>(i), [block] {
            if (Level34_SoundBlock* soundBlock = block.Get()) {
                soundBlock->ResetBlocks();
            }
        });
    }
    // Set only after the loop has used the old index. waitForSlience is left as it was, so a reset
    // during the wait still requires a silent reading.
    currentSoundBlockIndex = 0;
    Cooldown();
    Engine::Audio::PlaySound(wrongSFX);
    PlayHaptic(HapticPresetType::Failure);
    // A timer of its own besides the cooldown's: whichever ends first lets readings in again.
    ExtensionMethods::WaitAndDo(*this, COOLDOWN_SECONDS, [this] { cooldownActive = false; });
}

void Level34::Cooldown() {
    cooldownActive = true;
    ExtensionMethods::WaitAndDo(*this, COOLDOWN_SECONDS, [this] { cooldownActive = false; });
}

}  // namespace Plumwick::Levels
