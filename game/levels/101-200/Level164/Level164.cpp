/*
 * Moves a car and its ghost to the right in step and speeds them up with each tap until the target
 * speed ends the level. Start caches the components and screen bounds, places the ghost one screen
 * width behind and sends taps on either object to OnTap. Update does the driving and wrapping, and
 * copies the car's look to the ghost each frame. OnTap raises the speed, grows the car and, on the
 * winning tap, swaps both objects for the replacement.
 */
#include "game/levels/101-200/Level164/Level164.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {

void Level164::Start() {
    _finishing = false;
    _moving = false;
    _won = false;
    _cam = Engine::Camera::Main();
    _speed = _startSpeed;
    if (Engine::SceneObject* replace = _replaceObject.Get()) {
        replace->SetActive(false);
    }
    if (Engine::SceneObject* box = _box.Get()) {
        _boxSR = box->GetComponent<Engine::SpriteRenderer>();
        _boxCol = box->GetComponent<Engine::BoxCollider2D>();
    }
    if (Engine::SceneObject* ghost = _boxGhost.Get()) {
        _ghostSR = ghost->GetComponent<Engine::SpriteRenderer>();
        _ghostCol = ghost->GetComponent<Engine::BoxCollider2D>();
    }
    // Needs the camera and the cached box components from above, and has to run before the ghost
    // is placed, since it sets _screenWidth.
    CacheBounds();
    Engine::SceneObject* box = _box.Get();
    Engine::SceneObject* ghost = _boxGhost.Get();
    if (box != nullptr && ghost != nullptr) {
        const glm::vec3 at = box->GetTransform().Position();
        ghost->GetTransform().SetPosition({at.x - _screenWidth, at.y, at.z});
        ghost->GetTransform().SetRotation(box->GetTransform().Rotation());
        ghost->GetTransform().SetLocalScale(box->GetTransform().LocalScale());
        SyncGhostVisualToBox();
        ghost->SetActive(true);
    }
    for (const Engine::Ref<Tools::Toucher>& toucher : {_boxToucher, _ghostToucher}) {
        if (Tools::Toucher* alive = toucher.Get()) {
            Listen(alive->onClick, &Level164::OnTap);
        }
    }
}

// Finds the screen's left and right edges at the car's depth, then half the car's width from its
// sprite, else its collider, else any renderer, else 0.5. Without a camera or box the earlier
// values stay.
void Level164::CacheBounds() {
    const Engine::Camera* camera = _cam.Get();
    const Engine::SceneObject* box = _box.Get();
    if (camera == nullptr || box == nullptr) {
        return;
    }
    const float depth = std::abs(box->GetTransform().Position().z - camera->GetTransform().Position().z);
    _leftX = camera->ViewportToWorldPoint({0.0f, 0.5f, depth}).x;
    _rightX = camera->ViewportToWorldPoint({1.0f, 0.5f, depth}).x;
    _screenWidth = _rightX - _leftX;
    _halfWidth = 0.5f;
    if (const Engine::SpriteRenderer* sprite = _boxSR.Get()) {
        _halfWidth = sprite->GetBounds().extents.x;
    } else if (const Engine::BoxCollider2D* collider = _boxCol.Get()) {
        _halfWidth = collider->GetBounds().extents.x;
    } else if (const Engine::Renderer* renderer = box->GetComponent<Engine::Renderer>()) {
        _halfWidth = renderer->GetBounds().extents.x;
    }
}

void Level164::SyncGhostVisualToBox() {
    Engine::SpriteRenderer* boxSprite = _boxSR.Get();
    Engine::SpriteRenderer* ghostSprite = _ghostSR.Get();
    if (boxSprite != nullptr && ghostSprite != nullptr) {
        ghostSprite->SetDrawMode(boxSprite->DrawMode());
        ghostSprite->SetSize(boxSprite->Size());
    }
    Engine::BoxCollider2D* boxCollider = _boxCol.Get();
    Engine::BoxCollider2D* ghostCollider = _ghostCol.Get();
    if (_syncBoxCollider2D && boxCollider != nullptr && ghostCollider != nullptr) {
        // Read before SetSize overwrites it. The ghost's offset moves by half the height
        // difference, which keeps its lower edge in place: growing from 0.70 to 0.83 adds 0.065.
        // Once the heights match, further calls add nothing.
        const float old = ghostCollider->Size().y;
        ghostCollider->SetSize(boxCollider->Size());
        ghostCollider->SetOffset(
            {boxCollider->Offset().x, ghostCollider->Offset().y + (boxCollider->Size().y - old) * 0.5f});
    }
}

