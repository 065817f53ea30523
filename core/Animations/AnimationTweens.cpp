/*
 * Builds and configures tweens for animation entries, and collects and resets the alphas that
 * fades change. The fade builders divide the work differently: FadeOwn sets just the ease and
 * leaves the other settings to its caller, while FadeChildren applies them to each fade as it
 * joins a sequence. Jump configures its tween completely and does not hand it back. No state is
 * kept between calls.
 */
#include "core/Animations/AnimationTweens.h"

#include <glm/vec2.hpp>

#include "core/Animations/FadeableComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

// Holds Refs rather than raw pointers because the list can be captured by a callback that runs
// later, when a child may be gone; RestoreAlphas skips those.
std::vector<Engine::Ref<FadeableComponent>> AnimationTweens::CollectFadeables(
    const Engine::SceneObject& object) {
    std::vector<Engine::Ref<FadeableComponent>> fadeables;
    for (FadeableComponent* fadeable : object.GetComponentsInChildren<FadeableComponent>()) {
        fadeables.emplace_back(fadeable);
    }
    return fadeables;
}

void AnimationTweens::RestoreAlphas(const std::vector<Engine::Ref<FadeableComponent>>& fadeables) {
    for (const auto& fadeable : fadeables) {
        if (FadeableComponent* live = fadeable.Get()) {
            live->BackToOriginAlpha();
        }
    }
}

void AnimationTweens::ApplySettings(const Engine::Tween& tween, const TweenAnimationParams& params) {
    if (params.IsSpeedBased) {
        tween.SetSpeedBased();
    }
    // Counts of 0 and 1 leave the tween at its single play; 2 and above, and negative counts, are
    // passed on with the loop type.
    if (params.loops >= 2 || params.loops < 0) {
        tween.SetLoops(params.loops, params.loopType);
    }
    if (params.Delay > 0.0f) {
        tween.SetDelay(params.Delay);
    }
    if (params.IsFrom) {
        tween.From(params.IsRelative);
    }
    if (params.IsRelative) {
        tween.SetRelative();
    }
}

std::vector<Engine::Tween> AnimationTweens::FadeOwn(Engine::SceneObject& object,
                                                    const TweenAnimationParams& params) {
    std::vector<Engine::Tween> fades;
    if (auto* image = object.GetComponent<Engine::Image>()) {
        fades.push_back(
            Engine::UiTweens::Fade(*image, params.fadeValue, params.Duration).SetEase(params.EaseType));
    }
    // World text is looked up only when there is no UI text, so an object with both fades the UI
    // text alone. The image and sprite checks are independent of this.
    if (auto* text = object.GetComponent<Engine::UIText>()) {
        fades.push_back(
            Engine::UiTweens::Fade(*text, params.fadeValue, params.Duration).SetEase(params.EaseType));
    } else if (auto* worldText = object.GetComponent<Engine::TextRenderer>()) {
        fades.push_back(Engine::RendererTweens::Fade(*worldText, params.fadeValue, params.Duration)
                            .SetEase(params.EaseType));
    }
    if (auto* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
        fades.push_back(Engine::RendererTweens::Fade(*sprite, params.fadeValue, params.Duration)
                            .SetEase(params.EaseType));
    }
    return fades;
}

// Returns the last fade made, not the sequence. With two images and one sprite renderer, three
// fades are joined and the sprite's is returned if includeSprites is true, otherwise the second
// image's.
std::optional<Engine::Tween> AnimationTweens::FadeChildren(Engine::SceneObject& object,
                                                           const TweenAnimationParams& params,
                                                           bool includeSprites) {
    const Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    std::optional<Engine::Tween> last;
    // Each fade gets its ease and settings before it joins, so the sequence takes it in fully
    // configured. The order of the loops below decides which fade ends up in last.
    const auto join = [&](const Engine::Tween& fade) {
        fade.SetEase(params.EaseType);
        ApplySettings(fade, params);
        sequence.Join(fade);
        last = fade;
    };
    for (Engine::Image* image : object.GetComponentsInChildren<Engine::Image>()) {
        join(Engine::UiTweens::Fade(*image, params.fadeValue, params.Duration));
    }
    for (Engine::UIText* text : object.GetComponentsInChildren<Engine::UIText>()) {
        join(Engine::UiTweens::Fade(*text, params.fadeValue, params.Duration));
    }
    for (Engine::TextRenderer* text : object.GetComponentsInChildren<Engine::TextRenderer>()) {
        join(Engine::RendererTweens::Fade(*text, params.fadeValue, params.Duration));
    }
    if (includeSprites) {
        for (Engine::SpriteRenderer* sprite : object.GetComponentsInChildren<Engine::SpriteRenderer>()) {
            join(Engine::RendererTweens::Fade(*sprite, params.fadeValue, params.Duration));
        }
    }
    // With nothing to fade, the sequence is empty and is killed rather than left behind in the
    // tween system.
    if (!last) {
        sequence.Kill();
    }
    return last;
}

void AnimationTweens::Jump(Engine::Transform& transform, const TweenAnimationParams& params) {
    // Filled by the cases below; those that build no jump return first, so the settings at the end
    // act on a real tween.
    Engine::Tween jump;
    switch (params.AnimationTypo) {
        case AnimationType::Jump: {
            auto* rect = transform.GetComponent<Engine::RectTransform>();
            if (rect == nullptr) {
                return;
            }
            // An anchored position has two axes, so z is dropped: an end value of (120, 40, 5)
            // jumps to (120, 40).
            jump = Engine::UiTweens::JumpAnchorPos(*rect, glm::vec2(params.endValueV3.x, params.endValueV3.y),
                                                   params.JumpPower, params.NumberOfJumps, params.Duration);
            break;
        }
        // Both kinds build the same local-space jump here.
        case AnimationType::LocalJump:
        case AnimationType::JumpWorldLocal:
            jump = Engine::TransformTweens::LocalJump(transform, params.endValueV3, params.JumpPower,
                                                      params.NumberOfJumps, params.Duration);
            break;
        case AnimationType::JumpWorld:
            jump = Engine::TransformTweens::Jump(transform, params.endValueV3, params.JumpPower,
                                                 params.NumberOfJumps, params.Duration);
            break;
        default:
            return;
    }
    // Mirrors ApplySettings except for "from", so IsFrom has no effect on a jump. A change to the
    // loop or delay rules there needs the same change here.
    jump.SetEase(params.EaseType);
    if (params.IsSpeedBased) {
        jump.SetSpeedBased();
    }
    if (params.loops >= 2 || params.loops < 0) {
        jump.SetLoops(params.loops, params.loopType);
    }
    if (params.Delay > 0.0f) {
        jump.SetDelay(params.Delay);
    }
    if (params.IsRelative) {
        jump.SetRelative();
    }
}
