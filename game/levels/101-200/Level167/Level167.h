#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/101-200/Level167/Level167_TargetType.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

class Level167_Ball;
class Level167_DraggableBox;
class Level167_PathNode;

// A tap sends the triangle along the node network: straight on where it can, else the gentlest
// right turn, else a left one. Boxes on the network block segments; the balls must come in the
// colour order. A dead end or a wrong colour blows the triangle up and resets the level.
class Level167 final : public MainLevelBase {
public:
    using TargetType = Level167_TargetType;

    struct CandidatePath {
        Engine::Ref<Level167_PathNode> Node;
        glm::vec2 Direction{0.0f};
    };

    // Degrees under which a way on counts as straight, and beyond which it counts as a turn.
    static constexpr float STRAIGHT_THRESHOLD = 20.0f;
    static constexpr float LAUNCH_DELAY = 0.4f;
    static constexpr float TURN_SECONDS = 0.2f;
    static constexpr float EXPLODE_FADE_SECONDS = 0.4f;
    static constexpr float RESET_DELAY = 1.0f;
    static constexpr float RESET_FADE_SECONDS = 0.2f;
    static constexpr const char* NO_PATH = "No Path";
    static constexpr const char* WRONG_COLOR = "Wrong Color";

    std::vector<Engine::Ref<Level167_DraggableBox>> _draggableBoxes;
    // Settings
    float _moveSpeed = 5.0f;
    uint32_t _obstacleLayer = 0;
    // Game Rules
    std::vector<TargetType> _targetOrder{TargetType::Red, TargetType::Green, TargetType::Blue,
                                         TargetType::Yellow};
    // Triangle Animations
    Engine::Ref<Engine::ParticleSystem> _explodeParticle;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    // References
    Engine::Ref<Engine::SpriteRenderer> _triangleSprite;
    Engine::Ref<Level167_PathNode> _startNode;
    Engine::Ref<Engine::SceneObject> _visual;
    Engine::Ref<Tools::Toucher> _toucher;
    Engine::Ref<Tools::TriggerEmitter> _triggerEmitter;
    // Audio Settings
    std::string launchSFX = "167_Launch_Boost";
    std::string turnSFX = "147_Move_Whoosh_Short";
    std::string explodeSFX = "60_Break_Scifi_Hit";
    std::string collectSFX = "45_Poof_Explosion_Pop";

    // The tap handler: one run from the start node.
    void StartMoving();
    // The triangle's trigger handler.
    void HandleBallInteraction(Engine::Collider2D& other);

    bool IsMoving() const { return _isMoving; }
    int CurrentColorIndex() const { return _currentColorIndex; }
    Level167_PathNode* CurrentNode() const;

    // The way on among `directions` (unit vectors, list order) from a node reached along
    // `currentDirection`: its index, or none for no way.
    static std::optional<size_t> ChooseWay(glm::vec2 currentDirection, std::span<const glm::vec2> directions);
    // Degrees between the two, 0 to 180; negative for a turn to the right (clockwise) when signed.
    static float UnsignedAngle(glm::vec2 from, glm::vec2 to);
    static float SignedAngle(glm::vec2 from, glm::vec2 to);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void MoveToNextNode();
    Level167_PathNode* DecideNextPath() const;
    void LevelComplete();
    void PlayOutlineAnimation();
    void ExplodeAndReset(const std::string& reason);
    void ResetLevelState();

    Engine::Ref<Level167_PathNode> _currentNode;
    Engine::Ref<Level167_PathNode> _previousNode;
    bool _isMoving = false;
    int _currentColorIndex = 0;
    std::vector<Engine::Ref<Level167_Ball>> _allBallsInScene;
    glm::vec3 _initialPosition{0.0f};
    glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Plumwick::Levels
