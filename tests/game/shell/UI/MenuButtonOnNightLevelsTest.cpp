#include <gtest/gtest.h>

#include <array>

#include <glm/vec3.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/common/UI/MenuButtonFace.h"
#include "tests/support/FramePicture.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Testing::ContrastRatio;
using Plumwick::Testing::FramePicture;
using Plumwick::Testing::LevelHarness;

// Levels drawn on a night-coloured background, where a dark plate alone melts into the level.
class MenuButtonOnNightLevelsTest : public ::testing::TestWithParam<int> {};

// In the drawn frame the button's outline stands out from the level right beside it.
TEST_P(MenuButtonOnNightLevelsTest, TheMenuButtonStandsOutFromTheLevel) {
    LevelHarness harness(LevelHarness::Level(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(30);
    const auto* button = harness.Get("MenuButton").GetComponent<Engine::RectTransform>();
    ASSERT_NE(button, nullptr);
    const std::array<glm::vec3, 4> corners = button->GetWorldCorners();
    const float diameter = corners[2].x - corners[0].x;
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    const FramePicture frame = FramePicture::LastFrame(width, height);
    // Screen points run up from the bottom, the picture's rows down from the top.
    const auto pixelAt = [&](float radius) {
        return frame.At(static_cast<int>(centre.x + radius), height - 1 - static_cast<int>(centre.y));
    };
    const float rimMiddle = diameter * (0.5f + 0.5f * Plumwick::MenuButtonFace::RIM_WIDTH);
    const float outside = diameter * (0.5f + Plumwick::MenuButtonFace::RIM_WIDTH) + 12.0f;
    EXPECT_GE(ContrastRatio(pixelAt(rimMiddle), pixelAt(outside)), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(NightLevels, MenuButtonOnNightLevelsTest,
                         ::testing::Values(87, 150, 165, 171, 261, 285));

}  // namespace
