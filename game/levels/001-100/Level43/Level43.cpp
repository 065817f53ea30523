/*
 * Runs the rules of level 43: a coroutine fades the hearts in and starts their bursts, while drag
 * events decide where hearts are placed. Places report the heart that enters them, and a heart
 * whose drag ends asks the level to place it. Once as many hearts are placed as the level has, the
 * arrangement is judged and either wins or resets hearts, places and the counter for another try.
 */
#include "game/levels/001-100/Level43/Level43.h"

#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/001-100/Level43/Level43_BeatingHearth.h"
#include "game/levels/001-100/Level43/Level43_HearthPlace.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

void Level43::Start() {
    for (const Engine::Ref<Level43_BeatingHearth>& hearth : beatingHearths) {
        if (Level43_BeatingHearth* h = hearth.Get()) {
            h->Initialize(*this);
        }
    }
    for (const Engine::Ref<Level43_HearthPlace>& place : hearthPlaces) {
        if (Level43_HearthPlace* p = place.Get()) {
            p->Initialize(*this);
        }
    }
    StartCoroutine(BeatRoutine());
}

Engine::Routine Level43::BeatRoutine() {
    co_yield Engine::Wait::Seconds(INTRO_DELAY);
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : hearthSprites) {
        if (Engine::SpriteRenderer* s = sprite.Get()) {
            Engine::RendererTweens::Fade(*s, 1.0f, FADE_SECONDS).SetEase(Engine::Ease::InOutQuad);
        }
        // The gap is shorter than a fade, so the fades overlap: they begin at 0.3, 0.6 and 0.9 s.
        // With three sprites the first burst follows at 0.3 + 3 * 0.3 + 3.0 = 4.2 s.
        co_yield Engine::Wait::Seconds(FADE_GAP);
    }
    co_yield Engine::Wait::Seconds(FIRST_BURST_DELAY);
    while (true) {
        for (const Engine::Ref<Level43_BeatingHearth>& hearth : beatingHearths) {
            if (Level43_BeatingHearth* h = hearth.Get()) {
                h->AnimateHearth(hearthBeatSFX);
            }
        }
        co_yield Engine::Wait::Seconds(BURST_PERIOD);
    }
}

void Level43::SetHearthPlace(Level43_HearthPlace& place) {
    draggingHearthCurrentPlace = &place;
}

void Level43::RemoveHearthPlace(Level43_HearthPlace& place) {
    if (draggingHearthCurrentPlace.Get() == &place) {
        draggingHearthCurrentPlace = nullptr;
    }
}

void Level43::CheckForHearthPlacement(Level43_BeatingHearth& hearth) {
    Level43_HearthPlace* place = draggingHearthCurrentPlace.Get();
    // The current place stays set after a heart leaves it, so the pointer alone proves nothing and
    // the inside flag must be tested too. A refused heart stays where it was dropped.
    if (place == nullptr || place->HoldingHearth.Get() != nullptr || !place->DraggingHearthInside) {
        return;
    }
    if (Tools::Dragger* dragger = hearth.hearthDragger.Get()) {
        // Drag and collider go off before the glide starts, so a placed heart can't be picked up
        // and counted twice. ResetHearth turns both on again.
        dragger->isActive = false;
    }
    if (auto* collider = hearth.GetSceneObject().GetComponent<Engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    Engine::Audio::PlaySound(hearthRateSFX);
    // The glide outlasts this call, so the callback holds a Ref and looks the heart up again when
    // it ends.
    const Engine::Ref<Level43_BeatingHearth> snapped(&hearth);
    Engine::TransformTweens::Move(hearth.GetTransform(), place->GetTransform().Position(), SNAP_SECONDS)
        .OnComplete([snapped] {
            if (Level43_BeatingHearth* h = snapped.Get()) {
                h->AnimateHearthOnce();
            }
        });
    // The place must hold the heart before the count is compared, because CheckArrangement reads
    // HoldingHearth of the last place too.
    place->SetHoldingHearth(hearth);
    ++snappedHearthsCount;
    if (snappedHearthsCount == static_cast<int>(beatingHearths.size())) {
        CheckArrangement();
    }
}

// Judges at once but acts after VERDICT_DELAY, which at 0.5 s leaves the last heart time to finish
// its 0.4 s glide. The first mismatch schedules one reset and returns: a place asking for 3 that
// holds the heart of 1 is enough.
void Level43::CheckArrangement() {
    for (const Engine::Ref<Level43_HearthPlace>& place : hearthPlaces) {
        const Level43_HearthPlace* p = place.Get();
        const Level43_BeatingHearth* held = p != nullptr ? p->HoldingHearth.Get() : nullptr;
        if (p != nullptr && (held == nullptr || held->CorrectBeatingAmount != p->CorrectBeatingAmount)) {
            ExtensionMethods::WaitAndDo(*this, VERDICT_DELAY, [this] { ResetAll(); });
            return;
        }
    }
    ExtensionMethods::WaitAndDo(*this, VERDICT_DELAY, [this] {
        for (const Engine::Ref<Tools::AutoColorTween>& tween : placeTweens) {
            if (Tools::AutoColorTween* t = tween.Get()) {
                t->ChangeFinalColor(winColor);
            }
        }
        for (const Engine::Ref<Level43_BeatingHearth>& hearth : beatingHearths) {
            if (Level43_BeatingHearth* h = hearth.Get()) {
                h->AnimateHearthOnce();
            }
        }
        Win(0.5f, 1.5f);
    });
}

void Level43::ResetAll() {
    Engine::Audio::PlaySound(flatLineSFX);
    for (const Engine::Ref<Level43_BeatingHearth>& hearth : beatingHearths) {
        if (Level43_BeatingHearth* h = hearth.Get()) {
            h->ResetHearth(h->CorrectBeatingAmount);
        }
    }
    for (const Engine::Ref<Level43_HearthPlace>& place : hearthPlaces) {
        if (Level43_HearthPlace* p = place.Get()) {
            p->ResetPlace();
        }
    }
    // Without this the next three placements would count from 4 and never meet the size test.
    snappedHearthsCount = 0;
}

}  // namespace Plumwick::Levels
