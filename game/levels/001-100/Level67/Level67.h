/*
 * Declares the level component of the two circles together with the record it keeps for each
 * shape. The scene builder fills the public fields; the private handlers then work on those lists,
 * and the two accessors let tests see the outcome.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/SoundHandle.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Two circles and some squares inside walls, all draggable: the circles touching win; a dragged
// square touching anything, or a dragged circle touching a square or a wall, glides all back.
class Level67 final : public MainLevelBase {
public:
    struct DraggableShape {
        // May be left empty when Collider is set; the collider's transform is then used.
        Engine::Ref<Engine::Transform> Root;
        Engine::Ref<Engine::Collider2D> Collider;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        // Belongs on a child of Root that rests at local zero, because a reset moves its object
        // there.
        Engine::Ref<AnimationTrigger> HitAnimationTrigger;
        // May be empty; then nothing is played for this shape on a win.
        std::vector<Engine::Ref<AnimationTrigger>> WinAnimationTriggers;
        Engine::Ref<Tools::AutoColorTween> ColorTween;
        bool IsCircle = false;
        // From here on the values are overwritten at Start, so setting them while building the
        // scene has no effect on a shape with a root, apart from a colour with no sprite to read.
        glm::vec3 InitialPosition{0.0f};
        // GLM takes w first, so this is the identity rotation.
        glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 InitialScale{1.0f};
        Engine::Color InitialColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    std::vector<DraggableShape> squares;
    std::vector<DraggableShape> circles;
    std::vector<Engine::Ref<Engine::Collider2D>> boundaryColliders;
    std::string wrongSFX;
    std::string shakeSFX;
    Engine::Color loversWinColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    float failResetDelay = 0.8f;
    float winAnimDelay = 0.4f;

    bool IsFailing() const { return _isFailing; }
    bool IsCompleted() const { return _isCompleted; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool CacheInitial(DraggableShape& shape);
    void OnSquareTrigger(size_t index, Engine::Collider2D& other);
    void OnCircleTrigger(size_t index, Engine::Collider2D& other);
    // The circle `other` belongs to, other than `except`; none is circles.size().
    size_t CircleOf(const Engine::Collider2D& other, size_t except) const;
    bool IsSquareCollider(const Engine::Collider2D& other, const DraggableShape* except) const;
    bool IsBoundary(const Engine::Collider2D& other) const;
    void Fail(DraggableShape& shape);
    void ResetAll();
    void TriggerWin(size_t first, size_t second);
    void SetDraggersActive(bool active);
    void PlaySound(const std::string& group);
    void RemoveListeners();

    // At most one of the two flags is true: Fail and TriggerWin both refuse to run when either is
    // set, and ResetAll clears both.
    bool _isFailing = false;
    bool _isCompleted = false;
    Engine::SoundHandle cachedPlaySound;
};

}  // namespace Plumwick::Levels
