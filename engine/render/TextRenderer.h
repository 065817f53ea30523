#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace Engine {

class Camera;

// World-space text: a string laid out in a rectangle on its object's plane and drawn one quad per
// glyph from the fonts' glyph atlases. Font sizes are in points, ten to a world unit; the rectangle,
// margins and every laid-out geometry are in the object's local units. Any change makes the layout
// stale, and the next read of the layout (or the next frame) lays it out again, active or not.
class TextRenderer final : public Renderer, public TextBlock {
public:
    static constexpr float WORLD_UNITS_PER_POINT = 0.1f;

    TextRenderer() : TextBlock(WORLD_UNITS_PER_POINT, true) {}

    const Color& GetColor() const { return LayoutColor(); }
    void SetColor(const Color& color) { SetLayoutColor(color); }
    float Alpha() const { return LayoutColor().a; }
    // Keeps the colour's red, green and blue.
    void SetAlpha(float alpha);

    const glm::vec2& RectSize() const { return LayoutRectSize(); }
    void SetRectSize(const glm::vec2& size) { SetLayoutRect(size, LayoutPivot()); }
    // 0..1 across the rectangle; the object's origin sits at it.
    const glm::vec2& Pivot() const { return LayoutPivot(); }
    void SetPivot(const glm::vec2& pivot) { SetLayoutRect(LayoutRectSize(), pivot); }

    // The index of the visible character under a screen point seen through `camera` (the main
    // camera when null), or -1: spaces, line feeds and points off the text never match.
    int FindCharacterAt(const glm::vec2& screenPoint, const Camera* camera = nullptr) const;

    Bounds GetBounds() const override;
    // The quads of the first atlas only; the draw list asks BuildDrawItems for all of them.
    void BuildDrawItem(DrawItem& item) const override;
    // One item per glyph or sprite atlas the layout draws from, in the order the layout lists them.
    void BuildDrawItems(std::vector<DrawItem>& items) const override;

protected:
    // Glyphs are drawn at the pixel size the main camera shows them at.
    void RefreshLayoutInputs() const override;

private:
    void ToDrawItem(const TextMesh& mesh, DrawItem& item) const;
};

}  // namespace Engine
