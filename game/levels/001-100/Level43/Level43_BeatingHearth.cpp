/*
 * Makes one heart beat, follows its drag and brings it home after a wrong arrangement. The level
 * starts each burst; the heart schedules its beats, and a beat plays a sound, pulses the face and
 * sends out an outline. Drag events mark the heart and hand the decision about placement back to
 * the level. A static flag shared by the hearts keeps simultaneous beats to one haptic.
 */
#include "game/levels/001-100/Level43/Level43_BeatingHearth.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/001-100/Level43/Level43.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

bool Level43_BeatingHearth::playedHaptic = false;

void Level43_BeatingHearth::Initialize(Level43& level) {
    level43 = &level;
}

void Level43_BeatingHearth::Start() {
    // Taken before any drag moves the heart, as ResetHearth glides back to this position.
    initialPosition = GetTransform().Position();
    if (Tools::Dragger* dragger = hearthDragger.Get()) {
        Listen(dragger->onDragStarted, &Level43_BeatingHearth::OnDragStarted);
        Listen(dragger->onDragEnded, &Level43_BeatingHearth::OnDragEnded);
    }
}

void Level43_BeatingHearth::OnDestroy() {
    // The routine that would clear the shared flag ends with this heart.
    if (_holdsHapticGuard) {
        playedHaptic = false;
        _holdsHapticGuard = false;
    }
}

void Level43_BeatingHearth::OnDragStarted() {
    // Stays set after the drag ends, so placed and refused hearts sit out the bursts until
    // ResetHearth clears it.
    IsDragged = true;
}

void Level43_BeatingHearth::OnDragEnded() {
    if (Level43* level = level43.Get()) {
        level->CheckForHearthPlacement(*this);
    }
}

void Level43_BeatingHearth::AnimateHearth(const std::string& hearthBeatSFX) {
    if (IsDragged) {
        return;
    }
    for (int beat = 0; beat < CorrectBeatingAmount; ++beat) {
        // The beats are scheduled together, at 0, 0.6 and 1.2 s for a count of 3, and a drag that
        // starts midway does not cancel them. The sound name is captured by value because the
        // waits outlast this call.
        ExtensionMethods::WaitAndDo(*this, BeatTime(beat),
                                    [this, beat, hearthBeatSFX] { Beat(beat, hearthBeatSFX); });
    }
}

void Level43_BeatingHearth::Beat(int beat, const std::string& sound) {
    if (!playedHaptic) {
        // Hearts beating together give one haptic.
        playedHaptic = true;
        // Marks this heart as the one whose wait will clear the flag, so OnDestroy doesn't clear a
        // guard set by another heart.
        _holdsHapticGuard = true;
        PlayHaptic(HapticPresetType::Success);
        ExtensionMethods::WaitAndDo(*this, HAPTIC_GUARD_SECONDS, [this] {
            playedHaptic = false;
            _holdsHapticGuard = false;
        });
    }
    Engine::Audio::PlaySound(sound, 1.0f);
    Pulse(beat);
}

void Level43_BeatingHearth::AnimateHearthOnce() {
    Pulse(0);
}

void Level43_BeatingHearth::Pulse(int outline) {
    if (AnimationTrigger* scaling = scalingHearth.Get()) {
        scaling->TriggerAnimation();
    }
    // The face has already pulsed here; a beat without an outline of its own just shows no ripple.
    if (outline < 0 || outline >= static_cast<int>(outerHearths.size())) {
        return;
    }
    const Engine::Ref<AnimationTrigger> outer = outerHearths[static_cast<size_t>(outline)];
    if (AnimationTrigger* animation = outer.Get()) {
        animation->GetSceneObject().SetActive(true);
        animation->TriggerAnimation([outer] {
            if (AnimationTrigger* done = outer.Get()) {
                done->GetSceneObject().SetActive(false);
            }
        });
    }
}

void Level43_BeatingHearth::ResetHearth(int /*beatingAmount*/) {
    // Cleared at once, so the heart can join a burst while still gliding. Dragging returns after
    // the glide, which keeps the heart from being grabbed on its way.
    IsDragged = false;
    Engine::TransformTweens::Move(GetTransform(), initialPosition, RESET_SECONDS).OnComplete([this] {
        if (Tools::Dragger* dragger = hearthDragger.Get()) {
            dragger->isActive = true;
        }
        if (auto* collider = GetSceneObject().GetComponent<Engine::Collider2D>()) {
            collider->SetEnabled(true);
        }
    });
}

}  // namespace Plumwick::Levels
