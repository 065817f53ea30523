/*
 * Feeds a recycling list with models of four types and picks the matching holder for each. Start
 * creates the data helper, which the other methods reach through RequireData; that throws until
 * the helper exists. The list calls back to create a holder for an index, to fill it, and to ask
 * whether an existing holder can serve another item.
 */
#include "game/shell/UI/LevelMenu/LevelListAdapter.h"

#include <stdexcept>
#include <string>

#include "engine/log/TypeName.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick {
namespace {

constexpr int CENTRED_ITEM = 1;
constexpr float MIDDLE = 0.5f;

template <class THolder>
std::unique_ptr<SimpleBaseViewsHolder> MakeHolder(const Engine::Ref<Engine::RectTransform>& itemTemplate,
                                                  Engine::Transform& parent, int itemIndex) {
    // The template must be set, since it is dereferenced as is. Init runs before the holder is
    // handed over.
    auto holder = std::make_unique<THolder>();
    holder->Init(*itemTemplate, parent, itemIndex);
    return holder;
}

}  // namespace

void LevelListAdapter::Start() {
    // Made before the base class starts, so that a callback from the list finds the data.
    _data = std::make_unique<Engine::SimpleDataHelper<Model>>(*this);
    RecyclingList::Start();
    // Indexes 0 to 3 are master, main, daily and rumble, and 4 to 7 repeat them, so the centred
    // item 1 is a main one.
    SetItems({std::make_shared<MasterModel>(), std::make_shared<MainModel>(), std::make_shared<DailyModel>(),
              std::make_shared<RumbleModel>(), std::make_shared<MasterModel>(), std::make_shared<MainModel>(),
              std::make_shared<DailyModel>(), std::make_shared<RumbleModel>()});
    SetScrollPosition();
}

Engine::SimpleDataHelper<LevelListAdapter::Model>& LevelListAdapter::RequireData() const {
    if (_data == nullptr) {
        throw std::logic_error("LevelListAdapter: the data is made when the adapter starts");
    }
    return *_data;
}

void LevelListAdapter::SetItems(const std::vector<Model>& items) {
    RequireData().ResetItems(items, false);
}

void LevelListAdapter::AddItemsAt(int index, const std::vector<Model>& items) {
    RequireData().InsertItems(index, items, false);
}

void LevelListAdapter::RemoveItemsFrom(int index, int count) {
    RequireData().RemoveItems(index, count, false);
}

void LevelListAdapter::SetScrollPosition() {
    if (IsInitialized()) {
        ScrollTo(CENTRED_ITEM, MIDDLE, MIDDLE);
    }
}

// Types are compared for equality, so a model reporting a type derived from one of the four ends
// at the throw.
std::unique_ptr<SimpleBaseViewsHolder> LevelListAdapter::CreateViewsHolder(int itemIndex) {
    const Model& model = RequireData()[itemIndex];
    const std::type_info& type = model->CachedType();
    Engine::Transform& parent = ContentRect().GetTransform();
    if (type == typeid(MainModel)) {
        return MakeHolder<MainViewsHolder>(_Params.mainPrefab, parent, itemIndex);
    }
    if (type == typeid(DailyModel)) {
        return MakeHolder<DailyViewsHolder>(_Params.dailyPrefab, parent, itemIndex);
    }
    if (type == typeid(MasterModel)) {
        return MakeHolder<MasterViewsHolder>(_Params.masterPrefab, parent, itemIndex);
    }
    if (type == typeid(RumbleModel)) {
        return MakeHolder<RumbleViewsHolder>(_Params.rumblePrefab, parent, itemIndex);
    }
    throw std::logic_error("Unrecognized model type: " + Engine::DottedName(type));
}

void LevelListAdapter::UpdateViewsHolder(SimpleBaseViewsHolder& holder) {
    // ItemIndex must already name the item to draw, as it selects the model.
    holder.UpdateViews(*RequireData()[holder.ItemIndex]);
}

// The holder judges the type of the incoming item, not of the one it shows now.
bool LevelListAdapter::IsRecyclable(SimpleBaseViewsHolder& holder, int indexOfItemThatWillBecomeVisible) {
    return holder.CanPresentModelType(RequireData()[indexOfItemThatWillBecomeVisible]->CachedType());
}

}  // namespace Plumwick
