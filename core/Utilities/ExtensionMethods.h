#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class Component;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace Engine

// Lists an enum's members in declaration order, for Next and Previous. Specialise it beside the
// enum:
//     template <> struct EnumMembers<Fruit> {
//         static constexpr Fruit VALUES[] = {Fruit::Apple, Fruit::Pear, Fruit::Plum};
//     };
template <class TEnum>
struct EnumMembers;

template <class TEnum>
concept ListedEnum = std::is_enum_v<TEnum> && requires {
    std::size(EnumMembers<TEnum>::VALUES);
    { EnumMembers<TEnum>::VALUES[0] } -> std::convertible_to<TEnum>;
};

// Small value helpers used across the game: range mapping, component setters, angles and enum
// stepping.
class ExtensionMethods final {
public:
    ExtensionMethods() = delete;

    // Runs `action` once at least waitTime seconds of scaled game time have passed, tested once a
    // frame after the per-frame callbacks (0 or less: next frame; frozen at time scale 0). The wait
    // belongs to `owner`: it ends unrun when the owner's object is deactivated or destroyed.
    static Engine::RoutineHandle WaitAndDo(Engine::Component& owner, float waitTime,
                                           std::function<void()> action);
    // The same on unscaled real time.
    static Engine::RoutineHandle WaitAndDoRealtime(Engine::Component& owner, float waitTime,
                                                   std::function<void()> action);
    // At the end of the current frame, after it has been drawn.
    static Engine::RoutineHandle WaitAndDoEndOfFrame(Engine::Component& owner, std::function<void()> action);

    // Swaps `object` for `other`: optionally `other` takes its world pose and local scale, then
    // `object` is deactivated and `other` activated.
    static void ReplaceWith(Engine::SceneObject& object, Engine::SceneObject& other,
                            bool copyTransform = false);

    // A small hit: the world rotation turns to (0, 0, -30) in half the time, then back to (0, 0, 0)
    // in the other half with an overshooting ease-out. The transform is the sequence's target.
    static Engine::Sequence DoHit(Engine::Transform& transform, float timeInSeconds);

    // The listener runs at the next raising of the event only; it is removed right before it runs.
    template <class... Args>
    static Engine::EventToken AddListenerOnce(Engine::UiEvent<Args...>& uiEvent,
                                              std::type_identity_t<std::function<void(Args...)>> listener) {
        return uiEvent.AddListenerOnce(std::move(listener));
    }

    // A screen point in a canvas's space: with isScreenSpace the point less half the screen size,
    // else (point - the canvas rect's anchored position) over its local x scale.
    static glm::vec2 ScreenToCanvasPoint(const Engine::RectTransform& canvasRect, glm::vec2 screenPoint,
                                         bool isScreenSpace = false);

    // A path tween of the anchored position through the points (x and y are written), the rect as its
    // target. A resolution below 2 is passed as 1. The debug colour draws nothing here.
    static Engine::Tween DOAnchorPosPath(Engine::RectTransform& target, std::vector<glm::vec3> path,
                                         float duration, Engine::PathType pathType = Engine::PathType::Linear,
                                         Engine::PathMode pathMode = Engine::PathMode::Full3D,
                                         int resolution = 10,
                                         std::optional<Engine::Color> gizmoColor = std::nullopt);

    // (baseCurrent - baseMin) / (baseMax - baseMin) * (targetMax - targetMin) + targetMin.
    static float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
    static float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin,
                            float targetMax);
    // As Map, with the base fraction turned round (1 - fraction).
    static float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                            float targetMax);
    static float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                   float targetMax);

    // The value with each given component replaced.
    static Engine::Color Set(Engine::Color color, std::optional<float> r = std::nullopt,
                             std::optional<float> g = std::nullopt, std::optional<float> b = std::nullopt,
                             std::optional<float> a = std::nullopt);
    static glm::vec2 Set(glm::vec2 vector, std::optional<float> x = std::nullopt,
                         std::optional<float> y = std::nullopt);
    static glm::vec3 Set(glm::vec3 vector, std::optional<float> x = std::nullopt,
                         std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);
    // As Set, with depth always 0.
    static glm::vec3 SetNoDepth(glm::vec3 vector, std::optional<float> x = std::nullopt,
                                std::optional<float> y = std::nullopt);

    // Counter-clockwise by degrees.
    static glm::vec2 Rotate(glm::vec2 v, float degrees);
    static glm::vec2 RadianToVector2(float radian);
    static glm::vec2 DegreeToVector2(float degree);

    // Into [0, 360]; 360 stays 360.
    static float ClampAngle0360(float angle);
    // Into [-180, 180].
    static float ClampAngle_180(float angle);

    // The next member in declaration order; the first after the last (also for a value that is
    // no listed member).
    template <ListedEnum TEnum>
    static TEnum Next(TEnum value) {
        const auto& values = EnumMembers<TEnum>::VALUES;
        const std::size_t count = std::size(values);
        const std::size_t next = IndexOf(value) + 1;
        return next >= count ? values[0] : values[next];
    }

    // The previous member in declaration order; the last before the first.
    template <ListedEnum TEnum>
    static TEnum Previous(TEnum value) {
        const auto& values = EnumMembers<TEnum>::VALUES;
        const std::size_t count = std::size(values);
        const std::size_t index = IndexOf(value);
        return index == 0 || index >= count ? values[count - 1] : values[index - 1];
    }

private:
    // The position of the first member equal to value; the member count when there is none.
    template <ListedEnum TEnum>
    static std::size_t IndexOf(TEnum value) {
        const auto& values = EnumMembers<TEnum>::VALUES;
        std::size_t index = 0;
        while (index < std::size(values) && values[index] != value) {
            ++index;
        }
        return index;
    }
};
