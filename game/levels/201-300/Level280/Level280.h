#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class BrightnessReader;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Two boxes no one can see: the darkest screen brightness shows one, the brightest the other. Each
// ball dragged onto a shown box merges into it, and bursting both wins.
class Level280 final : public MainLevelBase {
public:
    struct Box {
        // Its object carries the box's collider, tagged "CustomTag1".
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Engine::Collider2D> Collider;
        bool IsRevealed = false;
        bool IsDestroyed = false;
    };

    struct Ball {
        // Its transform is what moves.
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        Engine::Color DefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
        Box* CurrentHoveredBox = nullptr;
        bool IsMerged = false;
        glm::vec3 StartPosition{0.0f};
    };

    static constexpr const char* BOX_TAG = "CustomTag1";

    std::string _darkSFX = "144_Dong_Reverb";
    std::string _lightSFX = "144_Ding_Reverb";
    std::string _explodeSFX = "280_Implosion_Explosion";
    Engine::Ref<::BrightnessReader> _brightnessReader;
    glm::vec3 _mergeSize{0.15f, 0.15f, 0.15f};
    Ball _leftBall;
    Ball _rightBall;
    Box _fullBrightnessBox;
    Box _zeroBrightnessBox;
    float _brightnessTolerance = 0.05f;

    bool IsLevelCompleted() const { return _isLevelCompleted; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CheckBrightnessConditions(bool isInitialCheck);
    void RevealBox(Box& box, bool isInitialCheck);
    Box* BoxOf(const Engine::Collider2D& collider);
    void OnBallTriggerEnter(Ball& ball, Engine::Collider2D& other);
    void OnBallTriggerExit(Ball& ball, Engine::Collider2D& other);
    void OnBallDragEnd(Ball& ball);
    void StartMergeSequence(Ball& ball, Box& box);
    void CheckWinCondition();

    bool _isLevelCompleted = false;
};

}  // namespace Plumwick::Levels
