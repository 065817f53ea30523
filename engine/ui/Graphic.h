#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Canvas;
class RectTransform;
class Texture;

// The base of everything a canvas draws: a colour, whether pointers hit it, and its triangles in
// its RectTransform's local space. The UI pass asks for the mesh every frame it draws.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    float Alpha() const { return _color.a; }
    // Keeps RGB.
    void SetAlpha(float alpha);
    // A factor the UI pass multiplies into the drawn colour (a selectable's state tint); it leaves
    // GetColor() as game code set it. White by default.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The object's RectTransform (added on Awake when missing).
    RectTransform& GetRectTransform() const;
    // The nearest canvas on or above the object, or null.
    Canvas* GetCanvas() const;

    // Appends the triangles in local space, colours already including the graphic's colour (not the
    // canvas groups'). Default: the rect in the colour.
    virtual void PopulateMesh(UiMesh& mesh) const;
    // A graphic drawing from several textures emits one mesh each; default: PopulateMesh with
    // MainTexture().
    virtual void PopulateMeshes(std::vector<UiMesh>& meshes) const;
    virtual std::shared_ptr<const Texture> MainTexture() const { return nullptr; }
    // Whether a hit at this local point counts (after the rect test).
    virtual bool IsRaycastLocationValid(const glm::vec2& /*localPoint*/) const { return true; }

    // Meshes are rebuilt every drawn frame; these notify listeners (layout) of a change.
    void SetVerticesDirty();
    void SetLayoutDirty();
    uint64_t VerticesVersion() const { return _verticesVersion; }

    // The colour's alpha times the tint's and the alpha of the canvas groups above.
    float DrawnAlpha() const;

protected:
    void Awake() override;

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Color _tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
    uint64_t _verticesVersion = 0;
};

template <>
inline constexpr uint32_t COMPONENT_TRAIT_BIT<Graphic> = ComponentTraitBits::GRAPHIC;

}  // namespace Engine
