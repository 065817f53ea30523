#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
}

namespace Plumwick::Levels {

// Two rectangle halves and two triangles: a half dropped near the other joins it and the whole
// glides to its place; a triangle joins its partner only when one of the two was turned upside down
// in the rotation zone first. Both pairs joined wins.
class Level228 final : public MainLevelBase {
public:
    enum class PieceType { Rectangle = 0, Triangle = 1 };

    struct DraggablePiece {
        Engine::Ref<Tools::DraggerWithPhysics> Dragger;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        PieceType Type = PieceType::Rectangle;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Engine::Rigidbody2D> PhysicsBody;
        Engine::Ref<Engine::Transform> TargetSnapSlot;
        bool CanRotate = false;
        bool IsSnapped = false;
        bool IsRotated = false;

        // The first sprite, animation trigger and body on the dragger's object or its children.
        void FillFromDragger();
    };

    // Where a joined half rests beside its partner, in the partner's frame (left or right of it).
    static constexpr float RECTANGLE_SIDE_OFFSET = 0.77f;
    // Where a turned triangle rests on its unturned partner, in the partner's frame.
    static constexpr float TRIANGLE_OFFSET_X = 0.58f;
    static constexpr float TRIANGLE_OFFSET_Y = 0.27f;

    std::string _rectangleMergeSFX = "126_Spark_Electricity_1";
    std::string _triangleRotateSFX = "24_Wrong_Shake";
    std::vector<DraggablePiece> _draggablePieces;
    Engine::Ref<AnimationTrigger> _rectangleSnapAnimation;
    Engine::Ref<AnimationTrigger> _triangleSnapAnimation;
    Engine::Ref<Engine::Collider2D> _rotateZoneCollider;
    float _snapDistance = 1.5f;

    int CompletedPairs() const { return _completedPairs; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;

private:
    void OnDragStarted(size_t index);
    void OnDragEnded(size_t index);
    void CheckDropAction(size_t index);
    DraggablePiece* PartnerOf(size_t index);
    bool AnotherOfKindRotated(size_t index) const;
    void PerformRotationSequence(DraggablePiece& piece);
    void SnapPieces(DraggablePiece& first, DraggablePiece& second);
    void SnapRectangles(DraggablePiece& first, DraggablePiece& second);
    void SnapTriangles(DraggablePiece& first, DraggablePiece& second);
    void PairCompleted(DraggablePiece& first, DraggablePiece& second);
    void LevelComplete();

    int _completedPairs = 0;
    bool _isLevelCompleted = false;
};

}  // namespace Plumwick::Levels
