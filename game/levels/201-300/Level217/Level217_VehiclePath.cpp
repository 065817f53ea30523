/*
 * Turns a lane's control points into a sampled curve with running lengths and places the train's
 * segments on it by distance. A trip goes through PrepareTrip once, which projects the segments
 * onto the path and spreads them apart, and then through PlaceAlongTrip for each progress value; a
 * return pairs PrepareReturn with PlaceAlongReturn in the same way. Both placements look up
 * position and direction by distance and write them into the caller's poses. No state is kept
 * here: the caller owns the cache, the trip and the poses, and must pass the same path to the
 * prepare and place steps.
 */
#include "game/levels/201-300/Level217/Level217_VehiclePath.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"

namespace Plumwick::Levels {
namespace {

// Spans shorter than this count as having no length, so that nothing is divided by a value near
// zero.
constexpr float MIN_SPAN = 1e-6f;
// Compared with squared lengths to save a square root: 1e-8 stands for a length of 0.0001.
constexpr float MIN_SQR_SAMPLE = 1e-8f;
constexpr float TANGENT_STEP = 0.02f;
constexpr float MIN_DIR_SQR = 0.0001f;
constexpr float MIN_TOTAL = 0.0001f;
// Trains up to this long are placed without touching the heap.
constexpr size_t STACK_SEGMENTS = 16;

// A vector too short to have a direction gives the zero vector instead of a division by almost
// nothing.
glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// The least distance kept between neighbouring segments. With a spacing of 0.28 and the default
// extra of 0.08 it is 0.36.
float Gap(float spacing, const VehicleFeel& feel) {
    return feel.minGapExtra + spacing;
}

}  // namespace

std::optional<PathCache> VehiclePath::BuildSmoothPathCache(std::span<const glm::vec3> controlPoints,
                                                           int samplesPerSegment) {
    if (controlPoints.size() < 2) {
        return std::nullopt;
    }
    const size_t count = controlPoints.size();
    const int samples = std::max(samplesPerSegment, 2);
    PathCache cache;
    // Room for every sample plus the final point: three control points at 12 samples give 2 * 12 +
    // 1 = 25.
    cache.pts.reserve((count - 1) * static_cast<size_t>(samples) + 1);
    for (size_t k = 0; k + 1 < count; ++k) {
        // The curve through p1 and p2 also needs a neighbour on each side. At the ends there is
        // none, so the end point itself is used twice.
        const glm::vec3& p0 = controlPoints[k == 0 ? 0 : k - 1];
        const glm::vec3& p1 = controlPoints[k];
        const glm::vec3& p2 = controlPoints[k + 1];
        const glm::vec3& p3 = controlPoints[std::min(k + 2, count - 1)];
        // Stops before the fraction reaches 1, because that point is the first sample of the next
        // span. The very last point has no next span and is added after the loop.
        for (int j = 0; j < samples; ++j) {
            cache.pts.push_back(Engine::Mathf::CatmullRom(p0, p1, p2, p3, static_cast<float>(j) / samples));
        }
    }
    cache.pts.push_back(controlPoints.back());
    // Runs from the back so that an erase does not shift the points still to be visited. Index 0
    // is never erased, so at least one point remains even when all control points coincide.
    for (size_t i = cache.pts.size() - 1; i >= 1; --i) {
        const glm::vec3 step = cache.pts[i] - cache.pts[i - 1];
        if (glm::dot(step, step) < MIN_SQR_SAMPLE) {
            cache.pts.erase(cache.pts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // cum[k] is the length of the path up to point k, starting at 0. It never decreases, which the
    // binary search in GetPointOnCacheExtended relies on.
    cache.cum.assign(cache.pts.size(), 0.0f);
    for (size_t k = 1; k < cache.pts.size(); ++k) {
        cache.cum[k] = cache.cum[k - 1] + glm::distance(cache.pts[k - 1], cache.pts[k]);
    }
    cache.total = cache.cum.back();
    return cache;
}

glm::vec3 VehiclePath::GetPointOnCacheExtended(const PathCache& cache, float dist) {
    const size_t last = cache.pts.size() - 1;
    if (last == 0) {
        return cache.pts[0];
    }
    // A negative distance continues the first span backwards: on a path that runs straight up from
    // the origin, -1 gives y = -1.
    if (dist <= 0.0f) {
        const glm::vec3 span = cache.pts[1] - cache.pts[0];
        const float length = glm::length(span);
        return length < MIN_SPAN ? cache.pts[0] : cache.pts[0] + span / length * dist;
    }
    if (dist >= cache.total) {
        const glm::vec3 span = cache.pts[last] - cache.pts[last - 1];
        const float length = glm::length(span);
        return length < MIN_SPAN ? cache.pts[last] : cache.pts[last] + span / length * (dist - cache.total);
    }
    // Finds the first point whose running length is not below dist. With lengths 0, 0.5 and 1 and
    // a dist of 0.7, this is index 2.
    size_t lo = 0;
    size_t hi = last;
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (cache.cum[mid] < dist) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    // The span needs a point before it, so index 0 is raised to 1; otherwise the unsigned i0 would
    // wrap around.
    const size_t i1 = std::max<size_t>(lo, 1);
    const size_t i0 = i1 - 1;
    const float length = cache.cum[i1] - cache.cum[i0];
    // The share of the span already covered: for 0.7 between 0.5 and 1 it is 0.4.
    const float f = std::abs(length) < MIN_SPAN ? 0.0f : (dist - cache.cum[i0]) / length;
    return glm::mix(cache.pts[i0], cache.pts[i1], std::clamp(f, 0.0f, 1.0f));
}

// Gives a unit vector in the direction of increasing distance. Outside the path this is the
// direction of the nearest end span, matching the straight extensions used for points.
glm::vec3 VehiclePath::GetTangentOnCacheExtended(const PathCache& cache, float dist) {
    const size_t last = cache.pts.size() - 1;
    glm::vec3 v(0.0f);
    if (last == 0) {
        v = glm::vec3(0.0f);
    } else if (dist <= 0.0f) {
        v = cache.pts[1] - cache.pts[0];
    } else if (dist >= cache.total) {
        v = cache.pts[last] - cache.pts[last - 1];
    } else {
        // Inside the path the direction comes from two points a small step apart, which softens
        // the change at the joints between samples. The step is cut at the end of the path so it
        // does not reach into the extension.
        v = GetPointOnCacheExtended(cache, std::min(dist + TANGENT_STEP, cache.total)) -
            GetPointOnCacheExtended(cache, dist);
    }
    // A path of one point, or a difference too small to tell a direction, counts as pointing up,
    // so callers get a usable direction.
    if (glm::dot(v, v) < MIN_SQR_SAMPLE) {
        return {0.0f, 1.0f, 0.0f};
    }
    return Normalized(v);
}

float VehiclePath::ProjectDistanceOnCacheSigned(const PathCache& cache, const glm::vec3& worldPos) {
    const size_t count = cache.pts.size();
    if (count < 2) {
        return 0.0f;
    }
    const glm::vec3 first = cache.pts[1] - cache.pts[0];
    if (glm::length(first) > MIN_SPAN) {
        // The position's offset measured along the first span. Below zero it lies behind the
        // start, and the negative value is already the signed distance.
        const float along = glm::dot(worldPos - cache.pts[0], glm::normalize(first));
        if (along < 0.0f) {
            return along;
        }
    }
    const glm::vec3 lastSpan = cache.pts[count - 1] - cache.pts[count - 2];
    if (glm::length(lastSpan) > MIN_SPAN) {
        const float along = glm::dot(worldPos - cache.pts[count - 1], glm::normalize(lastSpan));
        if (along > 0.0f) {
            // Past the end the offset is added to the full length: 1.5 beyond a path of length 2
            // gives 3.5.
            return cache.total + along;
        }
    }
    // Between the ends the nearest span decides. These starting values give a distance of 0 if no
    // span is long enough to be measured.
    size_t best = 1;
    float bestF = 0.0f;
    float bestSqr = std::numeric_limits<float>::infinity();
    for (size_t k = 1; k < count; ++k) {
        const glm::vec3 span = cache.pts[k] - cache.pts[k - 1];
        const float sqr = glm::dot(span, span);
        if (sqr < MIN_SQR_SAMPLE) {
            continue;
        }
        // The clamp keeps the foot of the perpendicular on the span, so a position beside a corner
        // is measured to the corner and not to a line running on past it.
        const float f = std::clamp(glm::dot(worldPos - cache.pts[k - 1], span) / sqr, 0.0f, 1.0f);
        const glm::vec3 offset = worldPos - (cache.pts[k - 1] + span * f);
        const float distanceSqr = glm::dot(offset, offset);
        // Strictly smaller, so of two equally near spans the earlier one wins.
        if (distanceSqr < bestSqr) {
            bestSqr = distanceSqr;
            best = k;
            bestF = f;
        }
    }
    return cache.cum[best - 1] + bestF * glm::distance(cache.pts[best - 1], cache.pts[best]);
}

// Compares the directions here and a little further on, and scales the angle so that 90 degrees is
// 1: a bend of 45 degrees gives 0.5.
float VehiclePath::GetTurnAmount01(const PathCache& cache, float dist, float lookAhead) {
    const glm::vec3 a = GetTangentOnCacheExtended(cache, dist);
    const glm::vec3 b = GetTangentOnCacheExtended(cache, dist + std::max(lookAhead, 0.05f));
    const float aa = glm::dot(a, a);
    const float bb = glm::dot(b, b);
    if (aa < 1e-6f || bb < 1e-6f) {
        return 0.0f;
    }
    const float root = std::sqrt(aa * bb);
    // Rounding can push the cosine of two equal directions slightly above 1, for which acos would
    // return NaN; the clamp prevents that.
    const float degrees =
        root < 1e-15f ? 0.0f
                      : std::acos(std::clamp(glm::dot(a, b) / root, -1.0f, 1.0f)) * Engine::Mathf::RAD2DEG;
    return std::clamp(degrees / 90.0f, 0.0f, 1.0f);
}

bool VehiclePath::PrepareTrip(const PathCache* cache, std::span<const SegmentPose> segments,
                              float segmentSpacing, const VehicleFeel& feel, float now, VehicleTrip& trip) {
    if (cache == nullptr || cache->pts.size() < 2 || segments.empty()) {
        return false;
    }
    const size_t n = segments.size();
    // The trip can be reused: its array is rebuilt only when the number of segments changes, and
    // every entry is overwritten below.
    if (trip.startDist.size() != n) {
        trip.startDist.assign(n, 0.0f);
    }
    trip.startTime = now;
    for (size_t i = 0; i < n; ++i) {
        // A missing segment starts at 0 but still takes part in the spreading, so it keeps its
        // place in the row.
        trip.startDist[i] =
            segments[i].exists ? ProjectDistanceOnCacheSigned(*cache, segments[i].position) : 0.0f;
    }
    trip.startHeadDist = trip.startDist[0];
    const float turn = GetTurnAmount01(*cache, trip.startHeadDist, feel.turnLookAhead);
    // The gap grows with the turn at the head. With a spacing of 0.28 and default feel it is 0.36
    // on a straight and 0.28 * 1.35 + 0.08 = 0.458 at a full turn.
    const float gap = Gap(segmentSpacing * (1.0f + turn * feel.turnSpacingBoost), feel);
    // Goes from front to back because each segment is measured against the corrected one ahead.
    // Three segments all at 0.5 on a straight become 0.5, 0.14 and -0.22; those already far enough
    // back stay.
    for (size_t i = 1; i < n; ++i) {
        trip.startDist[i] = std::min(trip.startDist[i], trip.startDist[i - 1] - gap);
    }
    return true;
}

glm::quat VehiclePath::SmoothedPathRotation(const glm::quat& current, const glm::vec3& dir, float rotSmooth,
                                            float deltaTime) {
    // A segment's up axis is its unrotated direction, so 90 degrees are taken off: up gives 0 and
    // right gives -90.
    const float degrees = std::atan2(dir.y, dir.x) * Engine::Mathf::RAD2DEG - 90.0f;
    const glm::quat target = Engine::Mathf::Euler({0.0f, 0.0f, degrees});
    // The exponential makes the turning independent of the frame rate. At a rate of 16 and 1/60
    // second a step covers about 23 percent of the remaining angle.
    return Engine::Mathf::Slerp(current, target, 1.0f - std::exp(-rotSmooth * deltaTime));
}

void VehiclePath::PlaceAlongTrip(const PathCache& cache, float normalizedT, float now, float deltaTime,
                                 float segmentSpacing, const VehicleFeel& feel, const VehicleTrip& trip,
                                 std::span<const glm::vec3> startPos, std::span<const glm::quat> startRot,
                                 std::span<SegmentPose> segments) {
    const size_t n = segments.size();
    if (n == 0 || cache.total <= MIN_TOTAL || trip.startDist.size() < n) {
        return;
    }
    const float start = trip.startHeadDist;
    const float length = cache.total;
    const float p = std::clamp(normalizedT, 0.0f, 1.0f);
    // The blend onto the path runs on elapsed time, not on progress, so it takes equally long
    // however fast the trip is.
    const float blend = std::clamp((now - trip.startTime) / std::max(feel.entryBlendDur, 0.01f), 0.0f, 1.0f);
    // The turn is taken at the head's place before the boost, because the boost itself depends on
    // the turn.
    const float turn = GetTurnAmount01(cache, start + p * (length - start), feel.turnLookAhead);
    const float spacing = segmentSpacing * (1.0f + turn * feel.turnSpacingBoost);
    const float boost = turn * feel.turnSpeedBoost * spacing;
    const float travelled = p * (length - start);
    const float head = start + travelled + boost;
    const float gap = Gap(spacing, feel);
    // Segments may wait behind the start or run past the end only this far. With a gap of 0.36 and
    // default feel that is 2.16 behind and 1.08 beyond.
    const float minD = -gap * std::max(feel.backClampMul, 1.0f);
    const float maxD = length + gap * std::max(feel.fwdClampMul, 1.0f);
    const float follow = std::clamp(feel.spacingFollow, 0.0f, 1.0f);

    std::array<float, STACK_SEGMENTS> onStack{};
    std::vector<float> onHeap;
    float* d = onStack.data();
    if (n > STACK_SEGMENTS) {
        onHeap.resize(n);
        d = onHeap.data();
    }
    for (size_t i = 0; i < n; ++i) {
        // Carried keeps the segment's offset from the start and ideal is its place in an evenly
        // spaced row. With a head at 0.5, spacing 0.28 and a start at 0.14, ideal is 0.22, and a
        // follow of 0.35 gives 0.168.
        const float carried = trip.startDist[i] + travelled + boost;
        const float ideal = head - spacing * static_cast<float>(i);
        d[i] = std::clamp(carried + (ideal - carried) * follow, minD, maxD);
    }
    d[0] = std::clamp(head, minD, maxD);
    // The pull towards the row can bring segments closer than the gap, so they are pushed back
    // again from front to back. With a gap of 0.36 behind a head at 0.5, the 0.168 from above
    // returns to 0.14.
    for (size_t i = 1; i < n; ++i) {
        d[i] = std::min(d[i], d[i - 1] - gap);
    }
    // Smoothstep eases the blend in and out: a quarter of the time gives about 0.16 and half gives
    // 0.5.
    const float e = blend * blend * (3.0f - 2.0f * blend);
    for (size_t i = 0; i < n; ++i) {
        SegmentPose& segment = segments[i];
        if (!segment.exists) {
            continue;
        }
        // Pushing segments back for the gap may have moved them below the lower limit, so it is
        // applied once more. Segments at the limit may then share a place.
        const float at = std::clamp(d[i], minD, maxD);
        const glm::vec3 point = GetPointOnCacheExtended(cache, at);
        const glm::vec3 dir = GetTangentOnCacheExtended(cache, at);
        // Without a recorded start pose for this segment, the blend starts from its present one.
        const glm::vec3 from = i < startPos.size() ? startPos[i] : segment.position;
        const glm::quat fromRotation = i < startRot.size() ? startRot[i] : segment.rotation;
        segment.position = e < 1.0f ? glm::mix(from, point, e) : point;
        if (glm::dot(dir, dir) > MIN_DIR_SQR) {
            // Smoothing continues from the rotation left by the previous call, so the segments
            // must be passed in again unchanged. While the entry blend lasts, the result is also
            // mixed with the recorded rotation.
            const glm::quat smoothed = SmoothedPathRotation(segment.rotation, dir, feel.rotSmooth, deltaTime);
            segment.rotation = e < 1.0f ? Engine::Mathf::Slerp(fromRotation, smoothed, e) : smoothed;
        }
    }
}

VehicleReturn VehiclePath::PrepareReturn(const PathCache& cache, std::span<const SegmentPose> segments,
                                         std::span<const glm::vec3> startPos, float segmentSpacing,
                                         const VehicleFeel& feel) {
    const size_t n = segments.size();
    VehicleReturn path;
    path.cur.assign(n, 0.0f);
    path.tar.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        if (!segments[i].exists) {
            continue;
        }
        path.cur[i] = ProjectDistanceOnCacheSigned(cache, segments[i].position);
        path.tar[i] =
            ProjectDistanceOnCacheSigned(cache, i < startPos.size() ? startPos[i] : segments[i].position);
    }
    const float gap = Gap(segmentSpacing, feel);
    // Only the targets are spread; the current distances stay as projected, so the train does not
    // jump when the return begins. Start poses closer together than the gap get targets further
    // back.
    for (size_t i = 1; i < n; ++i) {
        path.tar[i] = std::min(path.tar[i], path.tar[i - 1] - gap);
    }
    path.minD = -gap * std::max(feel.backClampMul, 1.0f);
    path.maxD = cache.total + gap * std::max(feel.fwdClampMul, 1.0f);
    return path;
}

void VehiclePath::PlaceAlongReturn(const PathCache& cache, const VehicleReturn& path, float u,
                                   float deltaTime, const VehicleFeel& feel,
                                   std::span<SegmentPose> segments) {
    const float progress = std::clamp(u, 0.0f, 1.0f);
    for (size_t i = 0; i < segments.size() && i < path.cur.size(); ++i) {
        SegmentPose& segment = segments[i];
        if (!segment.exists) {
            continue;
        }
        // Moves in a straight proportion between both distances: from 3.8 to 1, a progress of 0.5
        // gives 2.4. Any easing has to be in u already.
        const float d =
            std::clamp(path.cur[i] + (path.tar[i] - path.cur[i]) * progress, path.minD, path.maxD);
        segment.position = GetPointOnCacheExtended(cache, d);
        // The direction still points forward along the path, so the train backs up instead of
        // turning round.
        const glm::vec3 dir = GetTangentOnCacheExtended(cache, d);
        if (glm::dot(dir, dir) > MIN_DIR_SQR) {
            segment.rotation = SmoothedPathRotation(segment.rotation, dir, feel.rotSmooth, deltaTime);
        }
    }
}

}  // namespace Plumwick::Levels
