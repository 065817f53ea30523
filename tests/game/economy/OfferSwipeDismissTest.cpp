#include "game/economy/OfferSwipeDismiss.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Plumwick::Economy::OfferSwipeDismiss;
using Plumwick::Testing::WidgetTestScene;

constexpr glm::vec2 CENTRE = WidgetTestScene::SCREEN_CENTRE;
// The first move starts the drag; the swipe is measured from there.
constexpr glm::vec2 DRAG_START = CENTRE + glm::vec2(0.0f, 20.0f);

// An offer card: a vertical scroll view over the screen centre whose content is what moves.
class OfferSwipeDismissTest : public ::testing::Test {
protected:
    OfferSwipeDismissTest() {
        // Content taller than the card, so the scroll view follows the finger without rubber band.
        Engine::RectTransform& view = scene.Box("Card", {800.0f, 1000.0f});
        content = &scene.Box("Content", {800.0f, 3000.0f}, {0.0f, 0.0f}, &view.GetTransform());
        scroll = &view.GetSceneObject().AddComponent<Engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;
        dismiss = &view.GetSceneObject().AddComponent<OfferSwipeDismiss>();
        dismiss->OnDismiss.AddListener([this] { ++dismissals; });
        scene.engine.Frame();
    }

    // Presses, starts the drag, rises `rise` pixels from the drag's start and lets go.
    void Swipe(float rise) {
        scene.Press(CENTRE);
        scene.MoveTo(DRAG_START);
        scene.MoveTo(DRAG_START + glm::vec2(0.0f, rise));
        scene.Release(DRAG_START + glm::vec2(0.0f, rise));
    }
    float ContentY() const { return content->AnchoredPosition().y; }

    WidgetTestScene scene;
    Engine::RectTransform* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    OfferSwipeDismiss* dismiss = nullptr;
    int dismissals = 0;
};

TEST_F(OfferSwipeDismissTest, TakesTheScrollViewOfItsOwnObject) {
    Swipe(121.0f);
    EXPECT_TRUE(dismiss->IsDismissing());
}

TEST_F(OfferSwipeDismissTest, ASwipePastTheThresholdFliesTheContentUpThenDismisses) {
    Swipe(121.0f);
    // The content followed the finger from the drag's start; the fly-out starts there.
    const float released = 121.0f;
    EXPECT_TRUE(dismiss->IsDismissing());
    EXPECT_FALSE(scroll->Enabled());
    scene.engine.RunFor(0.2);
    EXPECT_EQ(dismissals, 0) << "the handler waits for the end of the fly-out";
    EXPECT_LT(ContentY(), released + 600.0f);
    scene.engine.RunFor(0.1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_FLOAT_EQ(ContentY(), released + 600.0f);

    // A dismissed card ignores drags until it is re-armed.
    Swipe(200.0f);
    scene.engine.RunFor(0.5);
    EXPECT_EQ(dismissals, 1);
    EXPECT_FLOAT_EQ(ContentY(), released + 600.0f);
}

TEST_F(OfferSwipeDismissTest, ShortOrDownwardSwipesSnapBackToWhereTheDragStarted) {
    // The threshold is strict: exactly 120 returns.
    for (const float rise : {80.0f, 120.0f, -150.0f}) {
        SCOPED_TRACE(rise);
        Swipe(rise);
        EXPECT_FALSE(dismiss->IsDismissing());
        scene.engine.RunFor(0.1);
        EXPECT_NE(ContentY(), 0.0f) << "still on its way back";
        scene.engine.RunFor(0.15);
        EXPECT_NEAR(ContentY(), 0.0f, 0.01f);
        EXPECT_EQ(dismissals, 0);
    }
}

TEST_F(OfferSwipeDismissTest, AFlickThatScrollsTheContentFartherThanTheFingerDismisses) {
    scene.Press(CENTRE);
    scene.MoveTo(DRAG_START);
    scene.MoveTo(DRAG_START + glm::vec2(0.0f, 60.0f));
    // The content ran ahead of the finger, as a quick flick carries it.
    content->SetAnchoredPosition({0.0f, 130.0f});
    scene.Release(DRAG_START + glm::vec2(0.0f, 60.0f));
    EXPECT_TRUE(dismiss->IsDismissing());
    scene.engine.RunFor(0.3);
    EXPECT_EQ(dismissals, 1);
}

TEST_F(OfferSwipeDismissTest, ResetPositionReArmsTheCard) {
    Swipe(121.0f);
    scene.engine.RunFor(0.3);
    dismiss->ResetPosition();
    EXPECT_FALSE(dismiss->IsDismissing());
    EXPECT_TRUE(scroll->Enabled());
    content->SetAnchoredPosition({0.0f, 0.0f});
    Swipe(121.0f);
    scene.engine.RunFor(0.3);
    EXPECT_EQ(dismissals, 2);
}

}  // namespace
