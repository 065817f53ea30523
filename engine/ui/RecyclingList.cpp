/*
 * Lays out equally long items along one axis and keeps view holders only for those that overlap
 * the viewport. Initialize pins the content to the start edge and sets its length; count changes,
 * jumps and scrolling then lead to Refresh, which finds the index range in sight, pools the
 * holders outside it and fills the gaps from the pool or with new ones. The offset is not stored
 * as state of its own but read from the content's anchored position. A count set before
 * initialisation is just recorded.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RecyclingListParams::InitIfNeeded(RecyclingListBase& /*list*/) {
    // The finite test also catches NaN, which would pass the comparison with 0.
    if (!std::isfinite(itemSize) || itemSize <= 0.0f) {
        throw std::invalid_argument("itemSize: a recycling list needs items longer than 0");
    }
}

void RecyclingListParams::AssertValidWidthHeight(const RectTransform* itemTemplate, const char* name) {
    if (itemTemplate == nullptr) {
        throw std::invalid_argument(std::string(name) + ": the item template is missing");
    }
    const Rect rect = itemTemplate->GetRect();
    // Written as a negated comparison so that a NaN size is refused too.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) {
        throw std::invalid_argument(std::string(name) + ": the item template needs a width and a height");
    }
}

void ItemViewsHolder::Init(const RectTransform& itemTemplate, Transform& parent, int itemIndex,
                           bool activateRootObject, bool callCollectViews) {
    SceneObject& copy = Instantiate(itemTemplate.GetSceneObject(), &parent);
    root = copy.GetComponent<RectTransform>();
    ItemIndex = itemIndex;
    if (activateRootObject) {
        copy.SetActive(true);
    }
    if (callCollectViews) {
        // Runs last, because an override looks for its views under the root set above.
        CollectViews();
    }
}

// The copy starts uninitialised with no holders, so its own Start lays out the content and makes
// its views.
RecyclingListBase::RecyclingListBase(const RecyclingListBase& other)
    : ScrollRect(other), _count(other._count) {}

RectTransform& RecyclingListBase::ContentRect() const {
    RectTransform* target = content.Get();
    if (target == nullptr) {
        throw std::logic_error("RecyclingList: the list has no content to lay its items out in");
    }
    return *target;
}

void RecyclingListBase::Start() {
    Initialize();
}

void RecyclingListBase::Initialize() {
    if (_initialized) {
        return;
    }
    RecyclingListParams& params = BaseParameters();
    // May throw; _initialized is still false then, so a later call starts over.
    params.InitIfNeeded(*this);
    horizontal = !params.vertical;
    vertical = params.vertical;
    RectTransform& target = ContentRect();
    if (params.vertical) {
        // Anchors and pivot sit on the start edge, so a change of length grows the content towards
        // its end and the anchored position can serve as the scroll offset.
        target.SetAnchorMin({0.0f, 1.0f});
        target.SetAnchorMax({1.0f, 1.0f});
        target.SetPivot({0.5f, 1.0f});
    } else {
        target.SetAnchorMin({0.0f, 0.0f});
        target.SetAnchorMax({0.0f, 1.0f});
        target.SetPivot({0.0f, 0.5f});
    }
    target.SetAnchoredPosition({0.0f, 0.0f});
    // Has to be set before Refresh, which does nothing on an uninitialised list.
    _initialized = true;
    ApplyContentLength();
    Refresh(true);
}

float RecyclingListBase::ItemStart(int index) const {
    const RecyclingListParams& params = Params();
    // With padding 10, item size 100 and spacing 5, item 2 starts at 10 + 2 * 105 = 220 and ends
    // at 320.
    return params.paddingStart + static_cast<float>(index) * (params.itemSize + params.spacing);
}

float RecyclingListBase::ItemEnd(int index) const {
    return ItemStart(index) + Params().itemSize;
}

float RecyclingListBase::ContentLength() const {
    const RecyclingListParams& params = Params();
    // Spacing lies only between items, and the max keeps an empty list from subtracting one.
    const float items = static_cast<float>(_count) * params.itemSize +
                        static_cast<float>(std::max(_count - 1, 0)) * params.spacing;
    return params.paddingStart + items + params.paddingEnd;
}

