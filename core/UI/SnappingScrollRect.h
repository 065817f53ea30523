#pragma once

#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"

// Pages a horizontal scroll rect: a finished drag snaps to the nearest page (past a threshold),
// and the current page's icon grows.
class SnappingScrollRect : public Engine::Component, public Engine::IEndDragHandler {
public:
    static constexpr float SNAP_ICON_SCALE = 1.4f;

    // The one on the same object when left empty.
    Engine::Ref<Engine::ScrollRect> scrollRect;
    // At least 2.
    int pageCount = 3;
    float snapDuration = 0.3f;
    // One indicator per page slot; entries may be missing.
    std::vector<Engine::Ref<Engine::Transform>> pageIcons;
    // The share of a page step a drag must pass to change page.
    float snapThreshold = 0.33f;

    void OnEndDrag(const Engine::PointerEventData& pointer) override;

    // Eases to the page (clamped to the pages).
    void SetPage(int index);
    // Sets the page count and jumps to the page at once; every icon must be present. Fewer than 2
    // pages leave no page step: std::invalid_argument.
    void SetPageInstant(int index, int count);
    // One page only (a short level order): no page step, the scroll rect rests at its start, only
    // the first icon shows, grown, and a drag snaps back to it.
    void SetSinglePage();
    // Sets the page count and the step only; fewer than 2 pages: std::invalid_argument.
    void SetStepSize(int count);
    // What the inspector does with designer values: at least 2 pages, a threshold in [0.05, 0.9].
    void OnValidate();

    int CurrentPageIndex() const { return _currentPageIndex; }
    float StepSize() const { return _stepSize; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SnapToClosestPage();
    // The icons of the first `shown` slots active, each at scale 1 but the current page's, grown.
    void ShowIcons(int shown);

    float _stepSize = 0.5f;
    int _currentPageIndex = 0;
    // Set by an instant jump: the start must keep that page's icon grown, not reset it.
    bool _pageShown = false;
};
