/*
 * Builds the triangles of a UI image, plain, 9-sliced, tiled or partly filled, from its sprite's
 * mesh or from a plain quad without one. Setters store a value and mark the kept mesh dirty; when
 * it is built again, PopulateMesh picks the routine for the type. The border-only, tiled and
 * filled forms first lay out complete geometry and then cut it with ClipMesh, which keeps what
 * lies inside a set of convex polygons. Fill shapes are worked out in a unit square and stretched
 * onto the drawn area last. MeshInputs reports the outside scales the mesh depends on, so a change
 * there rebuilds it without a setter call.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/TriangleClipper.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPixels.h"

namespace Engine {
namespace {

using Polygon = TriangleClipper::Polygon;

constexpr int MAX_TILES = 10000;

// Cuts through a vertex, and slices collapsed to nothing, leave (near) zero-area triangles; SDL's
// software renderer pairs triangles into quads and mistakes such a pair for a rectangle, dropping a
// real triangle beside it. Drops them from the indices at and after `firstIndex`.
void DropFlatTriangles(UiMesh& mesh, size_t firstIndex) {
    // Compacts in place: the write position never passes the read position, so no index is
    // overwritten before it was read. Vertices stay, even those no triangle uses any more.
    size_t kept = firstIndex;
    for (size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a(mesh.vertices[mesh.indices[i]].position);
        const glm::vec2 b(mesh.vertices[mesh.indices[i + 1]].position);
        const glm::vec2 c(mesh.vertices[mesh.indices[i + 2]].position);
        if (!TriangleClipper::IsFlat(a, b, c)) {
            for (size_t k = 0; k < 3; ++k) {
                mesh.indices[kept++] = mesh.indices[i + k];
            }
        }
    }
    mesh.indices.resize(kept);
}

// The part of the mesh inside the pieces (convex, not overlapping).
void ClipMesh(UiMesh& mesh, const std::vector<Polygon>& pieces) {
    // Works on everything in the mesh, including triangles that were there before the caller added
    // its own. The vertices go through a DrawItem because that is what the clipper takes.
    TriangleClipper clipper;
    for (const Polygon& piece : pieces) {
        clipper.AddPiece(piece, 0);
    }
    DrawItem item;
    item.vertices.reserve(mesh.vertices.size());
    for (const UiVertex& v : mesh.vertices) {
        item.vertices.push_back({v.position, v.color, v.uv});
    }
    item.indices = mesh.indices;
    // No pieces means nothing is kept, so the mesh ends up empty, not uncut.
    const DrawItem clipped = clipper.Empty() ? DrawItem{} : clipper.Clip(item);
    mesh.Clear();
    for (const DrawVertex& v : clipped.vertices) {
        mesh.vertices.push_back({v.position, v.color, v.uv});
    }
    mesh.indices = clipped.indices;
    DropFlatTriangles(mesh, 0);
}

// Corners run counter-clockwise with y pointing up, starting at the minimum.
Polygon RectPolygon(const glm::vec2& min, const glm::vec2& max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// Degrees count counter-clockwise from the positive x axis: 0 points right, 90 up.
glm::vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

// The wedge from `startDegrees` sweeping `sweepDegrees` (negative: clockwise) around `centre`, cut
// to the unit square, as convex pieces of at most a quarter turn each.
std::vector<Polygon> Wedge(const glm::vec2& centre, float startDegrees, float sweepDegrees) {
    std::vector<Polygon> pieces;
    const Polygon square = RectPolygon(glm::vec2(0.0f), glm::vec2(1.0f));
    // The small subtraction keeps rounding noise on an exact multiple from adding a sliver: 90
    // degrees stay one piece and 270 stay three. 100 degrees become two pieces of 50.
    const int count = std::max(1, static_cast<int>(std::ceil(std::abs(sweepDegrees) / 90.0f - 1e-4f)));
    const float step = sweepDegrees / static_cast<float>(count);
    // Far enough that a quarter-turn wedge reaches every corner of the square.
    constexpr float REACH = 4.0f;
    for (int i = 0; i < count; ++i) {
        const float a = startDegrees + step * static_cast<float>(i);
        // The extra point halfway bulges the far side out. For a quarter turn its nearest spot is
        // about 3.7 from the centre, well beyond the square's diagonal of 1.41.
        const Polygon wedge{centre, centre + Direction(a) * REACH,
                            centre + Direction(a + step * 0.5f) * REACH,
                            centre + Direction(a + step) * REACH};
        Polygon piece = TriangleClipper::ClipConvex(square, wedge);
        // Fewer than three corners left means the wedge has no area in common with the square.
        if (piece.size() >= 3) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

// Where the fill keeps the mesh, in 0..1 across the drawn rect.
std::vector<Polygon> FillRegion(Image::FillMethod method, int origin, float amount, bool clockwise) {
    // Angles and lengths are in the unit square, not in units of the rect. Callers deal with
    // amounts of 0 and 1 themselves, so the shapes here are partial ones.
    switch (method) {
        case Image::FillMethod::Horizontal:
            // An amount of 0.25 keeps x from 0 to 0.25, or from 0.75 to 1 when filling from the
            // right. Any other origin number counts as left.
            return {origin == static_cast<int>(Image::OriginHorizontal::Right)
                        ? RectPolygon({1.0f - amount, 0.0f}, {1.0f, 1.0f})
                        : RectPolygon({0.0f, 0.0f}, {amount, 1.0f})};
        case Image::FillMethod::Vertical:
            return {origin == static_cast<int>(Image::OriginVertical::Top)
                        ? RectPolygon({0.0f, 1.0f - amount}, {1.0f, 1.0f})
                        : RectPolygon({0.0f, 0.0f}, {1.0f, amount})};
        case Image::FillMethod::Radial90: {
            // Bottom left, top left, top right, bottom right; the start angle below depends on
            // this order.
            static constexpr glm::vec2 CORNERS[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
            const int corner = std::clamp(origin, 0, 3);
            // Clockwise from the edge that runs counter-clockwise of the corner's quarter.
            const float clockwiseStart = 90.0f - 90.0f * static_cast<float>(corner);
            const float sweep = 90.0f * amount;
            // Both directions cover the same quarter from opposite edges. At the bottom left with
            // amount 0.5, clockwise runs from 90 down to 45 degrees and counter-clockwise from 0
            // up to 45.
            return clockwise ? Wedge(CORNERS[corner], clockwiseStart, -sweep)
                             : Wedge(CORNERS[corner], clockwiseStart - 90.0f, sweep);
        }
        case Image::FillMethod::Radial180: {
            // Middles of the bottom, left, top and right edges. Each step turns the half circle
            // facing into the square by another 90 degrees clockwise.
            static constexpr glm::vec2 EDGES[] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
            const int edge = std::clamp(origin, 0, 3);
            const float clockwiseStart = 180.0f - 90.0f * static_cast<float>(edge);
            const float sweep = 180.0f * amount;
            return clockwise ? Wedge(EDGES[edge], clockwiseStart, -sweep)
                             : Wedge(EDGES[edge], clockwiseStart - 180.0f, sweep);
        }
        case Image::FillMethod::Radial360: {
            // Origins 0 to 3 start at the bottom, right, top and left. From the top (90 degrees),
            // a clockwise quarter ends at 0 and so covers the top right.
            const float start = -90.0f + 90.0f * static_cast<float>(std::clamp(origin, 0, 3));
            const float sweep = 360.0f * amount;
            return Wedge({0.5f, 0.5f}, start, clockwise ? -sweep : sweep);
        }
    }
    return {};
}

// Where a sprite pixel coordinate lands across min..max when sliced: `leadPixels` and
// `trailPixels` of border become `lead` and `trail` units, the middle stretches.
float SliceAxis(float pixel, float pixels, float leadPixels, float trailPixels, float min, float max,
                float lead, float trail) {
    // For 100 pixels with borders of 20 on a range of 0 to 200 with 20 units at each end, pixel 10
    // lands at 10, pixel 50 at 20 + 30 / 60 * 160 = 100 and pixel 90 at 190. A border of zero
    // pixels puts its edge right on the end of the range.
    if (pixel <= leadPixels) {
        return leadPixels > 0.0f ? min + pixel / leadPixels * lead : min;
    }
    if (pixel >= pixels - trailPixels) {
        return trailPixels > 0.0f ? max - (pixels - pixel) / trailPixels * trail : max;
    }
    // Greater than zero here: a pixel that passed both tests lies strictly between the borders.
    const float middlePixels = pixels - leadPixels - trailPixels;
    return min + lead + (pixel - leadPixels) / middlePixels * (max - min - lead - trail);
}

// A unit mesh (0..1 across the sprite's rect) laid over the given rect.
void AddSpriteMesh(UiMesh& mesh, const Mesh2D& source, const glm::vec2& min, const glm::vec2& max,
                   const Color& color) {
    // Indices are shifted by the vertices already there, so many copies can share one mesh, as the
    // tiles do.
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < source.positions.size(); ++i) {
        const glm::vec2 p = min + source.positions[i] * (max - min);
        // A source without texture coordinates uses its 0..1 positions instead.
        const glm::vec2 uv = i < source.uvs.size() ? source.uvs[i] : source.positions[i];
        mesh.vertices.push_back({glm::vec3(p, 0.0f), color, uv});
    }
    for (const uint32_t index : source.indices) {
        mesh.indices.push_back(first + index);
    }
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Compares the pointer, so setting the same sprite again costs no rebuild. This is the one
    // setter here that marks the layout dirty too.
    if (_sprite != sprite) {
        _sprite = std::move(sprite);
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Image::SetType(ImageType type) {
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    // The origin is an index whose meaning depends on the method (an edge, a corner, a side), so a
    // new method starts again at 0. Set the method first and the origin after it; the other way
    // round the origin is lost.
    if (_fillMethod != method) {
        _fillMethod = method;
        _fillOrigin = 0;
        SetVerticesDirty();
    }
}

void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    _fillCenter = fill;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Written as a negation so that NaN is refused along with zero and negative values. The
    // multiplier ends up in a divisor, and the old one is kept when this throws.
    if (!(multiplier > 0.0f)) {
        throw std::invalid_argument("multiplier");
    }
    _pixelsPerUnitMultiplier = multiplier;
    SetVerticesDirty();
}

// Sprite pixels per canvas unit. A sprite at 200 pixels per unit on a canvas with a reference of
// 100 gives 2, so 64 pixels are 32 units wide.
float Image::PixelsPerUnit() const {
    const float spritePixelsPerUnit = _sprite ? _sprite->PixelsPerUnit() : Sprite::DEFAULT_PIXELS_PER_UNIT;
    const Canvas* canvas = GetCanvas();
    const float reference =
        canvas != nullptr ? canvas->ReferencePixelsPerUnit() : Canvas::DEFAULT_REFERENCE_PIXELS_PER_UNIT;
    return spritePixelsPerUnit / reference;
}

void Image::SetNativeSize() {
    if (!_sprite) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    // With both anchors on one point the size delta is the size itself, independent of the
    // parent's.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(_sprite->RectSize() / PixelsPerUnit());
}

std::shared_ptr<const Texture> Image::MainTexture() const {
    return _sprite ? _sprite->GetTexture() : nullptr;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    // Slicing needs a border and tiling a sprite; without them both fall back to the simple form,
    // so PopulateSliced and PopulateTiled can use the sprite unchecked.
    const bool bordered = _sprite && _sprite->Border() != glm::vec4(0.0f);
    switch (_type) {
        case ImageType::Sliced:
            bordered ? PopulateSliced(mesh) : PopulateSimple(mesh, nullptr);
            break;
        case ImageType::Tiled:
            _sprite ? PopulateTiled(mesh) : PopulateSimple(mesh, nullptr);
            break;
        case ImageType::Filled: {
            Rect drawn;
            // Reports the area really covered, which is smaller than the rect when the aspect is
            // kept, so the fill amount refers to the visible picture.
            PopulateSimple(mesh, &drawn);
            ApplyFill(mesh, drawn);
            break;
        }
        case ImageType::Simple:
            PopulateSimple(mesh, nullptr);
            break;
    }
}

void Image::PopulateSimple(UiMesh& mesh, Rect* drawn) const {
    const Rect rect = GetRectTransform().GetRect();
    glm::vec2 min = rect.Min();
    glm::vec2 max = rect.Max();
    if (drawn != nullptr) {
        *drawn = rect;
    }
    // `drawn` is already set at this point, so a fill works on an image without a sprite as well.
    if (!_sprite) {
        mesh.AddQuad(min, max, GetColor());
        return;
    }
    const glm::vec2 spriteSize = _sprite->RectSize();
    // A zero side would make an aspect ratio zero or a division by zero, so such cases just
    // stretch.
    if (_preserveAspect && spriteSize.x > 0.0f && spriteSize.y > 0.0f && rect.width > 0.0f &&
        rect.height > 0.0f) {
        // Fit inside the rect, centred on the rect's pivot.
        const float spriteAspect = spriteSize.x / spriteSize.y;
        const float rectAspect = rect.width / rect.height;
        glm::vec2 size = rect.Size();
        // The wider of the two shapes decides which side shrinks. A 200 by 100 sprite in a 100 by
        // 100 rect becomes 100 by 50; with the pivot at 0.5 it starts 25 above the bottom, with a
        // pivot y of 0 it rests on the bottom.
        if (spriteAspect > rectAspect) {
            size.y = rect.width / spriteAspect;
        } else {
            size.x = rect.height * spriteAspect;
        }
        const glm::vec2 pivot = GetRectTransform().Pivot();
        min = rect.Min() + (rect.Size() - size) * pivot;
        max = min + size;
        if (drawn != nullptr) {
            *drawn = Rect::MinMax(min, max);
        }
    }
    // A shape is cut for the size it shows at, so large round edges show no facets.
    const glm::vec2 pixels = (max - min) * ScreenPixelsPerUnit();
    if (_sprite->ShapeKind()) {
        AddSpriteMesh(mesh, SpriteGeometry::UnitMesh(*_sprite, SpriteGeometry::CutFor(*_sprite, pixels)), min,
                      max, GetColor());
    } else {
        AddSpriteMesh(mesh, _sprite->Mesh(), min, max, GetColor());
    }
}

glm::vec2 Image::ScreenPixelsPerUnit() const {
    // The qualified name reaches the free function; without it the call would find this member.
    return Engine::ScreenPixelsPerUnit(*this);
}

glm::vec4 Image::MeshInputs() const {
    // The screen scale counts only for shape sprites, whose mesh is cut to their size on screen.
    // Others report zeros, so a change of scale alone doesn't rebuild them.
    const glm::vec2 screen = _sprite && _sprite->ShapeKind() ? ScreenPixelsPerUnit() : glm::vec2(0.0f);
    return {PixelsPerUnit(), screen.x, screen.y, 0.0f};
}

void Image::PopulateSliced(UiMesh& mesh) const {
    const Rect rect = GetRectTransform().GetRect();
    const glm::vec2 pixels = _sprite->RectSize();
    const glm::vec4 border = _sprite->Border();  // left, bottom, right, top
    // Border pixels to canvas units: 20 pixels at 2 pixels per unit are 10 units wide, and a
    // multiplier of 2 halves that to 5.
    const float unitsPerPixel = 1.0f / (PixelsPerUnit() * _pixelsPerUnitMultiplier);
    glm::vec4 edges = border * unitsPerPixel;
    // A rect smaller than its borders shrinks them evenly.
    if (edges.x + edges.z > rect.width && edges.x + edges.z > 0.0f) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2 / 3 to 20 each and meet in the
        // middle. Each axis is scaled on its own.
        const float s = rect.width / (edges.x + edges.z);
        edges.x *= s;
        edges.z *= s;
    }
    if (edges.y + edges.w > rect.height && edges.y + edges.w > 0.0f) {
        const float s = rect.height / (edges.y + edges.w);
        edges.y *= s;
        edges.w *= s;
    }
    // Every vertex of the sprite's own mesh moves by the 9-slice rule, so a shape's outline (a
    // rounded rect's arcs) stays unstretched in the border cells, as a texture's border does.
    const Mesh2D& source = _sprite->Mesh();
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    const size_t firstIndex = mesh.indices.size();
    for (size_t i = 0; i < source.positions.size(); ++i) {
        // Unit positions become sprite pixels, the scale the border widths are given in.
        const glm::vec2 p = source.positions[i] * pixels;
        const glm::vec2 position(
            SliceAxis(p.x, pixels.x, border.x, border.z, rect.XMin(), rect.XMax(), edges.x, edges.z),
            SliceAxis(p.y, pixels.y, border.y, border.w, rect.YMin(), rect.YMax(), edges.y, edges.w));
        const glm::vec2 uv = i < source.uvs.size() ? source.uvs[i] : source.positions[i];
        mesh.vertices.push_back({glm::vec3(position, 0.0f), GetColor(), uv});
    }
    for (const uint32_t index : source.indices) {
        mesh.indices.push_back(first + index);
    }
    // Starts at this image's first index, leaving triangles added earlier alone. Flat ones arise
    // when a border or the middle has no extent.
    DropFlatTriangles(mesh, firstIndex);
    if (!_fillCenter) {
        // Keep the eight border cells.
        const float xs[] = {rect.XMin(), rect.XMin() + edges.x, rect.XMax() - edges.z, rect.XMax()};
        const float ys[] = {rect.YMin(), rect.YMin() + edges.y, rect.YMax() - edges.w, rect.YMax()};
        std::vector<Polygon> cells;
        for (int ix = 0; ix < 3; ++ix) {
            for (int iy = 0; iy < 3; ++iy) {
                // Leaves out the centre and cells without extent, such as a side with no border.
                // Neighbours share their edge values, so the cells don't overlap, as ClipMesh
                // requires.
                if (!(ix == 1 && iy == 1) && xs[ix + 1] > xs[ix] && ys[iy + 1] > ys[iy]) {
                    cells.push_back(RectPolygon({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}));
                }
            }
        }
        ClipMesh(mesh, cells);
    }
}

void Image::PopulateTiled(UiMesh& mesh) const {
    const Rect rect = GetRectTransform().GetRect();
    glm::vec2 tile = _sprite->RectSize() / (PixelsPerUnit() * _pixelsPerUnitMultiplier);
    // Nothing to draw, and a tile without extent would divide by zero in the count below.
    if (rect.width <= 0.0f || rect.height <= 0.0f || tile.x <= 0.0f || tile.y <= 0.0f) {
        return;
    }
    // Rounded up so the rect is covered to its far edges: a width of 250 with tiles of 100 takes 3
    // columns.
    glm::vec2 count = glm::ceil(rect.Size() / tile);
    if (count.x * count.y > static_cast<float>(MAX_TILES)) {
        // Too many tiles to draw: grow them evenly until they fit.
        const float grow = std::sqrt(count.x * count.y / static_cast<float>(MAX_TILES));
        // Both sides grow by the square root of the excess, which keeps the tile's shape: 200 by
        // 200 tiles are 40000, so each side doubles and 100 by 100 remain.
        tile *= grow;
        count = glm::ceil(rect.Size() / tile);
    }
    for (int ix = 0; ix < static_cast<int>(count.x); ++ix) {
        for (int iy = 0; iy < static_cast<int>(count.y); ++iy) {
            // Tiling starts at the rect's minimum corner, so cut tiles appear at the right and the
            // top.
            const glm::vec2 min =
                rect.Min() + tile * glm::vec2(static_cast<float>(ix), static_cast<float>(iy));
            AddSpriteMesh(mesh, _sprite->Mesh(), min, min + tile, GetColor());
        }
    }
    // The last row and column overhang the rect.
    if (count.x * tile.x > rect.width || count.y * tile.y > rect.height) {
        ClipMesh(mesh, {RectPolygon(rect.Min(), rect.Max())});
    }
}

void Image::ApplyFill(UiMesh& mesh, const Rect& drawn) const {
    // A full image stays as built, without going through the clipper.
    if (_fillAmount >= 1.0f) {
        return;
    }
    if (_fillAmount <= 0.0f) {
        mesh.Clear();
        return;
    }
    const glm::vec2 min = drawn.Min();
    const glm::vec2 max = drawn.Max();
    // The fill runs across the drawn area (the rect, or the aspect-kept part of it).
    std::vector<Polygon> pieces = FillRegion(_fillMethod, _fillOrigin, _fillAmount, _fillClockwise);
    // Maps the pieces from the unit square onto the drawn area: 0.25 in a range from 20 to 120
    // becomes 45. Radial angles stretch along, so a 45 degree cut from a corner runs to the
    // opposite corner in a wide rect too. Scaling along the axes keeps the pieces convex for
    // ClipMesh.
    for (Polygon& piece : pieces) {
        for (glm::vec2& p : piece) {
            p = min + p * (max - min);
        }
    }
    ClipMesh(mesh, pieces);
}

}  // namespace Engine
