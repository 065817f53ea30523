#pragma once

#include <array>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Transform;

// The rectangle of a UI object, laid out in its parent's rectangle by anchors (0..1 of the parent's
// rect), a pivot (0..1 of its own rect) and a size. It sits next to the object's Transform and owns
// that transform's local x and y: local position = anchor reference point in the parent's rect +
// anchored position. Moves of the Transform made elsewhere (tweens) are taken into the anchored
// position at the next re-apply, so they are not undone.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // An object on layer "UI" with a RectTransform, under `parent` when given.
    static RectTransform& Create(std::string name, Transform* parent = nullptr);

    RectTransform();
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    const glm::vec2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const glm::vec2& anchor);
    const glm::vec2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const glm::vec2& anchor);
    const glm::vec2& Pivot() const { return _pivot; }
    // Moves the rect around the anchors, as the phone engine does (the anchored position stays).
    void SetPivot(const glm::vec2& pivot);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    glm::vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const glm::vec3& position);
    const glm::vec2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const glm::vec2& size);
    // Corners of the rect relative to the anchors' corners (stretch and padding).
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(const glm::vec2& offset);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(const glm::vec2& offset);
    // Sets the width or height keeping the anchors (sizeDelta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends at one parent edge, then places the rect `inset` from it with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent's rect: anchors at its corners, no offsets (the pivot stays).
    void StretchOverParent();

    // In local space: min = -pivot * size.
    Rect GetRect() const;
    // The parent's rect size (the screen-sized canvas rect for a canvas root; zero without a
    // RectTransform parent).
    glm::vec2 ParentSize() const;
    // Bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The RectTransform of the parent object, or null.
    RectTransform* ParentRectTransform() const;

    // Writes the local position from the anchors now, for this object and its RectTransform
    // descendants.
    void ForceUpdateRectTransforms();

protected:
    // The rects below lay out against the next rect up, or as roots, from the next pass on.
    void OnDestroy() override;
    void Awake() override;

private:
    friend class Canvas;
    friend struct UiFrameAccess;
    friend struct RectTransformDirtyAccess;

    // Re-applies this rect and the tree below it; takes in outside moves first.
    void ApplyTree();
    // The same, with the parent's rect handed down (zero without a RectTransform parent).
    void ApplyTreeIn(const Rect& parentRect);
    void Apply(const Rect& parentRect);
    // Queues this rect (and the tree below it) for the next UI pass.
    void MarkDirty();
    // Re-applies the trees of every rect marked since the last call.
    static void ApplyDirty();
    // This rect in local space, laid out in a parent rect of that size.
    Rect RectIn(const glm::vec2& parentSize) const;
    Rect ParentRect() const;
    // Takes the Transform's local position as it stands into the anchored position.
    void AdoptLocalPosition();
    glm::vec2 AnchorReference(const Rect& parentRect) const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec3 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    // The local position written last; a different one was set by someone else.
    glm::vec3 _appliedLocal{0.0f};
    bool _applied = false;
    // A canvas root's rect size comes from the canvas (screen / scale factor).
    bool _drivenByCanvas = false;
    // Waiting in the list of rects the next UI pass re-applies.
    bool _dirty = false;
};

}  // namespace Engine
