/*
 * Checks which items a recycling list binds, which holders it reuses and where its content ends up
 * while it is scrolled, dragged and edited. MakeList builds a 400-unit view over 100-unit items,
 * so four whole items fit at offset zero. TestList logs the index of each bind in binds, while
 * Shown reads back the holders now in sight; comparing the two tells a fresh bind from a holder
 * that simply stayed. Tests that look at later binds clear the log first, since the first layout
 * already fills it with items 0 to 3.
 */
#include "engine/ui/RecyclingList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Engine::ItemViewsHolder;
using Engine::RectTransform;
using Engine::RecyclingListParams;
using Plumwick::Testing::WidgetTestScene;

constexpr glm::vec2 CENTRE = WidgetTestScene::SCREEN_CENTRE;
constexpr float VIEW = 400.0f;
constexpr float ITEM = 100.0f;

// The counter goes up only after the template has passed its size check, so a count of 1 means one
// complete initialisation.
struct TestParams final : RecyclingListParams {
    Engine::Ref<RectTransform> itemTemplate;
    int initialisations = 0;

    void InitIfNeeded(Engine::RecyclingListBase& list) override {
        RecyclingListParams::InitIfNeeded(list);
        AssertValidWidthHeight(itemTemplate.Get(), "itemTemplate");
        ++initialisations;
    }
};

// Remembers every item it was bound to; its kind is the parity of the first item it showed.
struct TestHolder final : ItemViewsHolder {
    std::vector<int> bound;
    int kind = 0;
    bool collected = false;
    void CollectViews() override { collected = true; }
};

class TestList final : public Engine::RecyclingList<TestParams, TestHolder> {
public:
    // While this is false, IsRecyclable lets a holder show any item.
    bool kindAware = false;
    std::vector<int> binds;

    // Holders by the item they show, for the checks.
    std::vector<TestHolder*> Visible() const {
        // Walking the item indices in order returns the holders in ascending item order, which the
        // exact vector comparisons rely on. The downcast holds because CreateViewsHolder makes
        // nothing but TestHolder.
        std::vector<TestHolder*> shown;
        for (int i = 0; i < ItemsCount(); ++i) {
            if (auto* holder = static_cast<TestHolder*>(GetItemViewsHolderIfVisible(i))) {
                shown.push_back(holder);
            }
        }
        return shown;
    }

protected:
    std::unique_ptr<TestHolder> CreateViewsHolder(int itemIndex) override {
        auto holder = std::make_unique<TestHolder>();
        // Set once from the first item and not touched on a rebind, so the holder keeps its parity
        // for life.
        holder->kind = itemIndex % 2;
        holder->Init(*_Params.itemTemplate, ContentRect().GetTransform(), itemIndex);
        return holder;
    }
    void UpdateViewsHolder(TestHolder& holder) override {
        holder.bound.push_back(holder.ItemIndex);
        binds.push_back(holder.ItemIndex);
    }
    // With kindAware on, a holder made for item 2 has kind 0: it may take item 6 but not item 7.
    bool IsRecyclable(TestHolder& holder, int index) override {
        return !kindAware || holder.kind == index % 2;
    }
};

// A 400x400 viewport at the screen centre over a list of 100-unit items.
class RecyclingListTest : public ::testing::Test {
protected:
    // The template is deactivated so that it does not show beside the items. The template and
    // sizes must be in place before ResetItems, and the frame that follows completes the layout
    // the tests start from.
    TestList& MakeList(int count, bool vertical = true, bool kindAware = false) {
        RectTransform& view = scene.Box("View", {VIEW, VIEW});
        RectTransform& content = RectTransform::Create("Content", &view.GetTransform());
        RectTransform& item = scene.Box("ItemTemplate", {VIEW, ITEM});
        item.GetSceneObject().SetActive(false);
        TestList& list = view.GetSceneObject().AddComponent<TestList>();
        list.content = content;
        // Without inertia a released drag leaves no glide, so the offsets depend only on the
        // scroll calls and finger moves of the test.
        list.inertia = false;
        list.kindAware = kindAware;
        list._Params.itemTemplate = item;
        list._Params.vertical = vertical;
        list._Params.itemSize = ITEM;
        list.ResetItems(count);
        scene.engine.Frame();
        return list;
    }

    // Also expects each holder in sight to have an active object, so every call to this is a check
    // as well as a query.
    static std::vector<int> Shown(const TestList& list) {
        std::vector<int> indices;
        for (const TestHolder* holder : list.Visible()) {
            indices.push_back(holder->ItemIndex);
            EXPECT_TRUE(holder->root->GetSceneObject().ActiveSelf());
        }
        return indices;
    }

