/*
 * Runs UI tweens on a headless engine and checks the values they leave on graphics, canvas groups,
 * rects and scroll rects. A test starts its tweens, moves time on through the fixture's engine,
 * then reads the components back. Values still in motion are checked under a linear ease with a
 * tolerance, because a frame need not land on the exact moment. End values are read after running
 * past the duration, so they can be compared tightly.
 */
#include "engine/tween/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::UiTweens;

// Adds nothing to Graphic, so the colour and alpha tested are those of the base class alone.
class PlainGraphic final : public Engine::Graphic {};

class UiTweensTest : public ::testing::Test {
protected:
    // The graphic belongs to the scene object made here; the returned reference is good only until
    // that object is destroyed.
    PlainGraphic& MakeGraphic(Color color) {
        auto& graphic = RectTransform::Create("Graphic").GetSceneObject().AddComponent<PlainGraphic>();
        graphic.SetColor(color);
        return graphic;
    }
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(UiTweensTest, GraphicFadeKeepsTheColourAndColourKeepAlphaKeepsTheAlpha) {
    auto& faded = MakeGraphic(Color{1, 0, 0, 1});
    auto& tinted = MakeGraphic(Color{1, 1, 1, 0.5f});
    auto& recoloured = MakeGraphic(Color{0, 0, 0, 0});
    // Three tweens of equal length on three graphics: one writes alpha only, one the colour
    // without alpha, one all four channels. At 0.5 s the moving channels are halfway, and the
    // channel a tween must not touch still has its exact start value.
    UiTweens::Fade(faded, 0, 1).SetEase(Engine::Ease::Linear);
    UiTweens::ColorKeepAlpha(tinted, Color{0, 0, 1, 1}, 1).SetEase(Engine::Ease::Linear);
    UiTweens::ToColor(recoloured, Color{1, 1, 1, 1}, 1).SetEase(Engine::Ease::Linear);
    engine.RunFor(0.5);
    EXPECT_NEAR(faded.Alpha(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(faded.GetColor().r, 1);
    EXPECT_FLOAT_EQ(tinted.Alpha(), 0.5f);
    EXPECT_NEAR(tinted.GetColor().r, 0.5f, 0.02f);
    EXPECT_NEAR(recoloured.Alpha(), 0.5f, 0.02f);
    // 1.1 s in total, past the 1 s duration, so the end values must be exact and not merely close.
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(faded.Alpha(), 0);
    EXPECT_FLOAT_EQ(tinted.GetColor().b, 1);
    EXPECT_FLOAT_EQ(tinted.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(recoloured.GetColor().g, 1);
    EXPECT_FLOAT_EQ(recoloured.Alpha(), 1);
}

TEST_F(UiTweensTest, CanvasGroupFadeReachesTheGroupsBelow) {
    RectTransform& root = RectTransform::Create("Root");
    auto& group = root.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    PlainGraphic& child = MakeGraphic(Color{1, 1, 1, 1});
    child.GetTransform().SetParent(&root.GetTransform());
    UiTweens::Fade(group, 0.2f, 0.5f);
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f);
    EXPECT_FLOAT_EQ(child.Alpha(), 1);  // the graphic's own colour is left alone
    // The drawn alpha combines both levels: own alpha 1 times group alpha 0.2 gives 0.2.
    EXPECT_FLOAT_EQ(child.DrawnAlpha(), 0.2f);
}

TEST_F(UiTweensTest, AnchorPositionAxesTweenIndependentlyAndMoveTheObject) {
    RectTransform& rect = RectTransform::Create("Rect");
    rect.SetAnchoredPosition({10, 20});
    UiTweens::AnchorPosX(rect, 110, 1).SetEase(Engine::Ease::Linear);
    UiTweens::AnchorPosY(rect, -80, 0.5f).SetEase(Engine::Ease::Linear);
    // After 0.25 s x has gone a quarter of the way, 10 + 25 = 35, and y half of its way, 20 - 50 =
    // -30. The y tolerance is wider because y moves at 200 units a second against 100 for x.
    engine.RunFor(0.25);
    EXPECT_NEAR(rect.AnchoredPosition().x, 35, 1.5f);
    EXPECT_NEAR(rect.AnchoredPosition().y, -30, 3.5f);
    engine.RunFor(0.8);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(110, -80));
    // Without a parent rect the anchors sit at the origin: the local position is the anchored one.
    EXPECT_FLOAT_EQ(rect.GetTransform().LocalPosition().x, 110);
    EXPECT_FLOAT_EQ(rect.GetTransform().LocalPosition().y, -80);

    // Position and size tweens run together on one rect, and neither may stop or overwrite the
    // other.
    UiTweens::AnchorPos(rect, {0, 0}, 0.5f);
    UiTweens::SizeDelta(rect, {300, 40}, 0.5f);
    engine.RunFor(0.6);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(300, 40));
}

TEST_F(UiTweensTest, JumpAnchorPosHopsAndLands) {
    RectTransform& rect = RectTransform::Create("Rect");
    float highest = 0;
    UiTweens::JumpAnchorPos(rect, {100, 0}, 50, 1, 1).OnUpdate([&] {
        // The peak is sampled once per update, so it can fall slightly short of 50; hence the
        // tolerance of 2.
        highest = std::max(highest, rect.AnchoredPosition().y);
    });
    engine.RunFor(1.1);
    EXPECT_NEAR(highest, 50, 2);
    EXPECT_NEAR(rect.AnchoredPosition().x, 100, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(UiTweensTest, KillByComponentEndsItsTweensAndADestroyedOneEndsQuietly) {
    RectTransform& kept = RectTransform::Create("Kept");
    PlainGraphic& doomed = MakeGraphic(Color{1, 1, 1, 1});
    bool completed = false;
    UiTweens::AnchorPos(kept, {100, 100}, 1);
    UiTweens::SizeDelta(kept, {1, 1}, 1);
    UiTweens::Fade(doomed, 0, 1).OnComplete([&] { completed = true; });
    // One frame gets the tweens under way, so the kill below stops them in motion.
    engine.Frame();
    EXPECT_EQ(Engine::Tweens::Kill(kept), 2);
    // Killing the Transform does not reach the rect's own tweens, nor the other way round.
    EXPECT_EQ(Engine::Tweens::Kill(doomed.GetTransform()), 0);
    // Read after the kill, so any later movement of the rect would show as a difference.
    const glm::vec2 stopped = kept.AnchoredPosition();
    Engine::Destroy(doomed.GetSceneObject());
    // Longer than the 1 s fade: had it outlived its graphic, it would have completed by now and
    // set the flag.
    engine.RunFor(1.5);
    EXPECT_EQ(kept.AnchoredPosition(), stopped);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(UiTweensTest, ScrollRectNormalizedPositionTweensMoveTheContent) {
    // A 100 x 100 view over content 400 wide and 300 high: 300 and 200 units to scroll.
    RectTransform& view = RectTransform::Create("View");
    auto& scroll = view.GetSceneObject().AddComponent<Engine::ScrollRect>();
    RectTransform& content = RectTransform::Create("Content", &view.GetTransform());
    content.SetSizeDelta({400, 300});
    content.SetPivot({0, 0});
    // With the pivot in the lower left corner, -50, -50 puts that corner on the view's own lower
    // left corner, which is normalized position 0 on both axes.
    content.SetAnchoredPosition({-50, -50});
    scroll.content = content;
    // Without inertia no leftover velocity adds to what the tweens set.
    scroll.inertia = false;
    ASSERT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0);
    UiTweens::HorizontalNormalizedPos(scroll, 1, 1).SetEase(Engine::Ease::Linear);
    UiTweens::VerticalNormalizedPos(scroll, 0.5f, 1).SetEase(Engine::Ease::Linear);
    engine.RunFor(0.5);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.5f, 0.02f);
    // Half of the 300 units to scroll is 150, and content moves left as the position grows. The
    // tolerance of 6 is the 0.02 above times 300.
    EXPECT_NEAR(content.AnchoredPosition().x, -50 - 150, 6);
    engine.RunFor(0.6);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 1, 1e-3f);
    EXPECT_NEAR(content.AnchoredPosition().x, -350, 0.5f);
    // The vertical tween ends at 0.5 of 200 units: -50 - 100 = -150.
    EXPECT_NEAR(content.AnchoredPosition().y, -150, 0.5f);
    UiTweens::NormalizedPos(scroll, {0, 0}, 0.5f);
    engine.RunFor(0.6);
    EXPECT_NEAR(content.AnchoredPosition().x, -50, 0.5f);
    EXPECT_NEAR(content.AnchoredPosition().y, -50, 0.5f);
    EXPECT_EQ(Engine::Tweens::Kill(scroll), 0);  // all done
}

}  // namespace
