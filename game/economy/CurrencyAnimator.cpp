/*
 * Builds one tween sequence in which a number of pooled sprites fly together to a target. Each
 * sprite is taken from its template's pool, gets a three-point path with a random bend, and goes
 * back to that pool when its own path completes. The pools are static and keyed by the template's
 * address, so separate calls with the same template share sprites. The caller gets the sequence
 * back with its easing and callbacks already set.
 */
#include "game/economy/CurrencyAnimator.h"

#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Random.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick {
namespace {

// One pool per sprite template, for the run.
std::map<const Engine::SceneObject*, std::unique_ptr<Engine::ObjectPool>>& Pools() {
    static std::map<const Engine::SceneObject*, std::unique_ptr<Engine::ObjectPool>> s_pools;
    return s_pools;
}

// The first request for a template leaves a null entry in the map, which is filled here. The pool
// sits behind a unique_ptr in a std::map, so the returned reference stays valid while pools for
// other templates are added.
Engine::ObjectPool& PoolOf(const Engine::SceneObject& original) {
    std::unique_ptr<Engine::ObjectPool>& pool = Pools()[&original];
    if (pool == nullptr) {
        pool = std::make_unique<Engine::ObjectPool>(original);
    }
    return *pool;
}

}  // namespace

Engine::Sequence CurrencyAnimator::Animate(Engine::RectTransform& spriteTemplate, glm::vec2 start,
                                           glm::vec2 target, std::optional<glm::vec2> targetScale,
                                           Engine::Transform* parent, float duration, int count,
                                           Engine::Ease ease, std::function<void()> onStart,
                                           std::function<void()> onComplete) {
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    // Without a parent the sprites go under the animator's canvas; if there is no animator or
    // canvas either, the pool is given null.
    if (parent == nullptr) {
        const CurrencyAnimator* animator = Instance();
        const Engine::Canvas* root = animator != nullptr ? animator->canvas.Get() : nullptr;
        parent = root != nullptr ? &root->GetTransform() : nullptr;
    }
    Engine::ObjectPool& pool = PoolOf(spriteTemplate.GetSceneObject());
    for (int i = 0; i < count; ++i) {
        // The bend lies between an eighth and a half of the way to the target, drawn separately
        // for each axis so the sprites spread out. With dx = 800, xOffset falls between 100 and
        // 400.
        const float yOffset = Engine::Random::Range(dy / 8.0f, dy / 2.0f);
        const float xOffset = Engine::Random::Range(dx / 8.0f, dx / 2.0f);
        const glm::vec2 spawn = Engine::Random::InsideUnitCircle();
        Engine::SceneObject& coin = pool.Get(parent);
        // A reused sprite may still carry the rotation of its last flight; this quaternion, w
        // first, is the identity.
        coin.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        coin.GetTransform().SetPosition(glm::vec3(spawn, 0.0f));
        const std::vector<glm::vec3> path = {coin.GetTransform().Position(),
                                             glm::vec3(start.x + xOffset, start.y + yOffset, 0.0f),
                                             glm::vec3(target, 0.0f)};
        const Engine::Ref<Engine::SceneObject> coinRef(&coin);
        const Engine::SceneObject* original = &spriteTemplate.GetSceneObject();
        // Inserted at time 0, so the flights run side by side and not one after another.
        sequence.Insert(
            0.0f, Engine::TransformTweens::Path(coin.GetTransform(), path, duration,
                                                Engine::PathType::CatmullRom, Engine::PathMode::Full3D, 10)
                      .OnComplete([coinRef, original] {
                          // Both are looked up again when the path ends: the sprite may have been
                          // destroyed and ResetForTests may have cleared the pools in the
                          // meantime. The template's address serves only as a key here and is not
                          // dereferenced.
                          Engine::SceneObject* flown = coinRef.Get();
                          const auto pool = Pools().find(original);
                          if (flown != nullptr && pool != Pools().end()) {
                              pool->second->Release(*flown);
                          }
                      }));
        if (targetScale) {
            sequence.Insert(
                0.0f, Engine::TransformTweens::Scale(
                          coin.GetTransform(), glm::vec3(targetScale->x, targetScale->y, 0.0f), duration));
        }
    }
    sequence.SetEase(ease).SetUpdate(true);
    if (onStart) {
        sequence.OnStart(std::move(onStart));
    }
    if (onComplete) {
        sequence.OnComplete(std::move(onComplete));
    }
    return sequence;
}

void CurrencyAnimator::ResetForTests() {
    Pools().clear();
}

}  // namespace Plumwick
