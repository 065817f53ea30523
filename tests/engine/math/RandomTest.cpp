/*
 * Checks Engine::Random for repeatable sequences, exact range limits and even spread. The
 * generator is static state shared by all callers, so tests that draw many values call InitState
 * first, which makes their statistical limits give the same verdict on each run. Changing a seed,
 * or the order or number of draws, changes the values the later checks see.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Random;

// Mixes the different kinds of draw into one list, so a source that ignored the seed would show
// up. Reseeding on entry makes two calls comparable.
std::vector<float> Draws(uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) {
        // Whole numbers of this size convert to float exactly, so comparing the lists loses
        // nothing.
        values.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        values.push_back(Random::Value());
        values.push_back(Random::Range(-2.0f, 5.0f));
        const glm::vec2 point = Random::InsideUnitCircle();
        values.push_back(point.x);
        values.push_back(point.y);
    }
    return values;
}

// Compares for exact equality, and seed 0 has to be as repeatable as others.
TEST(Random, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_EQ(Draws(0), Draws(0));
    EXPECT_NE(Draws(42), Draws(43));
}

// A thousand draws over five values make missing one practically impossible, so the set shows that
// -2 and 2 are both reachable.
TEST(Random, IntRangeIncludesMinAndExcludesMax) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

// An empty range is not an error. In the last case even the subtraction max - min would overflow
// an int.
TEST(Random, EmptyOrReversedIntRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

// The width here is 2^32 - 1, which does not fit in an int. Each outer region checked below holds
// about 27 percent of the span.
TEST(Random, IntRangeCoversTheWhole32BitSpan) {
    Random::InitState(11);
    bool negative = false;
    bool large = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative = negative || value < -1'000'000'000;
        large = large || value > 1'000'000'000;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(large);
    for (int i = 0; i < 100; ++i) {
        // Ranges holding a single value at either end of int have just one possible answer.
        ASSERT_EQ(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
        ASSERT_EQ(Random::Range(INT_MIN, INT_MIN + 1), INT_MIN);
    }
}

// Each value is expected 10000 times, give or take 1000, about twelve standard deviations.
TEST(Random, IntRangeIsEvenlySpread) {
    Random::InitState(3);
    int counts[3] = {0, 0, 0};
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        // The draw is a valid index only because the upper bound is excluded.
        ++counts[Random::Range(0, 3)];
    }
    for (const int count : counts) {
        EXPECT_NEAR(count, draws / 3, draws / 30);
    }
}

TEST(Random, FloatsStayInsideTheirClosedRanges) {
    Random::InitState(5);
    // Start at the opposite ends so that the draws pull them outwards.
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float ranged = Random::Range(-2.0f, 5.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 5.0f);
    }
    // The extremes show that the values fill the range and do not merely stay inside it.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, InsideUnitCircleFillsTheDisc) {
    Random::InitState(9);
    int quadrants[4] = {0, 0, 0, 0};
    int outerRing = 0;
    for (int i = 0; i < 4000; ++i) {
        const glm::vec2 point = Random::InsideUnitCircle();
        ASSERT_LE(glm::length(point), 1.0f + 1e-6f);
        // Builds an index from 0 to 3: the sign of x adds 1, the sign of y adds 2.
        ++quadrants[(point.x >= 0 ? 1 : 0) + (point.y >= 0 ? 2 : 0)];
        // A radius drawn uniformly, without the square root, would put only about 29 percent of
        // the points out here.
        outerRing += glm::length(point) > std::sqrt(0.5f) ? 1 : 0;
    }
    for (const int count : quadrants) {
        EXPECT_NEAR(count, 1000, 150);
    }
    // Uniform over the area: half the points lie beyond radius sqrt(1/2).
    EXPECT_NEAR(outerRing, 2000, 200);
}

// An empty list has no item to return, so the call throws instead of giving a default.
TEST(Random, PickFromReachesEveryItemAndRefusesAnEmptyList) {
    Random::InitState(1);
    const std::vector<std::string> items = {"circle", "star", "heart"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Random::PickFrom(items));
    }
    EXPECT_EQ(seen.size(), items.size());
    EXPECT_THROW(Random::PickFrom(std::vector<int>{}), std::invalid_argument);
}

}  // namespace
