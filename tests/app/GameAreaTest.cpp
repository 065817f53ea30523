#include "app/GameArea.h"

#include <gtest/gtest.h>

namespace {

using Plumwick::App::GameArea;

TEST(GameArea, FitsTheLargestPortraitAreaCentredInAnyWindow) {
    struct Case {
        int windowWidth;
        int windowHeight;
        GameArea expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // the default window: no bars
        {1080, 1920, {0, 0, 1080, 1920}},  // another exact 9:16
        {1000, 960, {230, 0, 540, 960}},   // wide: bars left and right
        {541, 960, {0, 0, 540, 960}},      // one pixel too wide: the odd pixel is a bar
        {540, 1200, {0, 120, 540, 960}},   // tall: bars above and below
        {100, 100, {22, 0, 56, 100}},      // square, rounded to whole pixels
        {1, 1, {0, 0, 1, 1}},              // never a zero-sized screen
        {0, 0, {0, 0, 1, 1}},              // a minimised window reports 0 x 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameArea::Fit(c.windowWidth, c.windowHeight), c.expected)
            << c.windowWidth << "x" << c.windowHeight;
    }
}

TEST(GameArea, MapsWindowPixelsToScreenPointsFromTheBottomLeft) {
    const GameArea area = GameArea::Fit(1000, 960);  // {230, 0, 540, 960}
    struct Case {
        glm::vec2 window;
        glm::vec2 screen;
        bool inside;
    };
    const Case cases[] = {
        {{230, 0}, {0.5f, 959.5f}, true},        // top-left pixel of the area
        {{769, 959}, {539.5f, 0.5f}, true},      // bottom-right pixel
        {{500, 480}, {270.5f, 479.5f}, true},    // the middle
        {{100, 500}, {-129.5f, 459.5f}, false},  // the left bar
        {{900, 10}, {670.5f, 949.5f}, false},    // the right bar
    };
    for (const Case& c : cases) {
        const glm::vec2 screen = area.ToScreen(c.window);
        EXPECT_EQ(screen, c.screen) << c.window.x << "," << c.window.y;
        EXPECT_EQ(area.Contains(screen), c.inside) << c.window.x << "," << c.window.y;
    }
    const GameArea tall = GameArea::Fit(540, 1200);  // {0, 120, 540, 960}
    EXPECT_EQ(tall.ToScreen({0, 120}), glm::vec2(0.5f, 959.5f));
    EXPECT_FALSE(tall.Contains(tall.ToScreen({10, 1100})));
}

TEST(GameArea, ClampsIntoTheAreaAndMirrorsThroughItsCentre) {
    const GameArea area{0, 0, 540, 960};
    EXPECT_EQ(area.Clamp({-20, 1000}), glm::vec2(0, 960));
    EXPECT_EQ(area.Clamp({100, 200}), glm::vec2(100, 200));
    EXPECT_EQ(area.Mirror({100, 200}), glm::vec2(440, 760));
    EXPECT_EQ(area.Mirror({270, 480}), glm::vec2(270, 480));
}

}  // namespace
