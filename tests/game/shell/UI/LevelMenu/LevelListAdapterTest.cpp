/*
 * Checks the level list adapter over a small viewport: its starting items, its scroll offsets, the
 * reuse of item holders and the errors it raises for bad input. MakeAdapter wires up content and
 * templates without stepping a frame, and the adapter starts on the first frame a test runs. Tests
 * therefore change sizes before that frame and the list's items after it. ShownKinds reads the
 * visible items back as template names, in index order, for most comparisons.
 */
#include "game/shell/UI/LevelMenu/LevelListAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/WidgetTestScene.h"

namespace {

using Plumwick::DailyModel;
using Plumwick::LevelListAdapter;
using Plumwick::MainModel;
using Plumwick::MasterModel;
using Plumwick::RumbleModel;
using Plumwick::SimpleBaseModel;
using Plumwick::SimpleBaseViewsHolder;

// A full-size view shows exactly four items, 400 / 100.
constexpr float VIEW = 400.0f;
constexpr float ITEM = 100.0f;

// A kind the adapter has no template for.
class StrangerModel final : public SimpleBaseModel {
public:
    // Hands its own type to the base, so the adapter meets a type that none of its four templates
    // stands for.
    StrangerModel() : SimpleBaseModel(typeid(StrangerModel)) {}
};

// The adapter over a 400-unit viewport with 100-unit items, one template per kind.
class LevelListAdapterTest : public ::testing::Test {
protected:
    // Returns before the adapter has started, so Data() is still null. A test must run a frame
    // before it sets or reads items.
    LevelListAdapter& MakeAdapter(glm::vec2 templateSize = {VIEW, ITEM}) {
        Engine::RectTransform& view = scene.Box("View", {VIEW, VIEW});
        Engine::RectTransform& content = Engine::RectTransform::Create("Content", &view.GetTransform());
        LevelListAdapter& adapter = view.GetSceneObject().AddComponent<LevelListAdapter>();
        adapter.content = content;
        adapter._Params.itemSize = ITEM;
        adapter._Params.mainPrefab = &Template("Main", templateSize);
        adapter._Params.dailyPrefab = &Template("Daily", templateSize);
        adapter._Params.masterPrefab = &Template("Master", templateSize);
        adapter._Params.rumblePrefab = &Template("Rumble", templateSize);
        return adapter;
    }

    Engine::RectTransform& Template(const std::string& name, glm::vec2 size) {
        Engine::RectTransform& rect = scene.Box(name, size);
        // Switched off so that the template itself does not appear beside the copies made from it.
        rect.GetSceneObject().SetActive(false);
        return rect;
    }

    // The model type each visible item shows, checked against the holder that shows it.
    static std::vector<std::string> ShownKinds(const LevelListAdapter& adapter) {
        std::vector<std::string> kinds;
        for (int i = 0; i < adapter.ItemsCount(); ++i) {
            auto* holder = static_cast<SimpleBaseViewsHolder*>(adapter.GetItemViewsHolderIfVisible(i));
            // No holder means the item is outside the view, so the result has entries for visible
            // items only.
            if (holder == nullptr) {
                continue;
            }
            const std::type_info& type = (*adapter.Data())[i]->CachedType();
            // Catches a recycled holder that was given an item of another kind, which the name
            // alone would not show.
            EXPECT_TRUE(holder->CanPresentModelType(type)) << "item " << i;
            // The copy of the kind's template: "Main", "Daily"...
            kinds.push_back(holder->root->GetSceneObject().Name());
        }
        return kinds;
    }

