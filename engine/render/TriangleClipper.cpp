/*
 * Cuts triangles down to a set of convex pieces and emits what remains as new triangles. AddPiece
 * stores pieces counter-clockwise with their bounding boxes, and Clip tests triangles against them
 * in the order they were added. A triangle is either passed through unchanged or cut by
 * ClipConvex, then reduced by Subtract so that an area shared by two groups is drawn for the
 * earlier piece alone. Both cuts are built from ClipHalfPlane, which handles one edge at a time.
 * Slivers are filtered by Usable and IsFlat along the way.
 */
#include "engine/render/TriangleClipper.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

constexpr float EPSILON_AREA = 1e-9f;

// Positive when b lies counter-clockwise of a. For two edges leaving one corner it is twice the
// signed area of their triangle.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Keeps the side of the line a->b where Cross(b - a, p - a) * sign >= 0.
TriangleClipper::Polygon ClipHalfPlane(const TriangleClipper::Polygon& subject, glm::vec2 a, glm::vec2 b,
                                       float sign) {
    TriangleClipper::Polygon out;
    const size_t count = subject.size();
    if (count == 0) {
        return out;
    }
    out.reserve(count + 2);
    const glm::vec2 edge = b - a;
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2 p = subject[i];
        const glm::vec2 q = subject[(i + 1) % count];
        const float dp = Cross(edge, p - a) * sign;
        const float dq = Cross(edge, q - a) * sign;
        if (dp >= 0.0f) {
            out.push_back(p);
        }
        // The edge p-q crosses the line, so the two distances differ and the division is never by
        // zero. With dp = 3 and dq = -1, t is 0.75. A corner exactly on the line counts as kept,
        // so when its successor is outside, t is 0 and the corner is pushed twice; the repeat adds
        // no area.
        if ((dp >= 0.0f) != (dq >= 0.0f)) {
            const float t = dp / (dp - dq);
            out.push_back(p + (q - p) * t);
        }
    }
    return out;
}

// The point lies inside the counter-clockwise convex polygon or on its edge.
bool Holds(const TriangleClipper::Polygon& convex, glm::vec2 point) {
    // Needs counter-clockwise order, which AddPiece ensures for stored pieces; clockwise input
    // would reject its own interior. There is no tolerance, so a corner just outside sends the
    // triangle through the full clip.
    for (size_t i = 0; i < convex.size(); ++i) {
        const glm::vec2 from = convex[i];
        const glm::vec2 edge = convex[(i + 1) % convex.size()] - from;
        const glm::vec2 to = point - from;
        if (edge.x * to.y - edge.y * to.x < 0.0f) {
            return false;
        }
    }
    return true;
}

// The threshold is an absolute area, not a ratio, and either winding passes because the sign is
// dropped.
bool Usable(const TriangleClipper::Polygon& polygon) {
    return polygon.size() >= 3 && std::abs(TriangleClipper::SignedArea(polygon)) > EPSILON_AREA;
}

// Barycentric weights of p in the triangle a, b, c.
glm::vec3 Barycentric(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // The weights are sub-triangle areas over the whole. For a (0,0), b (4,0), c (0,4) and p
    // (1,2), area is 16, wb is 4/16 and wc is 8/16, giving (0.25, 0.25, 0.5). A nearly zero area
    // would blow up the division, so the first corner's values are used instead.
    const float area = Cross(b - a, c - a);
    if (std::abs(area) <= 1e-12f) {
        return {1.0f, 0.0f, 0.0f};
    }
    const float wb = Cross(p - a, c - a) / area;
    const float wc = Cross(b - a, p - a) / area;
    return {1.0f - wb - wc, wb, wc};
}

Color Mix(const Color& a, const Color& b, const Color& c, glm::vec3 w) {
    return {a.r * w.x + b.r * w.y + c.r * w.z, a.g * w.x + b.g * w.y + c.g * w.z,
            a.b * w.x + b.b * w.y + c.b * w.z, a.a * w.x + b.a * w.y + c.a * w.z};
}

}  // namespace

// Shoelace sum, positive for counter-clockwise corners. The modulo closes the outline, so the
// first corner must not be repeated at the end.
float TriangleClipper::SignedArea(const Polygon& polygon) {
    float area = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return area * 0.5f;
}

TriangleClipper::Polygon TriangleClipper::ClipConvex(const Polygon& subject, const Polygon& clip) {
    // Inside is left of the edges for a counter-clockwise clip and right of them for a clockwise
    // one; the sign lets one half-plane test serve both.
    const float sign = SignedArea(clip) >= 0.0f ? 1.0f : -1.0f;
    Polygon result = subject;
    for (size_t i = 0; i < clip.size() && !result.empty(); ++i) {
        result = ClipHalfPlane(result, clip[i], clip[(i + 1) % clip.size()], sign);
    }
    // A sliver comes back as an empty polygon, so callers need only check for empty.
    return Usable(result) ? result : Polygon{};
}

std::vector<TriangleClipper::Polygon> TriangleClipper::Subtract(const Polygon& subject, const Polygon& clip) {
    // Peel off, edge by edge, the part of the subject outside each edge; what stays is inside the clip.
    std::vector<Polygon> pieces;
    const float sign = SignedArea(clip) >= 0.0f ? 1.0f : -1.0f;
    Polygon rest = subject;
    for (size_t i = 0; i < clip.size() && Usable(rest); ++i) {
        const glm::vec2 a = clip[i], b = clip[(i + 1) % clip.size()];
        // The cut is taken from what earlier edges left over, which keeps the pieces disjoint. A 3
        // by 3 square minus its centre unit square, starting at the bottom edge and going
        // counter-clockwise, yields areas 3, 2, 2 and 1, together 8.
        Polygon outside = ClipHalfPlane(rest, a, b, -sign);
        if (Usable(outside)) {
            pieces.push_back(std::move(outside));
        }
        rest = ClipHalfPlane(rest, a, b, sign);
    }
    return pieces;
}

