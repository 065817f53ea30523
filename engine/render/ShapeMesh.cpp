/*
 * Builds the triangle meshes of the built-in shapes in the unit rectangle. Build picks a case and
 * either writes a few vertices itself or calls a helper that computes an outline and hands it to
 * Fan; the ring and the arrow assemble their triangles without a fan. AddVertex and AddTriangle
 * are the common base, so a mesh's positions and uvs stay the same length. With y up, the
 * triangles wind counter-clockwise in every shape. The remaining functions give the slice border,
 * choose a segment count for a size in pixels and measure a mesh.
 */
#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/common.hpp>

namespace Engine {
namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

float ClampRatio(float ratio) {
    // Keeping away from 0 and 1 stops a ring's hole or band, a star's inner corners or a line's
    // height from collapsing to nothing.
    return std::clamp(ratio, 0.01f, 0.99f);
}

uint32_t AddVertex(Mesh2D& mesh, glm::vec2 position) {
    mesh.positions.push_back(position);
    // The uv equals the position, so a shape maps the unit rectangle onto itself.
    mesh.uvs.push_back(position);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

void AddTriangle(Mesh2D& mesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A closed outline filled as a fan from `centre`; the outline must be star-shaped around it.
Mesh2D Fan(glm::vec2 centre, const std::vector<glm::vec2>& outline) {
    Mesh2D mesh;
    const uint32_t hub = AddVertex(mesh, centre);
    const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    for (const glm::vec2& point : outline) {
        AddVertex(mesh, point);
    }
    const uint32_t count = static_cast<uint32_t>(outline.size());
    // The modulo closes the outline: with three points the triangles are (0, 1, 2), (0, 2, 3) and
    // (0, 3, 1), where 0 is the hub.
    for (uint32_t i = 0; i < count; ++i) {
        AddTriangle(mesh, hub, first + i, first + (i + 1) % count);
    }
    return mesh;
}

// Points run counter-clockwise around (0.5, 0.5) from startAngle. The end point is not repeated,
// since the users wrap around by modulo. A start of a quarter turn with radius 0.5 puts the first
// point at (0.5, 1), the top.
std::vector<glm::vec2> RegularOutline(int count, float radius, float startAngle) {
    std::vector<glm::vec2> outline;
    outline.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float angle = startAngle + TAU * static_cast<float>(i) / static_cast<float>(count);
        outline.emplace_back(0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle));
    }
    return outline;
}

Mesh2D Quad(glm::vec2 min, glm::vec2 max) {
    Mesh2D mesh;
    const uint32_t a = AddVertex(mesh, min);
    const uint32_t b = AddVertex(mesh, {max.x, min.y});
    const uint32_t c = AddVertex(mesh, max);
    const uint32_t d = AddVertex(mesh, {min.x, max.y});
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
    return mesh;
}

Mesh2D RoundedRect(const ShapeOptions& options) {
    const float radius = std::clamp(options.cornerRadius, 0.0f, 0.5f);
    // At least one step, because the angle below divides by it.
    const int steps = std::max(1, options.cornerSegments);
    if (radius <= 0.0f) {
        return Quad({0, 0}, {1, 1});
    }
    // The radius is a fraction of the shorter drawn side; across the longer one it takes less of
    // the unit rectangle, so the stretch that follows leaves the corners round.
    const float aspect = options.aspect > 0.0f && std::isfinite(options.aspect) ? options.aspect : 1.0f;
    // With radius 0.2 and aspect 2 the radii are (0.1, 0.2); drawn twice as wide as high, both
    // come out equal. Aspect 0.5 gives (0.2, 0.1) in the same way.
    const glm::vec2 radii =
        aspect >= 1.0f ? glm::vec2(radius / aspect, radius) : glm::vec2(radius, radius * aspect);
    struct Corner {
        glm::vec2 centre;
        float startAngle;
    };
    // The corners go counter-clockwise from the bottom right, each arc starting where its straight
    // side ends. The order matters, because Fan joins the last point of one arc to the first of
    // the next and so forms the sides.
    const Corner corners[4] = {{{1 - radii.x, radii.y}, -0.25f * TAU},
                               {{1 - radii.x, 1 - radii.y}, 0.0f},
                               {{radii.x, 1 - radii.y}, 0.25f * TAU},
                               {{radii.x, radii.y}, 0.5f * TAU}};
    std::vector<glm::vec2> outline;
    for (const Corner& corner : corners) {
        // Both ends of the arc are included, giving steps + 1 points per corner: 8 steps make 36
        // outline points in all.
        for (int i = 0; i <= steps; ++i) {
            const float angle =
                corner.startAngle + 0.25f * TAU * static_cast<float>(i) / static_cast<float>(steps);
            outline.push_back(corner.centre + radii * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return Fan({0.5f, 0.5f}, outline);
}

Mesh2D Star(const ShapeOptions& options) {
    const int points = std::max(2, options.points);
    const float inner = 0.5f * ClampRatio(options.innerRatio);
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        // Even points are tips and odd ones the notches between them. Five tips give ten points 36
        // degrees apart, the first tip pointing straight up.
        const float radius = i % 2 == 0 ? 0.5f : inner;
        const float angle = 0.25f * TAU + TAU * static_cast<float>(i) / static_cast<float>(points * 2);
        outline.emplace_back(0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle));
    }
    return Fan({0.5f, 0.5f}, outline);
}

// The classic heart curve, scaled into the unit rectangle; it is star-shaped around a point a
// little below its dip.
Mesh2D Heart(const ShapeOptions& options) {
    const int count = std::max(16, options.segments);
    std::vector<glm::vec2> curve;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < count; ++i) {
        const float t = TAU * static_cast<float>(i) / static_cast<float>(count);
        const float s = std::sin(t);
        const glm::vec2 p(16.0f * s * s * s, 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) -
                                                 2.0f * std::cos(3 * t) - std::cos(4 * t));
        curve.push_back(p);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec2 span = hi - lo;
    for (glm::vec2& p : curve) {
        // Each axis is scaled by its own span, so the heart touches all four sides of the
        // rectangle.
        p = (p - lo) / span;
    }
    // Curve points run clockwise from the dip; reverse them so every fan triangle winds the same way.
    std::reverse(curve.begin(), curve.end());
    // This is the curve's own origin after scaling. Its lowest point is about -17 and its highest
    // about 12, so the hub sits near 17 / 29 = 0.59, under the dip at 5 (about 0.76).
    const glm::vec2 centre(0.5f, (0.0f - lo.y) / span.y);
    return Fan(centre, curve);
}

Mesh2D Ring(const ShapeOptions& options) {
    const int count = std::max(3, options.segments);
    const float inner = 0.5f * ClampRatio(options.innerRatio);
    const std::vector<glm::vec2> outer = RegularOutline(count, 0.5f, 0.0f);
    const std::vector<glm::vec2> hole = RegularOutline(count, inner, 0.0f);
    Mesh2D mesh;
    // Outer and hole points alternate: outer point i is vertex 2i, its hole partner 2i + 1. Each
    // step fills the band between two neighbouring pairs with two triangles. With three segments,
    // the last step joins vertices 4 and 5 back to 0 and 1.
    for (int i = 0; i < count; ++i) {
        AddVertex(mesh, outer[static_cast<size_t>(i)]);
        AddVertex(mesh, hole[static_cast<size_t>(i)]);
    }
    const uint32_t n = static_cast<uint32_t>(count);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t o0 = 2 * i, h0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), h1 = 2 * ((i + 1) % n) + 1;
        AddTriangle(mesh, o0, o1, h1);
        AddTriangle(mesh, o0, h1, h0);
    }
    return mesh;
}

