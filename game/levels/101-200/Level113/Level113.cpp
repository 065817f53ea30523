/*
 * Turns a pinch on one circle into the orbit distance of a second circle that bursts stars. Start
 * caches both transforms and hooks up the pinch and trigger events. From then on the pinch changes
 * the large circle's scale, Update corrects and moves the small one each frame, and OnHit counts
 * targets until the win. Once the level is over, Update no longer moves anything.
 */
#include "game/levels/101-200/Level113/Level113.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/gesture/Pincher.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr const char* TARGET_TAG = "CustomTag1";
constexpr const char* PINCH_SFX = "11_Hold_Sub_Bass";
constexpr const char* HIT_SFX = "60_Break_Scifi_Hit";

}  // namespace

void Level113::Start() {
    if (Tools::Pincher* circle = _circle.Get()) {
        _circleTransform = &circle->GetTransform();
    }
    if (Tools::TriggerEmitter* orbiting = _orbitingCircle.Get()) {
        _orbitingCircleTransform = &orbiting->GetTransform();
    }
    if (_circleTransform && _orbitingCircleTransform) {
        // The product is the small circle's size on screen, with 0.3 * 1.0 = 0.3 in the built
        // scene. It has to be taken before a pinch changes the large circle.
        _orbitingCircleRadius = _orbitingCircleTransform->LocalScale().x * _circleTransform->LocalScale().x;
    }
    if (Tools::TriggerEmitter* orbiting = _orbitingCircle.Get()) {
        Listen(orbiting->onTriggerEnter2D, &Level113::OnHit);
    }
    if (Tools::Pincher* circle = _circle.Get()) {
        Listen(circle->onPinch, &Level113::OnPinch);
        Listen(circle->onReleased, &Level113::OnReleased);
    }
}

void Level113::OnDestroy() {
    _pinchSound.Stop();
}

void Level113::Update() {
    Engine::Transform* circle = _circleTransform.Get();
    Engine::Transform* orbiting = _orbitingCircleTransform.Get();
    if (IsOver() || circle == nullptr || orbiting == nullptr) {
        return;
    }
    const float scale = circle->LocalScale().x;
    // The small circle is a child, so its size is multiplied by the parent's scale. At scale 2 it
    // gets 0.3 / 2 = 0.15 and still shows as 0.3, while its offset of 0.9 grows to 1.8. A zero
    // scale is skipped to avoid the division.
    if (scale != 0.0f) {
        orbiting->SetLocalScale(glm::vec3(_orbitingCircleRadius / scale));
    }
    orbiting->RotateAround(circle->Position(), {0.0f, 0.0f, 1.0f},
                           ORBITING_SPEED * Engine::Time::DeltaTime());
}

void Level113::OnPinch(float) {
    // Pinch events keep coming while the fingers move, so a sound that is still playing is left
    // alone instead of being started again.
    if (!_pinchSound.IsPlaying()) {
        _pinchSound = Engine::Audio::PlaySound(PINCH_SFX);
    }
}

void Level113::OnReleased() {
    _pinchSound.Stop();
    _pinchSound = {};
}

void Level113::OnHit(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(TARGET_TAG)) {
        return;
    }
    if (AnimationTrigger* hit = _orbitingCircleHitAnimation.Get()) {
        hit->TriggerAnimation();
    }
    if (Engine::ParticleSystem* burst = _explodeParticle.Get()) {
        Engine::SceneObject& object = burst->GetSceneObject();
        // One burst object serves every target, so it is switched off and moved to the star's
        // place before it plays again.
        object.SetActive(false);
        object.GetTransform().SetPosition(other.GetTransform().Position());
        ExtensionMethods::ReplaceWith(other.GetSceneObject(), object, false);
        burst->Play();
    }
    Engine::Audio::PlaySound(HIT_SFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    // Testing for equality lets the win run on the fourth hit only.
    if (++_count == TARGETS_TO_WIN) {
        if (AnimationTrigger* win = _circleWinAnimation.Get()) {
            win->TriggerAnimation();
        }
        Win(0.5f, 2.5f);
    }
}

}  // namespace Plumwick::Levels