void TriangleClipper::AddPiece(const Polygon& convex, int group) {
    if (!Usable(convex)) {
        return;
    }
    Piece piece{convex, convex.front(), convex.front(), group};
    // Holds relies on this winding, and parts cut from the piece inherit it.
    if (SignedArea(piece.points) < 0.0f) {
        std::reverse(piece.points.begin(), piece.points.end());
    }
    for (const glm::vec2& p : convex) {
        piece.min = glm::min(piece.min, p);
        piece.max = glm::max(piece.max, p);
    }
    _pieces.push_back(std::move(piece));
}

bool TriangleClipper::IsFlat(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    constexpr float FLAT_RATIO = 1e-4f;
    // Cross is longest side times height, so the test compares height with side: a side of 100 is
    // flat at a height of 0.01 or less. Three equal points also count as flat.
    const float longest = std::max({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
    // Twice the area over the longest side is the triangle's height on that side.
    return std::abs(Cross(b - a, c - a)) <= FLAT_RATIO * longest * longest;
}

DrawItem TriangleClipper::Clip(const DrawItem& item) const {
    DrawItem out;
    out.renderer = item.renderer;
    out.texture = item.texture;
    for (size_t t = 0; t + 2 < item.indices.size(); t += 3) {
        const DrawVertex& va = item.vertices[item.indices[t]];
        const DrawVertex& vb = item.vertices[item.indices[t + 1]];
        const DrawVertex& vc = item.vertices[item.indices[t + 2]];
        const glm::vec2 a(va.position), b(vb.position), c(vc.position);
        const Polygon triangle{a, b, c};
        if (!Usable(triangle)) {
            continue;
        }
        const glm::vec2 lo = glm::min(a, glm::min(b, c));
        const glm::vec2 hi = glm::max(a, glm::max(b, c));
        // Only a cheap rejection: boxes that merely touch pass, and the exact cuts settle the
        // rest.
        const auto overlaps = [&](const Piece& piece) {
            return piece.min.x <= hi.x && piece.max.x >= lo.x && piece.min.y <= hi.y && piece.max.y >= lo.y;
        };
        for (size_t p = 0; p < _pieces.size(); ++p) {
            const Piece& piece = _pieces[p];
            if (!overlaps(piece)) {
                continue;
            }
            // A triangle wholly inside the piece, with no earlier piece of another mask over it,
            // goes through as it is: recomputed corners would no longer meet its neighbours' exactly,
            // and the rasteriser shows the gap as a crack along the shared edge.
            const bool sharedWithEarlier = std::any_of(
                _pieces.begin(), _pieces.begin() + static_cast<std::ptrdiff_t>(p),
                [&](const Piece& earlier) { return earlier.group != piece.group && overlaps(earlier); });
            // The piece is convex, so holding the three corners means holding the whole triangle.
            if (!sharedWithEarlier && Holds(piece.points, a) && Holds(piece.points, b) &&
                Holds(piece.points, c)) {
                const uint32_t base = static_cast<uint32_t>(out.vertices.size());
                out.vertices.insert(out.vertices.end(), {va, vb, vc});
                out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
                // Later pieces still get their turn; those of another group subtract this one's
                // share below.
                continue;
            }
            std::vector<Polygon> parts;
            // Clipping the piece by the triangle keeps the piece's own corners exact where they lie
            // inside, so neighbouring pieces meet without cracks.
            if (Polygon inside = ClipConvex(piece.points, triangle); !inside.empty()) {
                parts.push_back(std::move(inside));
            }
            // Earlier pieces of other masks already drew their share of an overlap.
            for (size_t q = 0; q < p && !parts.empty(); ++q) {
                const Piece& earlier = _pieces[q];
                // Pieces of one group do not overlap by contract, so subtracting them would only
                // split the part for nothing.
                if (earlier.group == piece.group || !overlaps(earlier)) {
                    continue;
                }
                std::vector<Polygon> remaining;
                for (const Polygon& part : parts) {
                    for (Polygon& left : Subtract(part, earlier.points)) {
                        remaining.push_back(std::move(left));
                    }
                }
                parts = std::move(remaining);
            }
            for (const Polygon& part : parts) {
                const uint32_t base = static_cast<uint32_t>(out.vertices.size());
                for (const glm::vec2& point : part) {
                    // Weights refer to the original triangle, so z, colour and uv stay continuous
                    // across the parts cut from it.
                    const glm::vec3 w = Barycentric(point, a, b, c);
                    DrawVertex v;
                    v.position =
                        glm::vec3(point, va.position.z * w.x + vb.position.z * w.y + vc.position.z * w.z);
                    v.color = Mix(va.color, vb.color, vc.color, w);
                    v.uv = va.uv * w.x + vb.uv * w.y + vc.uv * w.z;
                    out.vertices.push_back(v);
                }
                // A convex part can be fanned from its first corner: five corners give (0,1,2),
                // (0,2,3) and (0,3,4). Skipping a flat triangle leaves the vertices in place, so
                // the other indices stay valid.
                for (uint32_t i = 1; i + 1 < part.size(); ++i) {
                    if (!IsFlat(part[0], part[i], part[i + 1])) {
                        out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
                    }
                }
            }
        }
    }
    return out;
}

}  // namespace Engine
