/*
 * Checks the path geometry with plain numbers and no scene. Straight paths have distances that can
 * be worked out by hand, and one right-angle bend brings in the turn effects. Build makes the
 * sampled path, after which a test either queries it directly or prepares a trip or return and
 * places segments on it. Most expected values follow from the default feel and a spacing of 0.28,
 * which make a gap of 0.36 on a straight.
 */
#include "game/levels/201-300/Level217/Level217_VehiclePath.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

namespace {

using Plumwick::Levels::PathCache;
using Plumwick::Levels::SegmentPose;
using Plumwick::Levels::VehicleFeel;
using Plumwick::Levels::VehiclePath;
using Plumwick::Levels::VehicleTrip;

constexpr float SPACING = 0.28f;
const VehicleFeel FEEL{};

// Straight up from the origin, `length` long, through evenly spaced control points.
std::vector<glm::vec3> Straight(float length, int points) {
    std::vector<glm::vec3> result;
    for (int i = 0; i < points; ++i) {
        // Dividing by one less than the count puts the last point exactly at the full length: a
        // length of 2 with 3 points gives 0, 1 and 2. At least two points are needed, as one would
        // divide zero by zero.
        result.emplace_back(0.0f, length * static_cast<float>(i) / static_cast<float>(points - 1), 0.0f);
    }
    return result;
}

// Up two units, then a right-angle turn and two units to the right; the end spans are straight.
const std::vector<glm::vec3> BEND = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}};

