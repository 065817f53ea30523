#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/ValueTweener.h"

namespace Engine {

class Object;
class Scene;

// The tweening package: tweens of any value through a getter and a setter (float, 2D/3D/4D
// vectors, colours), sequences, delayed calls, and the package-wide kills. Shortcuts for
// transforms are in TransformTweens, for 2D bodies in Rigidbody2DTweens. Every tween plays at once:
// it moves first in the tween pass of the frame it was made in (after LateUpdate), by that frame's
// time, so a value set in Update is overwritten by a running tween of it. The default ease is
// DEFAULT_EASE (OutQuad). Main thread only.
class Tweens final {
public:
    Tweens() = delete;

    // Registers the frame hooks and drops the tweens of an earlier boot. Called at every boot.
    static void Install();

    // A tween of a value with no target: it lives until it ends or is killed, so its getter and
    // setter must stay valid that long (or give it a target with SetTarget).
    template <class T>
    static Tweener<T> To(std::type_identity_t<std::function<T()>> getter,
                         std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue,
                         float duration) {
        auto& core = detail::TweenManager::Create<detail::ValueTweener<T>>(
            std::move(getter), std::move(setter), endValue, duration);
        return Tweener<T>(core.Id());
    }
    // The same with a target: kill-by-target finds it, and it ends quietly with its target (for
    // sprites, texts, UI graphics and the like, whose alpha or colour the getter and setter reach).
    template <class T>
    static Tweener<T> To(const Object& target, std::type_identity_t<std::function<T()>> getter,
                         std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue,
                         float duration) {
        return To<T>(std::move(getter), std::move(setter), endValue, duration).SetTarget(target);
    }

    // A colour tween that adds its change (endValue minus the colour now) to whatever the colour
    // is at each update, so overlapping blendable tweens sum up; a plain To overwrites.
    static Tweener<Color> BlendableColor(const Object& target, std::function<Color()> getter,
                                         std::function<void(const Color&)> setter, const Color& endValue,
                                         float duration);

    // A number from `from` to `to`, handed to onValue at each update (0..1 progress, sizes).
    static Tweener<float> Float(float from, float to, float duration, std::function<void(float)> onValue);

    // Hops from the current value to `end` in `numJumps` arcs of height `jumpPower` along y (for
    // an anchored position, say, through a 3D getter and setter). Linear unless eased.
    static Tween Jump(const Object& target, std::function<glm::vec3()> getter,
                      std::function<void(const glm::vec3&)> setter, const glm::vec3& end, float jumpPower,
                      int numJumps, float duration);

    // A path from the current value through the waypoints, at an even speed along the path.
    // A resolution below 1 counts as 1.
    static Tween Path(const Object& target, std::function<glm::vec3()> getter,
                      std::function<void(const glm::vec3&)> setter, std::vector<glm::vec3> waypoints,
                      float duration, PathType pathType = PathType::Linear,
                      PathMode pathMode = PathMode::Full3D, int resolution = 10);

    // An empty sequence to build with Append, Join, Insert and the rest.
    static Sequence CreateSequence();

    // Runs the callback once after the delay, on real time unless ignoreTimeScale is false (0 or
    // less: at the next tween pass). Kill the handle to cancel it; give it a target (SetTarget)
    // to end it with an object or its scene.
    static Tween DelayedCall(float delaySeconds, std::function<void()> callback, bool ignoreTimeScale = true);

    // Kills the tweens whose target is exactly this object (the transform, the body, the sprite:
    // the object they were created on), with or without completing them; returns how many.
    static int Kill(const Object& target, bool complete = false);
    // Kills the tweens whose target is a component or object of this scene.
    static int Kill(const Scene& scene, bool complete = false);
    // Kills every tween.
    static int KillAll(bool complete = false);
    // Pauses the playing tweens whose target is exactly this object; returns how many. A paused
    // tween keeps its place and its callbacks until resumed.
    static int Pause(const Object& target);
    // Plays again the paused, unfinished tweens whose target is exactly this object, from where
    // they stopped; returns how many.
    static int Resume(const Object& target);
    static bool IsTweening(const Object& target, bool alsoCheckIfPlaying = false);
    // Live tweens outside sequences.
    static int ActiveCount();
};

}  // namespace Engine
