/*
 * Checks the free helpers of Extensions that need no scene: vector and angle math, list picking
 * and shuffling, text and number formatting, time conversion and matrix reading. A shared fixture
 * seeds the engine's global random generator before a test body runs and holds a log sink, so
 * tests of random helpers repeat exactly and logged lines can be compared as text. Random picks
 * are checked either by rules that hold for any draw or by counting thousands of draws against an
 * expected share. Table-driven tests loop over small local case structs, some of them streaming
 * the input into the failure message.
 */
#include "core/Utilities/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Engine::LogSeverity;
using KerboStudio::Core::Utilities::Stopwatch;
using Plumwick::Testing::CapturingLogSink;

// Sample list element with a separate id, so a test can tell which of two equally weighted items
// came back. The defaulted comparison lets results be checked against Item{}, the value expected
// from an empty list.
struct Item {
    int id = 0;
    float weight = 0;
    bool operator==(const Item&) const = default;
};

class ExtensionsTest : public ::testing::Test {
protected:
    // The generator is global state that earlier tests have advanced. Reseeding here makes the
    // sampled frequencies below independent of test order.
    void SetUp() override { Engine::Random::InitState(12345); }

    // A new fixture object is built for each test, so a test sees only the lines logged during its
    // own run.
    CapturingLogSink log;
};

TEST_F(ExtensionsTest, MoveSmoothDampsWhenFarAndStepsStraightWhenNear) {
    // Far: exactly the critically damped step, velocity carried.
    glm::vec3 velocity(0);
    // Both calls write the velocity back through a reference, so the reference computation needs
    // its own variable. Sharing one would feed the first result into the second call.
    glm::vec3 expectedVelocity(0);
    // The distance of 10 is beyond the 1.0 threshold, which selects the damped branch. Equality is
    // exact because both sides must run the same computation.
    const glm::vec3 far =
        Extensions::MoveSmooth(glm::vec3(0), glm::vec3(10, 0, 0), 1.0f, velocity, 0.3f, 100.0f, 0.1f);
    const glm::vec3 damped =
        Engine::Mathf::SmoothDamp(glm::vec3(0), glm::vec3(10, 0, 0), expectedVelocity, 0.3f, 100.0f, 0.1f);
    EXPECT_EQ(far, damped);
    EXPECT_EQ(velocity, expectedVelocity);
    EXPECT_GT(velocity.x, 0.0f);

    // Near: at most maxSpeed * deltaTime per step, and exactly onto the target at the end.
    glm::vec3 unused(0);
    // A distance of 0.5 lies under the threshold, so the step is linear: 2.0 * 0.1 = 0.2.
    const glm::vec3 step =
        Extensions::MoveSmooth(glm::vec3(0), glm::vec3(0.5f, 0, 0), 1.0f, unused, 0.3f, 2.0f, 0.1f);
    EXPECT_NEAR(step.x, 0.2f, 1e-6f);
    // Only 0.05 is left, less than the 0.2 a step may cover, so the result must be the target
    // itself with no overshoot.
    const glm::vec3 arrive =
        Extensions::MoveSmooth(glm::vec3(0.45f, 0, 0), glm::vec3(0.5f, 0, 0), 1.0f, unused, 0.3f, 2.0f, 0.1f);
    EXPECT_EQ(arrive, glm::vec3(0.5f, 0, 0));
}

TEST_F(ExtensionsTest, ContainsLayerReadsBitLayerModThirtyTwo) {
    EXPECT_TRUE(Extensions::ContainsLayer(1 << 5, 5));
    EXPECT_FALSE(Extensions::ContainsLayer(1 << 5, 4));
    // The layer number wraps at 32: 37 mod 32 = 5, the bit that is set.
    EXPECT_TRUE(Extensions::ContainsLayer(1 << 5, 37));
    // The smallest int32 has only bit 31 set, so the sign bit must work as an ordinary layer. The
    // next check reaches the same bit with -1, whose low five bits are 31.
    EXPECT_TRUE(Extensions::ContainsLayer(std::numeric_limits<int32_t>::min(), 31));
    EXPECT_TRUE(Extensions::ContainsLayer(std::numeric_limits<int32_t>::min(), -1));
    // The default mask: every layer but "Ignore Raycast" (2).
    EXPECT_FALSE(Extensions::ContainsLayer(~(1 << 2), 2));
    EXPECT_TRUE(Extensions::ContainsLayer(~(1 << 2), 0));
}

