#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle of `radius` around the offset; the larger of the object's x and y scale applies to it.
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;

    float Radius() const { return _radius; }
    // A negative radius is a programming error.
    void SetRadius(float radius);
    ColliderShape2D ShapeType() const override { return ColliderShape2D::Circle; }

protected:
    void CollectPieces(std::vector<detail::ShapePiece2D>& pieces) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
