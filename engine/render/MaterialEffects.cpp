/*
 * Applies a material's fade, clips and shine to a mesh on the CPU and appends the result to a draw
 * item. Append first settles the tint and returns early if nothing would be visible; a mesh that
 * needs no cutting is then written straight out. Otherwise the mesh is moved into uv space, cut by
 * the clip box, split into shine band and remainder, and finally swapped back to positions and
 * sent through the world matrix. Because cutting happens before the texture scale and offset,
 * those never move the cut edges.
 */
#include "engine/render/MaterialEffects.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Material.h"
#include "engine/render/TriangleClipper.h"

namespace Engine {
namespace {

using Polygon = TriangleClipper::Polygon;

// The clipper works on x and y, so the mesh is clipped with its uvs as positions and its local
// positions carried in the uv slot (interpolated alike); Restore swaps them back.
DrawItem InUvSpace(const Mesh2D& mesh, const Color& color) {
    DrawItem item;
    item.vertices.reserve(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        DrawVertex vertex;
        // Reads one uv per position, so the mesh needs at least as many uvs as positions.
        vertex.position = glm::vec3(mesh.uvs[i], 0.0f);
        vertex.uv = mesh.positions[i];
        vertex.color = color;
        item.vertices.push_back(vertex);
    }
    item.indices = mesh.indices;
    return item;
}

DrawItem ClipTo(const DrawItem& item, const std::vector<Polygon>& region) {
    TriangleClipper clipper;
    for (const Polygon& piece : region) {
        clipper.AddPiece(piece, 0);
    }
    return clipper.Clip(item);
}

Polygon Box(glm::vec2 min, glm::vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// The strip between the lines u + slant * (v - 0.5) = from and = to, over v in [lo, hi].
Polygon Strip(float from, float to, float lo, float hi) {
    // Solves the slanted line for u. With a slant of 0.5, the line k = 0.5 crosses u = 0.75 at v =
    // 0 and u = 0.25 at v = 1.
    const auto u = [](float k, float v) { return k - MaterialEffects::SHINE_SLANT * (v - 0.5f); };
    return {{u(from, lo), lo}, {u(to, lo), lo}, {u(to, hi), hi}, {u(from, hi), hi}};
}

void AppendItem(DrawItem& uvItem, const DrawItem& from) {
    // Taken before the insert, so the appended indices can be shifted past the vertices already
    // there.
    const auto base = static_cast<uint32_t>(uvItem.vertices.size());
    uvItem.vertices.insert(uvItem.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (const uint32_t index : from.indices) {
        uvItem.indices.push_back(base + index);
    }
}

}  // namespace

float MaterialEffects::ShineCenter(float location) {
    // With the present constants the centre runs from -0.35 to 1.35, and location 0.5 puts it at
    // 0.5.
    const float first = -SHINE_SLANT * 0.5f - SHINE_HALF_WIDTH;
    const float last = 1.0f + SHINE_SLANT * 0.5f + SHINE_HALF_WIDTH;
    return first + (last - first) * location;
}

void MaterialEffects::Append(const Mesh2D& mesh, const Color& color, const Material& material,
                             const glm::mat4& toWorld, DrawItem& item) {
    Color tint = color;
    if (material.HasProperty(Material::FADE_AMOUNT)) {
        // Clamping keeps the factor within 0..1; alpha 0.8 with a fade of 0.25 becomes 0.6.
        tint.a *= 1.0f - std::clamp(material.GetFloat(Material::FADE_AMOUNT), 0.0f, 1.0f);
    }
    // Unset names read as 0, which means no clip, so no HasProperty check is needed.
    const float clipRight = std::clamp(material.GetFloat(Material::CLIP_UV_RIGHT), 0.0f, 1.0f);
    const float clipUp = std::clamp(material.GetFloat(Material::CLIP_UV_UP), 0.0f, 1.0f);
    if (tint.a <= 0.0f || clipRight >= 1.0f || clipUp >= 1.0f || mesh.indices.empty()) {
        return;
    }

    const glm::vec2 offset = material.MainTextureOffset();
    const glm::vec2 scale = material.MainTextureScale();
    const bool clips = clipRight > 0.0f || clipUp > 0.0f;
    // At 0 or 1 the band lies outside the unit square, so those values skip the clipping work.
    const bool shines = material.HasProperty(Material::SHINE_LOCATION) &&
                        material.GetFloat(Material::SHINE_LOCATION) > 0.0f &&
                        material.GetFloat(Material::SHINE_LOCATION) < 1.0f;
    if (!clips && !shines) {
        // The common case: no cut, so the mesh goes straight into the item, each vertex written
        // in place (a vertex built aside and copied in stalls on the partial stores).
        const size_t base = item.vertices.size();
        item.vertices.resize(base + mesh.positions.size());
        // Fetched after the resize, which may have moved the vertex storage.
        DrawVertex* out = item.vertices.data() + base;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const glm::vec2& p = mesh.positions[i];
            // Local z is 0, so the matrix's third column drops out and the product needs only the
            // x, y and translation columns.
            out[i].position =
                glm::vec3(toWorld[0]) * p.x + glm::vec3(toWorld[1]) * p.y + glm::vec3(toWorld[3]);
            out[i].uv = mesh.uvs[i] * scale + offset;
            out[i].color = tint;
        }
        const size_t first = item.indices.size();
        item.indices.resize(first + mesh.indices.size());
        uint32_t* indices = item.indices.data() + first;
        for (size_t i = 0; i < mesh.indices.size(); ++i) {
            indices[i] = static_cast<uint32_t>(base) + mesh.indices[i];
        }
        return;
    }

    // Every region below reaches a margin past the mesh's own uvs, so only its named edges cut.
    glm::vec2 low = mesh.uvs.empty() ? glm::vec2(0.0f) : mesh.uvs.front();
    glm::vec2 high = low;
    for (const glm::vec2& uv : mesh.uvs) {
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    low -= glm::vec2(1.0f + SHINE_SLANT);
    high += glm::vec2(1.0f + SHINE_SLANT);

    DrawItem uvItem = InUvSpace(mesh, tint);
    if (clips) {
        // A clip of 0.25 to the right keeps u up to 0.75. An axis without a clip uses the far
        // margin, so that side of the box cuts nothing.
        const glm::vec2 max(clipRight > 0.0f ? 1.0f - clipRight : high.x,
                            clipUp > 0.0f ? 1.0f - clipUp : high.y);
        uvItem = ClipTo(uvItem, {Box(low, max)});
    }

    if (shines) {
        const float location = material.GetFloat(Material::SHINE_LOCATION);
        const float center = ShineCenter(location);
        // Covers the full range of u + slant * (v - 0.5) over the widened box, so the outer strips
        // extend past the mesh on both sides. For uvs 0..1 the box is 4 by 4 and the reach is 6.
        const float reach = (high.x - low.x) + (high.y - low.y) * SHINE_SLANT;
        // The two outer strips meet the band at its edges without overlapping it, so translucent
        // sprites are not blended twice there.
        DrawItem outside = ClipTo(
            uvItem, {Strip(center - SHINE_HALF_WIDTH - reach, center - SHINE_HALF_WIDTH, low.y, high.y),
                     Strip(center + SHINE_HALF_WIDTH, center + SHINE_HALF_WIDTH + reach, low.y, high.y)});
        DrawItem band =
            ClipTo(uvItem, {Strip(center - SHINE_HALF_WIDTH, center + SHINE_HALF_WIDTH, low.y, high.y)});
        for (DrawVertex& vertex : band.vertices) {
            // Moves each channel 60% of the way to white, so 0.5 becomes 0.8; alpha stays as it
            // was, keeping the fade.
            vertex.color.r += (1.0f - vertex.color.r) * SHINE_STRENGTH;
            vertex.color.g += (1.0f - vertex.color.g) * SHINE_STRENGTH;
            vertex.color.b += (1.0f - vertex.color.b) * SHINE_STRENGTH;
        }
        AppendItem(outside, band);
        uvItem = std::move(outside);
    }

    const auto base = static_cast<uint32_t>(item.vertices.size());
    item.vertices.reserve(item.vertices.size() + uvItem.vertices.size());
    for (const DrawVertex& clipped : uvItem.vertices) {
        DrawVertex vertex;
        // Undoes the swap: uv holds the local position here, and position holds the mesh uv.
        vertex.position = glm::vec3(toWorld * glm::vec4(clipped.uv, 0.0f, 1.0f));
        vertex.uv = glm::vec2(clipped.position) * scale + offset;
        vertex.color = clipped.color;
        item.vertices.push_back(vertex);
    }
    item.indices.reserve(item.indices.size() + uvItem.indices.size());
    for (const uint32_t index : uvItem.indices) {
        item.indices.push_back(base + index);
    }
}

}  // namespace Engine
