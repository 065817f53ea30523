/*
 * Manages one column of bars: it gives each bar a loudness level, lights bars as readings come in,
 * and empties or celebrates the column when the level says so. Initialize has to run before
 * SetBlocks, which compares readings with the levels set there. Two flags carry the state back to
 * the level: isFilling means started but not finished, and isCorrected means the top bar has been
 * reached. AnimateBlockView fades the pieces in at launch.
 */
#include "game/levels/001-100/Level34/Level34_SoundBlock.h"

#include <cmath>
#include <exception>

#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "game/levels/001-100/Level34/Level34_UnitBlock.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"

namespace Plumwick::Levels {
namespace {

// From transparent to opaque, as the launch shows each piece.
void FadeIn(Engine::SpriteRenderer& sprite) {
    // Only the alpha changes, so the sprite keeps its colour. It is cleared before the tween
    // starts so that the fade begins from nothing.
    Engine::Color clear = sprite.GetColor();
    clear.a = 0.0f;
    sprite.SetColor(clear);
    Engine::RendererTweens::Fade(sprite, 1.0f, Level34_SoundBlock::FADE_IN_SECONDS)
        .SetEase(Engine::Ease::OutQuad);
}

}  // namespace

// Spaces the bars evenly, with the last one exactly on the target. For a threshold of -25, a
// target of -5 and four bars the step is 5, giving -20, -15, -10 and -5. With no bars the loop
// does not run, so the division by zero bars is not reached.
void Level34_SoundBlock::Initialize(float desibelThreshold) {
    const float count = static_cast<float>(unitBlocks.size());
    for (size_t i = 0; i < unitBlocks.size(); ++i) {
        if (Level34_UnitBlock* unit = unitBlocks[i].Get()) {
            unit->Initialize(desibelThreshold + std::abs(targetDesibelLevel - desibelThreshold) / count *
                                                    static_cast<float>(i + 1));
            unit->GetSceneObject().SetActive(true);
        }
    }
    isCorrected = false;
}

// Lights every bar whose level is reached and puts none out, so a quieter reading leaves earlier
// bars lit. A reading of -10 on bars at -20, -15, -10 and -5 lights three and leaves the block
// filling but not corrected.
void Level34_SoundBlock::SetBlocks(float currentDesibel) {
    for (size_t i = 0; i < unitBlocks.size(); ++i) {
        Level34_UnitBlock* unit = unitBlocks[i].Get();
        if (unit == nullptr) {
            continue;
        }
        if (currentDesibel >= unit->DesibelLevel) {
            unit->FillBlock();
            if (i == 0) {
                isFilling = true;
            }
            // In a block with a single bar this follows directly on the branch above, so the block
            // ends up corrected and not filling.
            if (i + 1 == unitBlocks.size()) {
                isCorrected = true;
                isFilling = false;
            }
        } else {
            isCorrected = false;
        }
    }
}

// Lights the bars without looking at their levels and leaves the flags as a full fill would, so
// the level's check accepts the block.
void Level34_SoundBlock::ForceComplete() {
    for (const Engine::Ref<Level34_UnitBlock>& unit : unitBlocks) {
        if (Level34_UnitBlock* bar = unit.Get()) {
            bar->FillBlock();
        }
    }
    isCorrected = true;
    isFilling = false;
}

void Level34_SoundBlock::ResetBlocks() {
    for (size_t i = 0; i < unitBlocks.size(); ++i) {
        // Copied into the callback as a Ref, so a bar that is gone when its turn comes is skipped.
        const Engine::Ref<Level34_UnitBlock> unit = unitBlocks[i];
        ExtensionMethods::WaitAndDo(*this, RESET_STEP_SECONDS * static_cast<float>(i), [unit] {
            if (Level34_UnitBlock* bar = unit.Get()) {
                bar->ResetBlock();
            }
        });
    }
    if (Tools::AutoColorTween* line = lineColorChanger.Get()) {
        line->SetToInitialColor();
    }
    // The flags change at once, while the bars are still falling one after another, so the block
    // already counts as empty.
    isCorrected = false;
    isFilling = false;
}

void Level34_SoundBlock::EnableCorrectedEffect() {
    for (const Engine::Ref<Level34_UnitBlock>& unit : unitBlocks) {
        if (Level34_UnitBlock* bar = unit.Get()) {
            bar->EnableCorrectedEffect();
        }
    }
    isFilling = false;
    if (Tools::AutoColorTween* line = lineColorChanger.Get()) {
        line->PlayColorTween(0.0f, true);
    }
}

Engine::Task<> Level34_SoundBlock::AnimateBlockView() {
    // Not awaited by the level: the block may be unloaded between two steps.
    const Engine::Ref<Level34_SoundBlock> self(this);
    try {
        if (Tools::AutoColorTween* line = lineColorChanger.Get()) {
            if (auto* sprite = line->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
                FadeIn(*sprite);
            }
        }
        co_await Engine::Delay(FADE_IN_STEP_MS);
        // self is tested before unitBlocks on every pass, because the block that owns the list may
        // have gone during the delay.
        for (size_t i = 0; self && i < unitBlocks.size(); ++i) {
            if (Level34_UnitBlock* unit = unitBlocks[i].Get()) {
                if (auto* sprite = unit->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
                    FadeIn(*sprite);
                }
            }
            PlayHaptic(HapticPresetType::SoftImpact);
            co_await Engine::Delay(FADE_IN_STEP_MS);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("Level34_SoundBlock", "AnimateBlockView", error.what())
                .ToString());
    }
}

}  // namespace Plumwick::Levels