TEST_F(ExtensionsTest, AnglesAreDegreesInZeroTo360) {
    struct Case {
        glm::vec2 v;
        float degrees;
    };
    // The last two rows have negative y, where atan2 alone would give -90 and -45. They must be
    // shifted by 360 to 270 and 315.
    const Case cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, 315}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Extensions::GetAngle(c.v), c.degrees, 1e-4f);
        EXPECT_NEAR(Extensions::GetAngleXY(glm::vec3(c.v, 5)), c.degrees, 1e-4f);
        // GetAngleYZ reads z as the first axis.
        EXPECT_NEAR(Extensions::GetAngleYZ(glm::vec3(5, c.v.y, c.v.x)), c.degrees, 1e-4f);
    }
}

TEST_F(ExtensionsTest, FindsItemsByFilter) {
    const std::vector<int> list{3, 8, 5, 10, 7};
    // The 99 is a marker: it survives the first call, which appends its matches, and is gone after
    // the second, whose last argument asks for the list to be cleared first.
    std::vector<int> result{99};
    Extensions::FindAllNonAlloc(list, result, [](int v) { return v > 5; });
    EXPECT_EQ(result, (std::vector<int>{99, 8, 10, 7}));
    Extensions::FindAllNonAlloc(
        list, result, [](int v) { return v < 5; }, true);
    EXPECT_EQ(result, (std::vector<int>{3}));

    // Two even values, 8 at index 1 and 10 at index 3, tell the search directions apart: forwards
    // finds the 8, backwards the 10. Without a match the index is -1 and the value a default int.
    const auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(Extensions::FindWithIndex(list, even), (std::pair<int, int>{1, 8}));
    EXPECT_EQ(Extensions::FindWithIndex(list, even, false), (std::pair<int, int>{3, 10}));
    EXPECT_EQ(Extensions::FindWithIndex(list, [](int v) { return v > 100; }), (std::pair<int, int>{-1, 0}));
}

TEST_F(ExtensionsTest, MaxAndMinTakeTheFirstOfEqualBestValues) {
    // Ids 2 and 3 tie for the maximum 9, ids 4 and 5 for the minimum -4. Comparing with "or equal"
    // in the helper would return 3 and 5 instead.
    const std::vector<Item> items{{1, 2}, {2, 9}, {3, 9}, {4, -4}, {5, -4}};
    const auto weight = [](const Item& item) { return item.weight; };
    EXPECT_EQ(Extensions::Max(items, weight).id, 2);
    EXPECT_EQ(Extensions::Min(items, weight).id, 4);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ExtensionsTest, EmptyListsLogAnErrorAndGiveTheDefault) {
    std::vector<Item> empty;
    const auto weight = [](const Item& item) { return item.weight; };
    // Starts at a value other than -1, so the check below proves that the call wrote to it.
    int pickedIndex = 3;

    EXPECT_EQ(Extensions::Max(empty, weight), Item{});
    EXPECT_EQ(Extensions::Min(empty, weight), Item{});
    EXPECT_EQ(Extensions::PickRandom(empty, pickedIndex), Item{});
    EXPECT_EQ(pickedIndex, -1);
    EXPECT_EQ(Extensions::PickLast(empty, true), Item{});

    // Compares the whole list of errors, so each of the four calls must log exactly one line, in
    // call order. The texts are matched literally, including the brackets that only the two pick
    // helpers have.
    EXPECT_EQ(log.Lines(LogSeverity::Error),
              (std::vector<std::string>{"Max --> There is no item in the list!",
                                        "Min --> There is no item in the list!",
                                        "PickRandom() --> There is no item in the list!",
                                        "PickLast() --> There is no item in the list!"}));
}

