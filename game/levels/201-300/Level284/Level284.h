#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collision2D;
class Rigidbody2D;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Objects dragged on physics onto their own target spots: held they are light and shove nothing,
// let go they freeze. Every object resting on its spot at a release wins.
class Level284 final : public MainLevelBase {
public:
    static constexpr const char* BUMPER_TAG = "CustomTag1";
    static constexpr float RESTING_MASS = 1000.0f;
    static constexpr float HELD_MASS = 0.01f;

    struct DraggableObject {
        Engine::Ref<Engine::Rigidbody2D> Rigidbody;
        Engine::Ref<Tools::DraggerWithPhysics> Dragger;
        glm::vec3 TargetPosition{0.0f};
        std::vector<Engine::Ref<AnimationTrigger>> OutlineAnimations;
        float Tolerance = 0.5f;

        bool IsReached() const;
    };

    // Within `tolerance` of the target, the edge included.
    static bool Reached(const glm::vec3& position, const glm::vec3& target, float tolerance);

    std::string _placeSFX = "218_Chess_Piece_Place";
    std::vector<DraggableObject> _draggableObjects;

    bool IsCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;

private:
    void HandleDragStarted(DraggableObject& object);
    void HandleDragEnded(DraggableObject& object);
    static void PhysicReset(DraggableObject& object);
    static void PlayOutlines(DraggableObject& object);
    void CheckWinCondition();
    void LevelCompleted();

    bool _isLevelCompleted = false;
};

}  // namespace Plumwick::Levels
