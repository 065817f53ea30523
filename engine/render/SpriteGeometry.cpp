/*
 * Turns a sprite into a triangle mesh in local space. CutFor picks how finely a shape is cut for
 * its size on screen, UnitMesh supplies the outline in 0..1 coordinates, and Build fits that to
 * the drawn size by scaling, slicing or tiling, then moves the pivot to the origin and mirrors.
 * LocalRect gives the same rectangle without a mesh but leaves flips to the caller. Nothing is
 * kept between calls.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/TriangleClipper.h"

#include <glm/common.hpp>

namespace Engine {
namespace {

// Maps a 0..1 rectangle coordinate onto 0..drawn, keeping `lead` and `trail` (world units at the
// sprite's own size) unstretched; when the drawn size is smaller than both borders they shrink alike.
float SliceAxis(float unit, float natural, float lead, float trail, float drawn) {
    // With natural 4, borders of 1 and 1 and drawn 10, unit 0.25 lands at 1, 0.5 at 1 + 1/2 * 8 =
    // 5 and 0.75 at 9, so only the middle stretches.
    const float u = unit * natural;
    float scale = 1.0f;
    // With the same borders and drawn 1 the scale is 0.5: both borders meet at 0.5 and the middle
    // collapses to that point.
    if (lead + trail > drawn && lead + trail > 0.0f) {
        scale = drawn / (lead + trail);
    }
    const float l = lead * scale, t = trail * scale;
    if (u <= lead) {
        return u * scale;
    }
    if (u >= natural - trail) {
        return drawn - (natural - u) * scale;
    }
    const float middle = natural - lead - trail;
    return middle > 0.0f ? l + (u - lead) / middle * (drawn - l - t) : l;
}

Mesh2D Tiled(const Sprite& sprite, const Mesh2D& mesh, glm::vec2 size) {
    const glm::vec2 tile = sprite.Size();
    Mesh2D out;
    // The tile size is a divisor below, and a drawn size of zero has nothing to fill, so both end
    // in an empty mesh.
    if (tile.x <= 0.0f || tile.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) {
        return out;
    }
    const TriangleClipper::Polygon bounds{{0.0f, 0.0f}, {size.x, 0.0f}, size, {0.0f, size.y}};
    // The small subtraction keeps rounding noise from adding a sliver of a tile: 3.00001 tiles
    // give 3 columns, and 2.5 tiles also give 3, the last one cut.
    const int columns = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
    const int rows = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const glm::vec2 origin(static_cast<float>(column) * tile.x, static_cast<float>(row) * tile.y);
            // Only tiles that overhang the drawn size pay for clipping; the tolerance matches the
            // one in the counts above.
            const bool whole = origin.x + tile.x <= size.x + 1e-4f && origin.y + tile.y <= size.y + 1e-4f;
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                glm::vec2 corners[3];
                glm::vec2 uvs[3];
                for (int k = 0; k < 3; ++k) {
                    const uint32_t index = mesh.indices[i + static_cast<size_t>(k)];
                    corners[k] = origin + mesh.positions[index] * tile;
                    uvs[k] = mesh.uvs[index];
                }
                TriangleClipper::Polygon part{corners[0], corners[1], corners[2]};
                if (!whole) {
                    part = TriangleClipper::ClipConvex(part, bounds);
                }
                // Clipping can remove a triangle entirely, which leaves no polygon to emit.
                if (part.size() < 3) {
                    continue;
                }
                // uv follows the point inside the source triangle.
                const glm::vec2 e1 = corners[1] - corners[0], e2 = corners[2] - corners[0];
                // Twice the signed area. Its sign cancels in the weights below, so either winding
                // works; a triangle with no area takes the first corner's uv.
                const float area = e1.x * e2.y - e1.y * e2.x;
                const uint32_t base = static_cast<uint32_t>(out.positions.size());
                for (const glm::vec2& p : part) {
                    const glm::vec2 d = p - corners[0];
                    // The weights solve d = wb * e1 + wc * e2. A point halfway from corner 0 to
                    // corner 1 gets wb 0.5 and wc 0, so its uv is halfway too.
                    const float wb = area != 0.0f ? (d.x * e2.y - d.y * e2.x) / area : 0.0f;
                    const float wc = area != 0.0f ? (e1.x * d.y - e1.y * d.x) / area : 0.0f;
                    out.positions.push_back(p);
                    out.uvs.push_back(uvs[0] * (1.0f - wb - wc) + uvs[1] * wb + uvs[2] * wc);
                }
                // A convex polygon splits into a fan around its first point: five points give
                // (0,1,2), (0,2,3) and (0,3,4).
                for (uint32_t k = 1; k + 1 < part.size(); ++k) {
                    out.indices.insert(out.indices.end(), {base, base + k, base + k + 1});
                }
            }
        }
    }
    return out;
}

}  // namespace

void SpriteGeometry::LocalRect(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, glm::vec2& min,
                               glm::vec2& max) {
    const glm::vec2 drawn = mode == SpriteDrawMode::Simple ? sprite.Size() : glm::max(size, glm::vec2(0.0f));
    // A pivot of (0.5, 0.5) on a 4 x 2 rectangle gives min (-2, -1) and max (2, 1).
    min = -sprite.Pivot() * drawn;
    max = min + drawn;
}

Mesh2D SpriteGeometry::Build(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, bool flipX,
                             bool flipY) {
    return Build(sprite, mode, size, flipX, flipY, sprite.GetShapeOptions());
}

ShapeOptions SpriteGeometry::CutFor(const Sprite& sprite, glm::vec2 pixels) {
    ShapeOptions cut = sprite.GetShapeOptions();
    const std::optional<SpriteShape> shape = sprite.ShapeKind();
    pixels = glm::abs(pixels);
    // Written as negated comparisons so that NaN is turned away along with zero.
    if (!shape || !(pixels.x > 0.0f) || !(pixels.y > 0.0f) || !std::isfinite(pixels.x) ||
        !std::isfinite(pixels.y)) {
        return cut;
    }
    switch (*shape) {
        case SpriteShape::Circle:
        case SpriteShape::Ring:
        case SpriteShape::Heart:
            // The larger side sets the radius, so a stretched circle is cut finely enough for its
            // long axis.
            cut.segments = ShapeMesh::SegmentsForRadius(0.5f * std::max(pixels.x, pixels.y), cut.segments);
            break;
        case SpriteShape::RoundedRect: {
            // Whole-percent steps, so a small stretch does not cut the mesh again.
            cut.aspect = std::max(0.01f, std::round(pixels.x / pixels.y * 100.0f) / 100.0f);
            const float radius = std::clamp(cut.cornerRadius, 0.0f, 0.5f) * std::min(pixels.x, pixels.y);
            // A corner is a quarter of a circle.
            cut.cornerSegments = std::max(cut.cornerSegments, (ShapeMesh::SegmentsForRadius(radius) + 3) / 4);
            break;
        }
        default:
            break;
    }
    return cut;
}

Mesh2D SpriteGeometry::UnitMesh(const Sprite& sprite, const ShapeOptions& cut) {
    const std::optional<SpriteShape> shape = sprite.ShapeKind();
    // An outline is generated only when the cut differs from the sprite's own options; otherwise
    // the mesh the sprite already has is enough.
    return shape && cut != sprite.GetShapeOptions() ? ShapeMesh::Build(*shape, cut) : sprite.Mesh();
}

Mesh2D SpriteGeometry::Build(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, bool flipX,
                             bool flipY, const ShapeOptions& cut) {
    Mesh2D out;
    const Mesh2D unit = UnitMesh(sprite, cut);
    const glm::vec2 natural = sprite.Size();
    glm::vec2 min, max;
    LocalRect(sprite, mode, size, min, max);
    const glm::vec2 drawn = max - min;
    switch (mode) {
        case SpriteDrawMode::Simple:
            out = unit;
            for (glm::vec2& p : out.positions) {
                p *= natural;
            }
            break;
        case SpriteDrawMode::Sliced: {
            out = unit;
            // Borders are in pixels and become world units here. x and z are the leading and
            // trailing borders across, y and w those along the height.
            const glm::vec4 border = sprite.Border() / sprite.PixelsPerUnit();
            for (glm::vec2& p : out.positions) {
                p = {SliceAxis(p.x, natural.x, border.x, border.z, drawn.x),
                     SliceAxis(p.y, natural.y, border.y, border.w, drawn.y)};
            }
            break;
        }
        case SpriteDrawMode::Tiled:
            out = Tiled(sprite, unit, drawn);
            break;
    }
    const glm::vec2 mirror(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
    for (glm::vec2& p : out.positions) {
        // Positions run from 0 to the drawn size up to this point. The shift must come before the
        // mirror, or a flip would turn about the rectangle's corner instead of the pivot. One flip
        // alone also reverses the triangles' winding.
        p = (p + min) * mirror;
    }
    return out;
}

}  // namespace Engine
