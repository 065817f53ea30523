// The operations of Extensions and ExtensionMethods on UI rects, scroll views, canvases, cameras,
// sprites and materials.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/Utilities/ExtensionMethods.h"
#include "core/Utilities/Extensions.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TouchScreenKeyboard.h"

namespace {

// Where the content must go, in its anchored position, for the target to sit at the content's
// origin as seen from the scroll view; null when the scroll view has no content.
std::optional<glm::vec2> ScrollTarget(Engine::ScrollRect& scrollRect, const Engine::RectTransform& target) {
    Engine::RectTransform* content = scrollRect.content.Get();
    if (content == nullptr) {
        return std::nullopt;
    }
    // Both steps come before the positions are read and set: the update lets pending layout
    // changes show in them, and without the stop leftover scroll motion could carry the content
    // off its new place.
    Engine::Canvas::ForceUpdateCanvases();
    scrollRect.StopMovement();
    const Engine::Transform& view = scrollRect.GetTransform();
    const glm::vec3 contentInView = view.InverseTransformPoint(content->GetTransform().Position());
    const glm::vec3 targetInView = view.InverseTransformPoint(target.GetTransform().Position());
    // With the content at (0, 100) and the target at (0, -200) in view space, the result is (0,
    // 300): the content moves up by as much as the target lies below it.
    return glm::vec2(contentInView) - glm::vec2(targetInView);
}

}  // namespace

void Extensions::SetMaterialMainTextureFromSpriteAtlas(Engine::Material& material,
                                                       const Engine::Sprite& sprite) {
    const std::shared_ptr<const Engine::Texture>& texture = sprite.GetTexture();
    material.SetMainTexture(texture);
    // Dividing by a zero size would spoil the scale, so a sprite without a usable texture gets the
    // neutral offset 0 and scale 1.
    if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0) {
        material.SetMainTextureOffset(glm::vec2(0.0f));
        material.SetMainTextureScale(glm::vec2(1.0f));
        return;
    }
    const glm::vec2 textureSize(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // Our sprites cover their texture from its origin, so the rectangle's origin is (0, 0).
    material.SetMainTextureOffset(glm::vec2(0.0f));
    // The scale is the share of the texture the sprite covers: 128 by 64 on a 256 by 256 texture
    // gives (0.5, 0.25).
    material.SetMainTextureScale(sprite.RectSize() / textureSize);
}

// Converts the sprite's pivot from a fraction of the sprite to a fraction of the image's rect,
// going through pixels. A pivot of (0.5, 0) on a 100 by 100 sprite is (50, 0) pixels; on a rect
// 200 pixels wide and high it becomes (0.25, 0).
void Extensions::SetPivotFromSprite(Engine::Image& image) {
    const std::shared_ptr<const Engine::Sprite>& sprite = image.GetSprite();
    Engine::RectTransform& rect = image.GetRectTransform();
    const glm::vec2 scale = rect.GetRect().Size() * image.PixelsPerUnit();
    // A missing sprite or a zero side leaves the pivot as it was; the division below relies on
    // both sides being nonzero.
    if (sprite == nullptr || scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    const glm::vec2 pivotPixels = sprite->Pivot() * sprite->RectSize();
    rect.SetPivot(pivotPixels / scale);
}

// Moves the content on both axes and, unlike the single-axis forms, does not clamp the result to
// the scroll range.
void Extensions::ScrollTo(Engine::ScrollRect& scrollRect, const Engine::RectTransform* target) {
    if (target == nullptr) {
        return;
    }
    // A value from ScrollTarget also proves that the content is set, so it is dereferenced without
    // a second check.
    if (const std::optional<glm::vec2> position = ScrollTarget(scrollRect, *target)) {
        scrollRect.content->SetAnchoredPosition(*position);
    }
}

void Extensions::ScrollHorizontallyTo(Engine::ScrollRect& scrollRect, const Engine::RectTransform* target,
                                      float offset) {
    if (target == nullptr) {
        return;
    }
    if (const std::optional<glm::vec2> position = ScrollTarget(scrollRect, *target)) {
        Engine::RectTransform& content = *scrollRect.content;
        // The offset is added in the content's anchored units, and the current y is written back
        // so that only x changes.
        content.SetAnchoredPosition({position->x + offset, content.AnchoredPosition().y});
        // Writing the clamped position back pulls the content into the scroll range when the
        // target sits near an end: 1.2 becomes 1, and -0.1 becomes 0.
        scrollRect.SetHorizontalNormalizedPosition(
            std::clamp(scrollRect.HorizontalNormalizedPosition(), 0.0f, 1.0f));
    }
}

// The vertical counterpart of ScrollHorizontallyTo: x is kept, and the offset applies to y.
void Extensions::ScrollVerticallyTo(Engine::ScrollRect& scrollRect, const Engine::RectTransform* target,
                                    float offset) {
    if (target == nullptr) {
        return;
    }
    if (const std::optional<glm::vec2> position = ScrollTarget(scrollRect, *target)) {
        Engine::RectTransform& content = *scrollRect.content;
        content.SetAnchoredPosition({content.AnchoredPosition().x, position->y + offset});
        scrollRect.SetVerticalNormalizedPosition(
            std::clamp(scrollRect.VerticalNormalizedPosition(), 0.0f, 1.0f));
    }
}

// Projects the four world corners to the screen and counts those inside the bounds, so the result
// runs from 0 to 4. Without given bounds the whole screen is used.
int Extensions::CountCornersVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera,
                                        std::optional<Engine::Rect> screenBounds) {
    const Engine::Rect bounds =
        screenBounds.value_or(Engine::Rect{0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()),
                                           static_cast<float>(Engine::Screen::Height())});
    int visible = 0;
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        // The lower edges belong to the bounds and the upper ones do not: on a 1920 wide screen x
        // = 0 counts, x = 1920 does not.
        if (screen.x >= bounds.XMin() && screen.x < bounds.XMax() && screen.y >= bounds.YMin() &&
            screen.y < bounds.YMax()) {
            ++visible;
        }
    }
    return visible;
}

