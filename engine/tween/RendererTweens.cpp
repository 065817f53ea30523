/*
 * Pairs a getter and a setter for one renderer property and hands them to Tweens with the renderer
 * as target. The single-renderer shortcuts differ mainly in which part of the value they write
 * back. Those that change part of a sprite's colour read the whole colour again at each write, so
 * tweens on the other part can run alongside. FadeAll builds on Fade and groups the results in a
 * sequence.
 */
#include "engine/tween/RendererTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Engine {

// The getters and setters hold the renderer by pointer: a tween checks its target before each use,
// so they never run once the renderer is destroyed.

Tweener<Color> RendererTweens::ToColor(SpriteRenderer& renderer, const Color& end, float duration) {
    SpriteRenderer* r = &renderer;
    return Tweens::To<Color>(
        renderer, [r] { return r->GetColor(); }, [r](const Color& c) { r->SetColor(c); }, end, duration);
}

Tweener<Color> RendererTweens::ColorKeepAlpha(SpriteRenderer& renderer, const Color& end, float duration) {
    SpriteRenderer* r = &renderer;
    Color target = end;
    // Gives the end the current alpha, so only the colour channels have a difference to cover.
    target.a = renderer.GetColor().a;
    return Tweens::To<Color>(
        renderer, [r] { return r->GetColor(); },
        [r](const Color& c) {
            // Drops the interpolated alpha in favour of the renderer's present one; using a
            // captured alpha would undo a Fade running at the same time.
            Color kept = c;
            kept.a = r->GetColor().a;
            r->SetColor(kept);
        },
        target, duration);
}

Tweener<Color> RendererTweens::BlendableColor(SpriteRenderer& renderer, const Color& end, float duration) {
    SpriteRenderer* r = &renderer;
    return Tweens::BlendableColor(
        renderer, [r] { return r->GetColor(); }, [r](const Color& c) { r->SetColor(c); }, end, duration);
}

Tweener<float> RendererTweens::Fade(SpriteRenderer& renderer, float endAlpha, float duration) {
    SpriteRenderer* r = &renderer;
    return Tweens::To<float>(
        renderer, [r] { return r->GetColor().a; },
        [r](const float& a) {
            // Replaces alpha in the present colour, so a colour change made since the last update
            // survives.
            Color c = r->GetColor();
            c.a = a;
            r->SetColor(c);
        },
        endAlpha, duration);
}

Tweener<glm::vec2> RendererTweens::Size(SpriteRenderer& renderer, const glm::vec2& end, float duration) {
    SpriteRenderer* r = &renderer;
    return Tweens::To<glm::vec2>(
        renderer, [r] { return r->Size(); }, [r](const glm::vec2& s) { r->SetSize(s); }, end, duration);
}

Tweener<Color> RendererTweens::ToColor(TextRenderer& text, const Color& end, float duration) {
    TextRenderer* t = &text;
    return Tweens::To<Color>(
        text, [t] { return t->GetColor(); }, [t](const Color& c) { t->SetColor(c); }, end, duration);
}

Tweener<float> RendererTweens::Fade(TextRenderer& text, float endAlpha, float duration) {
    TextRenderer* t = &text;
    return Tweens::To<float>(
        text, [t] { return t->Alpha(); }, [t](const float& a) { t->SetAlpha(a); }, endAlpha, duration);
}

Sequence RendererTweens::FadeAll(SceneObject& root, float endAlpha, float duration) {
    Sequence sequence = Tweens::CreateSequence();
    // The renderers are collected once, at this call, so children added later are not faded. Text
    // renderers are not collected, and with no sprite renderer found the sequence is returned with
    // nothing joined.
    for (SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>(true)) {
        sequence.Join(Fade(*renderer, endAlpha, duration));
    }
    return sequence;
}

}  // namespace Engine
