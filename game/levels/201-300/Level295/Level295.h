/*
 * Declares the level component and the two structs that tie each ball and box to its scene
 * objects. The scene builder fills the public references and tags, Level295 adds the recorded
 * starting values itself, and the landing code changes the isDone flags. A ball and a box belong
 * together only through equal tag strings. The private flags guard the order of events: record
 * once, listen once, and ignore input while resetting or after the win.
 */
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class ShakeDetector;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Two balls hang over two boxes: a shake drops every ball no finger holds, each must land in the
// box of its own colour, and a ball in the wrong box bursts and the level starts over.
class Level295 final : public MainLevelBase {
public:
    // The builder sets the references and tagName. The start values and child0 are filled by
    // Record, which overwrites whatever is put there beforehand if the root exists.
    struct BallData {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Engine::Rigidbody2D> rigidbody2D;
        Engine::Ref<Engine::CircleCollider2D> circleCollider;
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        Engine::Ref<AnimationTrigger> animationTrigger;
        std::string tagName;
        glm::vec3 startPosition{0.0f};
        // The first number is w in glm, so this is the identity rotation.
        glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 startScale{1.0f};
        float startAlpha = 1.0f;
        bool isDone = false;
        Engine::Ref<Engine::SceneObject> child0;
    };

    struct BoxData {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        Engine::Ref<Engine::SceneObject> breakObject;
        // Must equal the tagName of the matching ball exactly, otherwise that ball bursts in its
        // own box.
        std::string correctBallTag;
        bool isDone = false;
        Engine::Color startColor;
        // Handle of the delayed call that switches the box off after a correct landing. It is kept
        // so that a reset or a disable can cancel the call.
        Engine::Tween disableTween;
    };

    // Shake
    Engine::Ref<Tools::ShakeDetector> _shakeDetector;
    // Gravity a ball gets on a shake; until then its scale is 0 and it hangs.
    float _fallGravityScale = 1.0f;
    // Balls
    BallData _blueBall;
    BallData _redBall;
    // Boxes
    BoxData _blueBox;
    BoxData _redBox;
    // Reset
    float _resetDelay = 1.0f;
    float _fadeDuration = 0.25f;
    float _boxDisableDelay = 1.0f;
    // Audio & Haptics
    std::string shake = "10_Shake";
    std::string crack = "88_Break_Crack";
    std::string explosion = "131_Space_Explosion_Poof";

    bool IsResetting() const { return _isResetting; }
    bool IsLevelComplete() const { return _isLevelComplete; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Record();
    void Listen();
    void ResetLevelInstant();
    void OnShake();
    bool IsHeld(const BallData& ball) const;
    void OnEnteredBox(BoxData& box, Engine::Collider2D& other);
    void CorrectLanding(BoxData& box, BallData& ball);
    void WrongLanding(BallData& ball);
    static void StopBall(BallData& ball);

    bool _isResetting = false;
    bool _isLevelComplete = false;
    bool _recorded = false;
    bool _listening = false;
};

}  // namespace Plumwick::Levels