void Level164::Update() {
    Engine::SceneObject* box = _box.Get();
    Engine::SceneObject* ghost = _boxGhost.Get();
    if (!_moving || _won || _finishing || box == nullptr || ghost == nullptr) {
        return;
    }
    const float step = _speed * Engine::Time::DeltaTime();
    Engine::Transform& car = box->GetTransform();
    Engine::Transform& copy = ghost->GetTransform();
    car.SetPosition(car.Position() + glm::vec3(step, 0.0f, 0.0f));
    copy.SetPosition(copy.Position() + glm::vec3(step, 0.0f, 0.0f));
    copy.SetRotation(car.Rotation());
    copy.SetLocalScale(car.LocalScale());
    SyncGhostVisualToBox();
    // Wraps once the car's left edge has passed the right side. On a screen from -3 to 3 with a
    // half width of 0.7, a car at 3.72 jumps to the ghost at -2.28, and the ghost moves on to
    // -8.28. Nothing seems to jump, because the ghost was already visible in that place.
    if (car.Position().x - _halfWidth > _rightX) {
        car.SetPosition(copy.Position());
        const glm::vec3 at = car.Position();
        copy.SetPosition({at.x - _screenWidth, at.y, at.z});
        Kit::PlaySoundOnce(carZoom);
    }
}

void Level164::OnTap() {
    if (_won || _finishing) {
        return;
    }
    // The first tap plays the ignition as an extra; it also adds speed and height like every other
    // tap.
    if (_firstTap) {
        _firstTap = false;
        Kit::PlaySoundOnce(ignite);
        PlayHaptic(HapticPresetType::Success);
    }
    _moving = true;
    _speed += _speedAddPerTap;
    Kit::PlaySoundOnce(accelerate);
    PlayHaptic(HapticPresetType::SoftImpact);
    IncreaseSlicedHeight();
    CacheBounds();
    // With the default speeds, 22 taps reach 4.9 and the 23rd goes over to 5.1, which is then set
    // back to 5.0.
    if (_speed < _targetSpeed) {
        return;
    }
    // From here on Update and OnTap both return early, so nothing moves or grows after the win.
    _moving = false;
    _won = true;
    _speed = _targetSpeed;
    _finishing = true;
    for (const Engine::Ref<Tools::Toucher>& toucher : {_boxToucher, _ghostToucher}) {
        if (Tools::Toucher* alive = toucher.Get()) {
            alive->isActive = false;
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& object : {_box, _boxGhost}) {
        if (Engine::SceneObject* alive = object.Get()) {
            alive->SetActive(false);
        }
    }
    if (Engine::SceneObject* replace = _replaceObject.Get()) {
        replace->SetActive(true);
    }
    Win(0.5f, 2.0f);
}

// Makes the car taller from its bottom edge. The collider's centre rises by half of what its
// height gains: 0.70 at offset 0.35 becomes 0.83 at 0.415, so its bottom stays at zero. Without a
// sprite the collider doesn't grow either.
void Level164::IncreaseSlicedHeight() {
    Engine::SpriteRenderer* sprite = _boxSR.Get();
    if (sprite == nullptr) {
        return;
    }
    const glm::vec2 size = sprite->Size();
    sprite->SetSize({size.x, size.y + _heightAddPerTap});
    if (Engine::BoxCollider2D* collider = _boxCol.Get(); _syncBoxCollider2D && collider != nullptr) {
        collider->SetSize({collider->Size().x, collider->Size().y + _heightAddPerTap});
        collider->SetOffset({collider->Offset().x, collider->Offset().y + _heightAddPerTap * 0.5f});
    }
    SyncGhostVisualToBox();
}

}  // namespace Plumwick::Levels
