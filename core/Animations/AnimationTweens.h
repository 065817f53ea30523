#pragma once

#include <optional>
#include <vector>

#include "core/Animations/TweenAnimationParams.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

class FadeableComponent;

// The tween building the two animation triggers share.
class AnimationTweens final {
public:
    AnimationTweens() = delete;

    // The fadeables of the object and its active children.
    static std::vector<Engine::Ref<FadeableComponent>> CollectFadeables(const Engine::SceneObject& object);
    static void RestoreAlphas(const std::vector<Engine::Ref<FadeableComponent>>& fadeables);

    // Speed-based, loops, delay, "from" and relative, each only as the entry asks.
    static void ApplySettings(const Engine::Tween& tween, const TweenAnimationParams& params);

    // The fades of the object's own image, text and sprite renderer (each that exists), in that
    // order; none when the object has nothing to fade.
    static std::vector<Engine::Tween> FadeOwn(Engine::SceneObject& object,
                                              const TweenAnimationParams& params);

    // A sequence of the fades of every image, then every text (then every sprite renderer when
    // asked) of the object and its active children, each with the entry's settings; the last fade
    // made, or none.
    static std::optional<Engine::Tween> FadeChildren(Engine::SceneObject& object,
                                                     const TweenAnimationParams& params, bool includeSprites);

    // A jump of the kind asked (Jump: a UI anchored position; LocalJump: the local position;
    // JumpWorld: the world position; JumpWorldLocal: the local position) to the entry's end
    // value, with its ease, speed, loops, delay and relative settings. Never "from". No tween
    // when a UI jump finds no rectangle.
    static void Jump(Engine::Transform& transform, const TweenAnimationParams& params);
};
