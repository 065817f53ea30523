/*
 * Runs a tapping puzzle that counts taps only after a proximity signal has revealed the question.
 * Start connects the sensor and the touchers; each tap then passes through OnObjectClicked, which
 * counts it, checks the order and either wins or starts the reset routine. Two flags steer this:
 * one says that taps count, the other that a reset is under way.
 */
#include "game/levels/201-300/Level250/Level250.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RendererTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/ProximityReader.h"

namespace Plumwick::Levels {
namespace {

constexpr int HIDDEN_TEXT = 0;
constexpr int REVEALED_TEXT = 1;

void PlayOutline(const Level250::InteractiveObject& object) {
    if (AnimationTrigger* outline = object.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

}  // namespace

void Level250::Start() {
    if (ProximityReader* reader = proximityReader.Get()) {
        Listen(reader->onProximityStateChanged, &Level250::HandleProximitySensor);
        // Such a device would wait forever for the signal, so the question is revealed at once.
        if (!reader->DeviceHasSensor()) {
            HandleProximitySensor(true);
        }
    }
    for (size_t i = 0; i < _objects.size(); ++i) {
        if (Tools::Toucher* toucher = _objects[i].Toucher.Get()) {
            // The handler keeps the index and looks the object up on each tap, so it holds no
            // reference into the vector.
            Keep(toucher->onClick.Listen([this, i] { OnObjectClicked(_objects[i]); }));
        }
    }
}

bool Level250::CannotSense() const {
    const ProximityReader* reader = proximityReader.Get();
    return reader != nullptr && !reader->DeviceHasSensor();
}

void Level250::HandleProximitySensor(bool isClose) {
    // Moving away again is ignored, so the question stays up once revealed, and a repeated "near"
    // doesn't replay the sound.
    if (!isClose || _isLevelActive) {
        return;
    }
    _isLevelActive = true;
    if (::LevelText* text = _levelText.Get()) {
        text->ShowText(REVEALED_TEXT);
    }
    Kit::PlaySoundOnce(_textRevealSFX);
    PlayHaptic(HapticPresetType::Success);
}

void Level250::OnObjectClicked(InteractiveObject& object) {
    if (IsOver()) {
        return;
    }
    Kit::PlaySoundOnce(_clickSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    // Early taps still get sound, haptics and outline but leave the counts alone.
    if (!_isLevelActive || _isResetting) {
        PlayOutline(object);
        return;
    }
    // Both checks below expect this tap to be included already.
    ++object.ClickCount;
    if (CheckWrongSequence(object)) {
        StartCoroutine(ResetLevelRoutine());
        return;
    }
    PlayOutline(object);
    if (CheckWinCondition()) {
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

bool Level250::CheckWrongSequence(const InteractiveObject& object) const {
    if (object.IsBox) {
        return object.ClickCount >= 2;
    }
    const bool boxLeft = std::any_of(_objects.begin(), _objects.end(), [](const InteractiveObject& other) {
        return other.IsBox && other.ClickCount == 0;
    });
    // Tapping the ball while one box still has a count of 0 is wrong at once; with all boxes done,
    // its third tap is.
    return boxLeft || object.ClickCount >= 3;
}

bool Level250::CheckWinCondition() const {
    return std::all_of(_objects.begin(), _objects.end(), [](const InteractiveObject& object) {
        // Demands exact counts: with two boxes and two other objects the win comes on the sixth
        // correct tap.
        return object.ClickCount == (object.IsBox ? 1 : 2);
    });
}

Engine::Routine Level250::ResetLevelRoutine() {
    _isResetting = true;
    Kit::PlaySoundOnce(_explodeSFX);
    PlayHaptic(HapticPresetType::Warning);
    for (InteractiveObject& object : _objects) {
        if (Engine::ParticleSystem* burst = object.ExplodeParticle.Get()) {
            burst->Play();
        }
        if (Engine::SpriteRenderer* sprite = object.SpriteRenderer.Get()) {
            Engine::RendererTweens::Fade(*sprite, 0.0f, BURST_FADE_SECONDS);
        }
        // Counts restart for all objects, including those tapped correctly before the mistake.
        object.ClickCount = 0;
        if (Tools::Toucher* toucher = object.Toucher.Get()) {
            toucher->isActive = false;
        }
    }
    co_yield Engine::Wait::Seconds(RETURN_AFTER_SECONDS);
    // Without a sensor the question could never come back: it stays shown and the taps count again.
    const bool staysActive = CannotSense();
    if (!staysActive) {
        if (::LevelText* text = _levelText.Get()) {
            text->ShowText(HIDDEN_TEXT);
        }
    }
    for (InteractiveObject& object : _objects) {
        if (Engine::SpriteRenderer* sprite = object.SpriteRenderer.Get()) {
            Engine::RendererTweens::Fade(*sprite, 1.0f, RETURN_FADE_SECONDS);
        }
        if (Tools::Toucher* toucher = object.Toucher.Get()) {
            toucher->isActive = true;
        }
    }
    // Until here the flag is still true, so a "near" that arrives during the reset is dropped; the
    // sensor has to signal again afterwards.
    _isLevelActive = staysActive;
    _isResetting = false;
}

}  // namespace Plumwick::Levels
