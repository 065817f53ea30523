/*
 * Keeps the state of a puzzle in which boxes are piled in a pool to keep a falling ball dry.
 * BuildLevel105Scene creates the component and then fills the public references and the box list.
 * From there the private handlers work on one BoxData at a time, while the routines cover what
 * takes time: the ball's release, the win check and the reset. _isLevelActive and _ballDropped are
 * shared by the whole attempt and are open to the outside only through getters.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Collision2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Boxes dropped into the drop area fall and stay where they land; a shake moves the ground and
// lets the ball fall. A ball still dry two seconds later wins.
class Level105 final : public MainLevelBase {
public:
    // The scene builder puts these same constants on its objects, so change a tag here and not in
    // a literal. The strings mean nothing outside this level: Level106 uses CustomTag1 for its
    // arrows.
    static constexpr const char* TAG_WATER = "CustomTag1";
    static constexpr const char* TAG_GROUND = "CustomTag2";
    static constexpr const char* TAG_BOX = "CustomTag3";
    static constexpr const char* TAG_BOXDROPAREA = "CustomTag4";
    static constexpr const char* TAG_PLAYER = "CustomTag5";
    // Squared g of a shake: about 2.24 g.
    static constexpr float SHAKE_SQUARED_G = 5.0f;
    static constexpr float WIN_CHECK_SECONDS = 2.0f;
    static constexpr float WATER_DAMPING = 2.0f;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SCALE_IN_SECONDS = 0.5f;

    Level105() = default;
    // The boxes hold live subscriptions, so the level is never cloned.
    Level105(const Level105&) = delete;

    // A box at its start can be dragged and ignores taps. Once landed it is locked with a dynamic
    // body, and a tap on a box in the water brings it back to the first state.
    struct BoxData {
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::Collider2D> Collider;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::Rigidbody2D> Rb;
        Engine::Ref<AnimationTrigger> BoxOutlineAnimation;
        // Landing alone does not set this: a box on the dry ledge is locked with OnWater false,
        // and a tap leaves it there.
        bool OnWater = false;
        // BuildBox leaves this and StartScale at their defaults, so both must be filled before a
        // box is first sent back.
        glm::vec3 StartPosition{0.0f};
        bool IsOverDropZone = false;
        bool IsFalling = false;
        bool IsLocked = false;
        glm::vec3 StartScale{1.0f};
        // Set while the box waits on the water for its tap back.
        Engine::Subscription press;

        void Reset();
    };

    // Handlers take a BoxData by reference, so the vector must not grow once such a reference is
    // kept.
    std::vector<BoxData> _boxDatas;
    std::vector<Engine::Ref<AnimationTrigger>> _groundMove;
    Engine::Ref<Tools::TriggerEmitter> _waterSplashTriggerEmitter;
    Engine::Ref<Engine::ParticleSystem> _waterSplashParticle;
    Engine::Ref<Engine::SpriteRenderer> _playerSprite;
    Engine::Ref<Engine::Rigidbody2D> _ballRigidbody;
    Engine::Ref<Tools::TriggerEmitter> _ballTriggerEmitter;
    Engine::Ref<AnimationTrigger> _outlineAnimationTrigger;
    Engine::Ref<Engine::ParticleSystem> _exploveParticleSystem;
    float _ballDropDelay = 0.5f;
    float _resetDelay = 1.5f;
    // Must match the name under which the scene builder registers the sound, as must
    // ballHitBoxSFX.
    std::string waterSplashSFX = "105_Water_Splash_Slosh";
    std::string boxReturnSFX = "24_Wrong_Shake";
    std::string ballDropStartSFX = "87_Boost_On";
    std::string ballHitBoxSFX = "4_Ball_Hit_Collision";

    bool IsLevelActive() const { return _isLevelActive; }
    // True from the shake itself, while the ball still hangs for _ballDropDelay.
    bool BallDropped() const { return _ballDropped; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnBoxTriggerEnter(BoxData& box, Engine::Collider2D& other);
    void OnBoxTriggerExit(BoxData& box, Engine::Collider2D& other);
    void CheckDropCondition(BoxData& box);
    void onBoxCollisionStay(BoxData& box, const Engine::Collision2D& collision);
    void StopBoxFall(BoxData& box);
    void ResetBoxWithClick(BoxData& box);
    Engine::Routine DropTheBallRoutine();
    Engine::Routine CheckWinCondition();
    Engine::Routine ResetLevelRoutine();
    void OnBallTriggerEnter(Engine::Collider2D& other);
    void OnBallCollisionEnter(const Engine::Collision2D& collision);
    void StopBall();
    void WaterAnimationTrigger(Engine::Collider2D& other);

    std::vector<glm::vec3> _groundStartPositions;
    std::vector<glm::quat> _groundStartRotations;
    glm::vec3 _ballStartPosition{0.0f};
    bool _isLevelActive = true;
    bool _ballDropped = false;
};

}  // namespace Plumwick::Levels
