/*
 * Turns changes of the media volume into progress towards a target that lies above a quiet start
 * or below a loud one. Start reads the volume first and sets up the view second, because the view
 * takes its colours, text, bar size and target from that reading. Update then looks for a device
 * change or a key step each frame and hands a new reading to OnVolumeChanged, which moves the bars
 * and tests the target. Passing the target runs WinCondition, after which Update returns at once.
 */
#include "game/levels/001-100/Level8/Level8.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/device/MediaVolume.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"

namespace Plumwick::Levels {
namespace {

// Compared with a strict greater-than, so a reading of exactly 0.5 counts as quiet.
constexpr float LOUD_THRESHOLD = 0.5f;
constexpr float QUIET_BAR_SCALE = 0.3f;
constexpr float LOUD_BAR_SCALE = 0.74f;
constexpr float BAR_SECONDS = 0.4f;
constexpr float LOOP_FADE_SECONDS = 0.4f;
constexpr float HAPTIC_SECONDS = 60.0f;
constexpr int32_t QUIET_TEXT = 0;
constexpr int32_t SOLVED_TEXT = 1;
constexpr int32_t LOUD_TEXT = 2;

// Equal within float rounding, as the volume readings and the key steps are single precision.
bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the values but has a floor of eight epsilons, about 9.5e-7. Without
    // the floor, readings close to zero would need to match almost bit for bit.
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

Engine::Color Opaque(Engine::Color color) {
    color.a = 1.0f;
    return color;
}

}  // namespace

float Level8::GetPlatformOutputVolume() {
    return Engine::MediaVolume::Volume();
}

void Level8::ChooseLevel() {
    volumeLevel = currentVolume > LOUD_THRESHOLD ? VolumeLevel::TooLoud : VolumeLevel::Slient;
}

void Level8::GetInitialVolume() {
    startVolume = currentVolume = GetPlatformOutputVolume();
    // Seeded with the same reading, so the first Update does not take the opening volume for a
    // change.
    _lastPlatformVolume = startVolume;
    ChooseLevel();
}

// Begins the puzzle afresh from the given reading. _lastPlatformVolume is left alone, so the next
// Update does not mistake the new value for a move of the device.
void Level8::SetVolume(float newVolume) {
    currentVolume = startVolume = newVolume;
    ChooseLevel();
    SetInitialView();
}

void Level8::SetInitialView() {
    const bool quiet = volumeLevel == VolumeLevel::Slient;
    const Engine::Color& color = quiet ? slientColor : loudColor;
    if (::LevelText* text = levelText.Get()) {
        text->InitializeAsync(quiet ? QUIET_TEXT : LOUD_TEXT).Forget();
    }
    for (const Engine::Ref<Tools::AutoColorTween>& indicator : volumeIndicators) {
        if (Tools::AutoColorTween* tween = indicator.Get()) {
            tween->ChangeInitialColor(color, true);
        }
    }
    // A quiet start of 0.5 gives a target of 0.8, a loud one of 0.9 gives 0.6. With a change of
    // 0.3 and the threshold at 0.5, the target stays within 0 to 1 for any start in that range.
    targetVolume = quiet ? startVolume + requiredVolumeChange : startVolume - requiredVolumeChange;
    const float barScale = quiet ? QUIET_BAR_SCALE : LOUD_BAR_SCALE;
    for (const Engine::Ref<Engine::Transform>& bar : volumeTransforms) {
        if (Engine::Transform* transform = bar.Get()) {
            transform->SetLocalScale(glm::vec3(barScale));
        }
    }
    levelTextColor = Opaque(color);
    if (::HapticManager* haptics = GameHaptics()) {
        const float strength = quiet ? 0.15f : 0.4f;
        // Asked for a full minute, which is why both the win and OnDisable have to stop it.
        haptics->PlayContinuousHaptic(strength, strength, HAPTIC_SECONDS, HapticPresetType::LightImpact);
    }
}

void Level8::Start() {
    GetInitialVolume();
    SetInitialView();
    loopResult = Engine::Audio::PlaySound(loopSFX);
}

void Level8::Update() {
    if (IsOver()) {
        return;
    }
    float reading = currentVolume;
    // The phone's own volume keys (the device drawer on a desktop) move the reading too.
    const float platform = GetPlatformOutputVolume();
    // A device change wins over a key pressed in the same frame and replaces the reading outright.
    // If keys had brought it from 0.5 to 0.7 and the device then goes to 0.6, the reading becomes
    // 0.6.
    if (!Approximately(platform, _lastPlatformVolume)) {
        _lastPlatformVolume = platform;
        reading = platform;
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::A)) {
        reading = currentVolume - KEY_STEP;
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::D)) {
        reading = currentVolume + KEY_STEP;
    }
    // Nothing moved, or the device arrived where the keys had already brought the reading: no
    // animation and no win test.
    if (Approximately(reading, currentVolume)) {
        return;
    }
    currentVolume = reading;
    OnVolumeChanged();
}

void Level8::OnVolumeChanged() {
    for (const Engine::Ref<AnimationTrigger>& animation : volumeChangeAnimations) {
        if (AnimationTrigger* trigger = animation.Get()) {
            trigger->TriggerAnimation();
        }
    }
    const bool quiet = volumeLevel == VolumeLevel::Slient;
    // For a quiet start of 0.5 a reading of 0.7 gives 0.2 * 0.5 + 0.3 = 0.4, and the start itself
    // gives the opening 0.3. For a loud start the scale is 0.45 at the target and larger above it.
    const float barScale =
        quiet ? (currentVolume - startVolume) * 0.5f + 0.3f : (currentVolume - targetVolume) * 0.6f + 0.45f;
    for (const Engine::Ref<Engine::Transform>& bar : volumeTransforms) {
        if (Engine::Transform* transform = bar.Get()) {
            // Steps can come faster than the 0.4 seconds a tween takes; without this an older
            // tween would go on pulling the bars to its own size.
            Engine::Tweens::Kill(*transform);
            Engine::TransformTweens::Scale(*transform, barScale, BAR_SECONDS).SetEase(Engine::Ease::OutBack);
        }
    }
    // The target has to be passed, not just reached, and the direction is the one chosen at the
    // start. Moving the wrong way changes the bars but cannot win.
    const bool solved = quiet ? currentVolume > targetVolume : currentVolume < targetVolume;
    if (!solved) {
        return;
    }
    WinCondition();
    if (::HapticManager* haptics = GameHaptics()) {
        haptics->StopContinuousHaptic();
    }
}

void Level8::WinCondition() {
    if (::LevelText* text = levelText.Get()) {
        text->ShowText(SOLVED_TEXT);
    }
    for (const Engine::Ref<Tools::AutoColorTween>& indicator : volumeIndicators) {
        if (Tools::AutoColorTween* tween = indicator.Get()) {
            tween->PlayColorTween(0.0f, true);
        }
    }
    loopResult.FadeOut(LOOP_FADE_SECONDS);
    Win(0.0f, 1.0f);
}

void Level8::OnDisable() {
    if (::HapticManager* haptics = GameHaptics()) {
        haptics->StopContinuousHaptic();
    }
}

void Level8::OnDestroy() {
    // A level left by a skip or the menu must not leave its music playing over the next screen.
    loopResult.Stop();
}

}  // namespace Plumwick::Levels
