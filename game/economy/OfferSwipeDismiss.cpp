/*
 * Turns the start and end of a drag into either a closing flight or a snap back of the scroll
 * content. OnBeginDrag records where the pointer and the content were, and OnEndDrag compares
 * against that and picks Dismiss or ReturnToStart. Both stop the scroll view's own movement and
 * kill the content's running tweens before starting a new one, so that two movements don't
 * compete. ResetPosition undoes the dismissed state and has to run before the card can be swiped
 * again.
 */
#include "game/economy/OfferSwipeDismiss.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Plumwick::Economy {

void OfferSwipeDismiss::Awake() {
    if (scrollRect.Get() == nullptr) {
        scrollRect = GetComponent<Engine::ScrollRect>();
    }
}

void OfferSwipeDismiss::OnDisable() {
    if (Engine::RectTransform* content = Content()) {
        Engine::Tweens::Kill(*content);
    }
}

Engine::RectTransform* OfferSwipeDismiss::Content() const {
    const Engine::ScrollRect* scroll = scrollRect.Get();
    return scroll != nullptr ? scroll->content.Get() : nullptr;
}

void OfferSwipeDismiss::OnBeginDrag(const Engine::PointerEventData& pointer) {
    Engine::RectTransform* content = Content();
    if (isDismissing || content == nullptr) {
        return;
    }
    dragStartY = pointer.position.y;
    startAnchoredPosition = content->AnchoredPosition();
}

void OfferSwipeDismiss::OnEndDrag(const Engine::PointerEventData& pointer) {
    Engine::RectTransform* content = Content();
    if (isDismissing || content == nullptr) {
        return;
    }
    // A slow drag moves the finger, a quick flick mostly the content: either one far enough closes.
    const bool pointerRose = pointer.position.y - dragStartY > swipeCloseThreshold;
    // With the default threshold of 120, a finger that rose 100 does not close the card, but
    // content that rose 150 does; a rise of exactly 120 is not enough.
    const bool contentRose = content->AnchoredPosition().y - startAnchoredPosition.y > swipeCloseThreshold;
    if (pointerRose || contentRose) {
        Dismiss(*content);
    } else {
        ReturnToStart(*content);
    }
}

void OfferSwipeDismiss::Dismiss(Engine::RectTransform& content) {
    isDismissing = true;
    Engine::ScrollRect& scroll = *scrollRect.Get();
    scroll.StopMovement();
    // Switched off so that the scroll view does not work against the tween; ResetPosition switches
    // it on again.
    scroll.SetEnabled(false);
    Engine::Tweens::Kill(content);
    // Measured from where the content was released, not from the drag's start: let go at 150, it
    // flies to 750 with the default offset.
    const float endY = content.AnchoredPosition().y + dismissExtraOffset;
    // The callback holds a Ref and checks it, because the component may be gone by the time the
    // flight ends.
    Engine::UiTweens::AnchorPosY(content, endY, dismissDuration)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete([self = Engine::Ref<OfferSwipeDismiss>(this)] {
            if (OfferSwipeDismiss* dismiss = self.Get()) {
                dismiss->OnDismiss.Invoke();
            }
        });
}

void OfferSwipeDismiss::ReturnToStart(Engine::RectTransform& content) {
    // No null check is needed: the caller got the content through this same scroll view.
    scrollRect.Get()->StopMovement();
    Engine::Tweens::Kill(content);
    Engine::UiTweens::AnchorPos(content, startAnchoredPosition, returnDuration)
        .SetEase(Engine::Ease::OutCubic);
}

void OfferSwipeDismiss::ResetPosition() {
    isDismissing = false;
    Engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr) {
        return;
    }
    scroll->SetEnabled(true);
    scroll->StopMovement();
    if (Engine::RectTransform* content = Content()) {
        Engine::Tweens::Kill(*content);
    }
}

}  // namespace Plumwick::Economy
