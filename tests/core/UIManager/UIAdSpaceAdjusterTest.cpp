/*
 * Drives the adjuster through the events that a banner ad publishes, then reads back the offsets
 * of two padded rects, the size of the banner-space rect and the size announced to subscribers.
 * Each test builds its scene with Make and publishes on the static EventBus. No frame is stepped
 * between an event and its checks, so the adjuster has to react inside the publish call. Only the
 * last test steps frames, because there it waits for objects to be removed.
 */
#include "core/UIManager/UIAdSpaceAdjuster.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/EventBus/EventBus.h"
#include "core/UIManager/Events/BannerAdEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using KerboStudio::Core::Messaging::EventBus;
using KerboStudio::Core::UI::Events::BannerAdHiddenEvent;
using KerboStudio::Core::UI::Events::BannerAdShownEvent;
using KerboStudio::Core::Utilities::UI::UIAdSpaceAdjuster;

// An adjuster with a banner-space rect and two screens to pad, each stretched over its parent.
class UIAdSpaceAdjusterTest : public ::testing::Test {
protected:
    // Rects are appended to padded on each call and adSpace is replaced, so a test calls this
    // once. With withRects false, padded stays empty and a loop over it would check nothing.
    UIAdSpaceAdjuster& Make(UIAdSpaceAdjuster::BannerSide side, bool withRects = true) {
        Engine::SceneObject& object = Engine::SceneObject::Create("AdSpace");
        // Inactive while the component is added and configured, so the adjuster becomes active
        // only once its rects and side are set.
        object.SetActive(false);
        UIAdSpaceAdjuster& adjuster = object.AddComponent<UIAdSpaceAdjuster>();
        adSpace = &Engine::RectTransform::Create("Banner", &root.GetTransform());
        std::vector<Engine::Ref<Engine::RectTransform>> rects;
        if (withRects) {
            for (const char* name : {"Home", "Game"}) {
                Engine::RectTransform& rect = Engine::RectTransform::Create(name, &root.GetTransform());
                rect.SetAnchorMin({0.0f, 0.0f});
                rect.SetAnchorMax({1.0f, 1.0f});
                // The side insets are non-zero so that a test can tell padding one edge in y from
                // overwriting the whole offset.
                rect.SetOffsetMin({10.0f, 0.0f});
                rect.SetOffsetMax({-10.0f, 0.0f});
                padded.push_back(&rect);
                rects.emplace_back(&rect);
            }
        }
        adjuster.SetAdSpaceRectTransform(adSpace);
        adjuster.SetBannerSide(side);
        adjuster.SetRectTransformsToAdjust(std::move(rects));
        object.SetActive(true);
        return adjuster;
    }

    // Declared first: the initializer of root below creates a scene object, so the engine must
    // already exist.
    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::Testing::CapturingLogSink log;
    Engine::RectTransform& root = Engine::RectTransform::Create("Root");
    Engine::RectTransform* adSpace = nullptr;
    std::vector<Engine::RectTransform*> padded;
};

TEST_F(UIAdSpaceAdjusterTest, BottomBannerPadsTheLowerEdgesAndHidingPutsThemBack) {
    Make(UIAdSpaceAdjuster::BannerSide::Bottom);
    std::vector<glm::vec2> announced;
    // The event is static and outlives the test, while the handler holds a reference to the local
    // vector, hence the Unsubscribe before the end.
    const Engine::EventToken token =
        UIAdSpaceAdjuster::BannerAdSpaceChanged.Subscribe([&](glm::vec2 size) { announced.push_back(size); });

    EventBus::Publish(BannerAdShownEvent{});
    EXPECT_EQ(adSpace->SizeDelta(), glm::vec2(0.0f, 200.0f));
    for (const Engine::RectTransform* rect : padded) {
        EXPECT_EQ(rect->OffsetMin(), glm::vec2(10.0f, 200.0f));
        EXPECT_EQ(rect->OffsetMax(), glm::vec2(-10.0f, 0.0f));
    }

    EventBus::Publish(BannerAdHiddenEvent{});
    EXPECT_EQ(adSpace->SizeDelta(), glm::vec2(0.0f));
    for (const Engine::RectTransform* rect : padded) {
        EXPECT_EQ(rect->OffsetMin(), glm::vec2(10.0f, 0.0f));
    }
    UIAdSpaceAdjuster::BannerAdSpaceChanged.Unsubscribe(token);
    EXPECT_EQ(announced, (std::vector<glm::vec2>{{0.0f, 200.0f}, {0.0f, 0.0f}}));
    EXPECT_EQ(UIAdSpaceAdjuster::BannerAdSpace(), glm::vec2(0.0f, 200.0f))
        << "the configured size either way";
}

TEST_F(UIAdSpaceAdjusterTest, TopBannerPadsTheUpperEdges) {
    Make(UIAdSpaceAdjuster::BannerSide::Top);
    EventBus::Publish(BannerAdShownEvent{});
    for (const Engine::RectTransform* rect : padded) {
        // The upper edge moves down, so the height is subtracted: 0 - 200 = -200, with x still
        // -10.
        EXPECT_EQ(rect->OffsetMax(), glm::vec2(-10.0f, -200.0f));
        EXPECT_EQ(rect->OffsetMin(), glm::vec2(10.0f, 0.0f));
    }
}

TEST_F(UIAdSpaceAdjusterTest, EmptyListWritesTheInformationLineAndStillSizesTheBannerSpace) {
    Make(UIAdSpaceAdjuster::BannerSide::Bottom, false);
    EventBus::Publish(BannerAdShownEvent{});
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Info),
              std::vector<std::string>{"<color=#FF8000>UIAdSpaceAdjuster --> AdjustAdSpaceHeight() --> No "
                                       "RectTransforms to adjust!</color>"});
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Error).empty());
    EXPECT_EQ(adSpace->SizeDelta(), glm::vec2(0.0f, 200.0f));
}

TEST_F(UIAdSpaceAdjusterTest, SecondAdjusterRemovesItsObjectAndADestroyedOneStopsListening) {
    UIAdSpaceAdjuster& first = Make(UIAdSpaceAdjuster::BannerSide::Bottom);
    // Held as a Ref, which can be tested after the object is gone; a plain reference could not.
    const Engine::Ref<Engine::SceneObject> second = Engine::SceneObject::Create("Second");
    second->AddComponent<UIAdSpaceAdjuster>();
    engine.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(UIAdSpaceAdjuster::BannerAdSpace(), glm::vec2(0.0f, 200.0f));

    // The padded rects hang under root, not under the adjuster, so they survive it and can show
    // that the event moved nothing.
    Engine::Destroy(first.GetSceneObject());
    engine.Frame();
    EventBus::Publish(BannerAdShownEvent{});
    for (const Engine::RectTransform* rect : padded) {
        EXPECT_EQ(rect->OffsetMin(), glm::vec2(10.0f, 0.0f));
    }
}

}  // namespace
