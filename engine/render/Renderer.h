#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/SortingKey.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Engine {

// Whether a renderer shows only inside the active sprite masks.
enum class SpriteMaskInteraction { None, VisibleInsideMask };

// Base of everything the draw list draws. Sorting: sorting layer, then order in layer, then
// distance from the camera (farther first); a SortingGroup above it sorts its sub-tree as one.
class Renderer : public Component, public ISortingKeySource {
public:
    ~Renderer() override;

    int SortingLayerID() const { return _sortingLayerId; }
    // An unknown id is a programming error.
    void SetSortingLayerID(int id);
    std::string SortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }
    // An unknown name logs a warning and leaves the layer as it is.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

    // This renderer's own material instance; its named values are draw effects (see Material).
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }

    // World-space box of what the renderer draws (before masking).
    virtual Bounds GetBounds() const = 0;
    // Appends this frame's triangles in world space; nothing when there is nothing to draw.
    virtual void BuildDrawItem(DrawItem& item) const = 0;
    // Renderers that draw from several textures append one item per texture; by default the one
    // item of BuildDrawItem.
    virtual void BuildDrawItems(std::vector<DrawItem>& items) const;

    SortingKey GetSortingKey() const override;

protected:
    Renderer();
    // A clone gets a copy of the material that is its own.
    Renderer(const Renderer& other);

private:
    int _sortingLayerId = SortingLayer::DEFAULT_ID;
    int _sortingOrder = 0;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    Material _material;
};

template <>
inline constexpr uint32_t COMPONENT_TRAIT_BIT<Renderer> = ComponentTraitBits::RENDERER;

}  // namespace Engine
