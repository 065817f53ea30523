/*
 * Turns banner-shown and banner-hidden events into layout changes. Both handlers go through one
 * method, which takes the configured size or zero and applies it to the ad rectangle, then to one
 * edge of each listed rectangle, and finally raises the static event. The live instance sits in a
 * static handle, and an adjuster subscribes to the bus only when it takes that place.
 */
#include "core/UIManager/UIAdSpaceAdjuster.h"

#include "core/EventBus/EventBus.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace KerboStudio::Core::Utilities::UI {

glm::vec2 UIAdSpaceAdjuster::BannerAdSpace() {
    const UIAdSpaceAdjuster* live = s_instance.Get();
    return live != nullptr ? live->_bannerAdSpace : glm::vec2(0.0f);
}

void UIAdSpaceAdjuster::Awake() {
    if (s_instance) {
        Engine::Destroy(GetSceneObject());
        // Returning here leaves _subscribed false, so the duplicate's OnDestroy does not
        // unsubscribe handlers it never registered.
        return;
    }
    s_instance = this;
    Messaging::EventBus::Subscribe(this, &UIAdSpaceAdjuster::OnBannerAdShown);
    Messaging::EventBus::Subscribe(this, &UIAdSpaceAdjuster::OnBannerAdHidden);
    _subscribed = true;
}

// The bus holds this object's address: a destroyed adjuster must not stay subscribed.
void UIAdSpaceAdjuster::OnDestroy() {
    if (_subscribed) {
        Messaging::EventBus::Unsubscribe(this, &UIAdSpaceAdjuster::OnBannerAdShown);
        Messaging::EventBus::Unsubscribe(this, &UIAdSpaceAdjuster::OnBannerAdHidden);
        _subscribed = false;
    }
}

void UIAdSpaceAdjuster::OnBannerAdShown(const Core::UI::Events::BannerAdShownEvent& /*event*/) {
    AdjustAdSpaceHeight(_bannerAdSpace);
}

void UIAdSpaceAdjuster::OnBannerAdHidden(const Core::UI::Events::BannerAdHiddenEvent& /*event*/) {
    AdjustAdSpaceHeight(glm::vec2(0.0f));
}

void UIAdSpaceAdjuster::AdjustAdSpaceHeight(const glm::vec2& size) {
    // An empty list is only logged; the ad rectangle and the event still receive the size.
    if (_rectTransformsToAdjust.empty()) {
        Engine::Log::Info(LogInfo("UIAdSpaceAdjuster", "AdjustAdSpaceHeight", "No RectTransforms to adjust!",
                                  Engine::Color{1.0f, 0.5f, 0.0f, 1.0f})
                              .ToString());
    }
    if (Engine::RectTransform* adSpace = _adSpaceRectTransform.Get()) {
        adSpace->SetSizeDelta(size);
    }
    for (const auto& entry : _rectTransformsToAdjust) {
        Engine::RectTransform* rect = entry.Get();
        if (rect == nullptr) {
            continue;
        }
        // A height of 200 sets the upper offset to -200 for a top banner and the lower offset to
        // 200 for a bottom one. Offsets are assigned, not added, so repeated events do not pile
        // up, and a zero size sets that edge to 0.
        if (_bannerSide == BannerSide::Top) {
            rect->SetOffsetMax({rect->OffsetMax().x, -size.y});
        } else if (_bannerSide == BannerSide::Bottom) {
            rect->SetOffsetMin({rect->OffsetMin().x, size.y});
        }
    }
    BannerAdSpaceChanged.Invoke(size);
}

}  // namespace KerboStudio::Core::Utilities::UI
