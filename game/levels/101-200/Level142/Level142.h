#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball wanders round a point; the player drags wall bars and turns them a quarter turn with a
// double tap until they pen the point in. Nothing fails: walls stay where they are put.
class Level142 final : public MainLevelBase {
public:
    // The wall colliders that count as a contact for a wall end.
    static constexpr const char* WALL_TAG = "CustomTag1";
    // Other obstacles a turned wall must not stay inside.
    static constexpr const char* OBSTACLE_TAG = "CustomTag2";
    static constexpr int CONNECTED_ENDS_NEEDED = 8;
    static constexpr float FIRST_CHECK_DELAY = 0.5f;
    static constexpr float CHECK_INTERVAL = 1.0f;
    // Dynamic time that lets the physics push a turned wall out of what it overlaps.
    static constexpr float OVERLAP_PUSH_SECONDS = 0.05f;

    enum class WallSide { None, Above, Below, Right, Left };
    // A wall for the pen rule: its angle in degrees and its position.
    struct WallPose {
        float angleDegrees = 0.0f;
        glm::vec2 position{0.0f};
    };

    // Which side of the pen's centre a wall closes: across walls close above or below, upright ones
    // right or left; walls at 45 degrees close none.
    static WallSide SideOf(float angleDegrees, glm::vec2 wall, glm::vec2 centre);
    // Enough wall ends touch other walls and every side of the centre has a wall.
    static bool IsEnclosed(int connectedEnds, std::span<const WallPose> walls, glm::vec2 centre);
    // The nearest multiple of 90 degrees, halves to the even quarter.
    static float RightAngleOf(float angleDegrees);

    std::vector<Engine::Ref<Tools::DraggerWithPhysics>> walls;
    Engine::Ref<Engine::SceneObject> ball;
    float doubleClickThreshold = 0.3f;
    float rotationDuration = 0.3f;
    float ballMaxDistance = 0.3f;
    float ballMovementInterval = 0.8f;
    std::string switchSFX;
    std::string subBassLoopSFX;

    // Wall ends with at least one foreign wall inside them.
    int ConnectedEnds() const;
    bool IsRotating() const { return _isRotating; }
    bool HasWon() const { return _hasWon; }
    const glm::vec3& BallInitialPosition() const { return _ballInitialPosition; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool IsLevelEnclosed() const;
    void CheckWinCondition();
    void StartBallMovement();
    void OnWallClicked(Tools::DraggerWithPhysics& wall);
    void OnWallDragEnded(Tools::DraggerWithPhysics& wall);
    void RotateWall(Tools::DraggerWithPhysics& wall);
    void CheckAndResolveOverlap(Tools::DraggerWithPhysics& wall);
    void OnEndEntered(Engine::Collider2D& other, Tools::TriggerEmitter& end);
    void OnEndExited(Engine::Collider2D& other, Tools::TriggerEmitter& end);
    void StopSubBassLoop() const;

    // Seconds since start of play of each wall's last press, -1 after a double tap and at start.
    std::unordered_map<const Tools::DraggerWithPhysics*, double> _lastClickTimes;
    // Per wall end, how many foreign wall colliders lie inside it.
    std::unordered_map<const Engine::SceneObject*, int> _triggerConnections;
    glm::vec3 _ballInitialPosition{0.0f};
    double _nextCheckTime = 0.0;
    bool _hasWon = false;
    bool _isRotating = false;
    // Each takes one of the level's handlers off a kit event again.
};

}  // namespace Plumwick::Levels
