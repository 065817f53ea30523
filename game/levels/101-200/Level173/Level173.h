#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class Collider2D;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Swiper;
}

namespace Plumwick::Levels {

// Swipe each ball up, down, left or right: it slides until something stops it, and a box of its
// own colour takes it in. A ball sent off the screen resets the board.
class Level173 final : public MainLevelBase {
public:
    struct BallItem {
        Engine::Ref<Tools::Swiper> Swiper;
        Engine::Ref<Engine::Rigidbody2D> Rb;
        Engine::Ref<Engine::Collider2D> Col;
        Engine::Ref<Engine::SpriteRenderer> Sprite;
        std::string BallTag;
        Engine::Ref<AnimationTrigger> CollisionAnim;
        bool IsMoving = false;
        bool IsSnapped = false;
        glm::vec2 MoveDir{0.0f};
        glm::vec3 StartPos{0.0f};
        glm::quat StartRot{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
        // Restored with the position: a ball taken out of a box in the middle of its bounce would
        // otherwise keep the box's scale.
        glm::vec3 StartScale{1.0f};
        int64_t SwipeLockFrame = -1;
    };

    struct BoxItem {
        Engine::Ref<Engine::Collider2D> Trigger;
        std::string BoxTag;
        Engine::Ref<Engine::SceneObject> PlacedCircle;
        Engine::Ref<AnimationTrigger> BoxAnim;
    };

    static constexpr int CAST_BUFFER = 16;

    std::vector<BallItem> _balls;
    std::vector<BoxItem> _boxes;
    uint32_t _collisionMask = ~0u;
    float _skin = 0.02f;
    float _moveSpeed = 8.0f;
    float _screenPadding = 0.4f;
    float _snapDuration = 0.5f;
    Engine::Ease _snapEase = Engine::Ease::OutQuad;
    float _colorDuration = 0.35f;
    Engine::Color _color1{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _color2{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _color3{1.0f, 1.0f, 1.0f, 1.0f};
    std::string whooshShort;
    std::string thud;
    std::string slideSet;

    // Swipe entry point: one of the ball's four directions.
    void TryMove(size_t ballIndex, glm::vec2 direction);
    bool IsResetting() const { return _resetting; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void MoveBy(BallItem& ball, float distance);
    void StopBall(BallItem& ball);
    bool IsOut(const BallItem& ball) const;
    void SnapToBox(size_t ballIndex, Engine::SceneObject& boxObject, const std::string& tag);
    Engine::Color GetColor(const std::string& tag) const;
    void CheckWin();
    void SoftResetLevel();

    Engine::Ref<Engine::Camera> _cam;
    bool _resetting = false;
    bool _won = false;
    std::vector<Engine::Tween> _snapTweens;
    std::array<Engine::RaycastHit2D, CAST_BUFFER> _castHits{};
};

}  // namespace Plumwick::Levels