PathCache Build(const std::vector<glm::vec3>& points, int samples = FEEL.samplesPerSegment) {
    std::optional<PathCache> cache = VehiclePath::BuildSmoothPathCache(points, samples);
    // An EXPECT, because the fatal ASSERT form can only be used in functions that return void.
    EXPECT_TRUE(cache.has_value());
    // If building failed, a path of one point at the origin lets the test go on and report,
    // instead of reading an empty optional.
    return cache.value_or(PathCache{{glm::vec3(0.0f)}, {0.0f}, 0.0f});
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// With distinct points the count is spans times samples plus one: three points make two spans, so
// 12 samples give 25 points, and 0 or 1 sample is raised to 2 and gives 5.
TEST(Level217VehiclePath, CachesSamplePerSpanCollapseCoincidentPointsAndSumTheirLengths) {
    const struct {
        const char* name;
        std::vector<glm::vec3> points;
        int samples;
        std::optional<size_t> count;  // none: not checked; fewer than two points build no cache
    } cases[] = {
        {"NoPoints", {}, 12, std::nullopt},
        {"OnePoint", {{1, 1, 0}}, 12, std::nullopt},
        {"AllEqual", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 12, 1u},
        {"ZeroSamplesUseTwo", Straight(2.0f, 3), 0, 5u},
        {"OneSampleUsesTwo", Straight(2.0f, 3), 1, 5u},
        {"TwelveSamples", Straight(2.0f, 3), 12, 25u},
        {"CoincidentControlPoints", {{0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 2, 0}}, 12, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PathCache> cache = VehiclePath::BuildSmoothPathCache(c.points, c.samples);
        // Too few control points must give no cache at all, so there is nothing further to check
        // in these cases.
        if (c.points.size() < 2) {
            EXPECT_FALSE(cache.has_value());
            continue;
        }
        ASSERT_TRUE(cache.has_value());
        // Where two neighbouring control points coincide, the number of points left is not fixed
        // by the table; the rules below must hold all the same.
        if (c.count) {
            EXPECT_EQ(cache->pts.size(), *c.count);
        }
        ASSERT_EQ(cache->cum.size(), cache->pts.size());
        EXPECT_EQ(cache->cum.front(), 0.0f);
        EXPECT_EQ(cache->total, cache->cum.back());
        // Each step must be long enough to divide by, and the running lengths must grow by just
        // the distance between neighbours, as lookups by distance depend on both.
        for (size_t k = 1; k < cache->pts.size(); ++k) {
            EXPECT_GE(glm::distance(cache->pts[k - 1], cache->pts[k]), 0.0001f) << "point " << k;
            EXPECT_NEAR(cache->cum[k] - cache->cum[k - 1], glm::distance(cache->pts[k - 1], cache->pts[k]),
                        1e-5f);
        }
        // The path must still end at the last control point, even where coincident samples were
        // dropped.
        ExpectNear(cache->pts.back(), c.points.back());
    }
}

TEST(Level217VehiclePath, PointsTangentsAndProjectionsReachPastBothEnds) {
    const PathCache path = Build(Straight(2.0f, 3));
    EXPECT_NEAR(path.total, 2.0f, 1e-4f);
    const struct {
        float dist;
        glm::vec3 point;
    } cases[] = {
        {-1.0f, {0, -1, 0}}, {0.0f, {0, 0, 0}}, {0.7f, {0, 0.7f, 0}}, {2.0f, {0, 2, 0}}, {3.5f, {0, 3.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dist);
        ExpectNear(VehiclePath::GetPointOnCacheExtended(path, c.dist), c.point);
        // The direction stays up before, on and beyond the path, because the extensions continue
        // the end spans.
        ExpectNear(VehiclePath::GetTangentOnCacheExtended(path, c.dist), {0, 1, 0});
        // Off to the side, the projection is the same distance, signed behind the start.
        EXPECT_NEAR(VehiclePath::ProjectDistanceOnCacheSigned(path, c.point + glm::vec3(0.3f, 0, 0)), c.dist,
                    1e-4f);
    }
    // Two equal control points collapse into one. A path without length ignores the distance and
    // reports up as its direction.
    const PathCache dot = Build({{1, 1, 0}, {1, 1, 0}});
    ExpectNear(VehiclePath::GetPointOnCacheExtended(dot, 5.0f), {1, 1, 0});
    ExpectNear(VehiclePath::GetTangentOnCacheExtended(dot, 5.0f), {0, 1, 0});
}

TEST(Level217VehiclePath, ARightAngleIsAFullTurnAndAStraightNone) {
    const PathCache bend = Build(BEND);
    const PathCache straight = Build(Straight(4.0f, 5));
    // A look-ahead of 3.5 from 0.2 reaches 3.7, so it compares the first straight span, going up,
    // with the last one, going right: a full 90 degrees.
    EXPECT_NEAR(VehiclePath::GetTurnAmount01(bend, 0.2f, 3.5f), 1.0f, 1e-3f);
    EXPECT_NEAR(VehiclePath::GetTurnAmount01(straight, 0.2f, FEEL.turnLookAhead), 0.0f, 1e-3f);
    EXPECT_NEAR(VehiclePath::GetTurnAmount01(bend, bend.total, FEEL.turnLookAhead), 0.0f, 1e-3f)
        << "past the end the path runs straight on";
    // From 1.5 the look-ahead reaches 1.95, just before the corner, where the curve is already
    // bending but has not finished its turn.
    const float halfway = VehiclePath::GetTurnAmount01(bend, 1.5f, FEEL.turnLookAhead);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LE(halfway, 1.0f);
}

// A train of three whose segments all stand on the same spot, before the path's start.
std::array<SegmentPose, 3> Bunched(const glm::vec3& at) {
    return {SegmentPose{at}, SegmentPose{at}, SegmentPose{at}};
}

// Works out the expected gap apart from the code under test: 0.36 without a turn and 0.458 at a
// full one.
float Gap(float turn) {
    return FEEL.minGapExtra + SPACING * (1.0f + turn * FEEL.turnSpacingBoost);
}

TEST(Level217VehiclePath, ATightStartPoseIsSpreadApartAndStaysApartOnTheWay) {
    const PathCache path = Build(BEND);
    std::array<SegmentPose, 3> train = Bunched({0, 0.5f, 0});
    VehicleTrip trip;
    // The trip starts at time 0 and the placements below use time 1, so the entry blend of 0.15
    // seconds is over and only the path decides the positions.
    ASSERT_TRUE(VehiclePath::PrepareTrip(&path, train, SPACING, FEEL, 0.0f, trip));
    ASSERT_EQ(trip.startDist.size(), 3u);
    EXPECT_NEAR(trip.startHeadDist, 0.5f, 1e-4f);
    // The gap is widened by the turn at the head's own start, so it has to be computed at 0.5 and
    // not taken as the straight one.
    const float startGap = Gap(VehiclePath::GetTurnAmount01(path, 0.5f, FEEL.turnLookAhead));
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_LE(trip.startDist[i], trip.startDist[i - 1] - startGap + 1e-5f);
    }
    const std::vector<glm::vec3> startPos(3, glm::vec3(0, 0.5f, 0));
    const std::vector<glm::quat> startRot(3, glm::quat(1, 0, 0, 0));
    // The same train is passed on from step to step, as in play, so each placement starts from the
    // poses that the last one left.
    for (const float t : {0.0f, 0.3f, 0.5f, 0.7f, 1.0f}) {
        SCOPED_TRACE(t);
        VehiclePath::PlaceAlongTrip(path, t, 1.0f, 1.0f / 60.0f, SPACING, FEEL, trip, startPos, startRot,
                                    train);
        for (size_t i = 1; i < 3; ++i) {
            const float ahead = VehiclePath::ProjectDistanceOnCacheSigned(path, train[i - 1].position);
            const float behind = VehiclePath::ProjectDistanceOnCacheSigned(path, train[i].position);
            // A turn only ever adds spacing, so the straight gap of 0.36 is the lower bound at
            // every progress value. The tolerance allows for measuring positions back onto a
            // sampled curve.
            EXPECT_GE(ahead - behind, FEEL.minGapExtra + SPACING - 1e-3f) << "segment " << i;
        }
    }
    // At the end the head stands on the last point: no turn there, so no forward shift.
    ExpectNear(train[0].position, BEND.back());
}

TEST(Level217VehiclePath, SegmentsFarBehindOrAheadAreClampedToAFewGapsOffThePath) {
    const PathCache path = Build(Straight(2.0f, 3));
    std::array<SegmentPose, 3> train = {SegmentPose{{0, 0, 0}}, SegmentPose{{0, -1, 0}},
                                        SegmentPose{{0, -9, 0}}};
    VehicleTrip trip;
    ASSERT_TRUE(VehiclePath::PrepareTrip(&path, train, SPACING, FEEL, 0.0f, trip));
    // The last segment is already far more than a gap behind its neighbour, so spreading leaves
    // its -9 as it is.
    EXPECT_NEAR(trip.startDist[2], -9.0f, 1e-4f) << "behind the start counts negative";
    const std::vector<glm::vec3> none;
    const std::vector<glm::quat> noRotations;
    // The empty spans stand for a train without recorded start poses. The blend is over at time 1,
    // so none are needed.
    VehiclePath::PlaceAlongTrip(path, 0.0f, 1.0f, 1.0f / 60.0f, SPACING, FEEL, trip, none, noRotations,
                                train);
    // The pull towards the row brings the last segment only from -9 to about -6, so the limit of
    // six gaps decides: -6 * 0.36 = -2.16.
    EXPECT_NEAR(train[2].position.y, -Gap(0.0f) * FEEL.backClampMul, 1e-4f);

    // A path shorter than the train: nothing beyond three gaps past the end.
    const PathCache stub = Build({{0, 0, 0}, {0, 0.1f, 0}});
    std::array<SegmentPose, 3> ahead = {SegmentPose{{0, 5, 0}}, SegmentPose{{0, 4.8f, 0}},
                                        SegmentPose{{0, 4.6f, 0}}};
    ASSERT_TRUE(VehiclePath::PrepareTrip(&stub, ahead, SPACING, FEEL, 0.0f, trip));
    // The head starts at 5, beyond the end, so its way to the end is negative: at full progress it
    // has travelled -4.9 and stands at 0.1.
    VehiclePath::PlaceAlongTrip(stub, 1.0f, 1.0f, 1.0f / 60.0f, SPACING, FEEL, trip, none, noRotations,
                                ahead);
    for (const SegmentPose& segment : ahead) {
        EXPECT_LE(segment.position.y, stub.total + Gap(0.0f) * FEEL.fwdClampMul + 1e-4f);
    }
}

TEST(Level217VehiclePath, TheEntryBlendEasesFromTheStartPoseOntoThePath) {
    const PathCache path = Build(Straight(4.0f, 5));
    // The start lies 0.6 beside the path at a height of 1, so its projected distance is 1 and the
    // blend has only x to change.
    const glm::vec3 start{0.6f, 1.0f, 0.0f};
    const std::vector<glm::vec3> startPos = {start};
    const std::vector<glm::quat> startRot = {glm::quat(1, 0, 0, 0)};
    const struct {
        float elapsed;
        float x;
    } cases[] = {
        {0.0f, 0.6f},
        {FEEL.entryBlendDur * 0.5f, 0.3f},  // smoothstep(0.5) = 0.5
        {FEEL.entryBlendDur, 0.0f},
        {1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // Each case gets a fresh segment, because placing it overwrites the pose.
        std::array<SegmentPose, 1> head = {SegmentPose{start}};
        VehicleTrip trip;
        // A start time of 10 shows that the blend counts from the start of the trip and not from
        // time zero.
        ASSERT_TRUE(VehiclePath::PrepareTrip(&path, head, SPACING, FEEL, 10.0f, trip));
        VehiclePath::PlaceAlongTrip(path, 0.0f, 10.0f + c.elapsed, 1.0f / 60.0f, SPACING, FEEL, trip,
                                    startPos, startRot, head);
        EXPECT_NEAR(head[0].position.x, c.x, 1e-4f);
        // Progress is 0 and a straight path gives no forward shift, so the height must not change
        // at any moment of the blend.
        EXPECT_NEAR(head[0].position.y, 1.0f, 1e-4f);
    }
}

TEST(Level217VehiclePath, NoTripWithoutAPathOrSegmentsAndTheReturnComesBackToTheStart) {
    const PathCache dot = Build({{1, 1, 0}, {1, 1, 0}});
    std::array<SegmentPose, 3> train = Bunched({0, 0, 0});
    VehicleTrip trip;
    EXPECT_FALSE(VehiclePath::PrepareTrip(nullptr, train, SPACING, FEEL, 0.0f, trip));
    // A path of one point exists but has no direction to travel in, so it is refused just like a
    // missing one.
    EXPECT_FALSE(VehiclePath::PrepareTrip(&dot, train, SPACING, FEEL, 0.0f, trip));
    const PathCache path = Build(Straight(4.0f, 5));
    EXPECT_FALSE(VehiclePath::PrepareTrip(&path, std::span<const SegmentPose>{}, SPACING, FEEL, 0.0f, trip));

    // The start poses are 0.4 apart, more than the gap of 0.36, so the return leaves its targets
    // unspread and must reach these positions exactly.
    const std::vector<glm::vec3> startPos = {{0, 1.0f, 0}, {0, 0.6f, 0}, {0, 0.2f, 0}};
    std::array<SegmentPose, 3> out = {SegmentPose{{0, 3.8f, 0}}, SegmentPose{{0, 3.4f, 0}},
                                      SegmentPose{{0, 3.0f, 0}}};
    const auto back = VehiclePath::PrepareReturn(path, out, startPos, SPACING, FEEL);
    // A single call with progress 1 is enough, since the position depends only on the progress;
    // the frame time affects just the rotation.
    VehiclePath::PlaceAlongReturn(path, back, 1.0f, 1.0f / 60.0f, FEEL, out);
    for (size_t i = 0; i < 3; ++i) {
        ExpectNear(out[i].position, startPos[i]);
    }
}

}  // namespace
