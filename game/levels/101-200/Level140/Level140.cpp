/*
 * Runs the battery puzzle by polling the device's charger state. Start picks one of two modes, and
 * Update then sends each frame to that mode's check until the level is completed. In charge mode,
 * plugging in brings up the cable, whose particles raise a target fill that the gauge eases
 * toward; pulling the plug throws that progress away. In discharge mode the gauge starts full and
 * the first unplugged frame wins. Both routes end in FinishLevel, and colour changes pass through
 * SetColors so that battery, label, cable and particles stay in step.
 */
#include "game/levels/101-200/Level140/Level140.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/device/Battery.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trace/ParticleFillListener.h"

namespace Plumwick::Levels {
namespace {

// Indices into the level's texts: 0 asks to charge the battery, 1 asks to stop the charging.
constexpr int CHARGE_TEXT = 0;
constexpr int UNPLUG_TEXT = 1;
// How far below its place the cable hides, in local units.
constexpr float CABLE_DROP = 8.0f;
// Shared by the cable's arrival and departure. The particles start when the arrival ends, so this
// is also the wait before filling can begin.
constexpr float CABLE_SECONDS = 0.5f;
// Shorter than the default step of 0.2 s, so lost progress drops away faster than it was gained.
constexpr float DRAIN_SECONDS = 0.1f;
constexpr float WIN_COLOR_DELAY = 0.1f;
// Steps of 0.02 add up to a hair under 1 in floats; the fiftieth must still fill the battery.
constexpr float FULL_TOLERANCE = 1e-4f;

// Gives a graphic a new hue but leaves its own alpha, so a faint background stays faint. A
// duration of zero or less sets the colour at once without a tween.
template <class Graphic>
void TintKeepingAlpha(Graphic& graphic, const Engine::Color& color, float duration) {
    const Engine::Color target = Level140::GetColorWithOriginalAlpha(color, graphic.GetColor().a);
    if (duration <= 0.0f) {
        graphic.SetColor(target);
        return;
    }
    // The branch is chosen at compile time because sprites and UI graphics are tweened by
    // different helpers; the one not taken is not instantiated.
    if constexpr (std::is_same_v<Graphic, Engine::SpriteRenderer>) {
        Engine::RendererTweens::ToColor(graphic, target, duration);
    } else {
        Engine::UiTweens::ToColor(graphic, target, duration);
    }
}

// The fill eases linearly to `target`, replacing any fill tween before it.
Engine::Tweener<float> TweenFill(Engine::Image& fill, float target, float seconds) {
    Engine::Tweens::Kill(fill);
    Engine::Image* image = &fill;
    return Engine::Tweens::To<float>(
               fill, [image] { return image->FillAmount(); },
               [image](const float& v) { image->SetFillAmount(v); }, target, seconds)
        .SetEase(Engine::Ease::Linear);
}

}  // namespace

// Charging and Full both count as plugged in, while Discharging, NotCharging and Unknown do not. A
// phone that reaches 100 % on the cable therefore does not look unplugged.
bool Level140::IsDeviceCharging() {
    return Engine::Battery::IsPluggedIn();
}

Engine::Color Level140::GetColorWithOriginalAlpha(const Engine::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

// The cable's resting scale and position are read before StartFillingProcess can shrink and lower
// it; read later, they could be those of a cable still on its way in.
void Level140::Awake() {
    MainLevelBase::Awake();
    if (const Engine::Transform* group = chargingParent.Get()) {
        _defaultScale = group->LocalScale();
        _defaultLocalPos = group->LocalPosition();
    }
}

void Level140::Start() {
    // The label has to be known before either setup runs, since both call SetColors, which tints
    // it.
    if (::LevelText* text = levelText.Get()) {
        _labelText = text->text;
    }
    // The one place where the mode is chosen. Plugging or unplugging later changes what the mode's
    // check sees, not the mode itself.
    if (IsDeviceCharging()) {
        _startedAsCharging = true;
        SetupDischargeMode();
    } else {
        SetupChargeMode();
    }
    // The listener is connected in both modes; OnParticleHitTarget itself turns away hits that
    // should not count.
    if (Tools::ParticleFillListener* listener = particleListener.Get()) {
        Listen(listener->OnParticleHit, &Level140::OnParticleHitTarget);
    }
}

void Level140::Update() {
    if (_isLevelCompleted) {
        return;
    }
    if (_startedAsCharging) {
        UpdateDischargeMode();
    } else {
        UpdateChargeMode();
    }
}

void Level140::OnDestroy() {
    _particleColorTween.Kill();
    Engine::Audio::StopAllOfSound(staticLoopSFX);
}

void Level140::SetupDischargeMode() {
    if (Engine::Transform* group = chargingParent.Get()) {
        group->GetSceneObject().SetActive(true);
        group->SetLocalScale(_defaultScale);
        group->SetLocalPosition(_defaultLocalPos);
    }
    Kit::PlaySoundOnce(staticLoopSFX);
    SetColors(chargingColor, true);
    // The gauge is filled directly, and _targetFillAmount stays at 0 because nothing in this mode
    // reads it to decide the win.
    if (Engine::Image* fill = fillImage.Get()) {
        fill->SetFillAmount(1.0f);
    }
    if (::LevelText* text = levelText.Get()) {
        text->InitializeAsync(UNPLUG_TEXT).Forget();
    }
}

// Hides the cable before it is first needed and sets gauge and target to zero together, so the
// first particle counts from nothing.
void Level140::SetupChargeMode() {
    if (Engine::Transform* group = chargingParent.Get()) {
        group->GetSceneObject().SetActive(false);
    }
    SetColors(notChargingColor, true);
    if (Engine::Image* fill = fillImage.Get()) {
        fill->SetFillAmount(0.0f);
    }
    _targetFillAmount = 0.0f;
    if (::LevelText* text = levelText.Get()) {
        text->InitializeAsync(CHARGE_TEXT).Forget();
    }
}

void Level140::UpdateDischargeMode() {
    if (!IsDeviceCharging()) {
        HandleUnplugged();
    }
}

// Reacts to changes, not to the state: _actionTriggered remembers which side was handled last.
// Plugged in and not yet triggered starts the filling, unplugged and triggered stops it, and the
// other two combinations do nothing.
void Level140::UpdateChargeMode() {
    const bool pluggedIn = IsDeviceCharging();
    if (pluggedIn && !_actionTriggered) {
        StartFillingProcess();
    } else if (!pluggedIn && _actionTriggered) {
        StopFillingProcess();
    }
}

void Level140::StartFillingProcess() {
    // Set before the check for a missing cable; otherwise the sound and the haptic would repeat on
    // each frame while plugged in.
    _actionTriggered = true;
    Kit::PlaySoundOnce(plugInSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    Engine::Transform* group = chargingParent.Get();
    if (group == nullptr) {
        return;
    }
    group->GetSceneObject().SetActive(true);
    group->SetLocalScale(glm::vec3(0.0f));
    group->SetLocalPosition(_defaultLocalPos - glm::vec3(0.0f, CABLE_DROP, 0.0f));
    // Clears tweens left on the cable, so an earlier movement cannot compete with the two started
    // below.
    Engine::Tweens::Kill(*group);
    Engine::TransformTweens::Scale(*group, _defaultScale, CABLE_SECONDS).SetEase(Engine::Ease::OutQuad);
    // Copied so that the completion callback holds a reference to the particles and does not need
    // the level.
    const Engine::Ref<Engine::ParticleSystem> particles = chargingParticles;
    Engine::TransformTweens::LocalMove(*group, _defaultLocalPos, CABLE_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([particles] {
            Engine::ParticleSystem* system = particles.Get();
            // The plug may have been pulled during the half second of travel, so the charger is
            // asked again before any particles are sent.
            if (system != nullptr && IsDeviceCharging()) {
                system->Play();
            }
        });
}

// Raises the target by one particle's worth and restarts the easing from wherever the gauge is
// now. With 0.02 a particle, ten quick hits set the target to 0.2 even while the gauge still shows
// less.
void Level140::OnParticleHitTarget() {
    // Turning hits away once the target is 1 also protects the last tween: another hit would
    // replace it, and the win attached to its end would be lost.
    if (_isLevelCompleted || _startedAsCharging || !IsDeviceCharging() || _targetFillAmount >= 1.0f) {
        return;
    }
    // The cap matters for steps that do not divide 1 evenly: with 0.3 the targets run 0.3, 0.6,
    // 0.9 and then 1, not 1.2.
    _targetFillAmount = std::min(_targetFillAmount + fillPerParticle, 1.0f);
    if (_targetFillAmount >= 1.0f - FULL_TOLERANCE) {
        _targetFillAmount = 1.0f;
    }
    Engine::Image* fill = fillImage.Get();
    if (fill == nullptr) {
        return;
    }
    Engine::Tweener<float> tween = TweenFill(*fill, _targetFillAmount, smoothFillDuration);
    // The win waits for the end of the last tween, so the battery is seen full before the level
    // finishes.
    if (_targetFillAmount >= 1.0f) {
        const Engine::Ref<Level140> self(this);
        tween.OnComplete([self] {
            if (Level140* level = self.Get()) {
                level->FinishLevel();
            }
        });
    }
}

// Undoes StartFillingProcess and resets the progress. The target falls to 0 at once while the
// gauge takes a moment to drain, so plugging in again during the drain still starts from nothing.
void Level140::StopFillingProcess() {
    _actionTriggered = false;
    SetColors(notChargingColor, false);
    Engine::Audio::StopAllOfSound(plugInSFX);
    Kit::PlaySoundOnce(unplugSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (Engine::Transform* group = chargingParent.Get()) {
        // Stops a cable that is still arriving before its object is switched off.
        Engine::Tweens::Kill(*group);
        group->GetSceneObject().SetActive(false);
    }
    if (Engine::ParticleSystem* system = chargingParticles.Get()) {
        // Clears the particles already in flight as well as stopping new ones, so none from this
        // attempt remain to hit the battery after a quick reconnect.
        system->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Clear();
    }
    _targetFillAmount = 0.0f;
    if (Engine::Image* fill = fillImage.Get()) {
        TweenFill(*fill, 0.0f, DRAIN_SECONDS);
    }
}

// The cable shrinks and drops away by the same distance it would rise in charge mode, but the win
// does not wait for it: FinishLevel runs in the same call, with or without a cable object.
void Level140::HandleUnplugged() {
    Engine::Audio::StopAllOfSound(staticLoopSFX);
    Kit::PlaySoundOnce(unplugSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (Engine::Transform* group = chargingParent.Get()) {
        Engine::Tweens::Kill(*group);
        Engine::TransformTweens::Scale(*group, 0.0f, CABLE_SECONDS).SetEase(Engine::Ease::OutQuad);
        Engine::TransformTweens::LocalMove(*group, _defaultLocalPos - glm::vec3(0.0f, CABLE_DROP, 0.0f),
                                           CABLE_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
    }
    FinishLevel();
}

void Level140::FinishLevel() {
    if (_isLevelCompleted) {
        return;
    }
    // Set first, so Update stops reading the charger and a second call returns before it can
    // repeat the haptic or the win.
    _isLevelCompleted = true;
    Engine::Audio::StopAllOfSound(staticLoopSFX);
    PlayHaptic(HapticPresetType::Success);
    if (AnimationTrigger* outline = outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    Win(1.0f, 2.5f);
    ExtensionMethods::WaitAndDo(*this, WIN_COLOR_DELAY, [this] { SetColors(winColor, false); });
}

// Passes one colour to the battery images, the label, the cable sprites and the particles. Unset
// references are skipped. The items that change colour on success get it as their new initial
// colour.
void Level140::SetColors(const Engine::Color& color, bool instant) {
    const float duration = instant ? 0.0f : colorTransitionDuration;
    for (const Engine::Ref<Engine::Image>& image : {bgImage, fillImage, frameImage}) {
        if (Engine::Image* graphic = image.Get()) {
            TintKeepingAlpha(*graphic, color, duration);
        }
    }
    if (Engine::UIText* label = _labelText.Get()) {
        TintKeepingAlpha(*label, color, duration);
    }
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : chargingSprites) {
        if (Engine::SpriteRenderer* renderer = sprite.Get()) {
            TintKeepingAlpha(*renderer, color, duration);
        }
    }
    SmoothChangeParticleColor(color, duration);
    for (const Engine::Ref<Tools::AutoColorTween>& item : ChangingColorItemsOnSuccess()) {
        if (Tools::AutoColorTween* tween = item.Get()) {
            tween->ChangeInitialColor(color, false);
        }
    }
}

// Keeps a single colour tween for the particles: the old one is killed first, or two would
// overwrite one another's values.
void Level140::SmoothChangeParticleColor(const Engine::Color& color, float duration) {
    Engine::ParticleSystem* system = chargingParticles.Get();
    if (system == nullptr) {
        return;
    }
    _particleColorTween.Kill();
    if (duration <= 0.0f) {
        ApplyColorToParticles(color);
        return;
    }
    const Engine::Ref<Level140> self(this);
    _particleColorTween = Engine::Tweens::To<Engine::Color>(
                              *system, [system] { return system->Main().startColor.Constant(); },
                              [self](const Engine::Color& value) {
                                  if (Level140* level = self.Get()) {
                                      level->ApplyColorToParticles(value);
                                  }
                              },
                              color, duration)
                              .SetEase(Engine::Ease::Linear);
}

// Recolours particles still to come through startColor and those already flying through their own
// copies, which must be written back with SetParticles. Each keeps its own alpha, so the alpha of
// the colour passed in has no effect.
void Level140::ApplyColorToParticles(const Engine::Color& color) {
    Engine::ParticleSystem* system = chargingParticles.Get();
    if (system == nullptr) {
        return;
    }
    system->Main().startColor = GetColorWithOriginalAlpha(color, system->Main().startColor.Constant().a);
    std::vector<Engine::Particle> particles;
    system->GetParticles(particles);
    for (Engine::Particle& particle : particles) {
        particle.startColor = GetColorWithOriginalAlpha(color, particle.startColor.a);
    }
    system->SetParticles(particles);
}

}  // namespace Plumwick::Levels
