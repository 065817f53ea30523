/*
 * Turns a triangle mesh into two sets of pixels: single ones with a share along the outline and
 * solid runs for what lies within. Build collects the usable triangles and their bounds, picks the
 * outline edges, sorts them into a grid of cells and walks them to grade the pixels nearby, then
 * scans each row for the rest. The two passes share the band: each pixel listed there is cut out
 * of the runs, so the walk along the edges has to finish before the rows are scanned.
 */
#include "engine/render/PixelCoverage.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <glm/geometric.hpp>

#include "engine/render/EdgeFeather.h"

namespace Engine {
namespace {

// Edges are looked up in square cells of this many pixels.
constexpr int CELL = 16;
// Below this a pixel counts as not covered (half a step of an 8-bit alpha).
constexpr float MIN_COVERAGE = 1.0f / 512.0f;

struct Triangle {
    glm::vec2 a, b, c;
};

struct Segment {
    glm::vec2 from, to;
};

// Twice the signed area of a, b, p. The sign tells on which side of the line a to b the point
// lies; 0 means on the line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Accepts either winding, as it only asks that the three signs do not conflict. A zero counts as
// neither sign, so points on an edge or corner are inside.
bool Contains(const Triangle& t, glm::vec2 p) {
    const float d0 = Cross(t.a, t.b, p), d1 = Cross(t.b, t.c, p), d2 = Cross(t.c, t.a, p);
    const bool negative = d0 < 0.0f || d1 < 0.0f || d2 < 0.0f;
    const bool positive = d0 > 0.0f || d1 > 0.0f || d2 > 0.0f;
    return !(negative && positive);
}

// Clamping t keeps the nearest point between the two ends; a segment of no length is measured as a
// point.
float Distance(glm::vec2 p, const Segment& s) {
    const glm::vec2 along = s.to - s.from;
    const float length2 = glm::dot(along, along);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - s.from, along) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (s.from + t * along));
}

// Rounds down, where plain division rounds towards zero and would put -15 to 15 in one cell. With
// step 16, -1 and -16 give -1, and -17 gives -2.
int FloorDiv(int value, int step) {
    return value >= 0 ? value / step : -((-value + step - 1) / step);
}

// The casts to uint32_t keep a negative y from spreading its sign bits over x's half.
uint64_t Key(int x, int y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

// Where the row's centre line crosses the triangle, as [from, to] in x.
bool RowSpan(const Triangle& t, float y, float& from, float& to) {
    const glm::vec2 corners[3] = {t.a, t.b, t.c};
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        const glm::vec2 p = corners[k], q = corners[(k + 1) % 3];
        // A corner exactly on the line counts with the smaller y values, so a triangle has either
        // no crossing edges or two. Horizontal edges are skipped, which also keeps the division
        // below from dividing by zero.
        if ((p.y <= y) == (q.y <= y)) {
            continue;
        }
        const float x = p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x);
        from = any ? std::min(from, x) : x;
        to = any ? std::max(to, x) : x;
        any = true;
    }
    return any;
}

// The part of the segment inside the box (Liang-Barsky); false when none is.
bool ClipToBox(Segment& segment, glm::vec2 low, glm::vec2 high) {
    const glm::vec2 along = segment.to - segment.from;
    float enter = 0.0f, leave = 1.0f;
    const float p[4] = {-along.x, along.x, -along.y, along.y};
    const float q[4] = {segment.from.x - low.x, high.x - segment.from.x, segment.from.y - low.y,
                        high.y - segment.from.y};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this side: it is wholly beyond it or not limited by it.
        if (p[k] == 0.0f) {
            if (q[k] < 0.0f) {
                return false;
            }
            continue;
        }
        const float t = q[k] / p[k];
        // Negative means the segment comes in across this side, positive that it goes out. From x
        // = 0 to 10 with a box of 2 to 6, enter becomes 0.2 and leave 0.6.
        if (p[k] < 0.0f) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    if (enter > leave) {
        return false;
    }
    segment = {segment.from + enter * along, segment.from + leave * along};
    return true;
}

}  // namespace