    WidgetTestScene scene;
};

// Item 4 starts at 400, exactly on the far edge of the view, and must not count as in sight. One
// bind per visible item also shows that initialisation and the first frame do not bind twice.
TEST_F(RecyclingListTest, BindsOnlyTheItemsInSight) {
    TestList& list = MakeList(100);

    ASSERT_TRUE(list.IsInitialized());
    EXPECT_EQ(list._Params.initialisations, 1);
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.binds, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.CreatedViewsHolderCount(), 4);
    EXPECT_FLOAT_EQ(list.ContentLength(), 100 * ITEM);
    for (const TestHolder* holder : list.Visible()) {
        EXPECT_TRUE(holder->collected);
        // Stacked from the content's top, one item length apart.
        EXPECT_FLOAT_EQ(holder->root->AnchoredPosition().y, -ITEM * static_cast<float>(holder->ItemIndex));
    }
}

TEST_F(RecyclingListTest, ScrollingHandsTheHoldersThatLeftToTheItemsThatCameIn) {
    TestList& list = MakeList(100);
    list.binds.clear();

    // The offset becomes 1000 and the view covers 1000 to 1400, items 10 to 13. No frame runs
    // before the checks, so ScrollTo itself has to rebind.
    list.ScrollTo(10);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 10 * ITEM);
    EXPECT_EQ(Shown(list), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(list.binds, (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(list.CreatedViewsHolderCount(), 4) << "no holder was made for the new items";

    // Half an item further: five items are partly in sight, only one is new.
    list.binds.clear();
    // The middle of item 10 is put at the view's start: offset 1050, view up to 1450, which cuts
    // into item 14. The four holders already in place must stay bound, so a fifth has to be made.
    list.ScrollTo(10, 0.0f, 0.5f);
    EXPECT_EQ(Shown(list), (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(list.binds, (std::vector<int>{14}));
    EXPECT_EQ(list.CreatedViewsHolderCount(), 5);
}

TEST_F(RecyclingListTest, ADragScrollsAndRebindsAsItemsComeIntoSight) {
    TestList& list = MakeList(100);
    list.binds.clear();

    // Content follows the finger up from where the drag began.
    scene.DragAndHold(CENTRE, CENTRE + glm::vec2(0.0f, 20.0f), 1);
    // The drag begins at 20, so 250 of the 270 units count. The view then covers 250 to 650, items
    // 2 to 6. Items 2 and 3 keep their holders, and 4, 5 and 6 share the two that were freed plus
    // one new one.
    scene.MoveTo(CENTRE + glm::vec2(0.0f, 270.0f));

    EXPECT_FLOAT_EQ(list.ScrollOffset(), 250.0f);
    EXPECT_EQ(Shown(list), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(list.binds, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(list.CreatedViewsHolderCount(), 5);
    scene.Release(CENTRE + glm::vec2(0.0f, 270.0f));
}

TEST_F(RecyclingListTest, ScrollToPlacesThePivotOfTheItemAtTheViewportOffsetWithinTheContent) {
    TestList& list = MakeList(100);
    struct Case {
        int item;
        float viewportOffset;
        float itemPivot;
        float offset;
    };
    // The offset is item start + itemPivot * 100 - viewportOffset * 400, clamped to 0 to 9600. The
    // first case gives 500 + 50 - 200 = 350; the third gives 100 - 200 = -100, which becomes 0.
    const Case cases[] = {
        {5, 0.5f, 0.5f, 5 * ITEM + ITEM / 2 - VIEW / 2},
        {5, 1.0f, 1.0f, 6 * ITEM - VIEW},
        {1, 0.5f, 0.0f, 0.0f},                // would lie before the content's start
        {99, 0.0f, 0.0f, 100 * ITEM - VIEW},  // would lie past its end
    };
    for (const Case& c : cases) {
        list.ScrollTo(c.item, c.viewportOffset, c.itemPivot);
        EXPECT_FLOAT_EQ(list.ScrollOffset(), c.offset) << "item " << c.item;
        EXPECT_NE(list.GetItemViewsHolderIfVisible(c.item), nullptr) << "item " << c.item;
    }
    EXPECT_THROW(list.ScrollTo(100), std::out_of_range);
}

TEST_F(RecyclingListTest, AHolderGoesOnlyToItemsItCanShow) {
    TestList& list = MakeList(100, true, true);

    // Items 5 to 9 come into sight: three odd ones, and only two odd holders are pooled.
    list.ScrollTo(5, 0.0f, 0.5f);

    for (const TestHolder* holder : list.Visible()) {
        EXPECT_EQ(holder->ItemIndex % 2, holder->kind) << holder->ItemIndex;
    }
    // The view covers 550 to 950. The pool starts with kinds 0, 1, 0, 1, so items 6 and 8 take the
    // even holders, two of 5, 7 and 9 take the odd ones, and the last needs a fifth holder.
    EXPECT_EQ(Shown(list), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(list.CreatedViewsHolderCount(), 5);
}

TEST_F(RecyclingListTest, ChangingTheItemsRebindsWhatIsInSight) {
    TestList& list = MakeList(100);
    list.ScrollTo(50);
    list.binds.clear();

    // The offset stays at 5000, but the indices there now stand for other data, so all four must
    // be bound again although their numbers are the same.
    list.InsertItems(0, 3);
    EXPECT_EQ(list.ItemsCount(), 103);
    EXPECT_EQ(list.binds, (std::vector<int>{50, 51, 52, 53})) << "the same place, bound afresh";

    list.binds.clear();
    // Two items added in front move the offset from 5000 to 5200, so the items in sight stay where
    // they were.
    list.InsertItems(0, 2, true);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 52 * ITEM) << "the end edge kept its place";

    // Ten items leave 1000 units of content, so the largest offset is 600 and items 6 to 9 fill
    // the view.
    list.RemoveItems(0, 95);
    EXPECT_EQ(list.ItemsCount(), 10);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 10 * ITEM - VIEW) << "clamped into the shorter content";
    EXPECT_EQ(Shown(list), (std::vector<int>{6, 7, 8, 9}));

    list.ResetItems(2);
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0f);
    int pooled = 0;
    // Inactive objects must be part of the search, as the hidden holders are the ones counted.
    for (const auto* object : list.content->GetSceneObject().GetComponentsInChildren<RectTransform>(true)) {
        pooled += object != list.content.Get() && !object->GetSceneObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(pooled, list.CreatedViewsHolderCount() - 2) << "holders out of sight are hidden";
}

// Inserting at 10 would append, so 11 is the first bad index. Removing three from 8 would reach
// item 10, one past the last. The final count shows that a rejected call changes nothing.
TEST_F(RecyclingListTest, ChangesOutsideTheItemsAreRejected) {
    TestList& list = MakeList(10);
    EXPECT_THROW(list.InsertItems(11, 1), std::out_of_range);
    EXPECT_THROW(list.InsertItems(-1, 1), std::out_of_range);
    EXPECT_THROW(list.RemoveItems(8, 3), std::out_of_range);
    EXPECT_THROW(list.ResetItems(-1), std::out_of_range);
    EXPECT_EQ(list.ItemsCount(), 10);
}

TEST_F(RecyclingListTest, AHorizontalListRunsLeftToRight) {
    TestList& list = MakeList(20, false);

    list.ScrollTo(3);

    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().x, -3 * ITEM);
    EXPECT_EQ(Shown(list), (std::vector<int>{3, 4, 5, 6}));
    // The template is 400 wide, yet item 4 sits at 4 * 100: the spacing comes from itemSize, not
    // from the template's width.
    EXPECT_FLOAT_EQ(list.GetItemViewsHolderIfVisible(4)->root->AnchoredPosition().x, 4 * ITEM);
}

TEST(RecyclingListParams, AnItemTemplateNeedsAWidthAndAHeight) {
    WidgetTestScene scene;
    struct Case {
        glm::vec2 size;
        bool valid;
    };
    const Case cases[] = {{{100.0f, 40.0f}, true}, {{0.0f, 40.0f}, false}, {{100.0f, 0.0f}, false}};
    for (const Case& c : cases) {
        RectTransform& rect = scene.Box("Template", c.size);
        if (c.valid) {
            EXPECT_NO_THROW(RecyclingListParams::AssertValidWidthHeight(&rect, "mainPrefab"));
        } else {
            EXPECT_THROW(RecyclingListParams::AssertValidWidthHeight(&rect, "mainPrefab"),
                         std::invalid_argument);
        }
    }
    // A plain try block is used because the message is examined too: it has to name the template
    // it was asked about. ADD_FAILURE catches the case where nothing is thrown.
    try {
        RecyclingListParams::AssertValidWidthHeight(nullptr, "mainPrefab");
        ADD_FAILURE() << "a missing template passed";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("mainPrefab"), std::string::npos);
    }
}

}  // namespace
