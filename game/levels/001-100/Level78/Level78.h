#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/CachedSound.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class TraceMaker;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Four balls and their boxes; a swipe on the green ball moves all four, each its own way, and the
// green one must come home last.
class Level78 final : public MainLevelBase {
public:
    // The order the balls move in, and the rows of the offset table.
    enum class Ball { Green, Blue, Red, Yellow };

    struct ColorBall {
        Engine::Ref<Engine::Transform> BallRoot;
        Engine::Ref<Engine::Transform> TargetBox;
        Engine::Ref<Tools::AutoColorTween> BallColorTween;
        Engine::Ref<Tools::AutoColorTween> BallOutlineColorTween;
        Engine::Ref<AnimationTrigger> BallTriggerAnimation;
        // Optional.
        Engine::Ref<AnimationTrigger> SolvedRingAnimation;
        Engine::Color defaultBallColor{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color defaultBoxColor{1.0f, 1.0f, 1.0f, 1.0f};
        bool IsSolved = false;

        void SetActive(bool active) const;
        void ResetColors() const;
    };

    ColorBall greenBall;
    ColorBall blueBall;
    ColorBall redBall;
    ColorBall yellowBall;
    Engine::Ref<Engine::Collider2D> movableBallCollider;
    float swipeThresholdPixels = 50.0f;
    float moveDuration = 0.18f;
    float unitDistance = 1.0f;
    Engine::Ref<Tools::TraceMaker> movableBallTrace;
    float minX = -3.5f;
    float maxX = 3.5f;
    float minY = -7.0f;
    float maxY = 7.0f;
    float wrapOutsideOffset = 0.6f;
    float wrapInsideOffset = 0.3f;
    float snapToBoxDistance = 0.4f;
    std::vector<Engine::Ref<AnimationTrigger>> allSolvedRingAnimations;
    float winDelay = 1.0f;
    float winColorDelay = 0.4f;
    std::string moveSFX;
    std::string solveSFX;

    // The failure's pause before the level starts over.
    static constexpr float FAIL_RESET_SECONDS = 0.3f;

    // A ball's offset for one step, in units; dx and dy are -1, 0 or 1 (screen y grows upwards).
    static glm::vec2 BallOffset(Ball ball, int dx, int dy);
    // The axis steps of a swipe: each axis moves when it reaches the threshold on its own.
    static glm::ivec2 SwipeStep(glm::vec2 delta, float thresholdPixels);
    // Where a ball that would end at `point` lands: past an edge it comes in on the opposite edge.
    glm::vec3 WrapPosition(const glm::vec3& point) const;
    bool IsOutside(const glm::vec3& point) const;

    bool Moving() const { return _isMoving; }
    bool FailResetInProgress() const { return _isFailResetInProgress; }

protected:
    void Start() override;
    void Update() override;

private:
    ColorBall* BallOf(Ball ball);
    void ResetLevel();
    void Step(int dx, int dy);
    // The ball's tween, or an inactive one when it does not move; `failed` is set by the green rule.
    Engine::Tween MoveBall(Ball which, glm::vec2 offset, bool& failed);
    void LandOnBox(ColorBall& ball);
    void StartFailure();
    void CheckWin();

    Kit::CachedSound _cachedSound;
    Engine::Camera* _cam = nullptr;
    bool _isMoving = false;
    bool _isDragging = false;
    bool _isFailResetInProgress = false;
    glm::vec2 _dragStartScreenPos{0.0f};
    glm::vec3 _greenStartPos{0.0f};
    glm::vec3 _blueStartPos{0.0f};
    glm::vec3 _redStartPos{0.0f};
    glm::vec3 _yellowStartPos{0.0f};
};

}  // namespace Plumwick::Levels