PixelCoverage PixelCoverage::Build(const std::vector<glm::vec2>& positions,
                                   const std::vector<uint32_t>& indices, int clipLeft, int clipTop,
                                   int clipRight, int clipBottom) {
    PixelCoverage coverage;
    std::vector<Triangle> triangles;
    glm::vec2 low(0.0f), high(0.0f);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= positions.size() || indices[t + 1] >= positions.size() ||
            indices[t + 2] >= positions.size()) {
            continue;
        }
        const Triangle triangle{positions[indices[t]], positions[indices[t + 1]], positions[indices[t + 2]]};
        // Slivers with almost no area are dropped. Comparisons with NaN are false, so corners that
        // are not finite get past this and reach the check below.
        if (std::abs(Cross(triangle.a, triangle.b, triangle.c)) < 1e-6f) {
            continue;
        }
        for (const glm::vec2 p : {triangle.a, triangle.b, triangle.c}) {
            // One such corner gives up the whole mesh, and the result is empty.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                return coverage;
            }
        }
        // The first triangle seeds the bounds; otherwise the starting (0, 0) would stretch them to
        // the origin.
        low = triangles.empty() ? triangle.a : glm::min(low, triangle.a);
        high = triangles.empty() ? triangle.a : glm::max(high, triangle.a);
        low = glm::min(low, glm::min(triangle.b, triangle.c));
        high = glm::max(high, glm::max(triangle.b, triangle.c));
        triangles.push_back(triangle);
    }
    if (triangles.empty()) {
        return coverage;
    }
    // Far-off coordinates are held within what an int takes.
    constexpr float FAR = 1e7f;
    // The extra pixel on each side leaves room for outline pixels just outside the mesh. Left and
    // top are inclusive, right and bottom exclusive: x from 3.2 to 7.5 gives left 2 and right 9,
    // so pixels 2 to 8.
    const int left = std::max(clipLeft, static_cast<int>(std::floor(std::clamp(low.x, -FAR, FAR))) - 1);
    const int top = std::max(clipTop, static_cast<int>(std::floor(std::clamp(low.y, -FAR, FAR))) - 1);
    const int right = std::min(clipRight, static_cast<int>(std::ceil(std::clamp(high.x, -FAR, FAR))) + 1);
    const int bottom = std::min(clipBottom, static_cast<int>(std::ceil(std::clamp(high.y, -FAR, FAR))) + 1);
    if (left >= right || top >= bottom) {
        return coverage;
    }
    const auto inside = [&](glm::vec2 p) {
        return std::any_of(triangles.begin(), triangles.end(),
                           [&](const Triangle& t) { return Contains(t, p); });
    };

    // The outline, without edges that have the mesh on both sides (seams the weld did not join,
    // overlapping pieces): they are no edge a player sees.
    std::vector<Segment> outline;
    for (const auto& [from, to] : EdgeFeather::OutlineEdges(positions, indices)) {
        const Segment segment{positions[from], positions[to]};
        const glm::vec2 along = segment.to - segment.from;
        const float length = glm::length(along);
        if (length <= 0.0f) {
            continue;
        }
        const glm::vec2 middle = 0.5f * (segment.from + segment.to);
        // A step of 0.01 pixel at right angles to the edge: for along (0, 5) it is (0.01, 0). Only
        // the edge's midpoint is tested.
        const glm::vec2 side = glm::vec2(along.y, -along.x) * (0.01f / length);
        if (inside(middle + side) && inside(middle - side)) {
            continue;
        }
        outline.push_back(segment);
    }

    // Only the stretch of each edge within reach of the clip rectangle's pixels matters; the
    // distances are still taken to the whole edge.
    const glm::vec2 reachLow(static_cast<float>(left) - 2.0f, static_cast<float>(top) - 2.0f);
    const glm::vec2 reachHigh(static_cast<float>(right) + 2.0f, static_cast<float>(bottom) + 2.0f);
    std::vector<Segment> reach;
    // reachOf[r] is the outline index of the edge that reach[r] was cut from, so the two must grow
    // together.
    std::vector<size_t> reachOf;
    for (size_t i = 0; i < outline.size(); ++i) {
        Segment part = outline[i];
        // Clipping also limits the walk below, which takes about two steps per pixel of length,
        // and keeps its coordinates near the clip rectangle.
        if (ClipToBox(part, reachLow, reachHigh)) {
            reach.push_back(part);
            reachOf.push_back(i);
        }
    }

    // Each edge in every cell within a pixel of it.
    std::unordered_map<uint64_t, std::vector<size_t>> cells;
    for (size_t r = 0; r < reach.size(); ++r) {
        const size_t i = reachOf[r];
        const glm::vec2 a = glm::min(reach[r].from, reach[r].to) - glm::vec2(1.0f);
        const glm::vec2 b = glm::max(reach[r].from, reach[r].to) + glm::vec2(1.0f);
        // The margin of one pixel is wider than the half pixel that counts, so a pixel finds all
        // the edges it needs in its own cell.
        const int x0 = FloorDiv(std::max(static_cast<int>(std::floor(a.x)), left), CELL);
        const int x1 = FloorDiv(std::min(static_cast<int>(std::floor(b.x)), right), CELL);
        const int y0 = FloorDiv(std::max(static_cast<int>(std::floor(a.y)), top), CELL);
        const int y1 = FloorDiv(std::min(static_cast<int>(std::floor(b.y)), bottom), CELL);
        for (int cy = y0; cy <= y1; ++cy) {
            for (int cx = x0; cx <= x1; ++cx) {
                cells[Key(cx, cy)].push_back(i);
            }
        }
    }

    // Pixels whose centre is within half a pixel of the outline, found by walking each edge.
    std::vector<std::vector<int>> band(static_cast<size_t>(bottom - top));
    std::unordered_set<uint64_t> seen;
    // Neighbouring steps reach the same pixel many times; seen lets it through once, or it would
    // be reported and blended again. The range test comes first, so pixels outside are not stored.
    const auto visit = [&](int x, int y) {
        if (x < left || x >= right || y < top || y >= bottom || !seen.insert(Key(x, y)).second) {
            return;
        }
        const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        // Starts beyond the half-pixel limit, so a pixel whose cell has no edges is rejected.
        float nearest = 1.0f;
        if (const auto found = cells.find(Key(FloorDiv(x, CELL), FloorDiv(y, CELL))); found != cells.end()) {
            for (const size_t i : found->second) {
                nearest = std::min(nearest, Distance(centre, outline[i]));
            }
        }
        if (nearest >= 0.5f) {
            return;
        }
        // Noted before the share is tested, so the runs leave this pixel out even when its share
        // is too small to report.
        band[static_cast<size_t>(y - top)].push_back(x);
        // The ramp is 0.5 on the edge itself: a centre 0.2 pixels inside gets 0.7, one 0.2 outside
        // gets 0.3.
        const float share = std::min(inside(centre) ? 0.5f + nearest : 0.5f - nearest, 1.0f);
        if (share > MIN_COVERAGE) {
            coverage.edge.push_back({x, y, share});
        }
    };
    for (const Segment& segment : reach) {
        const glm::vec2 along = segment.to - segment.from;
        // Points are at most half a pixel apart, close enough for the 3 x 3 block around each to
        // catch every pixel in reach. The added 1 keeps steps above zero for the division below. A
        // length of 3 gives 7 steps.
        const int steps = static_cast<int>(std::ceil(glm::length(along) * 2.0f)) + 1;
        for (int step = 0; step <= steps; ++step) {
            const glm::vec2 p = segment.from + along * (static_cast<float>(step) / static_cast<float>(steps));
            const int px = static_cast<int>(std::floor(p.x)), py = static_cast<int>(std::floor(p.y));
            // One pixel outside is still allowed, since a neighbour of it may lie within the
            // bounds.
            if (px < left - 1 || px > right || py < top - 1 || py > bottom) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    visit(px + dx, py + dy);
                }
            }
        }
    }

    // The rest of the inside, row by row.
    std::vector<std::pair<float, float>> spans;
    for (int y = top; y < bottom; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        spans.clear();
        for (const Triangle& t : triangles) {
            float from = 0.0f, to = 0.0f;
            if (RowSpan(t, centreY, from, to)) {
                spans.emplace_back(from, to);
            }
        }
        // Ordered by start, overlapping spans can be merged in one forward sweep.
        std::sort(spans.begin(), spans.end());
        std::vector<int>& skipped = band[static_cast<size_t>(y - top)];
        // The walk added these in edge order; the search and the cutting in emit need them
        // ascending.
        std::sort(skipped.begin(), skipped.end());
        // For 2 to 9 with 4 and 5 skipped, this gives a run at 2 of width 2 and one at 6 of width
        // 4.
        const auto emit = [&](int first, int last) {
            // [first, last] minus the edge pixels.
            int x = first;
            for (auto at = std::lower_bound(skipped.begin(), skipped.end(), first);
                 at != skipped.end() && *at <= last; ++at) {
                if (*at > x) {
                    coverage.runs.push_back({y, x, *at - x});
                }
                x = std::max(x, *at + 1);
            }
            if (x <= last) {
                coverage.runs.push_back({y, x, last - x + 1});
            }
        };
        for (size_t i = 0; i < spans.size();) {
            float from = spans[i].first, to = spans[i].second;
            // Spans that overlap or touch become one, so pixels shared by several triangles are
            // reported once: [1, 4] and [3, 6] become [1, 6].
            for (++i; i < spans.size() && spans[i].first <= to; ++i) {
                to = std::max(to, spans[i].second);
            }
            // Pixels whose centre lies in [from, to].
            from = std::max(from, static_cast<float>(left) - 1.0f);
            to = std::min(to, static_cast<float>(right) + 1.0f);
            // A span from 2.3 to 5.5 gives pixels 2 to 5, whose centres run from 2.5 to 5.5. The
            // limits set just above keep the casts within int.
            const int first = std::max(left, static_cast<int>(std::ceil(from - 0.5f)));
            const int last = std::min(right - 1, static_cast<int>(std::floor(to - 0.5f)));
            if (first <= last) {
                emit(first, last);
            }
        }
    }
    return coverage;
}

}  // namespace Engine
