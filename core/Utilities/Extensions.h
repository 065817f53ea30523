#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Utilities/Stopwatch.h"
#include "engine/async/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Camera;
class Canvas;
class ClipPlayer;
class Image;
class Material;
class RectTransform;
class Rigidbody2D;
class ScrollRect;
class Sprite;
class Transform;
}  // namespace Engine

// Ready operations on numbers, vectors, lists, texts and times. Main thread only: some of them
// share work buffers.
class Extensions final {
public:
    // The screen density at which one density-independent pixel is one pixel.
    static constexpr float BASE_LINE_DP = 160.0f;

    Extensions() = delete;

    // Turns the transform about its forward axis to face `target`: atan2(dy, dx) in degrees plus
    // angleOffset. Returns the transform.
    static Engine::Transform& LookAt2D(Engine::Transform& transform, glm::vec3 target, float angleOffset = 0);
    // Turns the right axis towards `target` by at most `step` radians, keeping only the z and w of
    // the look rotation built with the transform's up axis.
    static void LookAt2DWithStepping(Engine::Transform& transform, glm::vec3 target, float step);
    // Turns the body's physics rotation to atan2(dy, dx) in degrees, from the body's position.
    static void LookAt2D(Engine::Rigidbody2D& body, glm::vec3 target);
    // LookAt2DWithStepping on the body's pose; the z angle of the result becomes its physics rotation.
    static void LookAt2D(Engine::Rigidbody2D& body, glm::vec3 target, float step);
    static Engine::Transform& PickRandomChild(Engine::Transform& transform);
    static int GetActiveSelfChildCount(const Engine::Transform& transform);
    static int GetActiveInHierarchyChildCount(const Engine::Transform& transform);
    // (self-active siblings up to and including this one) - 1.
    static int GetActiveSiblingIndex(const Engine::Transform& transform);
    // True when the object is missing or destroyed.
    static bool IsNull(const Engine::Object* object) { return object == nullptr || object->IsDestroyed(); }

    // Farther than the threshold: a critically damped step (carrying currentVelocity); within it:
    // a straight step of at most maxSpeed * deltaTime that ends exactly on the target.
    static glm::vec3 MoveSmooth(glm::vec3 current, glm::vec3 target,
                                float distanceThresholdForMoveTypeTransition, glm::vec3& currentVelocity,
                                float smoothTime, float maxSpeed, float deltaTime);

    // Bit (layer mod 32) of the mask.
    static bool ContainsLayer(int32_t layerMask, int layer);
    // The weight of the clip player's layer of that name; an unknown name logs an error (and Get
    // returns 0).
    static void SetLayerWeight(Engine::ClipPlayer& animator, std::string_view layerName, float weight);
    static float GetLayerWeight(const Engine::ClipPlayer& animator, std::string_view layerName);

    // atan2(y, x) in degrees, in [0, 360).
    static float GetAngle(glm::vec2 vector);
    static float GetAngleXY(glm::vec3 vector);
    // atan2(y, z) in degrees, in [0, 360).
    static float GetAngleYZ(glm::vec3 vector);

    // Appends, in order, every item that passes the filter.
    template <class T, class Filter>
    static void FindAllNonAlloc(const std::vector<T>& list, std::vector<T>& resultList, Filter&& filter,
                                bool clearResultList = false) {
        if (clearResultList) {
            resultList.clear();
        }
        for (const T& item : list) {
            if (filter(item)) {
                resultList.push_back(item);
            }
        }
    }

    // (index, item) of the first passing item, or of the last one when searching backwards;
    // (-1, default) when none passes.
    template <class T, class Filter>
    static std::pair<int, T> FindWithIndex(const std::vector<T>& list, Filter&& filter,
                                           bool searchForward = true) {
        const int count = static_cast<int>(list.size());
        for (int step = 0; step < count; ++step) {
            const int i = searchForward ? step : count - 1 - step;
            if (filter(list[i])) {
                return {i, list[i]};
            }
        }
        return {-1, T{}};
    }

    // The first item whose value is greater than every one before it; default for an empty list.
    template <class T, class Getter>
    static T Max(const std::vector<T>& list, Getter&& getter) {
        if (list.empty()) {
            LogError("Max --> There is no item in the list!");
            return T{};
        }
        float best = std::numeric_limits<float>::lowest();
        T result{};
        for (const T& item : list) {
            const float value = getter(item);
            if (value > best) {
                best = value;
                result = item;
            }
        }
        return result;
    }

    // The first item whose value is smaller than every one before it; default for an empty list.
    template <class T, class Getter>
    static T Min(const std::vector<T>& list, Getter&& getter) {
        if (list.empty()) {
            LogError("Min --> There is no item in the list!");
            return T{};
        }
        float best = std::numeric_limits<float>::max();
        T result{};
        for (const T& item : list) {
            const float value = getter(item);
            if (value < best) {
                best = value;
                result = item;
            }
        }
        return result;
    }

