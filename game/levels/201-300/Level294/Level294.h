#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TraceMaker;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Numbered boxes send that many balls each to free targets; exactly 26 placed balls win, and a box
// stays locked until two others have been tapped after it. Too many, or too few for a tap, burst
// every ball and start over.
class Level294 final : public MainLevelBase {
public:
    static constexpr int NEVER_CLICKED = -999;

    struct BoxData {
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        Engine::Ref<Engine::Transform> spawnPoint;
        Engine::Ref<AnimationTrigger> animationTrigger;
        int lastClickedOrder = NEVER_CLICKED;
    };

    struct BallState {
        Engine::Ref<Engine::Transform> ball;
        Engine::Ref<Engine::Transform> startParent;
        glm::vec3 startLocalPosition{0.0f};
        glm::quat startLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 startLocalScale{1.0f};
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
        Engine::Ref<Engine::SceneObject> child1;
        Engine::Ref<AnimationTrigger> child0AnimationTrigger;
        Engine::Ref<Tools::TraceMaker> traceMaker;
        bool isPlaced = false;
        Engine::Ref<Engine::Transform> placedTarget;
    };

    // Boxes
    std::vector<BoxData> _boxes;
    // Ball Pool
    std::vector<Engine::Ref<Engine::Transform>> _balls;
    // Target Positions
    std::vector<Engine::Ref<Engine::Transform>> _positions;
    // Counts
    int _targetBallCount = 26;
    // Animation
    float _moveDuration = 0.25f;
    float _moveDelayBetweenBalls = 0.08f;
    Engine::Ease _moveEase = Engine::Ease::OutQuad;
    // Reset
    float _overLimitResetDelay = 1.0f;
    // Colors
    Engine::Color _interactableColor{0.7529412f, 0.43529412f, 0.8352941f, 1.0f};
    Engine::Color _uninteractableColor{0.38431373f, 0.14901961f, 0.41960785f, 1.0f};
    // Target Check
    float _positionBlockDistance = 0.05f;
    // Audio & Haptics
    std::string whoosh = "147_Move_Whoosh_Short";
    std::string typewriter = "205_Typewriter_End";
    std::string explosion = "45_Poof_Explosion_Pop";

    // A box is free once two other taps have been counted after its own.
    static bool IsUnlocked(int clickOrder, int lastClickedOrder);
    // Balls a tap on box number `boxNumber` sends.
    static int CountToSend(int boxNumber, int unplacedBalls, int freeTargets);

    int PlacedBallCount() const { return _placedBallCount; }
    bool IsBusy() const { return _isBusy; }
    bool IsLevelEnding() const { return _isLevelEnding; }
    bool IsBoxTappable(size_t index) const;
    int FreeTargetCount() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void RecordBalls();
    void BindBoxes();
    void OnBoxClicked(size_t index);
    Engine::Routine SendBalls(size_t boxIndex, std::vector<size_t> balls);
    Engine::Routine BurstAndReset();
    void JudgeTap();
    bool IsTargetTaken(const Engine::Transform& target) const;
    Engine::Transform* RandomFreeTarget() const;
    void RefreshBoxes();
    void SetBoxColor(BoxData& box, const Engine::Color& color);
    void ResetInstant();
    void StopRoutines();

    std::vector<BallState> _ballStates;
    std::set<const Engine::Transform*> _tempUsedTargets;
    int _clickOrder = 0;
    int _placedBallCount = 0;
    int _currentlyPlacingBoxIndex = -1;
    bool _isBusy = false;
    bool _isLevelEnding = false;
    bool _isBoxPlacing = false;
    bool _currentClickHadShortage = false;
    Engine::RoutineHandle _resetCoroutine;
    Engine::RoutineHandle _placingCoroutine;
    bool _bound = false;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
