#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Drop the circle so that it covers the target ring. A box touching the target breaks, and a moment
// later every box and the circle are back at their starting places.
class Level251 final : public MainLevelBase {
public:
    static constexpr const char* BoxTag = "CustomTag1";
    static constexpr const char* CircleTag = "CustomTag2";

    struct DragItem {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Engine::Collider2D> collider2D;
    };

    // Whether a collider of shape `cover` with world bounds `coverBounds` covers the target: centred
    // on it and at least as large, both within `margin` (a fraction) of the target's size. Two
    // circles compare radii and centres, anything else the boxes' edges.
    static bool IsCovering(Engine::ColliderShape2D cover, const Engine::Bounds& coverBounds,
                           Engine::ColliderShape2D target, const Engine::Bounds& targetBounds, float margin);

    // Boxes
    std::vector<DragItem> _boxes;
    // Draggable Circle
    DragItem _dragCircle;
    // Target Circle: its first child holds the target's animation.
    Engine::Ref<Engine::Transform> _targetRoot;
    Engine::Ref<Tools::TriggerEmitter> _targetTrigger;
    Engine::Ref<Engine::Collider2D> _targetCollider;
    // Fade Sprites
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spritesToFade;
    float _fadeDuration = 2.0f;
    // Settings
    float _coverMarginPercent = 0.05f;
    float _boxResetDelay = 0.2f;
    // Audio & Haptics
    std::string transition = "51_Sub_Bass_Drop_Transition";

    bool IsWon() const { return _won; }
    bool IsResetting() const { return _isResetting; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    struct StartState {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::vector<bool> children;
    };

    static StartState Record(const Engine::Transform& root);
    static void Restore(const DragItem& item, const StartState& state);
    void ResetLevelState();
    void HandleTargetTriggerEnter(Engine::Collider2D& other);
    void OnBoxHit(const DragItem& box);
    void CheckCircleWin();
    bool IsCircleCoveringTarget(const Engine::Collider2D& circle, const Engine::Collider2D& target) const;
    void RunFinalFade();

    std::vector<StartState> _boxStartStates;
    StartState _dragCircleStartState;
    std::vector<Engine::Color> _fadeSpriteStartColors;
    bool _won = false;
    bool _isResetting = false;
};

}  // namespace Plumwick::Levels
