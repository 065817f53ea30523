#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

class RecyclingListBase;
class RectTransform;
class Transform;

// The settings of a recycling list; a list's own record derives from it to add its item templates.
// Sizes are in the content's units along the scroll axis.
class RecyclingListParams {
public:
    virtual ~RecyclingListParams() = default;

    // Items stack top to bottom when vertical, left to right otherwise.
    bool vertical = true;
    float itemSize = 100.0f;
    float spacing = 0.0f;
    float paddingStart = 0.0f;
    float paddingEnd = 0.0f;

    // Once, when the list initialises; derived records check their templates after calling this.
    virtual void InitIfNeeded(RecyclingListBase& list);

    // std::invalid_argument naming the template when it is missing or has no width or no height.
    static void AssertValidWidthHeight(const RectTransform* itemTemplate, const char* name);
};

// What shows one item: a copy of an item template under the list's content. The list keeps a holder
// for each visible item and hands holders that scrolled out to items that scroll in.
class ItemViewsHolder {
public:
    virtual ~ItemViewsHolder() = default;

    Ref<RectTransform> root;
    // The item it shows now; -1 while pooled.
    int ItemIndex = -1;

    // Copies the template under `parent` as this holder's root, for item `itemIndex`.
    void Init(const RectTransform& itemTemplate, Transform& parent, int itemIndex,
              bool activateRootObject = true, bool callCollectViews = true);
    // Finds the views of the root; nothing here.
    virtual void CollectViews() {}
};

// A scroll view over a list of items that keeps views only for the items in sight: items that leave
// the viewport give their holders back, and items that come in get a pooled holder that can show
// them, or a new one. Every holder that takes an item is rebound through UpdateViewsHolder. The
// content is laid out by the list; its position is the scroll offset.
class RecyclingListBase : public ScrollRect {
public:
    RecyclingListBase() = default;
    // Designer-set values only; holders are runtime state.
    RecyclingListBase(const RecyclingListBase& other);

    bool IsInitialized() const { return _initialized; }
    int ItemsCount() const { return _count; }

    // The list now has `count` items; every visible holder is rebound. With freezeEndEdge the end of
    // the content keeps its place in the viewport (the growth goes to the start).
    void ResetItems(int count, bool freezeEndEdge = false);
    // std::out_of_range when index is outside 0..ItemsCount() or count is negative.
    void InsertItems(int index, int count, bool freezeEndEdge = false);
    // std::out_of_range when the range is not inside the items.
    void RemoveItems(int index, int count, bool freezeEndEdge = false);

    // Scrolls at once so that the point `itemPivot` along the item (0 its start, 1 its end) lies at
    // `viewportOffset` along the viewport (0 its start, 1 its end), as far as the content allows.
    void ScrollTo(int itemIndex, float viewportOffset = 0.0f, float itemPivot = 0.0f);

    // Content units scrolled past the content's start.
    float ScrollOffset() const;
    float ContentLength() const;
    int VisibleItemsCount() const { return static_cast<int>(_visible.size()); }
    // The holder showing the item, when it is in sight.
    ItemViewsHolder* GetItemViewsHolderIfVisible(int itemIndex) const;
    // Holders made so far, visible or pooled.
    int CreatedViewsHolderCount() const { return static_cast<int>(_visible.size() + _pool.size()); }

protected:
    // Initialises: the parameters check themselves, the content is laid out and filled.
    void Start() override;
    // Follows the scroll after the scroll rect has moved the content.
    void LateUpdate() override;

    virtual RecyclingListParams& BaseParameters() = 0;
    // A new holder for the item, its root already made under the content.
    virtual std::unique_ptr<ItemViewsHolder> CreateViewsHolderBase(int itemIndex) = 0;
    // Shows the holder's item (ItemIndex) in its views.
    virtual void UpdateViewsHolderBase(ItemViewsHolder& holder) = 0;
    // Whether a pooled holder may show the item.
    virtual bool IsRecyclableBase(ItemViewsHolder& holder, int indexOfItemThatWillBecomeVisible) = 0;

    RectTransform& ContentRect() const;

private:
    const RecyclingListParams& Params() const {
        return const_cast<RecyclingListBase*>(this)->BaseParameters();
    }
    void Initialize();
    float ItemStart(int index) const;
    float ItemEnd(int index) const;
    float ViewportLength() const;
    void ApplyContentLength();
    void SetScrollOffset(float offset);
    void Refresh(bool rebindAll);
    void PlaceHolder(ItemViewsHolder& holder) const;
    void Pool(std::unique_ptr<ItemViewsHolder> holder);
    void ChangeCount(int newCount, bool freezeEndEdge);

    std::vector<std::unique_ptr<ItemViewsHolder>> _visible;
    std::vector<std::unique_ptr<ItemViewsHolder>> _pool;
    int _count = 0;
    bool _initialized = false;
    float _lastOffset = -1.0f;
    float _lastViewportLength = -1.0f;
};

// A recycling list with its own parameter record and holder type.
template <class TParams, class TViewsHolder>
class RecyclingList : public RecyclingListBase {
public:
    TParams _Params;

    RecyclingList() = default;
    RecyclingList(const RecyclingList&) = default;

protected:
    virtual std::unique_ptr<TViewsHolder> CreateViewsHolder(int itemIndex) = 0;
    virtual void UpdateViewsHolder(TViewsHolder& holder) = 0;
    virtual bool IsRecyclable(TViewsHolder& /*holder*/, int /*indexOfItemThatWillBecomeVisible*/) {
        return true;
    }

    RecyclingListParams& BaseParameters() final { return _Params; }

private:
    std::unique_ptr<ItemViewsHolder> CreateViewsHolderBase(int itemIndex) final {
        return CreateViewsHolder(itemIndex);
    }
    void UpdateViewsHolderBase(ItemViewsHolder& holder) final {
        UpdateViewsHolder(static_cast<TViewsHolder&>(holder));
    }
    bool IsRecyclableBase(ItemViewsHolder& holder, int indexOfItemThatWillBecomeVisible) final {
        return IsRecyclable(static_cast<TViewsHolder&>(holder), indexOfItemThatWillBecomeVisible);
    }
};

}  // namespace Engine
