/*
 * Runs a colouring puzzle from pot drags to a win or a clearing. Trigger listeners keep
 * currentLevel50PaintingArea pointing at the area under a dragged pot, and the end of the drag
 * hands the pot to OnDropped, which writes its colour into that area. Reveal then grows a mask
 * over the new paint and, when done, calls Check, which either starts ClearingRoutine, wins, or
 * leaves play open. The pots are locked during the intro, the reveal and the clearing, so no drop
 * should start while one of these runs.
 */
#include "game/levels/001-100/Level50/Level50.h"

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/001-100/Level50/Level50_PaintingArea.h"
#include "game/levels/001-100/Level50/Level50_PaintingUnit.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Longer than PART_WAIT_SECONDS, so the fades of successive parts overlap.
constexpr float PART_FADE_SECONDS = 0.5f;
constexpr float PART_WAIT_SECONDS = 0.2f;
constexpr float START_SOUND_DELAY = 0.5f;
constexpr float POT_HIDDEN_SECONDS = 0.5f;
constexpr float MASK_SCALE = 0.5f;
constexpr float MASK_SECONDS = 0.5f;
constexpr float CLEAR_FIRST_WAIT = 0.1f;
constexpr float CLEAR_LAST_WAIT = 1.0f;

}  // namespace

const Level50_PaintingArea* Level50::ClashingNeighbour(const Level50_PaintingArea& area) {
    for (const Engine::Ref<Level50_PaintingArea>& ref : area.NeighbourAreas) {
        const Level50_PaintingArea* neighbour = ref.Get();
        // None is excluded because two blank areas would otherwise count as equal. Yellow beside
        // Yellow returns the neighbour; None beside None does not.
        if (neighbour != nullptr && neighbour->PaintingColor != PaintingColor::None &&
            neighbour->PaintingColor == area.PaintingColor) {
            return neighbour;
        }
    }
    return nullptr;
}

void Level50::Start() {
    StartCoroutine(IntroRoutine());
    for (const Engine::Ref<Level50_PaintingArea>& ref : paintingAreas) {
        Level50_PaintingArea* area = ref.Get();
        Tools::TriggerEmitter* emitter = area != nullptr ? area->triggerEmitter.Get() : nullptr;
        if (emitter == nullptr) {
            continue;
        }
        const Engine::Ref<Level50_PaintingArea> areaRef = ref;
        Keep(emitter->onTriggerEnter2D.Listen([this, areaRef](Engine::Collider2D& other) {
            if (other.GetSceneObject().CompareTag(POT_TAG)) {
                currentLevel50PaintingArea = areaRef;
            }
        }));
        // Forget the area only if it is still the current one. When a pot enters area B before it
        // has left area A, the late exit from A must not erase B.
        Keep(emitter->onTriggerExit2D.Listen([this, areaRef](Engine::Collider2D& other) {
            if (other.GetSceneObject().CompareTag(POT_TAG) &&
                currentLevel50PaintingArea.Get() == areaRef.Get()) {
                currentLevel50PaintingArea = nullptr;
            }
        }));
    }
    // Pairs each pot with the sound its paint makes. The strings are held by pointer to the
    // level's own members, so the pointers stay good after this local array is gone.
    const std::pair<const Engine::Ref<Level50_PaintingUnit>*, const std::string*> pots[] = {
        {&yellowUnit, &pianoHitSFX}, {&purpleUnit, &pianoHitBoldSFX}, {&blueUnit, &pianoHighSFX}};
    for (const auto& [potRef, sound] : pots) {
        Level50_PaintingUnit* pot = potRef->Get();
        Tools::Dragger* dragger = pot != nullptr ? pot->UnitDragger.Get() : nullptr;
        if (dragger == nullptr) {
            continue;
        }
        const Engine::Ref<Level50_PaintingUnit> unit = *potRef;
        const std::string* potSound = sound;
        Keep(dragger->onDragEnded.Listen([this, unit, potSound] {
            if (Level50_PaintingUnit* u = unit.Get()) {
                OnDropped(*u, *potSound);
            }
        }));
    }
}

