#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "core/UIManager/Events/BannerAdEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace KerboStudio::Core::Utilities::UI {

// Pads the listed rectangles out of the way of a banner advertisement while the event bus reports
// the banner shown, and sizes the rectangle that stands for the banner's space.
class UIAdSpaceAdjuster final : public Engine::Component {
public:
    enum class BannerSide { Bottom = 0, Top = 10 };

    // Raised with the new ad-space size after each adjustment.
    static inline Engine::Event<glm::vec2> BannerAdSpaceChanged;

    UIAdSpaceAdjuster() = default;
    UIAdSpaceAdjuster(const UIAdSpaceAdjuster&) = default;

    // The live adjuster's configured size, whether or not a banner is shown; zero with none live.
    static glm::vec2 BannerAdSpace();

    // Set on the scene object.
    void SetAdSpaceRectTransform(Engine::RectTransform* rect) { _adSpaceRectTransform = rect; }
    void SetBannerSide(BannerSide side) { _bannerSide = side; }
    void SetBannerAdSpace(const glm::vec2& size) { _bannerAdSpace = size; }
    void SetRectTransformsToAdjust(std::vector<Engine::Ref<Engine::RectTransform>> rects) {
        _rectTransformsToAdjust = std::move(rects);
    }

protected:
    // A second adjuster removes its whole object; the first becomes the live one.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBannerAdShown(const Core::UI::Events::BannerAdShownEvent& event);
    void OnBannerAdHidden(const Core::UI::Events::BannerAdHiddenEvent& event);
    void AdjustAdSpaceHeight(const glm::vec2& size);

    static inline Engine::Ref<UIAdSpaceAdjuster> s_instance;

    Engine::Ref<Engine::RectTransform> _adSpaceRectTransform;
    BannerSide _bannerSide = BannerSide::Bottom;
    glm::vec2 _bannerAdSpace{0.0f, 200.0f};
    std::vector<Engine::Ref<Engine::RectTransform>> _rectTransformsToAdjust;
    bool _subscribed = false;
};

}  // namespace KerboStudio::Core::Utilities::UI
