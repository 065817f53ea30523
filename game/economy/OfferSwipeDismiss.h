#pragma once

#include <glm/vec2.hpp>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class ScrollRect;
}

namespace Plumwick::Economy {

// Lets the player close an offer card, a vertical scroll view, by swiping it upwards: a drag that
// rises past the threshold (pointer or content) flies the content up and then calls OnDismiss;
// a shorter one snaps the content back. A dismissed card ignores drags until ResetPosition.
class OfferSwipeDismiss final : public Engine::Component,
                                public Engine::IBeginDragHandler,
                                public Engine::IEndDragHandler {
public:
    // When empty, the scroll view on the same object.
    Engine::Ref<Engine::ScrollRect> scrollRect;
    float swipeCloseThreshold = 120.0f;
    float returnDuration = 0.2f;
    float dismissDuration = 0.25f;
    float dismissExtraOffset = 600.0f;
    Engine::UiEvent<> OnDismiss;

    void ResetPosition();
    bool IsDismissing() const { return isDismissing; }

    void OnBeginDrag(const Engine::PointerEventData& pointer) override;
    void OnEndDrag(const Engine::PointerEventData& pointer) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::RectTransform* Content() const;
    void Dismiss(Engine::RectTransform& content);
    void ReturnToStart(Engine::RectTransform& content);

    float dragStartY = 0.0f;
    glm::vec2 startAnchoredPosition{0.0f};
    bool isDismissing = false;
};

}  // namespace Plumwick::Economy