    template <class T>
    using ProbabilityGetter = std::function<float(const T&)>;

    // A random item, weighted when a probability getter is given; removed from the list when
    // asked. An empty list gives the default and pickedIndex -1.
    template <class T>
    static T PickRandom(std::vector<T>& list, int& pickedIndex, bool shouldItemBeRemoved = false,
                        const std::type_identity_t<ProbabilityGetter<T>>& probabilityGetterFunction = {}) {
        if (list.empty()) {
            LogError("PickRandom() --> There is no item in the list!");
            pickedIndex = -1;
            return T{};
        }
        pickedIndex = probabilityGetterFunction
                          ? PickRandomIndexWithProbability(list, probabilityGetterFunction)
                          : Engine::Random::Range(0, static_cast<int>(list.size()));
        T item = list[static_cast<size_t>(pickedIndex)];
        if (shouldItemBeRemoved) {
            list.erase(list.begin() + pickedIndex);
        }
        return item;
    }

    template <class T>
    static T PickRandom(std::vector<T>& list, bool shouldItemBeRemoved = false,
                        const std::type_identity_t<ProbabilityGetter<T>>& probabilityGetterFunction = {}) {
        int pickedIndex = -1;
        return PickRandom(list, pickedIndex, shouldItemBeRemoved, probabilityGetterFunction);
    }

    // An index drawn with the items' weights; uniform when they add up to 0. Items of weight 0
    // are never drawn, and when float rounding leaves the running sum short of the draw, the
    // last weighted item is the answer rather than an index past the list.
    template <class T, class Getter>
    static int PickRandomIndexWithProbability(const std::vector<T>& list, Getter&& getter) {
        const int count = static_cast<int>(list.size());
        float total = 0.0f;
        for (const T& item : list) {
            total += getter(item);
        }
        if (total == 0.0f) {
            return Engine::Random::Range(0, count);
        }
        const float target = total * Engine::Random::Value();
        float running = 0.0f;
        int lastWeighted = -1;
        for (int i = 0; i < count; ++i) {
            const float weight = getter(list[static_cast<size_t>(i)]);
            if (weight == 0.0f) {
                continue;
            }
            running += weight;
            lastWeighted = i;
            if (running >= target) {
                return i;
            }
        }
        return lastWeighted;
    }

    // Every item comes once before any repeats: picks (and removes) from the work list, refilled
    // from the source once it is empty.
    template <class T>
    static T PickRandomNoRepeat(const std::vector<T>& sourceList, std::vector<T>& workList,
                                const std::vector<T>& excludedItems = {}) {
        RefillNoneRepeatingListIfItIsEmpty(sourceList, workList, excludedItems);
        return PickRandom(workList, true);
    }

    // When the work list is empty: a copy of the source, less one occurrence of each excluded item.
    template <class T>
    static void RefillNoneRepeatingListIfItIsEmpty(const std::vector<T>& sourceList, std::vector<T>& workList,
                                                   const std::vector<T>& excludedItems = {}) {
        if (!workList.empty()) {
            return;
        }
        workList.insert(workList.end(), sourceList.begin(), sourceList.end());
        for (const T& excluded : excludedItems) {
            for (auto it = workList.begin(); it != workList.end(); ++it) {
                if (*it == excluded) {
                    workList.erase(it);
                    break;
                }
            }
        }
    }

    // Shuffles in place, using the work list as the only buffer; the work list ends empty.
    template <class T>
    static void ShuffleNonAlloc(std::vector<T>& list, std::vector<T>& workList) {
        workList.clear();
        while (!list.empty()) {
            workList.push_back(PickRandom(list, true));
        }
        list.insert(list.end(), workList.begin(), workList.end());
        workList.clear();
    }

    // The last item, removed when asked; default for an empty list.
    template <class T>
    static T PickLast(std::vector<T>& list, bool shouldItemBeRemoved = false) {
        if (list.empty()) {
            LogError("PickLast() --> There is no item in the list!");
            return T{};
        }
        T item = list.back();
        if (shouldItemBeRemoved) {
            list.pop_back();
        }
        return item;
    }

    // Gives item i the probability 1/n + l/n * ((2i + 1)/n - 1), l = (luck - 0.5) * 2: equal at
    // luck 0.5, favouring the later items as luck rises. The probabilities add up to 1.
    template <class T, class Setter>
    static void AdjustProbilityPairAccordingToLuck(std::vector<T>& list, Setter&& setter, float luck) {
        const int count = static_cast<int>(list.size());
        const double n = static_cast<double>(count);
        const double l = (static_cast<double>(luck) - 0.5) * 2.0;
        for (int i = 0; i < count; ++i) {
            const double probability = 1.0 / n + l * (1.0 / n) * ((2.0 * i + 1.0) / n - 1.0);
            setter(list[static_cast<size_t>(i)], probability);
        }
    }

