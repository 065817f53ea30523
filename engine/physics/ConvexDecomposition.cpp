#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace Engine::detail {
namespace {

float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Turn at b of the path a -> b -> c: positive for a left (convex, counter-clockwise) turn.
float Turn(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(b - a, c - b);
}

float SignedArea(const std::vector<glm::vec2>& points) {
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        area += Cross(points[i], points[(i + 1) % points.size()]);
    }
    return area * 0.5f;
}

// Drops repeated points and corners that do not turn.
std::vector<glm::vec2> Clean(const std::vector<glm::vec2>& outline, float tolerance) {
    std::vector<glm::vec2> points;
    for (const glm::vec2& p : outline) {
        if (points.empty() || glm::length(p - points.back()) > tolerance) {
            points.push_back(p);
        }
    }
    while (points.size() > 1 && glm::length(points.front() - points.back()) <= tolerance) {
        points.pop_back();
    }
    bool changed = true;
    while (changed && points.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const glm::vec2& a = points[(i + points.size() - 1) % points.size()];
            const glm::vec2& b = points[i];
            const glm::vec2& c = points[(i + 1) % points.size()];
            const float scale = glm::length(b - a) * glm::length(c - b);
            if (std::abs(Turn(a, b, c)) <= 1e-6f * scale && glm::dot(b - a, c - b) >= 0.0f) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                --i;
            }
        }
    }
    return points;
}

// True when two edges that do not share a corner cross or touch.
bool CrossesItself(const std::vector<glm::vec2>& points) {
    const size_t n = points.size();
    const auto segmentsMeet = [](const glm::vec2& a, const glm::vec2& b, const glm::vec2& c,
                                 const glm::vec2& d) {
        const float d1 = Turn(a, b, c);
        const float d2 = Turn(a, b, d);
        const float d3 = Turn(c, d, a);
        const float d4 = Turn(c, d, b);
        return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) && ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0) &&
               !(d1 == 0 && d2 == 0);
    };
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;
            }
            if (segmentsMeet(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Turn(a, b, p) >= 0.0f && Turn(b, c, p) >= 0.0f && Turn(c, a, p) >= 0.0f;
}

bool IsConvex(const std::vector<int>& polygon, const std::vector<glm::vec2>& points) {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& a = points[static_cast<size_t>(polygon[(i + n - 1) % n])];
        const glm::vec2& b = points[static_cast<size_t>(polygon[i])];
        const glm::vec2& c = points[static_cast<size_t>(polygon[(i + 1) % n])];
        if (Turn(a, b, c) < -1e-7f * glm::length(b - a) * glm::length(c - b)) {
            return false;
        }
    }
    return true;
}

// Ear clipping of a counter-clockwise simple polygon into triangles of point indices.
bool Triangulate(const std::vector<glm::vec2>& points, std::vector<std::vector<int>>& triangles) {
    std::vector<int> remaining(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        remaining[i] = static_cast<int>(i);
    }
    while (remaining.size() > 3) {
        const size_t n = remaining.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            const int ia = remaining[(i + n - 1) % n];
            const int ib = remaining[i];
            const int ic = remaining[(i + 1) % n];
            const glm::vec2& a = points[static_cast<size_t>(ia)];
            const glm::vec2& b = points[static_cast<size_t>(ib)];
            const glm::vec2& c = points[static_cast<size_t>(ic)];
            if (Turn(a, b, c) <= 0.0f) {
                continue;
            }
            bool ear = true;
            for (const int other : remaining) {
                if (other == ia || other == ib || other == ic) {
                    continue;
                }
                const glm::vec2& p = points[static_cast<size_t>(other)];
                if (p == a || p == b || p == c) {
                    continue;
                }
                if (InTriangle(p, a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (ear) {
                triangles.push_back({ia, ib, ic});
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            return false;
        }
    }
    triangles.push_back(remaining);
    return true;
}

// The polygon made of p and q joined along their shared edge, or empty when they share none.
std::vector<int> Join(const std::vector<int>& p, const std::vector<int>& q) {
    const size_t np = p.size();
    const size_t nq = q.size();
    for (size_t i = 0; i < np; ++i) {
        const int u = p[i];
        const int v = p[(i + 1) % np];
        for (size_t j = 0; j < nq; ++j) {
            if (q[j] != v || q[(j + 1) % nq] != u) {
                continue;
            }
            // p from v round to u, then q's points strictly between u and v.
            std::vector<int> joined;
            for (size_t k = 0; k < np; ++k) {
                joined.push_back(p[(i + 1 + k) % np]);
            }
            for (size_t k = 2; k < nq; ++k) {
                joined.push_back(q[(j + k) % nq]);
            }
            return joined;
        }
    }
    return {};
}

}  // namespace

bool DecomposeConvex(const std::vector<glm::vec2>& outline, int maxVertices,
                     std::vector<std::vector<glm::vec2>>& pieces) {
    pieces.clear();
    float extent = 0.0f;
    for (const glm::vec2& p : outline) {
        extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
    }
    std::vector<glm::vec2> points = Clean(outline, std::max(extent, 1.0f) * 1e-6f);
    if (points.size() < 3) {
        return false;
    }
    if (CrossesItself(points)) {
        return false;
    }
    if (SignedArea(points) < 0.0f) {
        std::reverse(points.begin(), points.end());
    }

    std::vector<std::vector<int>> polygons;
    std::vector<int> whole(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        whole[i] = static_cast<int>(i);
    }
    if (static_cast<int>(points.size()) <= maxVertices && IsConvex(whole, points)) {
        polygons.push_back(whole);
    } else if (!Triangulate(points, polygons)) {
        return false;
    }

    // Merge neighbours while the result stays convex and small enough.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < polygons.size() && !merged; ++i) {
            for (size_t j = i + 1; j < polygons.size() && !merged; ++j) {
                if (static_cast<int>(polygons[i].size() + polygons[j].size()) - 2 > maxVertices) {
                    continue;
                }
                std::vector<int> joined = Join(polygons[i], polygons[j]);
                if (joined.empty() || !IsConvex(joined, points)) {
                    continue;
                }
                polygons[i] = std::move(joined);
                polygons.erase(polygons.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }

    for (const std::vector<int>& polygon : polygons) {
        std::vector<glm::vec2> piece;
        piece.reserve(polygon.size());
        for (const int index : polygon) {
            piece.push_back(points[static_cast<size_t>(index)]);
        }
        pieces.push_back(std::move(piece));
    }
    return true;
}

}  // namespace Engine::detail
