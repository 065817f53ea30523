#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/render/DrawItem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Canvas;
class RectTransform;
class Texture;

// The base of everything a canvas draws: a colour, whether pointers hit it, and its triangles in
// its RectTransform's local space. The UI pass keeps the mesh until it changes.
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

    // The meshes PopulateMeshes gives, kept until the vertices are marked dirty or the rect or
    // MeshInputs change.
    const std::vector<UiMesh>& Meshes() const;
    // Meshes() in world space through `toWorld`, colours times `tint` and then `groupAlpha`; kept
    // while the meshes and these stay the same.
    const std::vector<DrawItem>& WorldItems(const glm::mat4& toWorld, const Color& tint,
                                            float groupAlpha) const;

    // Every setter that changes the look calls this, so the kept mesh is built again.
    void SetVerticesDirty();
    // Tells layout listeners of a change.
    void SetLayoutDirty();
    uint64_t VerticesVersion() const { return _verticesVersion; }

    // The colour's alpha times the tint's and the alpha of the canvas groups above.
    float DrawnAlpha() const;

protected:
    void Awake() override;
    // False for graphics that change every frame without marking themselves dirty.
    virtual bool KeepsMesh() const { return true; }
    // What else the mesh is built from that no setter here sees (the canvas's scale, say).
    virtual glm::vec4 MeshInputs() const { return glm::vec4(0.0f); }

private:
    struct MeshCache {
        bool built = false;
        uint64_t version = 0;
        Rect rect;
        glm::vec4 inputs{0.0f};
        uint64_t builds = 0;  // counts rebuilds, so the world items know theirs are stale
        std::vector<UiMesh> meshes;
    };
    struct WorldCache {
        bool built = false;
        uint64_t builds = 0;
        glm::mat4 toWorld{1.0f};
        Color tint;
        float groupAlpha = 1.0f;
        std::vector<DrawItem> items;
    };

    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Color _tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
    uint64_t _verticesVersion = 0;
    mutable MeshCache _meshCache;
    mutable WorldCache _worldCache;
};

template <>
inline constexpr uint32_t COMPONENT_TRAIT_BIT<Graphic> = ComponentTraitBits::GRAPHIC;

}  // namespace Engine
