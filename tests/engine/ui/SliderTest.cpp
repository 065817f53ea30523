/*
 * Checks how a slider turns finger positions and direct sets into a value, and how that value
 * drives the anchors of its fill and handle. MakeSlider builds the slider with both parts in
 * stretched areas, so an anchor fraction equals a position along the 400-unit track. Changes
 * reported by onValueChanged collect in values, which lets tests tell a real change from a set
 * that leaves the value as it was.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Engine::RectTransform;
using Engine::Slider;
using Plumwick::Testing::WidgetTestScene;

constexpr glm::vec2 CENTRE = WidgetTestScene::SCREEN_CENTRE;
constexpr float LENGTH = 400.0f;

// A 400x40 slider at the screen centre (vertical ones 40x400) with a fill and a 20-unit handle,
// each in an area that stretches over the slider.
class SliderTest : public ::testing::Test {
protected:
    Slider& MakeSlider(Slider::Direction direction) {
        const bool horizontal =
            direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft;
        RectTransform& root =
            scene.Box("Slider", horizontal ? glm::vec2(LENGTH, 40.0f) : glm::vec2(40.0f, LENGTH));
        RectTransform& fillArea = Stretched("Fill Area", root);
        RectTransform& fill = Stretched("Fill", fillArea);
        RectTransform& handleArea = Stretched("Handle Area", root);
        RectTransform& handle = Stretched("Handle", handleArea);
        // The handle has a size only along the track; across it, the zero delta keeps it as wide
        // as its area.
        handle.SetSizeDelta(horizontal ? glm::vec2(20.0f, 0.0f) : glm::vec2(0.0f, 20.0f));
        Slider& slider = root.GetSceneObject().AddComponent<Slider>();
        slider.fillRect = fill;
        slider.handleRect = handle;
        slider.SetDirection(direction);
        slider.onValueChanged.AddListener([this](float value) { values.push_back(value); });
        // Lays the parts out before a test presses on them or reads their positions.
        scene.engine.Frame();
        return slider;
    }

    RectTransform& Stretched(const char* name, RectTransform& parent) {
        RectTransform& rect = RectTransform::Create(name, &parent.GetTransform());
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        return rect;
    }

    WidgetTestScene scene;
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheDirection) {
    struct Case {
        Slider::Direction direction;
        glm::vec2 press;  // from the slider's centre
        float valueAtPress;
        glm::vec2 dragTo;
        float valueAfterDrag;
    };
    // Going left to right, -100 is 100 units from the start: 100 / 400 = 0.25. Reversed directions
    // take 1 minus that fraction, so 150 gives 1 - 350 / 400 = 0.125. The drag to -500 leaves the
    // track and must stop at 0.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, {-100.0f, 0.0f}, 0.25f, {100.0f, 0.0f}, 0.75f},
        {Slider::Direction::RightToLeft, {-100.0f, 0.0f}, 0.75f, {150.0f, 0.0f}, 0.125f},
        {Slider::Direction::BottomToTop, {0.0f, 100.0f}, 0.75f, {0.0f, -500.0f}, 0.0f},
        {Slider::Direction::TopToBottom, {0.0f, 100.0f}, 0.25f, {0.0f, 150.0f}, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Slider& slider = MakeSlider(c.direction);
        scene.Press(CENTRE + c.press);
        EXPECT_NEAR(slider.Value(), c.valueAtPress, 1e-4f);
        scene.MoveTo(CENTRE + (c.press + c.dragTo) * 0.5f);
        scene.MoveTo(CENTRE + c.dragTo);
        EXPECT_NEAR(slider.Value(), c.valueAfterDrag, 1e-4f);
        scene.Release(CENTRE + c.dragTo);
        // Each case puts its slider at the same place in the same scene, so the old one is
        // switched off before the next takes presses.
        slider.GetSceneObject().SetActive(false);
    }
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    Slider& slider = MakeSlider(Slider::Direction::LeftToRight);
    slider.SetValue(0.3f);
    // The anchors must follow SetValue at once, while the world position below is read after a
    // frame. Both handle anchors sit on the value, and the fill spans from the start to it.
    EXPECT_FLOAT_EQ(slider.fillRect->AnchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(slider.fillRect->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(slider.handleRect->AnchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(slider.handleRect->AnchorMax().x, 0.3f);
    scene.engine.Frame();
    EXPECT_NEAR(slider.handleRect->GetTransform().Position().x, CENTRE.x - LENGTH / 2 + 0.3f * LENGTH, 1e-3f);

    slider.SetDirection(Slider::Direction::RightToLeft);
    // Reversing the direction keeps the value at 0.3 but fills from the right end, so the fill
    // begins at 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(slider.fillRect->AnchorMin().x, 0.7f);
    EXPECT_FLOAT_EQ(slider.fillRect->AnchorMax().x, 1.0f);
}

TEST_F(SliderTest, GrabbingTheHandleMovesItByTheDragWithoutAJump) {
    Slider& slider = MakeSlider(Slider::Direction::LeftToRight);
    slider.SetValueWithoutNotify(0.5f);
    scene.engine.Frame();
    // The handle covers 10 units either side of the centre, so 6 is a grab. That distance is kept
    // during the drag: 106 - 6 = 100 from the centre, or 300 / 400 = 0.75.
    scene.Press(CENTRE + glm::vec2(6.0f, 0.0f));
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    scene.MoveTo(CENTRE + glm::vec2(56.0f, 0.0f));
    scene.MoveTo(CENTRE + glm::vec2(106.0f, 0.0f));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    // Neither the silent set nor the grab reports anything; the two moves do, with 0.625 and 0.75.
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(SliderTest, RangeClampsAndWholeNumbersRound) {
    Slider& slider = MakeSlider(Slider::Direction::LeftToRight);
    slider.SetMaxValue(10.0f);
    slider.SetValue(42.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    slider.SetValue(-3.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    slider.SetWholeNumbers(true);
    // Drops the reports from the clamped sets above, so that only those from the press onwards are
    // compared.
    values.clear();
    // 0.26 of a range of 10 is 2.6, which rounds to 3. The moves to 3.0 and 3.4 round to 3 as well
    // and so must stay silent.
    scene.Press(CENTRE + glm::vec2(-200.0f + 0.26f * LENGTH, 0.0f));
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    scene.MoveTo(CENTRE + glm::vec2(-200.0f + 0.30f * LENGTH, 0.0f));
    scene.MoveTo(CENTRE + glm::vec2(-200.0f + 0.34f * LENGTH, 0.0f));
    EXPECT_EQ(values, (std::vector<float>{3.0f})) << "no report while the rounded value stays";
    slider.SetValue(3.2f);
    EXPECT_EQ(values, (std::vector<float>{3.0f}));
}

}  // namespace
