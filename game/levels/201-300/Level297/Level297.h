#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Balls to cut off from one another with walls dragged from an endless supply: every line between
// two balls must cross a wall. A wall dropped on a ball breaks and the field starts over.
class Level297 final : public MainLevelBase {
public:
    struct BallItem {
        // The ball, with its collider and its reaction on its first child.
        Engine::Ref<Engine::Transform> root;
        glm::vec3 startPosition{0.0f};
        glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 startScale{1.0f};
    };

    struct WallSetup {
        // Its second child is its intact look, its third its broken pieces.
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Tools::Dragger> dragger;
    };

    struct WallRuntime {
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Engine::Transform> levelStartParent;
        glm::vec3 levelStartPosition{0.0f};
        glm::quat levelStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 levelStartScale{1.0f};
        bool wasDragging = false;
        // False for the copies the supply makes.
        bool isOriginal = true;
    };

    // Balls
    std::vector<BallItem> _balls;
    // Walls
    std::vector<WallSetup> _walls;
    // Settings
    float _resetDelay = 1.0f;
    uint32_t _linecastMask = Engine::LAYER_MASK_DEFAULT_RAYCASTS;
    float _startPositionTolerance = 0.02f;
    float _startRotationTolerance = 1.0f;
    // Win Animation
    std::string _winTag = "CustomTag9";
    float _winDelay = 0.5f;
    float _winDuration = 0.4f;
    // Audio & Haptics
    std::string breakHit = "60_Break_Scifi_Hit";
    std::string thudSet = "93_Thud_Place_Set";

    // Degrees between two rotations; 0 for rotations that all but coincide.
    static float AngleBetween(const glm::quat& a, const glm::quat& b);

    const std::vector<WallRuntime>& WallRuntimes() const { return _wallRuntimes; }
    bool IsResetting() const { return _isResetting; }
    bool IsLevelComplete() const { return _isLevelComplete; }
    // Every pair of balls has a wall on the line between them.
    bool AllPairsSeparated() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsAtLevelStart(const WallRuntime& wall) const;
    void MakeCopyOf(const WallRuntime& wall);
    void OnWallDropped(WallRuntime& wall);
    void BreakWall(Engine::SceneObject& wall);
    bool BelongsToAWall(const Engine::Collider2D& collider) const;
    void CheckWin();
    Engine::Routine ResetRoutine();
    Engine::Routine WinRoutine();

    std::vector<WallRuntime> _wallRuntimes;
    bool _isResetting = false;
    bool _isLevelComplete = false;
};

}  // namespace Plumwick::Levels