float RecyclingListBase::ViewportLength() const {
    const Rect view = ViewRect().GetRect();
    return Params().vertical ? view.height : view.width;
}

float RecyclingListBase::ScrollOffset() const {
    const RectTransform* target = content.Get();
    if (target == nullptr) {
        return 0.0f;
    }
    const glm::vec2 position = target->AnchoredPosition();
    // Scrolling on moves vertical content up, towards positive y, but horizontal content left,
    // towards negative x.
    return Params().vertical ? position.y : -position.x;
}

void RecyclingListBase::SetScrollOffset(float offset) {
    // Content shorter than the viewport stays at offset 0; the max also keeps the clamp's bounds
    // in order.
    const float furthest = std::max(ContentLength() - ViewportLength(), 0.0f);
    offset = std::clamp(offset, 0.0f, furthest);
    RectTransform& target = ContentRect();
    glm::vec2 position = target.AnchoredPosition();
    if (BaseParameters().vertical) {
        position.y = offset;
    } else {
        position.x = -offset;
    }
    target.SetAnchoredPosition(position);
}

void RecyclingListBase::ApplyContentLength() {
    ContentRect().SetSizeWithCurrentAnchors(
        BaseParameters().vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
        ContentLength());
}

void RecyclingListBase::ChangeCount(int newCount, bool freezeEndEdge) {
    // Measured before _count changes, as ContentLength reads it.
    const float before = ContentLength();
    _count = newCount;
    if (!_initialized) {
        return;
    }
    const float offset = ScrollOffset();
    ApplyContentLength();
    // Freezing the end shifts the offset by the growth. At offset 600 of 1000, two more items of
    // 100 give 800 of 1200, so the end is still 400 away.
    SetScrollOffset(freezeEndEdge ? offset + (ContentLength() - before) : offset);
    StopMovement();
    Refresh(true);
}

void RecyclingListBase::ResetItems(int count, bool freezeEndEdge) {
    if (count < 0) {
        throw std::out_of_range("count: a list cannot hold fewer than 0 items");
    }
    ChangeCount(count, freezeEndEdge);
}

void RecyclingListBase::InsertItems(int index, int count, bool freezeEndEdge) {
    if (index < 0 || index > _count || count < 0) {
        throw std::out_of_range("index: insertion outside the list's items");
    }
    // The index is checked but not passed on: holders in sight are all rebound, so none has to be
    // shifted to a new index.
    ChangeCount(_count + count, freezeEndEdge);
}

void RecyclingListBase::RemoveItems(int index, int count, bool freezeEndEdge) {
    if (index < 0 || count < 0 || index + count > _count) {
        throw std::out_of_range("index: removal outside the list's items");
    }
    ChangeCount(_count - count, freezeEndEdge);
}

void RecyclingListBase::ScrollTo(int itemIndex, float viewportOffset, float itemPivot) {
    if (itemIndex < 0 || itemIndex >= _count) {
        throw std::out_of_range("itemIndex: not an item of the list");
    }
    const float itemSize = BaseParameters().itemSize;
    StopMovement();
    // For item 5 of size 100 without padding or spacing, a viewport of 400 and both fractions at
    // 0.5, the offset is 500 + 50 - 200 = 350, which centres the item.
    SetScrollOffset(ItemStart(itemIndex) + itemPivot * itemSize - viewportOffset * ViewportLength());
    Refresh(false);
}

ItemViewsHolder* RecyclingListBase::GetItemViewsHolderIfVisible(int itemIndex) const {
    for (const auto& holder : _visible) {
        if (holder->ItemIndex == itemIndex) {
            return holder.get();
        }
    }
    return nullptr;
}

void RecyclingListBase::LateUpdate() {
    ScrollRect::LateUpdate();
    // Exact comparison works because Refresh stored the results of these same getters. The
    // viewport counts too, since a resize changes which items are in sight.
    if (_initialized && (ScrollOffset() != _lastOffset || ViewportLength() != _lastViewportLength)) {
        Refresh(false);
    }
}

void RecyclingListBase::Pool(std::unique_ptr<ItemViewsHolder> holder) {
    holder->ItemIndex = -1;
    if (RectTransform* rect = holder->root.Get()) {
        rect->GetSceneObject().SetActive(false);
    }
    _pool.push_back(std::move(holder));
}

