/*
 * Wraps properties of UI components in getter and setter pairs and passes them to Tweens::To or
 * Tweens::Jump with the component as the target. No state is kept here; the tween owns the lambdas
 * and the caller gets the handle. Setters that drive just a part of a property read the rest back
 * at each write, so tweens on different parts can run side by side.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

// The getters and setters hold the component by pointer: a tween checks its target before each
// use, so they never run once the component is destroyed.

Tweener<Color> UiTweens::ToColor(Graphic& graphic, const Color& end, float duration) {
    Graphic* g = &graphic;
    // The whole colour is written, alpha included, so with a Fade on the same graphic the last
    // writer of a frame wins.
    return Tweens::To<Color>(
        graphic, [g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); }, end, duration);
}

Tweener<Color> UiTweens::ColorKeepAlpha(Graphic& graphic, const Color& end, float duration) {
    Graphic* g = &graphic;
    Color target = end;
    // Gives the end colour today's alpha, so that alpha does not lengthen the distance of a
    // speed-based tween. From (1, 1, 1, 0.5) to (0, 1, 1, 1) the distance is 1 rather than about
    // 1.12.
    target.a = graphic.Alpha();
    return Tweens::To<Color>(
        graphic, [g] { return g->GetColor(); },
        [g](const Color& c) {
            Color kept = c;
            // The interpolated alpha is dropped for the live one, so a Fade running at the same
            // time is not undone.
            kept.a = g->Alpha();
            g->SetColor(kept);
        },
        target, duration);
}

Tweener<float> UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<float>(
        graphic, [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }, endAlpha, duration);
}

Tweener<float> UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    // The group itself is the target, so a kill on a graphic does not find this fade.
    CanvasGroup* g = &group;
    return Tweens::To<float>(
        group, [g] { return g->Alpha(); }, [g](const float& a) { g->SetAlpha(a); }, endAlpha, duration);
}

Tweener<glm::vec2> UiTweens::AnchorPos(RectTransform& rect, const glm::vec2& end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<glm::vec2>(
        rect, [r] { return r->AnchoredPosition(); }, [r](const glm::vec2& p) { r->SetAnchoredPosition(p); },
        end, duration);
}

Tweener<float> UiTweens::AnchorPosX(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<float>(
        rect, [r] { return r->AnchoredPosition().x; },
        [r](const float& x) {
            // y is read at each write, not captured at the start: if other code moved it from 10
            // to 14 meanwhile, 14 is written back.
            r->SetAnchoredPosition({x, r->AnchoredPosition().y});
        },
        end, duration);
}

Tweener<float> UiTweens::AnchorPosY(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<float>(
        rect, [r] { return r->AnchoredPosition().y; },
        [r](const float& y) {
            // The mirror case of AnchorPosX: x is read live, so one tween per axis can run
            // together.
            r->SetAnchoredPosition({r->AnchoredPosition().x, y});
        },
        end, duration);
}

Tween UiTweens::JumpAnchorPos(RectTransform& rect, const glm::vec2& end, float jumpPower, int numJumps,
                              float duration) {
    RectTransform* r = &rect;
    // Jump works on 3D values, so the 2D position is given a z of 0 at both ends and the setter
    // drops z again.
    return Tweens::Jump(
        rect, [r] { return glm::vec3(r->AnchoredPosition(), 0.0f); },
        [r](const glm::vec3& p) {
            // Both axes are written, so a single-axis tween running on the same rect would compete
            // with the jump.
            r->SetAnchoredPosition({p.x, p.y});
        },
        glm::vec3(end, 0.0f), jumpPower, numJumps, duration);
}

Tweener<glm::vec2> UiTweens::SizeDelta(RectTransform& rect, const glm::vec2& end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<glm::vec2>(
        rect, [r] { return r->SizeDelta(); }, [r](const glm::vec2& s) { r->SetSizeDelta(s); }, end, duration);
}

Tweener<glm::vec2> UiTweens::NormalizedPos(ScrollRect& scroll, const glm::vec2& end, float duration) {
    ScrollRect* s = &scroll;
    return Tweens::To<glm::vec2>(
        scroll, [s] { return s->NormalizedPosition(); },
        [s](const glm::vec2& p) { s->SetNormalizedPosition(p); }, end, duration);
}

// Uses the scroll rect's own single-axis accessors, so unlike AnchorPosX the setter has no other
// axis to read back.
Tweener<float> UiTweens::HorizontalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    ScrollRect* s = &scroll;
    return Tweens::To<float>(
        scroll, [s] { return s->HorizontalNormalizedPosition(); },
        [s](const float& x) { s->SetHorizontalNormalizedPosition(x); }, end, duration);
}

Tweener<float> UiTweens::VerticalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    ScrollRect* s = &scroll;
    return Tweens::To<float>(
        scroll, [s] { return s->VerticalNormalizedPosition(); },
        [s](const float& y) { s->SetVerticalNormalizedPosition(y); }, end, duration);
}

}  // namespace Engine