// Switches dragging only; the pots stay visible. There is no lock count, so the last call wins and
// callers must order their locks and unlocks with care.
void Level50::SetPotsActive(bool active) {
    for (const Engine::Ref<Level50_PaintingUnit>* ref : {&yellowUnit, &purpleUnit, &blueUnit}) {
        Level50_PaintingUnit* pot = ref->Get();
        if (Tools::Dragger* dragger = pot != nullptr ? pot->UnitDragger.Get() : nullptr) {
            dragger->isActive = active;
        }
    }
}

// Locks the pots, starts one fade per part and unlocks after the last wait. With seven parts the
// unlock comes about 7 * 0.2 = 1.4 s in, while the last fade, begun at about 1.2 s, still has some
// way to go.
Engine::Routine Level50::IntroRoutine() {
    SetPotsActive(false);
    if (!startSFX.empty()) {
        Engine::Audio::PlaySound(startSFX, 1.0f, 1.0f, START_SOUND_DELAY);
    }
    for (const AppearingPart& part : appearingParts) {
        if (Engine::SpriteRenderer* sprite = part.SpriteRenderer.Get()) {
            Engine::RendererTweens::Fade(*sprite, part.FinalFadeAmount, PART_FADE_SECONDS)
                .SetEase(Engine::Ease::InOutQuad);
        }
        // A part without a sprite still takes its turn, so the timing depends only on the number
        // of parts.
        co_yield Engine::Wait::Seconds(PART_WAIT_SECONDS);
    }
    SetPotsActive(true);
}

// Applies a finished drag. Outside any area it changes nothing; on an area that already has this
// colour it only hides the pot's paint for a moment. Another colour replaces the old one, so a
// painted area can be repainted.
void Level50::OnDropped(Level50_PaintingUnit& unit, const std::string& sound) {
    Level50_PaintingArea* area = currentLevel50PaintingArea.Get();
    if (area == nullptr) {
        return;
    }
    unit.DisableAndEnableView(POT_HIDDEN_SECONDS);
    latestPaintingArea = currentLevel50PaintingArea;
    if (area->PaintingColor == unit.UnitColor) {
        return;
    }
    area->PaintingColor = unit.UnitColor;
    if (Engine::SpriteRenderer* fill = area->FillingPart.Get()) {
        fill->GetSceneObject().SetActive(true);
        fill->SetColor(unit.PaintingColor);
        // The tween was set up with the blank fill as its start, so it has to learn the new paint
        // as well.
        if (Tools::AutoColorTween* tween = fill->GetComponent<Tools::AutoColorTween>()) {
            tween->ChangeInitialColor(unit.PaintingColor);
        }
    }
    if (&unit == yellowUnit.Get()) {
        if (Engine::Transform* mask = spriteMask.Get()) {
            mask->GetSceneObject().SetActive(true);
        }
    }
    Reveal(*area, unit, sound);
}

