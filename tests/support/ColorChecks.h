#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "tests/support/FramePicture.h"

namespace Plumwick::Testing {

// A failure naming `what` and both colours unless every channel of `actual` is within `tolerance` of
// `expected` (alpha too when compared).
inline void ExpectColorNear(const Engine::Color& actual, const Engine::Color& expected, float tolerance,
                            std::string_view what = {}, Alpha alpha = Alpha::Ignored) {
    const auto print = [](const Engine::Color& c) {
        return ::testing::Message() << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    };
    EXPECT_TRUE(ColorsNear(actual, expected, tolerance, alpha))
        << what << ": " << print(actual) << " is not within " << tolerance << " of " << print(expected);
}

}  // namespace Plumwick::Testing
