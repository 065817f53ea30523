#pragma once

#include "engine/render/Mesh2D.h"

namespace Engine {

// The built-in shape sprites.
enum class SpriteShape { Circle, Rect, RoundedRect, Triangle, Polygon, Star, Heart, Ring, Arrow, Line };

// How a shape is cut; every field has its default, callers set what differs.
struct ShapeOptions final {
    int segments = 64;          // circle, ring and heart outline points
    int sides = 6;              // polygon corners
    int points = 5;             // star tips
    float innerRatio = 0.5f;    // star: inner radius over outer; ring: hole radius over outer
    float cornerRadius = 0.2f;  // rounded rect: corner radius over the side
    int cornerSegments = 8;     // rounded rect: points per corner arc
    float thickness = 0.1f;     // line: height over the length
    float aspect = 1.0f;        // rounded rect: drawn width over height, so corners stay round

    bool operator==(const ShapeOptions&) const = default;
};

// Triangle meshes of the shapes, filling the unit rectangle (see Mesh2D). Convex and star-shaped
// outlines are fans around a centre point, so no two triangles overlap.
class ShapeMesh final {
public:
    // Counts below the shape's minimum (3 sides, 2 points, ...) are raised to it; ratios are clamped
    // into (0, 1).
    static Mesh2D Build(SpriteShape shape, const ShapeOptions& options = {});
    // The border that sliced drawing keeps unstretched, as a fraction of the side: the corner
    // radius of a rounded rect, 0 for the other shapes.
    static float SliceBorder(SpriteShape shape, const ShapeOptions& options = {});
    // Outline points a round edge of this on-screen radius needs so that no facet shows; at least
    // `minimum`.
    static int SegmentsForRadius(float radiusPixels, int minimum = 3);
    // Area of the mesh in the unit rectangle (tests and sanity checks).
    static float Area(const Mesh2D& mesh);
};

}  // namespace Engine
