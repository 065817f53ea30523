#pragma once

#include <memory>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "engine/ui/SimpleDataHelper.h"
#include "game/shell/UI/LevelMenu/MyParams.h"
#include "game/shell/UI/LevelMenu/SimpleBaseModel.h"
#include "game/shell/UI/LevelMenu/SimpleBaseViewsHolder.h"

namespace Plumwick {

// A recycling list of four item kinds (main, daily, master, rumble), each drawn from its own
// template. Placed by designers; nothing in the level menu's flow calls it.
class LevelListAdapter final : public Engine::RecyclingList<MyParams, SimpleBaseViewsHolder> {
public:
    using Model = std::shared_ptr<SimpleBaseModel>;

    LevelListAdapter() = default;
    // The data is runtime state; a copy makes its own when it starts.
    LevelListAdapter(const LevelListAdapter& other) : RecyclingList(other) {}

    // The items, kept in step with the list; none before the adapter has started.
    Engine::SimpleDataHelper<Model>* Data() const { return _data.get(); }

    // Replace, insert or remove items; std::logic_error before the adapter has started.
    void SetItems(const std::vector<Model>& items);
    void AddItemsAt(int index, const std::vector<Model>& items);
    void RemoveItemsFrom(int index, int count);
    // Once initialised, centres item 1 in the viewport at once.
    void SetScrollPosition();

protected:
    // Makes the data, lets the list start, then shows the eight sample items centred on item 1.
    void Start() override;

    // By the model's type; any type but the four is std::logic_error "Unrecognized model type: ".
    std::unique_ptr<SimpleBaseViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(SimpleBaseViewsHolder& holder) override;
    bool IsRecyclable(SimpleBaseViewsHolder& holder, int indexOfItemThatWillBecomeVisible) override;

private:
    Engine::SimpleDataHelper<Model>& RequireData() const;

    std::unique_ptr<Engine::SimpleDataHelper<Model>> _data;
};

}  // namespace Plumwick
