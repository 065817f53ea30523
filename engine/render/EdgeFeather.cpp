/*
 * Finds the outline of a triangle mesh and builds a fading strip around it. CollectEdges welds
 * vertices that fall on the same point, counts how many triangles use each edge and records an
 * outward normal. Build then treats edges counted once as the outline, gives each outline point
 * one new vertex outside, joins old and new vertices with two triangles per edge, and reports how
 * far the input vertices move inward. OutlineEdges returns the same outline without the strip.
 * Edges are visited in the order met, which keeps the output repeatable.
 */
#include "engine/render/EdgeFeather.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

// Points closer than this many pixels are one point.
constexpr float WELD_STEPS_PER_PIXEL = 64.0f;
// A corner sharper than this (cosine between its normal and an edge's) is cut, not mitred to a spike.
constexpr float MIN_MITER_COSINE = 0.25f;

uint64_t PointKey(glm::vec2 p) {
    const auto x = static_cast<int32_t>(std::lround(p.x * WELD_STEPS_PER_PIXEL));
    const auto y = static_cast<int32_t>(std::lround(p.y * WELD_STEPS_PER_PIXEL));
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

struct Edge {
    uint32_t from;  // input vertex indices, in the triangle's order
    uint32_t to;
    // Taken from the first triangle that has the edge, so it means "outward" only while the count
    // is 1.
    glm::vec2 normal;  // outward, unit
    int count = 0;     // triangles that share the edge
};

struct Edges {
    std::vector<uint32_t> point;  // one id per distinct point, by input vertex
    std::unordered_map<uint64_t, Edge> edges;
    std::vector<uint64_t> order;  // edges in the order met, so the output does not depend on hashing
};

Edges CollectEdges(const std::vector<glm::vec2>& positions, const std::vector<uint32_t>& indices) {
    Edges found;
    std::vector<uint32_t>& point = found.point;
    point.resize(positions.size());
    std::unordered_map<uint64_t, uint32_t> points;
    points.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        // The size before insertion is the next free id, and emplace leaves a known point alone,
        // so points A, B, A, C get ids 0, 1, 0, 2.
        point[i] = points.emplace(PointKey(positions[i]), static_cast<uint32_t>(points.size())).first->second;
    }
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t corner[3] = {indices[t], indices[t + 1], indices[t + 2]};
        // A triangle with an index beyond the positions is skipped whole, as reading its corners
        // would run off the array.
        if (std::any_of(corner, corner + 3, [&](uint32_t i) { return i >= positions.size(); })) {
            continue;
        }
        const glm::vec2 a = positions[corner[0]], b = positions[corner[1]], c = positions[corner[2]];
        // Twice the signed area; slivers near zero have no clear inside, so they add no edges.
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-6f) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = corner[k], to = corner[(k + 1) % 3];
            const uint32_t p = point[from], q = point[to];
            if (p == q) {
                continue;
            }
            // The smaller id goes in the upper half, so neighbours that run along the edge in
            // opposite directions reach the same key: 5 to 2 and 2 to 5 both give (2, 5).
            const uint64_t key = (static_cast<uint64_t>(std::min(p, q)) << 32) | std::max(p, q);
            auto [it, added] = found.edges.try_emplace(key);
            if (added) {
                const glm::vec2 along = glm::normalize(positions[to] - positions[from]);
                glm::vec2 normal(along.y, -along.x);
                // The third corner lies on the inner side, so a normal pointing towards it is
                // flipped. This makes the result independent of the triangle's winding.
                if (glm::dot(normal, positions[corner[(k + 2) % 3]] - positions[from]) > 0.0f) {
                    normal = -normal;
                }
                it->second = Edge{from, to, normal, 0};
                found.order.push_back(key);
            }
            ++it->second.count;
        }
    }
    return found;
}

}  // namespace