// Points right: a shaft on the left, a head filling the right 40 %.
Mesh2D Arrow() {
    // Shaft and head meet at x = 0.6 without overlapping, so a translucent arrow shows no darker
    // patch.
    Mesh2D mesh = Quad({0.0f, 0.35f}, {0.6f, 0.65f});
    const uint32_t a = AddVertex(mesh, {0.6f, 0.0f});
    const uint32_t b = AddVertex(mesh, {1.0f, 0.5f});
    const uint32_t c = AddVertex(mesh, {0.6f, 1.0f});
    AddTriangle(mesh, a, b, c);
    return mesh;
}

}  // namespace

Mesh2D ShapeMesh::Build(SpriteShape shape, const ShapeOptions& options) {
    switch (shape) {
        case SpriteShape::Circle:
            return Fan({0.5f, 0.5f}, RegularOutline(std::max(3, options.segments), 0.5f, 0.0f));
        case SpriteShape::Rect:
            return Quad({0, 0}, {1, 1});
        case SpriteShape::RoundedRect:
            return RoundedRect(options);
        case SpriteShape::Triangle: {
            Mesh2D mesh;
            AddVertex(mesh, {0.0f, 0.0f});
            AddVertex(mesh, {1.0f, 0.0f});
            AddVertex(mesh, {0.5f, 1.0f});
            AddTriangle(mesh, 0, 1, 2);
            return mesh;
        }
        case SpriteShape::Polygon: {
            const int sides = std::max(3, options.sides);
            return Fan({0.5f, 0.5f}, RegularOutline(sides, 0.5f, 0.25f * TAU));
        }
        case SpriteShape::Star:
            return Star(options);
        case SpriteShape::Heart:
            return Heart(options);
        case SpriteShape::Ring:
            return Ring(options);
        case SpriteShape::Arrow:
            return Arrow();
        case SpriteShape::Line: {
            const float half = 0.5f * ClampRatio(options.thickness);
            return Quad({0.0f, 0.5f - half}, {1.0f, 0.5f + half});
        }
    }
    // Reached only by a value outside the enum; the mesh is then empty.
    return {};
}