TEST_F(ExtensionsTest, PickRandomReportsTheIndexAndRemovesWhenAsked) {
    // The values are distinct, so a count of zero after a pick proves that the picked item was
    // removed and not a neighbour. Four rounds drain the list, which covers the pick from a single
    // item.
    std::vector<int> list{10, 11, 12, 13};
    for (int round = 0; round < 4; ++round) {
        const std::vector<int> before = list;
        int index = -1;
        const int picked = Extensions::PickRandom(list, index, true);
        // Fatal checks, because the index is used as a subscript right after and a bad one would
        // read outside the copy.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(before.size()));
        EXPECT_EQ(picked, before[static_cast<size_t>(index)]);
        EXPECT_EQ(list.size(), before.size() - 1);
        EXPECT_EQ(std::count(list.begin(), list.end(), picked), 0);
    }

    std::vector<int> kept{1, 2, 3};
    Extensions::PickRandom(kept);
    EXPECT_EQ(kept.size(), 3u);
}

TEST_F(ExtensionsTest, PickRandomWithAGetterFollowsTheWeights) {
    // Ids equal list positions. The weights add up to 4, so item 2 should get 3/4 of the draws and
    // item 1, with weight 0, none at all.
    std::vector<Item> items{{0, 1}, {1, 0}, {2, 3}};
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 4000; ++i) {
        int index = -1;
        Extensions::PickRandom(items, index, false, [](const Item& item) { return item.weight; });
        ++counts[index];
    }
    EXPECT_EQ(counts[1], 0);
    // Over 4000 draws the standard deviation of this share is about 0.007, so 0.03 leaves more
    // than four deviations of room.
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
}

TEST_F(ExtensionsTest, WeightedPickWithAllWeightsZeroIsUniform) {
    // With a total of 0 there is nothing to weigh by, and the pick falls back to equal shares: 1/4
    // for each of the four items, even though none has a weight.
    const std::vector<Item> items{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4000; ++i) {
        ++counts[Extensions::PickRandomIndexWithProbability(items,
                                                            [](const Item& item) { return item.weight; })];
    }
    for (const int count : counts) {
        EXPECT_NEAR(count / 4000.0, 0.25, 0.03);
    }
}

// When rounding leaves the running sum short of the draw, the answer is the last item that has a
// weight, never an index off the list.
TEST_F(ExtensionsTest, WeightedPickNeverRunsOffTheList) {
    const std::vector<Item> items{{0, 1}, {1, 1}, {2, 1}, {3, 0}};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Engine::Random::InitState(seed);
        // A getter whose weights shrink after the total was taken, so the walk falls short.
        int calls = 0;
        // The first four calls see the full weights and give a total of 3. Later calls see a
        // tenth, so the running sum ends at 0.3 and larger draws are not reached. The answer must
        // then be at most 2, since item 3 has no weight.
        const int index = Extensions::PickRandomIndexWithProbability(
            items, [&](const Item& item) { return calls++ < 4 ? item.weight : item.weight * 0.1f; });
        ASSERT_GE(index, 0) << seed;
        ASSERT_LE(index, 2) << seed;
    }

    // A NaN weight makes the sum NaN, and ordered comparisons with NaN are false, so no running
    // sum can be seen to reach the draw. Index 2 is the last item with a positive weight.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Item> broken{{0, 1}, {1, nan}, {2, 2}, {3, 0}};
    EXPECT_EQ(
        Extensions::PickRandomIndexWithProbability(broken, [](const Item& item) { return item.weight; }), 2);
}

TEST_F(ExtensionsTest, PickRandomNoRepeatGivesEveryItemOnceBeforeRepeating) {
    const std::vector<int> source{1, 2, 3, 4, 5};
    std::vector<int> work;
    // The work list carries the state between calls: a pick takes an item out of it, and a pick
    // that finds it empty refills it from the source first. Five picks use up one filling, so the
    // next cycle starts with a refill.
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::vector<int> picked;
        for (int i = 0; i < 5; ++i) {
            picked.push_back(Extensions::PickRandomNoRepeat(source, work));
        }
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(picked, source);
        EXPECT_TRUE(work.empty());
    }
}

