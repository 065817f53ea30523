#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

// Owns every tween: a slot table behind the ids, the root tweens in creation order, and the
// killed ones until the end of the update pass (a killed tween may still be on the call stack).
class TweenManager final {
public:
    template <class Core, class... Args>
    static Core& Create(Args&&... args) {
        auto core = std::make_unique<Core>(std::forward<Args>(args)...);
        Core& created = *core;
        Register(std::move(core));
        return created;
    }

    // The live tween of this id; null once it was killed.
    static TweenCore* Find(TweenId id);
    static void Retire(TweenCore& core);
    // A root tween moved into a sequence: the next sweep takes it off the root list.
    static void RootsChanged();

    // Once a frame after LateUpdate: scaled and unscaled tweens, in creation order. Tweens made
    // during the pass first move in the next one.
    static void UpdateFrame(double scaledSeconds, double unscaledSeconds);
    // Once per fixed step.
    static void UpdatePhysicsStep(double fixedSeconds);

    // Kills the live root tweens that match, in creation order; returns how many.
    static int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);
    static int CountWhere(const std::function<bool(const TweenCore&)>& match);
    // Runs `change` on the live root tweens that match and whose target lives, in creation order;
    // returns how many.
    static int ChangeWhere(const std::function<bool(const TweenCore&)>& match,
                           const std::function<void(TweenCore&)>& change);

    // Drops every tween without callbacks (a new boot).
    static void Reset();

private:
    static void Register(std::unique_ptr<TweenCore> core);
    static void Sweep();
};

}  // namespace Engine::detail
