/*
 * Splits the scroll rect's normalized range into equal steps and rests it on one page at a time.
 * The end of a drag picks a page by its distance from the current one and hands it to SetPage,
 * which tweens the scroll and the icons. The instant setters jump instead and refresh the icons
 * through ShowIcons. A page's position is _stepSize times its index, so pageCount and _stepSize
 * must change together.
 */
#include "core/UI/SnappingScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

void SnappingScrollRect::Awake() {
    if (!scrollRect) {
        scrollRect = GetComponent<Engine::ScrollRect>();
    }
    // There is one gap fewer than pages: 3 pages give a step of 0.5 and positions 0, 0.5 and 1.
    _stepSize = 1.0f / static_cast<float>(pageCount - 1);
}

void SnappingScrollRect::Start() {
    for (const auto& icon : pageIcons) {
        if (Engine::Transform* live = icon.Get()) {
            live->SetLocalScale(glm::vec3(1.0f));
        }
    }
    // A page jumped to before the first frame (the level menu opens on its page) keeps its grown
    // icon.
    if (_pageShown && _currentPageIndex < static_cast<int>(pageIcons.size())) {
        if (Engine::Transform* icon = pageIcons[static_cast<size_t>(_currentPageIndex)].Get()) {
            icon->SetLocalScale(glm::vec3(SNAP_ICON_SCALE));
        }
    }
}

void SnappingScrollRect::OnValidate() {
    // A single page would make the step below divide by zero.
    if (pageCount <= 1) {
        pageCount = 2;
    }
    snapThreshold = std::clamp(snapThreshold, 0.05f, 0.9f);
    _stepSize = 1.0f / static_cast<float>(pageCount - 1);
}

void SnappingScrollRect::OnEndDrag(const Engine::PointerEventData& /*pointer*/) {
    SnapToClosestPage();
}

void SnappingScrollRect::SnapToClosestPage() {
    Engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr) {
        return;
    }
    // A single page has step 0, which the divisions below can't use; SetPage(0) eases back to the
    // start.
    if (pageCount < 2) {
        SetPage(0);
        return;
    }
    const float position = scroll->HorizontalNormalizedPosition();
    const float delta = position - _stepSize * static_cast<float>(_currentPageIndex);
    const float threshold = _stepSize * snapThreshold;
    int index = _currentPageIndex;
    if (delta >= threshold) {
        // The first page turns at the threshold and one more for each full step beyond it. With 5
        // pages (step 0.25, threshold 0.0825) on page 1, position 0.6 gives delta 0.35,
        // floor(1.07) + 1 = 2, so page 3. Position 0.3 gives delta 0.05 and stays on page 1.
        index = _currentPageIndex + static_cast<int>(std::floor((delta - threshold) / _stepSize)) + 1;
    } else if (delta <= -threshold) {
        index = _currentPageIndex - (static_cast<int>(std::floor((-delta - threshold) / _stepSize)) + 1);
    }
    // A drag beyond either end settles on the first or last page.
    SetPage(std::clamp(index, 0, pageCount - 1));
}

void SnappingScrollRect::SetPage(int index) {
    index = std::clamp(index, 0, pageCount - 1);
    if (Engine::ScrollRect* scroll = scrollRect.Get()) {
        const float from = scroll->HorizontalNormalizedPosition();
        Engine::UiTweens::HorizontalNormalizedPos(*scroll, _stepSize * static_cast<float>(index),
                                                  snapDuration)
            .FromValue(from)
            .SetEase(Engine::Ease::OutCubic);
    }
    // Gives null for a slot without an icon, so there may be fewer icons than pages.
    const auto iconAt = [this](int i) -> Engine::Transform* {
        return i >= 0 && i < static_cast<int>(pageIcons.size()) ? pageIcons[static_cast<size_t>(i)].Get()
                                                                : nullptr;
    };
    // Looked up before _currentPageIndex is overwritten, while it still names the page being left.
    if (Engine::Transform* old = iconAt(_currentPageIndex)) {
        Engine::TransformTweens::Scale(*old, 1.0f, 0.2f).SetEase(Engine::Ease::OutQuad);
    }
    _currentPageIndex = index;
    if (Engine::Transform* current = iconAt(index)) {
        Engine::TransformTweens::Scale(*current, SNAP_ICON_SCALE, 0.4f).SetEase(Engine::Ease::OutQuad);
    }
}

void SnappingScrollRect::SetPageInstant(int index, int count) {
    // Checked before anything is changed, so a rejected count leaves the pager as it was.
    if (count < 2) {
        throw std::invalid_argument("count: a pager needs at least 2 pages");
    }
    pageCount = count;
    _stepSize = 1.0f / static_cast<float>(count - 1);
    index = std::clamp(index, 0, count - 1);
    if (Engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetHorizontalNormalizedPosition(_stepSize * static_cast<float>(index));
    }
    // Must be set before ShowIcons, which grows the icon at this index.
    _currentPageIndex = index;
    ShowIcons(pageCount);
}

void SnappingScrollRect::SetSinglePage() {
    pageCount = 1;
    // Set directly, since 1 / (count - 1) has no finite value for one page.
    _stepSize = 0.0f;
    if (Engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetHorizontalNormalizedPosition(0.0f);
    }
    _currentPageIndex = 0;
    ShowIcons(1);
}

void SnappingScrollRect::ShowIcons(int shown) {
    for (size_t i = 0; i < pageIcons.size(); ++i) {
        Engine::Transform& icon = *pageIcons[i];
        icon.SetLocalScale(glm::vec3(1.0f));
        // With 5 icons and 3 pages, icons 0 to 2 are active and 3 and 4 are hidden.
        icon.GetSceneObject().SetActive(static_cast<int>(i) < shown);
    }
    if (_currentPageIndex < static_cast<int>(pageIcons.size())) {
        if (Engine::Transform* icon = pageIcons[static_cast<size_t>(_currentPageIndex)].Get()) {
            icon->SetLocalScale(glm::vec3(SNAP_ICON_SCALE));
        }
    }
    _pageShown = true;
}

void SnappingScrollRect::SetStepSize(int count) {
    if (count < 2) {
        throw std::invalid_argument("count: a pager needs at least 2 pages");
    }
    pageCount = count;
    _stepSize = 1.0f / static_cast<float>(count - 1);
}