TEST_F(ExtensionsTest, RefillRemovesOneOccurrenceOfEachExcludedItemAndOnlyWhenEmpty) {
    const std::vector<int> source{1, 2, 2, 3};
    std::vector<int> work;
    // Exclusion works per occurrence: one of the two 2s goes, the 3 goes, and the 9 matches
    // nothing, which leaves {1, 2}.
    Extensions::RefillNoneRepeatingListIfItIsEmpty(source, work, {2, 3, 9});
    EXPECT_EQ(work, (std::vector<int>{1, 2}));

    // The work list still holds items, so this call must leave it alone although the empty
    // exclusion list would allow all four.
    Extensions::RefillNoneRepeatingListIfItIsEmpty(source, work, {});
    EXPECT_EQ(work, (std::vector<int>{1, 2}));

    std::vector<int> excludedPicks;
    work.clear();
    // The refill with exclusions yields two items, so exactly two picks empty it. A third would
    // start a new filling.
    for (int i = 0; i < 2; ++i) {
        excludedPicks.push_back(Extensions::PickRandomNoRepeat(source, work, {2, 3}));
    }
    std::sort(excludedPicks.begin(), excludedPicks.end());
    EXPECT_EQ(excludedPicks, (std::vector<int>{1, 2}));
}

TEST_F(ExtensionsTest, ShuffleKeepsTheItemsAndEmptiesTheWorkList) {
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    const std::vector<int> original = list;
    // Leftover entries that do not occur in the list: if the shuffle failed to clear them first, a
    // 7 too many would show up in the sorted comparison.
    std::vector<int> work{7, 7};

    Extensions::ShuffleNonAlloc(list, work);

    EXPECT_TRUE(work.empty());
    // An unchanged order is a possible shuffle in principle, but with 20 items its chance is 1 in
    // 20!, and the fixed seed keeps the outcome the same on each run.
    EXPECT_NE(list, original);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);
}

TEST_F(ExtensionsTest, PickLastReturnsTheLastItemAndRemovesWhenAsked) {
    std::vector<int> stack{1, 2, 3};
    EXPECT_EQ(Extensions::PickLast(stack), 3);
    EXPECT_EQ(stack.size(), 3u);
    EXPECT_EQ(Extensions::PickLast(stack, true), 3);
    EXPECT_EQ(stack, (std::vector<int>{1, 2}));
}

TEST_F(ExtensionsTest, LuckShiftsProbabilityTowardsLaterItems) {
    // Runs the adjustment on n items and returns the probabilities in list order. The -1.0 start
    // values make an item that the setter callback skipped stand out.
    const auto probabilities = [](int n, float luck) {
        std::vector<std::pair<int, double>> items;
        for (int i = 0; i < n; ++i) {
            items.emplace_back(i, -1.0);
        }
        Extensions::AdjustProbilityPairAccordingToLuck(
            items, [](std::pair<int, double>& item, double p) { item.second = p; }, luck);
        std::vector<double> result;
        for (const auto& item : items) {
            result.push_back(item.second);
        }
        return result;
    };

    // A luck of 0.5 is neutral, so four items share equally. At 1.0 two items split 0.25 to 0.75.
    for (const double p : probabilities(4, 0.5f)) {
        EXPECT_DOUBLE_EQ(p, 0.25);
    }
    const auto two = probabilities(2, 1.0f);
    EXPECT_DOUBLE_EQ(two[0], 0.25);
    EXPECT_DOUBLE_EQ(two[1], 0.75);

    const auto five = probabilities(5, 0.8f);
    EXPECT_NEAR(std::accumulate(five.begin(), five.end(), 0.0), 1.0, 1e-9);
    EXPECT_TRUE(std::is_sorted(five.begin(), five.end()));
    // Below 0.5 the tilt turns round and earlier items gain. Reading through reverse iterators
    // turns the ascending check into a descending one.
    const auto unlucky = probabilities(5, 0.1f);
    EXPECT_TRUE(std::is_sorted(unlucky.rbegin(), unlucky.rend()));
}

TEST_F(ExtensionsTest, DoForAllVisitsTheItemsCountedBeforeTheLoop) {
    std::vector<int> list{1, 2, 3};
    std::vector<std::pair<int, int>> visits;
    // The item must be read before the push: growing the vector may move its storage and leave the
    // reference dangling. The pushed 10, 20 and 30 are not visited, because the count of 3 was
    // taken beforehand.
    Extensions::DoForAll(list, [&](int& item, int index) {
        visits.emplace_back(item, index);
        list.push_back(item * 10);
    });
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}}));

    std::vector<int> doubled{1, 2};
    Extensions::DoForAll(doubled, [](int& item) { item *= 2; });
    EXPECT_EQ(doubled, (std::vector<int>{2, 4}));

    std::vector<int> shrinking{1, 2, 3};
    // The count stays 3 while the list shrinks: index 0 leaves two items, index 1 leaves one, and
    // index 2 is then past the end. The access must throw there instead of reading freed
    // positions.
    EXPECT_THROW(Extensions::DoForAll(shrinking, [&](int&) { shrinking.pop_back(); }), std::out_of_range);
}