float ShapeMesh::SliceBorder(SpriteShape shape, const ShapeOptions& options) {
    // Uses the same clamp as RoundedRect, so the border agrees with the radius actually cut.
    return shape == SpriteShape::RoundedRect ? std::clamp(options.cornerRadius, 0.0f, 0.5f) : 0.0f;
}

int ShapeMesh::SegmentsForRadius(float radiusPixels, int minimum) {
    // A chord may stray from the arc by at most this many pixels.
    constexpr float MAX_SAG_PIXELS = 0.25f;
    constexpr int MAX_SEGMENTS = 720;
    const int floor = std::clamp(minimum, 3, MAX_SEGMENTS);
    // Written as a negated comparison so that NaN also ends here. Radii up to the permitted sag
    // would push the acos argument to 0 or below.
    if (!(radiusPixels > MAX_SAG_PIXELS) || !std::isfinite(radiusPixels)) {
        return floor;
    }
    // A chord spanning twice this angle strays radius * (1 - cos(halfAngle)) from the arc. For 100
    // pixels the angle is acos(0.9975), about 0.0707, and pi / 0.0707 rounds up to 45 segments.
    const float halfAngle = std::acos(1.0f - MAX_SAG_PIXELS / radiusPixels);
    const float needed = std::ceil(0.5f * TAU / halfAngle);
    // The cap comes before the cast: for a huge radius halfAngle becomes 0 and needed infinite,
    // which an int cannot hold.
    return std::clamp(static_cast<int>(std::min(needed, static_cast<float>(MAX_SEGMENTS))), floor,
                      MAX_SEGMENTS);
}

float ShapeMesh::Area(const Mesh2D& mesh) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.positions[mesh.indices[i]];
        const glm::vec2 b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec2 c = mesh.positions[mesh.indices[i + 2]];
        // The absolute value makes winding irrelevant; overlapping triangles would count twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace Engine
