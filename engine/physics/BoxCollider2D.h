#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

// A rectangle of `size` centred on the offset; object scale (and rotation) apply on top.
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    const glm::vec2& Size() const { return _size; }
    // Negative components are taken by their size.
    void SetSize(const glm::vec2& size);
    ColliderShape2D ShapeType() const override { return ColliderShape2D::Box; }

protected:
    void CollectPieces(std::vector<detail::ShapePiece2D>& pieces) const override;

private:
    glm::vec2 _size{1.0f, 1.0f};
};

}  // namespace Engine