TEST_F(ExtensionsTest, CheckChanceAtTheExtremes) {
    // Repeated because a single draw could hide an edge case: a chance of 0 must fail and a chance
    // of 1 must succeed for whatever number is drawn.
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(Extensions::CheckChance(0.0f));
        EXPECT_TRUE(Extensions::CheckChance(1.0f));
    }
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        hits += Extensions::CheckChance(0.5f) ? 1 : 0;
    }
    // The expected rate is 50/99, about 0.505, slightly more than one half.
    EXPECT_NEAR(hits / 4000.0, 50.0 / 99.0, 0.03);
}

TEST_F(ExtensionsTest, SplitsOnCapitalisedWords) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A run of capitals stays together until a capital followed by a small letter opens a new
    // word, so "ABCDef" splits before the D. A run of digits forms a word of its own, and capitals
    // at the end, as in "PlayerID", stay joined.
    const Case cases[] = {
        {"HelloWorld", "Hello World"},
        {"", ""},
        {"helloWorld", "hello World"},
        {"ABCDef", "ABC Def"},
        {"Level12Complete", "Level 12 Complete"},
        {"lowercase", "lowercase"},
        {"PlayerID", "Player ID"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Extensions::SplitOnCapitalLetters(c.text), c.expected) << c.text;
    }
}

TEST_F(ExtensionsTest, ClipShortensLongTexts) {
    // The limit counts the kept characters only. The two dots come on top, so a limit of 3 gives
    // five characters, while a text of exactly 3 is returned unchanged.
    EXPECT_EQ(Extensions::Clip("Hello", 3), "Hel..");
    EXPECT_EQ(Extensions::Clip("Hi", 3), "Hi");
    EXPECT_EQ(Extensions::Clip("Hey", 3), "Hey");
    EXPECT_EQ(Extensions::Clip(std::nullopt, 3), "");
    const std::string text = "Hello";
    EXPECT_EQ(Extensions::Clip(text, 0), "..");
    // Characters, not bytes: a multi-byte letter is never cut in half.
    EXPECT_EQ(Extensions::Clip("Größe", 3), "Grö..");
    EXPECT_THROW(Extensions::Clip("Hello", -1), std::invalid_argument);
}

TEST_F(ExtensionsTest, ToKMBAbbreviatesLargeNumbers) {
    struct Case {
        int32_t num;
        const char* text;
    };
    // The unit is chosen before rounding, so 999999 stays in thousands and reads "1000K" instead
    // of "1M". The smallest int32 is included because its absolute value does not fit in an int32.
    const Case cases[] = {
        {999, "999"},       {-999, "-999"},       {0, "0"},
        {1000, "1K"},       {1500, "1.5K"},       {999999, "1000K"},
        {1000000, "1M"},    {1234567, "1.23M"},   {-1500, "-1.5K"},
        {1000000000, "1B"}, {999999999, "1000M"}, {std::numeric_limits<int32_t>::min(), "-2.147B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Extensions::ToKMB(c.num), c.text) << c.num;
    }
}

TEST_F(ExtensionsTest, RoundsHalvesToEven) {
    struct Case {
        double value;
        int rounded;
    };
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4. The 2.51 row shows that
    // anything above the half rounds up as usual.
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.51, 3}, {-0.4, 0}, {7.0, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Extensions::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Extensions::RoundToInt(static_cast<float>(c.value)), c.rounded) << c.value;
    }
}

TEST_F(ExtensionsTest, DensityConversionsAtTheBaselineDensity) {
    EXPECT_FLOAT_EQ(Extensions::ToDpSize(48), 48.0f);
    EXPECT_EQ(Extensions::ToPixelSize(2.5f), 2);
    EXPECT_EQ(Extensions::ToPixelSize(3.5f), 4);
}

