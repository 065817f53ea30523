/*
 * Maps numbers between ranges, replaces chosen components of vectors and colours, converts angles,
 * and starts delayed actions and tweens. The value helpers depend on their arguments alone: the
 * clamped maps run the plain ones and then limit the result, and DegreeToVector2 goes through
 * RadianToVector2. The three wait methods differ only in the instruction they hand to one shared
 * coroutine, which the owner component runs. ReplaceWith and DoHit act on the scene objects they
 * are given.
 */
#include "core/Utilities/ExtensionMethods.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// The bounds are read as ordered, with targetMin at or below targetMax.
float ClampToTarget(float value, float targetMin, float targetMax) {
    if (value < targetMin) {
        return targetMin;
    }
    if (value > targetMax) {
        return targetMax;
    }
    return value;
}

}  // namespace

float ExtensionMethods::Map(float baseCurrent, float baseMin, float baseMax, float targetMin,
                            float targetMax) {
    // The base range must have a width, because it is the divisor. Input outside it extrapolates:
    // 15 from 0..10 onto 0..100 gives 150, which MapClamped cuts to 100.
    return (baseCurrent - baseMin) / (baseMax - baseMin) * (targetMax - targetMin) + targetMin;
}

float ExtensionMethods::MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                   float targetMax) {
    return ClampToTarget(Map(baseCurrent, baseMin, baseMax, targetMin, targetMax), targetMin, targetMax);
}

float ExtensionMethods::MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                   float targetMax) {
    // For example, 2 from 0..10 onto 0..100 gives (1 - 0.2) * 100 = 80.
    return (1.0f - (baseCurrent - baseMin) / (baseMax - baseMin)) * (targetMax - targetMin) + targetMin;
}

float ExtensionMethods::MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                          float targetMax) {
    return ClampToTarget(MapInverse(baseCurrent, baseMin, baseMax, targetMin, targetMax), targetMin,
                         targetMax);
}

Engine::Color ExtensionMethods::Set(Engine::Color color, std::optional<float> r, std::optional<float> g,
                                    std::optional<float> b, std::optional<float> a) {
    // An absent component keeps its old value, while an explicit 0 counts as given and replaces
    // it.
    return Engine::Color{r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

glm::vec2 ExtensionMethods::Set(glm::vec2 vector, std::optional<float> x, std::optional<float> y) {
    return glm::vec2(x.value_or(vector.x), y.value_or(vector.y));
}

glm::vec3 ExtensionMethods::Set(glm::vec3 vector, std::optional<float> x, std::optional<float> y,
                                std::optional<float> z) {
    return glm::vec3(x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z));
}

glm::vec3 ExtensionMethods::SetNoDepth(glm::vec3 vector, std::optional<float> x, std::optional<float> y) {
    return glm::vec3(x.value_or(vector.x), y.value_or(vector.y), 0.0f);
}

glm::vec2 ExtensionMethods::Rotate(glm::vec2 v, float degrees) {
    const float radians = degrees * Engine::Mathf::DEG2RAD;
    const float sin = std::sin(radians);
    const float cos = std::cos(radians);
    // Both components are computed from the unrotated v; (1, 0) turned by 90 degrees gives about
    // (0, 1).
    return glm::vec2(v.x * cos - v.y * sin, v.x * sin + v.y * cos);
}

glm::vec2 ExtensionMethods::RadianToVector2(float radian) {
    return glm::vec2(std::cos(radian), std::sin(radian));
}

glm::vec2 ExtensionMethods::DegreeToVector2(float degree) {
    return RadianToVector2(degree * Engine::Mathf::DEG2RAD);
}

float ExtensionMethods::ClampAngle0360(float angle) {
    // One whole turn is added or taken per pass, so -30 becomes 330, and 750 becomes 30 after two
    // passes.
    while (angle < 0.0f) {
        angle += 360.0f;
    }
    while (angle > 360.0f) {
        angle -= 360.0f;
    }
    return angle;
}

float ExtensionMethods::ClampAngle_180(float angle) {
    while (angle < -180.0f) {
        angle += 360.0f;
    }
    // 190 becomes -170, while -180 and 180 both stay as they are although they name the same
    // direction.
    while (angle > 180.0f) {
        angle -= 360.0f;
    }
    return angle;
}

namespace {

// The parameters are taken by value so that they live in the coroutine's own frame; a reference
// could dangle once the method that started the wait has returned.
Engine::Routine WaitThenRun(Engine::Wait::Instruction wait, std::function<void()> action) {
    co_yield std::move(wait);
    action();
}

}  // namespace

Engine::RoutineHandle ExtensionMethods::WaitAndDo(Engine::Component& owner, float waitTime,
                                                  std::function<void()> action) {
    return owner.StartCoroutine(WaitThenRun(Engine::Wait::Seconds(waitTime), std::move(action)));
}

Engine::RoutineHandle ExtensionMethods::WaitAndDoRealtime(Engine::Component& owner, float waitTime,
                                                          std::function<void()> action) {
    return owner.StartCoroutine(WaitThenRun(Engine::Wait::Realtime(waitTime), std::move(action)));
}

Engine::RoutineHandle ExtensionMethods::WaitAndDoEndOfFrame(Engine::Component& owner,
                                                            std::function<void()> action) {
    return owner.StartCoroutine(WaitThenRun(Engine::Wait::EndOfFrame(), std::move(action)));
}

void ExtensionMethods::ReplaceWith(Engine::SceneObject& object, Engine::SceneObject& other,
                                   bool copyTransform) {
    // The pose is copied before the activation below, so whatever reacts to `other` becoming
    // active finds it in place already.
    if (copyTransform) {
        const Engine::Transform& from = object.GetTransform();
        Engine::Transform& to = other.GetTransform();
        to.SetPosition(from.Position());
        to.SetRotation(from.Rotation());
        to.SetLocalScale(from.LocalScale());
    }
    object.SetActive(false);
    other.SetActive(true);
}

Engine::Sequence ExtensionMethods::DoHit(Engine::Transform& transform, float timeInSeconds) {
    const float half = timeInSeconds / 2.0f;
    // Appended tweens run one after the other, so a time of 0.4 gives 0.2 out and 0.2 back. The
    // end is zero rotation, whatever the rotation was at the start.
    return Engine::Tweens::CreateSequence()
        .Append(Engine::TransformTweens::Rotate(transform, glm::vec3(0.0f, 0.0f, -30.0f), half))
        .Append(
            Engine::TransformTweens::Rotate(transform, glm::vec3(0.0f), half).SetEase(Engine::Ease::OutBack))
        .SetTarget(transform);
}