    Plumwick::Testing::WidgetTestScene scene;
};

TEST_F(LevelListAdapterTest, StartsWithTheEightSampleItemsCentredOnTheSecond) {
    LevelListAdapter& adapter = MakeAdapter();
    scene.engine.Frame();

    ASSERT_TRUE(adapter.IsInitialized());
    ASSERT_NE(adapter.Data(), nullptr);
    const std::type_info* expected[] = {&typeid(MasterModel), &typeid(MainModel),   &typeid(DailyModel),
                                        &typeid(RumbleModel), &typeid(MasterModel), &typeid(MainModel),
                                        &typeid(DailyModel),  &typeid(RumbleModel)};
    ASSERT_EQ(adapter.Data()->Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE((*adapter.Data())[i]->CachedType() == *expected[i]) << i;
    }
    // Item 1's middle (150) at the viewport's middle (200) would need a negative offset: clamped to 0.
    EXPECT_FLOAT_EQ(adapter.ScrollOffset(), 0.0f);
    EXPECT_EQ(ShownKinds(adapter), (std::vector<std::string>{"Master", "Main", "Daily", "Rumble"}));
}

TEST_F(LevelListAdapterTest, SetScrollPositionCentresTheSecondItemWhenTheViewIsShort) {
    LevelListAdapter& adapter = MakeAdapter();
    // Set before the first frame, so the centring done at start already works with the 100-unit
    // height.
    adapter.GetComponent<Engine::RectTransform>()->SetSizeDelta({VIEW, 100.0f});
    scene.engine.Frame();

    // Item 1's middle at 150, the 100-unit viewport's middle at 50.
    EXPECT_FLOAT_EQ(adapter.ScrollOffset(), 100.0f);
    // Offset 100 with a 100-unit view covers 100 to 200, exactly item 1. Items 0 and 2 merely
    // touch the edges and do not count as visible.
    EXPECT_EQ(ShownKinds(adapter), (std::vector<std::string>{"Main"}));
}

TEST_F(LevelListAdapterTest, RecycledHoldersShowOnlyTheirOwnKind) {
    LevelListAdapter& adapter = MakeAdapter();
    scene.engine.Frame();

    // Item 4 starts at 400, which is also the furthest offset, as eight items make 800 units and
    // the view takes 400. Items 4 to 7 repeat the kinds of 0 to 3, so no new holder is needed.
    adapter.ScrollTo(4);
    EXPECT_EQ(ShownKinds(adapter), (std::vector<std::string>{"Master", "Main", "Daily", "Rumble"}));
    EXPECT_EQ(adapter.CreatedViewsHolderCount(), 4) << "each kind's holder came back for the same kind";

    adapter.AddItemsAt(0, {std::make_shared<MainModel>(), std::make_shared<MainModel>()});
    adapter.ScrollTo(0);
    // The two new items push the old ones down by two, so the old first pair, Master and Main, now
    // comes third and fourth.
    EXPECT_EQ(ShownKinds(adapter), (std::vector<std::string>{"Main", "Main", "Master", "Main"}));

    // Eight items plus two make ten. Removing nine from the front leaves the last one, a Rumble.
    adapter.RemoveItemsFrom(0, 9);
    EXPECT_EQ(adapter.Data()->Count(), 1);
    EXPECT_EQ(ShownKinds(adapter), (std::vector<std::string>{"Rumble"}));
}

TEST_F(LevelListAdapterTest, AnUnknownModelTypeIsAnInvalidOperation) {
    LevelListAdapter& adapter = MakeAdapter();
    scene.engine.Frame();

    try {
        adapter.SetItems({std::make_shared<StrangerModel>()});
        ADD_FAILURE() << "an unknown model was shown";
    } catch (const std::logic_error& error) {
        // rfind with start position 0 can match only at the very beginning, so this checks the
        // message's prefix.
        EXPECT_EQ(std::string(error.what()).rfind("Unrecognized model type: ", 0), 0u) << error.what();
        // The text of a type name differs between compilers, so the test asks only that the class
        // name occurs in it.
        EXPECT_NE(std::string(error.what()).find("StrangerModel"), std::string::npos) << error.what();
    }
}

TEST_F(LevelListAdapterTest, ItemsCannotBeSetBeforeTheAdapterStarts) {
    LevelListAdapter& adapter = MakeAdapter();
    EXPECT_EQ(adapter.Data(), nullptr);
    // No frame has run yet, so the adapter has not started. Setting items is refused with an
    // exception, while the scroll call below is quietly ignored.
    EXPECT_THROW(adapter.SetItems({std::make_shared<MainModel>()}), std::logic_error);
    EXPECT_NO_THROW(adapter.SetScrollPosition()) << "does nothing until initialised";
}

TEST(MyParams, EveryTemplateNeedsAWidthAndAHeight) {
    Plumwick::Testing::WidgetTestScene scene;
    const char* names[] = {"mainPrefab", "dailyPrefab", "masterPrefab", "rumblePrefab"};
    // Each round gives one template a height of 0 and the other three a valid 400 by 100, so the
    // error can be traced to a single field.
    for (int flat = 0; flat < 4; ++flat) {
        Plumwick::MyParams params;
        // Must keep the same order as names, since the index of the flat template picks the name
        // expected in the message.
        Engine::Ref<Engine::RectTransform>* prefabs[] = {&params.mainPrefab, &params.dailyPrefab,
                                                         &params.masterPrefab, &params.rumblePrefab};
        for (int i = 0; i < 4; ++i) {
            *prefabs[i] = &scene.Box(names[i], i == flat ? glm::vec2(VIEW, 0.0f) : glm::vec2(VIEW, ITEM));
        }
        Engine::RectTransform& view = scene.Box("View", {VIEW, VIEW});
        LevelListAdapter& list = view.GetSceneObject().AddComponent<LevelListAdapter>();
        try {
            params.InitIfNeeded(list);
            ADD_FAILURE() << names[flat] << " passed without a height";
        } catch (const std::invalid_argument& error) {
            // The message has to name the faulty field. An error about one of the valid templates
            // would fail here.
            EXPECT_NE(std::string(error.what()).find(names[flat]), std::string::npos) << error.what();
        }
    }
}

}  // namespace