// "prefix<number>ms<suffix>", the number as the shortest text of a double.
bool HasElapsedForm(const std::string& text, const std::string& prefix, const std::string& suffix) {
    // The 3 stands for at least one digit plus "ms". This test comes first so that the unsigned
    // subtractions after it cannot wrap around.
    if (text.size() < prefix.size() + suffix.size() + 3 || text.compare(0, prefix.size(), prefix) != 0 ||
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    const std::string number = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size() - 2);
    if (text.compare(prefix.size() + number.size(), 2, "ms") != 0 || number.empty()) {
        return false;
    }
    size_t parsed = 0;
    // std::stod stops at the first character it can't use and reports how far it got. Requiring
    // the full length rejects a number followed by other text.
    const double value = std::stod(number, &parsed);
    return parsed == number.size() && value >= 0.0;
}

TEST_F(ExtensionsTest, StopEndsTheStopwatchAndLogsTheElapsedTime) {
    Stopwatch stopwatch = Stopwatch::StartNew();
    const std::string plain = Extensions::Stop(stopwatch, "SaveSystem", "Write");
    EXPECT_FALSE(stopwatch.IsRunning());
    EXPECT_TRUE(HasElapsedForm(plain, "SaveSystem --> Write --> ", "")) << plain;

    const std::string coloured =
        Extensions::Stop(stopwatch, "SaveSystem", "Write", Engine::Color{1, 0.5f, 0, 1});
    // Each channel is scaled to 255 and written as two hex digits, 0.5 becoming 80, and alpha is
    // left out. The opening tag is 15 characters long and the closing one 8, the lengths cut off
    // below.
    EXPECT_TRUE(HasElapsedForm(coloured, "<color=#FF8000>SaveSystem --> Write --> ", "</color>")) << coloured;
    // Stopped once: the second report shows the same time.
    EXPECT_EQ(coloured.substr(15, coloured.size() - 15 - 8), plain);

    EXPECT_EQ(log.Lines(LogSeverity::Info), (std::vector<std::string>{plain, coloured}));
}

TEST_F(ExtensionsTest, ConvertsBetweenSecondsAndDates) {
    using namespace std::chrono;
    EXPECT_EQ(Extensions::ToDateTime(0), sys_seconds{});
    const sys_seconds date = sys_days{year{2026} / 3 / 14} + hours{14} + minutes{3} + seconds{7};
    EXPECT_EQ(Extensions::ToDateTime(Extensions::ToTotalSeconds(date)), date);
    EXPECT_EQ(Extensions::ToTotalSeconds(date), 1773496987);
    EXPECT_EQ(Extensions::ToDateTime(1773496987), date);

    // Fractions are cut towards zero, not rounded down: -1500 ms gives -1, where a floor would
    // give -2.
    EXPECT_EQ(Extensions::ToTotalSeconds(sys_time<milliseconds>{milliseconds{1999}}), 1);
    EXPECT_EQ(Extensions::ToTotalSeconds(sys_time<milliseconds>{milliseconds{-1500}}), -1);
}

TEST_F(ExtensionsTest, DecomposesATransformMatrix) {
    const glm::vec3 position(3, -2, 5);
    const glm::quat rotation = Engine::Mathf::Euler(glm::vec3(30, 45, 60));
    const glm::vec3 scale(2, 0.5f, 3);
    // Scale applies first, then rotation, then translation. In this order the last column is
    // exactly the position, which is why it can be compared without a tolerance.
    const glm::mat4 matrix =
        glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1), scale);

    EXPECT_EQ(Extensions::GetPosition(matrix), position);
    // Compared by angle because a quaternion and its negation describe the same rotation, so their
    // components may differ in sign.
    EXPECT_LT(Engine::Mathf::Angle(Extensions::GetRotation(matrix), rotation), 0.01f);
    const glm::vec3 readScale = Extensions::GetScale(matrix);
    EXPECT_NEAR(readScale.x, scale.x, 1e-5f);
    EXPECT_NEAR(readScale.y, scale.y, 1e-5f);
    EXPECT_NEAR(readScale.z, scale.z, 1e-5f);
}

}  // namespace
