#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// A ball dragged level with another and then lifted above it splits in two; twenty balls win.
class Level149 final : public MainLevelBase {
public:
    static constexpr int NONE = -1;
    // The direct child of a copy that is its ring.
    static constexpr const char* RING_CHILD_NAME = "Shapes_CircleRing_Thick";

    struct Ball {
        // Components
        Engine::Ref<Engine::Transform> ballRoot;
        Engine::Ref<Engine::SpriteRenderer> ballRenderer;
        Engine::Ref<Tools::Dragger> dragger;
        // Its sprite rests see-through.
        Engine::Ref<AnimationTrigger> ringAnimation;
        glm::vec3 initialPosition{0.0f};
        // This ball has split during the current drag.
        bool hasBeenSplit = false;
        // The partner's index in `balls`.
        int connectedBall = NONE;
        bool hasConnection = false;
        bool isClone = false;
        bool wasDragging = false;

        void ClearConnection();
    };

    // When a dragged ball pairs with another, when the pair breaks and when a lift splits it.
    struct SplitSettings {
        // World units.
        float maxXDistance = 2.0f;
        float connectionYTolerance = 0.3f;
        float maxConnectionDistance = 3.0f;
        float splitYThreshold = 0.85f;
        float maxYThreshold = 1.5f;
        float splitOffset = 0.5f;
        // Seconds.
        float splitDuration = 0.3f;

        bool CanPair(const glm::vec3& dragged, const glm::vec3& other) const;
        bool PairBreaks(const glm::vec3& dragged, const glm::vec3& partner) const;
        // Lifted high enough above the partner, and not too high.
        bool LiftSplits(const glm::vec3& dragged, const glm::vec3& partner) const;
    };

    // Balls: the designer's first; copies are appended.
    std::vector<Ball> balls;
    // Inactive in the scene; each copy is made active.
    Engine::Ref<Engine::SceneObject> ballPrefab;
    Engine::Ref<Engine::Collider2D> pageDragBoundsCollider;
    Engine::Ref<Engine::Transform> ballRootParent;
    SplitSettings splitSettings;
    int targetBallCount = 20;
    // Split Animation
    float splitScaleAmount = 1.2f;
    float splitScaleDuration = 0.2f;
    Engine::Ease splitScaleEase = Engine::Ease::OutBack;
    // Win Animation
    float winRingDelay = 0.05f;
    Engine::Color winColor{0.0f, 1.0f, 0.0f, 1.0f};
    float colorChangeDuration = 0.5f;
    // Audio
    std::string splitSfx;
    // Debug
    bool enableDebugLogs = false;

    bool IsAnySplitting() const { return _isAnySplitting; }
    bool HasWon() const { return _hasWon; }

protected:
    void Start() override;
    void Update() override;

private:
    void Wire(size_t ball);
    void OnBallDragStarted(size_t ball);
    void OnBallDragEnded(size_t ball);
    void CheckForSplits();
    Engine::Routine SplitBall(size_t ball);
    // The record of a copy, its ring found by name and hidden.
    Ball MakeCloneRecord(Engine::SceneObject& copy) const;
    void CheckWinCondition();
    void HandleWin();
    Engine::Routine WinAnimationSequence();
    void DebugLog(const std::string& line) const;

    bool _hasWon = false;
    bool _isAnySplitting = false;
};

}  // namespace Plumwick::Levels