    // Runs the action for each item in order, with its index when the action takes one. The count
    // is read once, so an action that shrinks the list meets std::out_of_range.
    template <class T, class Action>
    static void DoForAll(std::vector<T>& list, Action&& action) {
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            if constexpr (std::is_invocable_v<Action&, T&, int>) {
                action(list.at(i), static_cast<int>(i));
            } else {
                action(list.at(i));
            }
        }
    }

    // True with the given chance (0 to 1).
    static bool CheckChance(float chance);

    // "HelloWorld" gives "Hello World"; the empty text gives the empty text.
    static std::string SplitOnCapitalLetters(std::string_view text);

    // The first desiredTextLength characters and "..", when the text is longer; a missing text
    // gives the empty text. Characters are UTF-8 code points.
    static std::string Clip(std::optional<std::string_view> text, int desiredTextLength);

    // 999, 1.5K, 1.23M, 1B (invariant culture).
    static std::string ToKMB(int32_t num);

    static float ToDpSize(int pixelSize);
    static int ToPixelSize(float dpSize);

    // Nearest integer, halves to even (limited to the int range).
    static int RoundToInt(double value);
    static int RoundToInt(float value);
    static Engine::Routine CheckInternetConnection(std::function<void(bool)> action);

    // Stops the stopwatch, logs "caller --> message --> <elapsed>ms" (coloured when a colour is
    // given) and returns that text.
    static std::string Stop(KerboStudio::Core::Utilities::Stopwatch& stopwatch, std::string_view caller,
                            std::string_view message, std::optional<Engine::Color> color = std::nullopt);

    // 1970-01-01 00:00 UTC plus the seconds.
    static std::chrono::sys_seconds ToDateTime(int64_t seconds);
    // Whole seconds since 1970-01-01 00:00 UTC, truncated towards zero.
    template <class Duration>
    static int64_t ToTotalSeconds(std::chrono::sys_time<Duration> time) {
        return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    }

    // One uniformly chosen clip, once, at volumeScale; nothing for an empty list.
    static void PlayOneShotRandom(const Engine::AudioSource& source,
                                  std::span<const std::shared_ptr<const Engine::AudioClip>> clips,
                                  float volumeScale = 1.0f);

    // The material draws the sprite's rectangle of its texture: main texture, offset (the rectangle's
    // origin) and scale (its size), both over the texture size. A shape sprite has no texture: the
    // material's main texture is cleared, offset 0, scale 1.
    static void SetMaterialMainTextureFromSpriteAtlas(Engine::Material& material,
                                                      const Engine::Sprite& sprite);
    // The rect's pivot becomes the sprite's pivot (pixels) over (rect size * pixels per unit);
    // nothing without a sprite or with an empty rect.
    static void SetPivotFromSprite(Engine::Image& image);

    // Brings the layout up to date, stops the scroll and moves the content so the target sits where
    // the content's origin is, both taken in the scroll view's local space. Nothing without a target.
    static void ScrollTo(Engine::ScrollRect& scrollRect, const Engine::RectTransform* target);
    // The same on one axis (the other keeps its anchored position), plus the offset; then the
    // normalized position on that axis is clamped to 0..1.
    static void ScrollHorizontallyTo(Engine::ScrollRect& scrollRect, const Engine::RectTransform* target,
                                     float offset = 0.0f);
    static void ScrollVerticallyTo(Engine::ScrollRect& scrollRect, const Engine::RectTransform* target,
                                   float offset = 0.0f);

    // How many of the rect's world corners land inside the screen bounds (default the whole
    // screen) seen through the camera (null: a screen-overlay rect). Min edges count as inside,
    // max edges as outside.
    static int CountCornersVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera,
                                       std::optional<Engine::Rect> screenBounds = std::nullopt);
    static bool IsFullyVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera,
                                   std::optional<Engine::Rect> screenBounds = std::nullopt);
    static bool IsVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera);
    // The axis-aligned box around the rect's world corners.
    static Engine::Bounds ToBounds(const Engine::RectTransform& rect);
    // x = world x + anchored x, y = screen height - world y - anchored y, size = rect size * lossy
    // scale.
    static Engine::Rect ToScreenSpaceRect(const Engine::RectTransform& rect);

    // The on-screen keyboard's height in screen pixels (0 while hidden). The desktop stand-in has no
    // separate text-entry strip, so includeInput adds nothing.
    static int GetRawVirtualKeyboardHeight(bool includeInput);
    // The same in the canvas's units.
    static float GetVirtualKeyboardHeight(const Engine::Canvas& canvas, bool includeInput);

    // Column 3.
    static glm::vec3 GetPosition(const glm::mat4& matrix);
    // The look rotation of column 2 with column 1 as up.
    static glm::quat GetRotation(const glm::mat4& matrix);
    // The lengths of columns 0, 1 and 2.
    static glm::vec3 GetScale(const glm::mat4& matrix);

private:
    static void LogError(std::string_view text);
};
