#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class BoxCollider2D;
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A car drives right and wraps round the screen with a ghost a screen width behind it. Every tap
// speeds it up and makes it taller; at the target speed it is gone and something else stands there.
class Level164 final : public MainLevelBase {
public:
    Engine::Ref<Tools::Toucher> _boxToucher;
    Engine::Ref<Tools::Toucher> _ghostToucher;
    Engine::Ref<Engine::SceneObject> _box;
    Engine::Ref<Engine::SceneObject> _boxGhost;
    Engine::Ref<Engine::SceneObject> _replaceObject;
    float _startSpeed = 0.5f;
    float _speedAddPerTap = 0.2f;
    float _targetSpeed = 5.0f;
    float _heightAddPerTap = 0.5f;
    bool _syncBoxCollider2D = true;
    std::string ignite;
    std::string carZoom;
    std::string accelerate;

    float Speed() const { return _speed; }
    bool IsMoving() const { return _moving; }
    float RightX() const { return _rightX; }
    float HalfWidth() const { return _halfWidth; }

protected:
    void Start() override;
    void Update() override;

private:
    void CacheBounds();
    void SyncGhostVisualToBox();
    void OnTap();
    void IncreaseSlicedHeight();

    float _speed = 0.0f;
    bool _moving = false;
    bool _won = false;
    bool _finishing = false;
    bool _firstTap = true;
    Engine::Ref<Engine::Camera> _cam;
    float _leftX = 0.0f;
    float _rightX = 0.0f;
    float _screenWidth = 0.0f;
    float _halfWidth = 0.5f;
    Engine::Ref<Engine::SpriteRenderer> _boxSR;
    Engine::Ref<Engine::SpriteRenderer> _ghostSR;
    Engine::Ref<Engine::BoxCollider2D> _boxCol;
    Engine::Ref<Engine::BoxCollider2D> _ghostCol;
};

}  // namespace Plumwick::Levels