void Level50::Reveal(Level50_PaintingArea& area, Level50_PaintingUnit& unit, const std::string& sound) {
    // Read before ResetPosition moves the pot, so that the mask opens where the paint was dropped.
    const glm::vec3 dropPosition = unit.GetTransform().Position();
    // Locked pots skip their own glide back, so the dropped one is sent home here.
    if (Tools::Dragger* dragger = unit.UnitDragger.Get()) {
        dragger->ResetPosition();
    }
    SetPotsActive(false);
    Engine::SpriteRenderer* simple = area.FillingPartSimpleView.Get();
    Engine::SpriteRenderer* fill = area.FillingPart.Get();
    if (simple != nullptr) {
        simple->GetSceneObject().SetActive(false);
        if (fill != nullptr) {
            fill->GetSceneObject().SetActive(true);
        }
    }
    // With the mask about to shrink to zero, this hides the whole fill at first. The colour was
    // already set in OnDropped, so without it the new paint would show at once instead of
    // spreading.
    if (fill != nullptr) {
        fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    const Engine::Ref<Level50_PaintingArea> areaRef(&area);
    const Engine::Ref<Level50> self(this);
    // Runs when the mask has finished growing. It holds Refs instead of raw pointers and looks
    // both up again, giving up if either yields null.
    auto revealed = [self, areaRef] {
        Level50* level = self.Get();
        Level50_PaintingArea* painted = areaRef.Get();
        if (level == nullptr || painted == nullptr) {
            return;
        }
        // The fill no longer depends on the mask from here on, which frees the mask to shrink and
        // move for the next drop.
        Engine::SpriteRenderer* revealedFill = painted->FillingPart.Get();
        if (revealedFill != nullptr) {
            revealedFill->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
        }
        if (Engine::SpriteRenderer* view = painted->FillingPartSimpleView.Get();
            view != nullptr && revealedFill != nullptr) {
            view->SetColor(revealedFill->GetColor());
            if (Tools::AutoColorTween* tween = view->GetComponent<Tools::AutoColorTween>()) {
                tween->ChangeInitialColor(revealedFill->GetColor());
            }
            view->GetSceneObject().SetActive(true);
            revealedFill->GetSceneObject().SetActive(false);
        }
        // Unlock before Check, not after: Check locks the pots again on a win, and a later unlock
        // would undo that.
        level->SetPotsActive(true);
        level->Check();
    };
    if (Engine::Transform* mask = spriteMask.Get()) {
        mask->SetPosition(dropPosition);
        mask->SetLocalScale(glm::vec3(0.0f));
        // Ends tweens left on the mask, so that an older one cannot drive the scale along with the
        // new one.
        Engine::Tweens::Kill(*mask);
        Engine::TransformTweens::Scale(*mask, MASK_SCALE, MASK_SECONDS).OnComplete(revealed);
    } else {
        // Without a mask there is nothing to wait for, so the result is checked within this same
        // call.
        revealed();
    }
    Engine::Audio::PlaySound(sound);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level50::Check() {
    Level50_PaintingArea* latest = latestPaintingArea.Get();
    if (latest == nullptr) {
        return;
    }
    // Looking around the latest area is enough: each earlier paint passed through this check, and
    // a clash blanks every area but the newest.
    if (ClashingNeighbour(*latest) != nullptr) {
        Engine::Log::Info("Reset");
        Engine::Audio::PlaySound(wrongSFX);
        PlayHaptic(HapticPresetType::Failure);
        StartCoroutine(ClearingRoutine(latestPaintingArea));
        return;
    }
    // One blank area means the puzzle is still open. Null entries are passed over and do not hold
    // up the win.
    for (const Engine::Ref<Level50_PaintingArea>& ref : paintingAreas) {
        if (ref.Get() != nullptr && ref->PaintingColor == PaintingColor::None) {
            return;
        }
    }
    SetPotsActive(false);
    Win(0.5f, 1.5f);
}

// Blanks every area except `kept`, one per frame, and holds the pots locked until the end. `kept`
// is taken by value, so the coroutine owns its copy across the waits and does not follow later
// changes to latestPaintingArea.
Engine::Routine Level50::ClearingRoutine(Engine::Ref<Level50_PaintingArea> kept) {
    SetPotsActive(false);
    co_yield Engine::Wait::Seconds(CLEAR_FIRST_WAIT);
    for (const Engine::Ref<Level50_PaintingArea>& ref : paintingAreas) {
        Level50_PaintingArea* area = ref.Get();
        if (area == nullptr || area == kept.Get()) {
            continue;
        }
        // The colour goes at once, while the fill is still dropping; the callback below hides the
        // fill when the animation is over.
        area->PaintingColor = PaintingColor::None;
        if (AnimationTrigger* drop = area->FillingPartAnimationTrigger.Get()) {
            const Engine::Ref<Level50_PaintingArea> cleared = ref;
            drop->TriggerAnimation([cleared] {
                Level50_PaintingArea* done = cleared.Get();
                if (done == nullptr) {
                    return;
                }
                if (Engine::SpriteRenderer* fill = done->FillingPart.Get()) {
                    fill->GetSceneObject().SetActive(false);
                }
                if (AnimationTrigger* trigger = done->FillingPartAnimationTrigger.Get()) {
                    trigger->StopAnimation(false);
                }
                if (Engine::SpriteRenderer* view = done->FillingPartSimpleView.Get()) {
                    view->GetSceneObject().SetActive(false);
                }
            });
        }
        // Staggers the drops by a frame. The kept area skips this wait, so seven areas take six
        // frames.
        co_yield Engine::Wait::NextFrame();
    }
    co_yield Engine::Wait::Seconds(CLEAR_LAST_WAIT);
    SetPotsActive(true);
}

}  // namespace Plumwick::Levels