EdgeFeather EdgeFeather::Build(const std::vector<glm::vec2>& positions, const std::vector<uint32_t>& indices,
                               float width) {
    EdgeFeather feather;
    if (width <= 0.0f || indices.size() < 3) {
        return feather;
    }
    Edges collected = CollectEdges(positions, indices);
    const std::vector<uint32_t>& point = collected.point;
    std::unordered_map<uint64_t, Edge>& edges = collected.edges;
    const std::vector<uint64_t>& order = collected.order;
    // Each outline point moves out along the mean of its outline edges' normals.
    std::unordered_map<uint32_t, glm::vec2> normalSums;
    for (const uint64_t key : order) {
        const Edge& edge = edges[key];
        if (edge.count == 1) {
            normalSums[point[edge.from]] += edge.normal;
            normalSums[point[edge.to]] += edge.normal;
        }
    }
    // Point id -> its new vertex and the half-width step out from the true edge.
    struct Outer {
        uint32_t index;
        glm::vec2 step;
    };
    std::unordered_map<uint32_t, Outer> outer;
    const uint32_t base = static_cast<uint32_t>(positions.size());
    // Makes the outside vertex for a point once and returns the same one to every later edge
    // there, so neighbouring strips share it and leave no gap at the corner.
    const auto outerVertex = [&](uint32_t vertex, const glm::vec2& edgeNormal) {
        const uint32_t id = point[vertex];
        if (const auto found = outer.find(id); found != outer.end()) {
            return found->second;
        }
        const glm::vec2 sum = normalSums[id];
        const float length = glm::length(sum);
        // Opposite normals cancel out, as where two shapes touch at a point; the normal of the
        // edge at hand then serves as the direction.
        const glm::vec2 direction = length > 1e-4f ? sum / length : edgeNormal;
        // Dividing by the cosine lengthens the step so that the edge itself moves by half the
        // width. At a square corner with width 1 the cosine is about 0.707 and the step about
        // 0.707 along the diagonal, which is 0.5 across each edge. The lower bound limits the step
        // to twice the width.
        const float cosine = std::max(glm::dot(direction, edgeNormal), MIN_MITER_COSINE);
        const Outer added{base + static_cast<uint32_t>(feather.positions.size()),
                          direction * (0.5f * width / cosine)};
        feather.sources.push_back(vertex);
        feather.positions.push_back(positions[vertex] + added.step);
        outer.emplace(id, added);
        return added;
    };
    for (const uint64_t key : order) {
        const Edge& edge = edges[key];
        if (edge.count != 1) {
            continue;
        }
        const uint32_t outFrom = outerVertex(edge.from, edge.normal).index;
        const uint32_t outTo = outerVertex(edge.to, edge.normal).index;
        // The two triangles split the strip along the diagonal from `from` to `outTo`; new
        // vertices are numbered after the input ones.
        feather.indices.insert(feather.indices.end(), {edge.from, edge.to, outTo, edge.from, outTo, outFrom});
    }
    feather.shifts.assign(positions.size(), glm::vec2(0.0f));
    for (size_t i = 0; i < positions.size(); ++i) {
        // Looked up by point and not by vertex, so every input vertex welded to an outline point
        // moves by the same amount and seams there do not open.
        if (const auto found = outer.find(point[i]); found != outer.end()) {
            feather.shifts[i] = -found->second.step;
        }
    }
    return feather;
}

std::vector<std::pair<uint32_t, uint32_t>> EdgeFeather::OutlineEdges(const std::vector<glm::vec2>& positions,
                                                                     const std::vector<uint32_t>& indices) {
    std::vector<std::pair<uint32_t, uint32_t>> outline;
    const Edges found = CollectEdges(positions, indices);
    // Walks the recorded order rather than the map, whose iteration order is unspecified.
    for (const uint64_t key : found.order) {
        const Edge& edge = found.edges.at(key);
        if (edge.count == 1) {
            outline.emplace_back(edge.from, edge.to);
        }
    }
    return outline;
}

}  // namespace Engine
