/*
 * Checks the pure value helpers: range mapping, component replacement, rotation, angle clamping
 * and stepping through enum members. None of them needs an engine, so the tests compare inputs
 * with expected results, mostly from tables. Enum stepping depends on a member list that is
 * supplied here for a small test enum.
 */
#include "core/Utilities/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

// Declaration order differs from numeric order, and the values have gaps.
enum class Fruit { Plum = 7, Apple = -3, Pear = 100 };

}  // namespace

// A specialization has to sit in a namespace enclosing the primary template, so the unnamed
// namespace is closed before it and reopened after. The order of VALUES is the order in which Next
// and Previous step; a member left out would be treated like a stray value.
template <>
struct EnumMembers<Fruit> {
    static constexpr Fruit VALUES[] = {Fruit::Plum, Fruit::Apple, Fruit::Pear};
};

namespace {

constexpr float TOLERANCE = 1e-5f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
}

TEST(ExtensionMethods, MapsBetweenRanges) {
    struct Case {
        float current, baseMin, baseMax, targetMin, targetMax;
        float map, mapClamped, mapInverse, mapClampedInverse;
    };
    // The position in the base range is carried over to the target range, and the inverse forms
    // use one minus it. For 15 in 0..10 the position is 1.5, giving 150 in 0..100, or -50
    // inverted. The last row has a reversed base range: (0.5 - 1) / (0 - 1) is 0.5, the middle of
    // -1..1, which is 0.
    const Case cases[] = {
        {5, 0, 10, 100, 200, 150, 150, 150, 150},
        {2, 0, 10, 0, 1, 0.2f, 0.2f, 0.8f, 0.8f},
        // Outside the base range: the plain forms extrapolate, the clamped ones stop at the target.
        {15, 0, 10, 0, 100, 150, 100, -50, 0},
        {-5, 0, 10, 0, 100, -50, 0, 150, 100},
        {0.5f, 1, 0, -1, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_NEAR(ExtensionMethods::Map(c.current, c.baseMin, c.baseMax, c.targetMin, c.targetMax), c.map,
                    TOLERANCE);
        EXPECT_NEAR(ExtensionMethods::MapClamped(c.current, c.baseMin, c.baseMax, c.targetMin, c.targetMax),
                    c.mapClamped, TOLERANCE);
        EXPECT_NEAR(ExtensionMethods::MapInverse(c.current, c.baseMin, c.baseMax, c.targetMin, c.targetMax),
                    c.mapInverse, TOLERANCE);
        EXPECT_NEAR(
            ExtensionMethods::MapClampedInverse(c.current, c.baseMin, c.baseMax, c.targetMin, c.targetMax),
            c.mapClampedInverse, TOLERANCE);
    }
}

TEST(ExtensionMethods, SetReplacesOnlyTheGivenComponents) {
    const Engine::Color color{0.1f, 0.2f, 0.3f, 0.4f};
    // An empty argument keeps the old component, so 0 remains a value that can be set, as the vec3
    // case below shows. SetNoDepth forces z to 0 in addition.
    EXPECT_EQ(ExtensionMethods::Set(color, {}, {}, {}, 1.0f), (Engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(ExtensionMethods::Set(color, 0.9f), (Engine::Color{0.9f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ExtensionMethods::Set(color), color);

    EXPECT_EQ(ExtensionMethods::Set(glm::vec2(1, 2), {}, 5.0f), glm::vec2(1, 5));
    EXPECT_EQ(ExtensionMethods::Set(glm::vec3(1, 2, 3), 0.0f, {}, 9.0f), glm::vec3(0, 2, 9));
    EXPECT_EQ(ExtensionMethods::SetNoDepth(glm::vec3(1, 2, 3)), glm::vec3(1, 2, 0));
    EXPECT_EQ(ExtensionMethods::SetNoDepth(glm::vec3(1, 2, 3), {}, 7.0f), glm::vec3(1, 7, 0));
}

TEST(ExtensionMethods, RotatesCounterClockwiseAndTurnsAnglesIntoDirections) {
    ExpectNear(ExtensionMethods::Rotate(glm::vec2(1, 0), 90), glm::vec2(0, 1));
    ExpectNear(ExtensionMethods::Rotate(glm::vec2(0, 2), 90), glm::vec2(-2, 0));
    // (1,1) has length sqrt(2) and points at 45 degrees, so turning it by -45 puts its whole
    // length on the x axis.
    ExpectNear(ExtensionMethods::Rotate(glm::vec2(1, 1), -45), glm::vec2(std::sqrt(2.0f), 0));
    ExpectNear(ExtensionMethods::DegreeToVector2(180), glm::vec2(-1, 0));
    ExpectNear(ExtensionMethods::DegreeToVector2(270), glm::vec2(0, -1));
    ExpectNear(ExtensionMethods::RadianToVector2(0.5f), glm::vec2(std::cos(0.5f), std::sin(0.5f)));
}

TEST(ExtensionMethods, ClampsAnglesIntoTheirRanges) {
    struct Case {
        float angle, to0360, to180;
    };
    // Both ends of a range are kept, so equal directions can give different numbers. In the first
    // range 720 becomes 360 while -720 becomes 0; in the second both 180 and -180 stay as they
    // are, while 190 wraps to -170.
    const Case cases[] = {
        {-30, 330, -30},  {720, 360, 0},   {360, 360, 0},     {0, 0, 0},    {190, 190, -170},
        {-190, 170, 170}, {180, 180, 180}, {-180, 180, -180}, {-720, 0, 0}, {540, 180, 180},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ExtensionMethods::ClampAngle0360(c.angle), c.to0360) << c.angle;
        EXPECT_FLOAT_EQ(ExtensionMethods::ClampAngle_180(c.angle), c.to180) << c.angle;
    }
}

TEST(ExtensionMethods, NextAndPreviousStepThroughMembersInDeclarationOrderAndWrap) {
    EXPECT_EQ(ExtensionMethods::Next(Fruit::Plum), Fruit::Apple);
    EXPECT_EQ(ExtensionMethods::Next(Fruit::Apple), Fruit::Pear);
    EXPECT_EQ(ExtensionMethods::Next(Fruit::Pear), Fruit::Plum);
    EXPECT_EQ(ExtensionMethods::Previous(Fruit::Plum), Fruit::Pear);
    EXPECT_EQ(ExtensionMethods::Previous(Fruit::Pear), Fruit::Apple);
    EXPECT_EQ(ExtensionMethods::Previous(Fruit::Apple), Fruit::Plum);
}

TEST(ExtensionMethods, ValueThatIsNoMemberStepsToTheEnds) {
    // The cast is well defined, because an enum class has a fixed underlying type that can hold
    // 42. A value missing from the list steps to the first member going forward and to the last
    // going back.
    const auto stray = static_cast<Fruit>(42);
    EXPECT_EQ(ExtensionMethods::Next(stray), Fruit::Plum);
    EXPECT_EQ(ExtensionMethods::Previous(stray), Fruit::Pear);
}

}  // namespace
