#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Plumwick::Levels {

// How the train moves along a lane's path; the scene may override any of these.
struct VehicleFeel {
    // Samples per span between two control points; at least 2 are used.
    int samplesPerSegment = 12;
    // Rotation smoothing rate, per second.
    float rotSmooth = 16.0f;
    // Distance ahead at which the direction is compared for the turn amount; at least 0.05.
    float turnLookAhead = 0.45f;
    // Extra spacing at a full turn, as a fraction of the nominal spacing.
    float turnSpacingBoost = 0.35f;
    // Forward shift of the whole train at a full turn, as a fraction of the current spacing.
    float turnSpeedBoost = 0.12f;
    // Pull (0..1) of each segment from its carried start offset toward the ideal formation.
    float spacingFollow = 0.35f;
    // Added to the spacing in the no-overlap rule.
    float minGapExtra = 0.08f;
    // Seconds over which segments blend from their start pose onto the path; at least 0.01.
    float entryBlendDur = 0.15f;
    // Gaps a segment may lie behind the start and beyond the end of the path; at least 1 each.
    float backClampMul = 6.0f;
    float fwdClampMul = 3.0f;
};

// A lane's path sampled once: consecutive points at least 0.0001 apart and their running lengths.
struct PathCache {
    std::vector<glm::vec3> pts;
    std::vector<float> cum;
    float total = 0.0f;
};

// Where one segment of the train is; a missing segment is left alone.
struct SegmentPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool exists = true;
};

// What a trip keeps from its start: each segment's distance along the path, spread apart.
struct VehicleTrip {
    std::vector<float> startDist;
    float startHeadDist = 0.0f;
    float startTime = 0.0f;
};

// The return to the start pose along the path: where each segment is and where it goes.
struct VehicleReturn {
    std::vector<float> cur;
    std::vector<float> tar;
    float minD = 0.0f;
    float maxD = 0.0f;
};

// The train's geometry, free of scene objects: distances are along the path from its first point,
// negative behind it and above its length beyond the end, on the straight extension of the end spans.
class VehiclePath final {
public:
    VehiclePath() = delete;

    // None for fewer than two control points; a single point when all of them coincide.
    static std::optional<PathCache> BuildSmoothPathCache(std::span<const glm::vec3> controlPoints,
                                                         int samplesPerSegment);
    static glm::vec3 GetPointOnCacheExtended(const PathCache& cache, float dist);
    static glm::vec3 GetTangentOnCacheExtended(const PathCache& cache, float dist);
    static float ProjectDistanceOnCacheSigned(const PathCache& cache, const glm::vec3& worldPos);
    // 0 on a straight, 1 at a right angle or sharper over the look-ahead.
    static float GetTurnAmount01(const PathCache& cache, float dist, float lookAhead);

    // False when no trip is possible: no path of two points or more, or no segments.
    static bool PrepareTrip(const PathCache* cache, std::span<const SegmentPose> segments,
                            float segmentSpacing, const VehicleFeel& feel, float now, VehicleTrip& trip);
    // Places every segment for trip parameter `normalizedT` (0..1); `startPos` and `startRot` are the
    // poses recorded when the scene loaded.
    static void PlaceAlongTrip(const PathCache& cache, float normalizedT, float now, float deltaTime,
                               float segmentSpacing, const VehicleFeel& feel, const VehicleTrip& trip,
                               std::span<const glm::vec3> startPos, std::span<const glm::quat> startRot,
                               std::span<SegmentPose> segments);

    static VehicleReturn PrepareReturn(const PathCache& cache, std::span<const SegmentPose> segments,
                                       std::span<const glm::vec3> startPos, float segmentSpacing,
                                       const VehicleFeel& feel);
    // Places every segment at return progress `u` (0..1).
    static void PlaceAlongReturn(const PathCache& cache, const VehicleReturn& path, float u, float deltaTime,
                                 const VehicleFeel& feel, std::span<SegmentPose> segments);

    // The rotation about z that points a segment's up axis along `dir`, smoothed from `current`.
    static glm::quat SmoothedPathRotation(const glm::quat& current, const glm::vec3& dir, float rotSmooth,
                                          float deltaTime);
};

}  // namespace Plumwick::Levels