bool Extensions::IsFullyVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera,
                                    std::optional<Engine::Rect> screenBounds) {
    return CountCornersVisibleFrom(rect, camera, screenBounds) == 4;
}

// One corner inside is enough; the test looks at the corners, not at overlapping areas.
bool Extensions::IsVisibleFrom(const Engine::RectTransform& rect, const Engine::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}

Engine::Bounds Extensions::ToBounds(const Engine::RectTransform& rect) {
    const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();
    Engine::Bounds bounds;
    // Starting at a real corner keeps the box to the corners alone; growing a default box could
    // take in points the rect never touches.
    bounds.SetMinMax(corners[0], corners[0]);
    for (const glm::vec3& corner : corners) {
        bounds.Encapsulate(corner);
    }
    return bounds;
}

Engine::Rect Extensions::ToScreenSpaceRect(const Engine::RectTransform& rect) {
    const glm::vec3 world = rect.GetTransform().Position();
    const glm::vec2 anchored = rect.AnchoredPosition();
    // The local size is multiplied by the accumulated scale: 200 by 50 under a scale of 2 gives
    // 400 by 100.
    const glm::vec2 size = rect.GetRect().Size() * glm::vec2(rect.GetTransform().LossyScale());
    return {world.x + anchored.x, static_cast<float>(Engine::Screen::Height()) - world.y - anchored.y, size.x,
            size.y};
}

// Rounds the reported height to the nearest whole pixel; the result is the same for either value
// of the flag.
int Extensions::GetRawVirtualKeyboardHeight(bool /*includeInput*/) {
    return static_cast<int>(std::lround(Engine::TouchScreenKeyboard::HeightPixels()));
}

// Turns screen pixels into canvas units: 600 pixels at a scale factor of 2 give 300. The factor
// must not be zero.
float Extensions::GetVirtualKeyboardHeight(const Engine::Canvas& canvas, bool includeInput) {
    return static_cast<float>(GetRawVirtualKeyboardHeight(includeInput)) / canvas.ScaleFactor();
}

glm::vec2 ExtensionMethods::ScreenToCanvasPoint(const Engine::RectTransform& canvasRect,
                                                glm::vec2 screenPoint, bool isScreenSpace) {
    if (isScreenSpace) {
        // Moves the origin from the screen's corner to its centre: on a 1920 by 1080 screen (960,
        // 540) becomes (0, 0), and (0, 0) becomes (-960, -540).
        return screenPoint - glm::vec2(static_cast<float>(Engine::Screen::Width()),
                                       static_cast<float>(Engine::Screen::Height())) *
                                 0.5f;
    }
    // The x scale divides both axes, so this relies on a uniformly scaled canvas whose scale is
    // not zero.
    return (screenPoint - canvasRect.AnchoredPosition()) / canvasRect.GetTransform().LocalScale().x;
}

Engine::Tween ExtensionMethods::DOAnchorPosPath(Engine::RectTransform& target, std::vector<glm::vec3> path,
                                                float duration, Engine::PathType pathType,
                                                Engine::PathMode pathMode, int resolution,
                                                std::optional<Engine::Color> /*gizmoColor*/) {
    // The two callbacks below keep this pointer, not a copy of the rect, so the target must be
    // alive whenever the tween calls them.
    Engine::RectTransform* rect = &target;
    return Engine::Tweens::Path(
        target, [rect] { return glm::vec3(rect->AnchoredPosition(), 0.0f); },
        [rect](const glm::vec3& position) {
            // Anchored positions have two axes, so the z of the path's points is dropped.
            rect->SetAnchoredPosition({position.x, position.y});
        },
        std::move(path), duration, pathType, pathMode, resolution < 2 ? 1 : resolution);
}
