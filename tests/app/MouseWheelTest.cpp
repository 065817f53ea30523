// The wheel on what lies under the pointer: a list scrolls, a pager turns its page, and neither puts
// a finger down.
#include <gtest/gtest.h>

#include <string>

#include "app/MouseFingers.h"
#include "core/UI/SnappingScrollRect.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Engine::Input;
using Engine::RectTransform;
using Plumwick::App::GameArea;
using Plumwick::App::MouseFingers;
using Plumwick::Testing::WidgetTestScene;

constexpr glm::vec2 CENTRE = WidgetTestScene::SCREEN_CENTRE;
constexpr float VIEW = 400.0f;

// A 400x400 view at the screen centre over content hanging from its top left corner, with a button
// on the content under the centre; the game area is the whole headless screen.
class MouseWheelTest : public ::testing::Test {
protected:
    MouseWheelTest() { fingers.SetArea(GameArea::Fit(1080, 1920)); }

    Engine::ScrollRect& MakeScroll(glm::vec2 contentSize, glm::vec2 buttonOffset) {
        view = &scene.Box("View", {VIEW, VIEW});
        content = &RectTransform::Create("Content", &view->GetTransform());
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetSizeDelta(contentSize);
        scene.Box("Button", {100.0f, 100.0f}, buttonOffset, &content->GetTransform());
        Engine::ScrollRect& scroll = view->GetSceneObject().AddComponent<Engine::ScrollRect>();
        scroll.content = *content;
        return scroll;
    }
    // Three pages side by side.
    SnappingScrollRect& MakePager() {
        Engine::ScrollRect& scroll = MakeScroll({3.0f * VIEW, VIEW}, {-VIEW, 0.0f});
        scroll.vertical = false;
        scroll.movementType = Engine::ScrollRect::MovementType::Clamped;
        SnappingScrollRect& pager = view->GetSceneObject().AddComponent<SnappingScrollRect>();
        for (int i = 0; i < 3; ++i) {
            pager.pageIcons.emplace_back(
                Engine::SceneObject::Create("Icon" + std::to_string(i)).GetTransform());
        }
        scene.engine.Frame();
        pager.SetPageInstant(0, 3);
        scroller = &scroll;
        return pager;
    }
    void Wheel(glm::vec2 notches) {
        fingers.Move(fingers.Area().ToWindow(CENTRE));
        fingers.Wheel(notches);
        for (int i = 0; i < 30; ++i) {
            fingers.Step();
            scene.engine.Frame();
            EXPECT_EQ(Input::TouchCount(), 0) << "the wheel put a finger down";
        }
    }

    WidgetTestScene scene;
    MouseFingers fingers;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    Engine::ScrollRect* scroller = nullptr;
};

TEST_F(MouseWheelTest, EitherWheelTurnsThePagerUnderThePointer) {
    SnappingScrollRect& pager = MakePager();
    struct Turn {
        glm::vec2 notches;
        int page;
    };
    // Toward the player or to the right: the next page; clamped at both ends; half notches add up.
    const Turn turns[] = {{{0.0f, -1.0f}, 1}, {{1.0f, 0.0f}, 2},  {{0.0f, -1.0f}, 2}, {{0.0f, 1.0f}, 1},
                          {{-1.0f, 0.0f}, 0}, {{0.0f, -0.5f}, 0}, {{0.0f, -0.5f}, 1}};
    for (const Turn& turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.notches.x << "," << turn.notches.y);
        Wheel(turn.notches);
        EXPECT_EQ(pager.CurrentPageIndex(), turn.page);
        EXPECT_NEAR(scroller->HorizontalNormalizedPosition(), 0.5f * static_cast<float>(turn.page), 1e-3f);
    }
}

TEST_F(MouseWheelTest, TheWheelScrollsAListThatIsNoPager) {
    Engine::ScrollRect& scroll = MakeScroll({VIEW, 3.0f * VIEW}, {0.0f, VIEW});
    scroll.horizontal = false;
    scroll.movementType = Engine::ScrollRect::MovementType::Clamped;
    scene.engine.Frame();
    const float top = content->AnchoredPosition().y;
    Wheel({0.0f, -1.0f});
    EXPECT_GT(content->AnchoredPosition().y, top + 1.0f) << "the content moves up to show what is below";
}

}  // namespace
