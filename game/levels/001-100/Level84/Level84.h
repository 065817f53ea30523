#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A dragged square picks up the balls it touches into a stack from the bottom; yellow, blue,
// green, red from the top wins, any other stack falls apart.
class Level84 final : public MainLevelBase {
public:
    enum class BallType : int32_t { Red = 0, Green = 1, Blue = 2, Yellow = 3 };

    struct BallItem {
        BallType type = BallType::Red;
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Engine::Collider2D> col;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        Engine::Ref<AnimationTrigger> attachRing;
        std::vector<Engine::Ref<AnimationTrigger>> vanishTriggers;
        glm::vec3 initialPos{0.0f};
        glm::quat initialRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 initialScale{1.0f};
        bool isCollected = false;

        void SetGreen(const Engine::Color& color, float duration) const;
    };

    // Seconds from a wrong stack to the balls' and the square's way home.
    static constexpr float RESET_DELAY = 0.5f;

    // True when the stack, bottom first, reads `expectedTopToBottom` from its top.
    static bool StackMatches(const std::vector<BallType>& bottomToTop,
                             const std::vector<BallType>& expectedTopToBottom);

    Engine::Ref<Engine::Transform> squareRoot;
    Engine::Ref<Engine::Collider2D> squareCollider;
    Engine::Ref<Tools::TriggerEmitter> squareTriggerEmitter;
    glm::vec2 horizontalBoundry{0.0f};
    glm::vec2 verticalBoundry{0.0f};
    float dragFollowSpeed = 8.0f;
    bool useFingerOffset = true;
    std::vector<BallItem> balls;
    std::vector<glm::vec3> stackLocalOffsets = {
        {0.0f, 0.59f, 0.0f}, {0.0f, 0.95f, 0.0f}, {0.0f, 1.31f, 0.0f}, {0.0f, 1.67f, 0.0f}};
    float attachMoveDur = 0.18f;
    std::vector<BallType> expectedTopToBottom = {BallType::Yellow, BallType::Blue, BallType::Green,
                                                 BallType::Red};
    float resetMoveDur = 0.25f;
    Engine::Ease resetEase = Engine::Ease::OutQuad;
    float winColorDur = 0.25f;
    float winDelay = 1.5f;
    float afterVanishDelay = 1.0f;
    std::string slide_Set_SFX;
    std::string error_dug_hit_SFX;
    std::string poof_Explosion_Pop_SFX;

    // The stack's ball types, bottom first.
    std::vector<BallType> StackBottomToTop() const;
    bool IsDragging() const { return _isDragging; }
    void EndDrag() { _isDragging = false; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnSquareTriggerEnter(Engine::Collider2D& other);
    void Collect(size_t index);
    void LayoutStack();
    void CheckStack();
    void ResetStack();
    void ReturnSquare();
    void RunWin();

    std::vector<size_t> _stackBottomToTop;
    bool _isDragging = false;
    bool _locked = false;
    glm::vec3 _dragOffsetWorld{0.0f};
    Engine::Ref<Engine::Camera> _cam;
    glm::vec3 initialSquarePos{0.0f};
};

}  // namespace Plumwick::Levels