void RecyclingListBase::PlaceHolder(ItemViewsHolder& holder) const {
    RectTransform* rect = holder.root.Get();
    if (rect == nullptr) {
        return;
    }
    const RecyclingListParams& params = Params();
    const float start = ItemStart(holder.ItemIndex);
    if (params.vertical) {
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0.0f, params.itemSize});
        // Negative because y points up while the items stack down from the content's top edge.
        rect->SetAnchoredPosition({0.0f, -start});
    } else {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetSizeDelta({params.itemSize, 0.0f});
        rect->SetAnchoredPosition({start, 0.0f});
    }
}

void RecyclingListBase::Refresh(bool rebindAll) {
    if (!_initialized) {
        return;
    }
    const float offset = ScrollOffset();
    const float viewport = ViewportLength();
    _lastOffset = offset;
    _lastViewportLength = viewport;

    // The items in sight: [first, last).
    int first = 0;
    int last = 0;
    if (_count > 0) {
        const RecyclingListParams& params = BaseParameters();
        const float step = params.itemSize + params.spacing;
        // A first guess from the item step, corrected by the two loops below.
        first =
            std::clamp(static_cast<int>(std::floor((offset - params.paddingStart) / step)), 0, _count - 1);
        // Steps back where negative spacing makes items overlap. With size 100, spacing -20 and
        // offset 85 the guess is item 1, but item 0 reaches to 100 and still shows.
        while (first > 0 && ItemEnd(first - 1) > offset) {
            --first;
        }
        // Steps on when the offset falls in a gap. With size 100, spacing 10 and offset 215 the
        // guess is item 1, which ends at 210, so the first in sight is item 2. Within the end
        // padding this can reach _count, leaving the range empty.
        while (first < _count && ItemEnd(first) <= offset) {
            ++first;
        }
        last = first;
        while (last < _count && ItemStart(last) < offset + viewport) {
            ++last;
        }
    }

    std::vector<std::unique_ptr<ItemViewsHolder>> kept;
    // A holder that fails to be made or bound leaves the others pooled, not lost.
    struct PoolLeftovers {
        RecyclingListBase& list;
        std::vector<std::unique_ptr<ItemViewsHolder>>& kept;
        ~PoolLeftovers() {
            // Finds nothing after a normal run, because the loop below takes out each kept holder.
            // The struct refers to `kept`, so it must be declared after it to be destroyed first.
            for (auto& holder : kept) {
                list.Pool(std::move(holder));
            }
        }
    } leftovers{*this, kept};
    for (auto& holder : _visible) {
        const bool inSight = holder->ItemIndex >= first && holder->ItemIndex < last;
        if (inSight && !rebindAll) {
            kept.push_back(std::move(holder));
        } else {
            // With rebindAll even holders in sight go through the pool, as only holders taken from
            // there or newly made are bound again.
            Pool(std::move(holder));
        }
    }
    _visible.clear();

    for (int index = first; index < last; ++index) {
        const auto shown = std::find_if(kept.begin(), kept.end(),
                                        [index](const auto& holder) { return holder->ItemIndex == index; });
        if (shown != kept.end()) {
            _visible.push_back(std::move(*shown));
            // The moved-from entry is null and must go before the next search, whose test
            // dereferences each one.
            kept.erase(shown);
            continue;
        }
        std::unique_ptr<ItemViewsHolder> holder;
        const auto pooled = std::find_if(_pool.begin(), _pool.end(), [&](const auto& candidate) {
            return IsRecyclableBase(*candidate, index);
        });
        if (pooled != _pool.end()) {
            holder = std::move(*pooled);
            _pool.erase(pooled);
            holder->ItemIndex = index;
            if (RectTransform* rect = holder->root.Get()) {
                rect->GetSceneObject().SetActive(true);
            }
        } else {
            holder = CreateViewsHolderBase(index);
            if (holder == nullptr) {
                throw std::logic_error("RecyclingList: CreateViewsHolder made no holder");
            }
            holder->ItemIndex = index;
        }
        PlaceHolder(*holder);
        _visible.push_back(std::move(holder));
        // Bound after it joins _visible, so a bind that throws leaves the holder owned by the
        // list.
        UpdateViewsHolderBase(*_visible.back());
    }
}

}  // namespace Engine
