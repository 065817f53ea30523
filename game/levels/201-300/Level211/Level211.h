#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Camera;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// A big letter S and a few blocks: the blocks only pulse when picked up; pulling the S itself
// downwards stretches it from its top-right corner, and a long enough pull wins. A released S
// springs back.
class Level211 final : public MainLevelBase {
public:
    struct DraggableObject {
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Tools::Dragger> Dragger;
        glm::vec3 InitialScale{1.0f};
    };

    std::string blockTouchSFX = "4_Ball_Hit_Collision";
    std::string enlargeSFX = "5_Drag_Purple";
    Engine::Ref<Engine::TextRenderer> _textMeshPro;
    std::vector<DraggableObject> _draggableObjects;
    float _stretchGoal = 3.5f;
    float _snapBackSpeed = 15.0f;

    // The stretch after `stretch` springs back for one frame of `deltaTime` seconds.
    static float SnappedBack(float stretch, float deltaTime, float snapBackSpeed);

    float CurrentStretch() const { return _currentStretch; }
    bool IsDraggingS() const { return _isDraggingS; }
    bool IsLevelPassed() const { return _isLevelPassed; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnBlockPicked(DraggableObject& block);
    bool PointerOverS(const glm::vec2& screen) const;
    glm::vec3 PointerWorld(const glm::vec2& screen) const;
    void ApplyStretch();
    void LevelPassed();

    Engine::Camera* _cam = nullptr;
    bool _isDraggingS = false;
    glm::vec3 _dragStartMousePos{0.0f};
    bool _isLevelPassed = false;
    float _currentStretch = 0.0f;
    float _stretchOnDragStart = 0.0f;
    glm::vec3 _initialSScale{1.0f};
};

}  // namespace Plumwick::Levels
