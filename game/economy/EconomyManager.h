#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/common/Services/ICoinEconomy.h"

namespace Plumwick {
class DataManager;
}

namespace Plumwick::Economy {

// The one place where coins are earned and spent. It keeps no balance: every read and write goes
// through the coin cache, which serialises them. After each change it tells the achievement rules,
// the coin views (OnCoinCountChanged) and the event bus.
class EconomyManager final : public Engine::Component, public ICoinEconomy {
public:
    static constexpr int32_t ECONOMY_MIGRATION_UPDATE_REWARD_AMOUNT = 2000;

    // The balance after each change.
    static Engine::Event<int32_t>& OnCoinCountChanged() { return s_onCoinCountChanged; }

    // The service locator's coin cache.
    void SetDataManager(Plumwick::DataManager* dataManager) { _dataManager = dataManager; }
    Plumwick::DataManager* GetDataManager() const { return _dataManager; }
    // The achievement progress controller's coin rule; none while there is no controller.
    void SetCoinEarnedHandler(std::function<void(int32_t)> handler) override {
        _onCoinEarned = std::move(handler);
    }
    // Opens the shop panel in its mini-shop layout with its in-animation.
    void SetShopOpener(std::function<Engine::Task<>()> opener) { _shopOpener = std::move(opener); }

    Engine::Task<> AddCoinAsync(int32_t amount) override;
    // The coins of a grant that a stored record marks (a purchase, a gift claim): paid at most once
    // per `grantId`, the id kept with the coins in one save. True when the grant is stored, paid now
    // or before; the events follow only a payment made now.
    Engine::Task<bool> AddCoinForGrantAsync(int32_t amount, std::string grantId) override;
    // True when paid. A balance that cannot cover the price stores nothing, raises nothing, and
    // starts opening the shop without waiting for it.
    Engine::Task<bool> SubtractCoinAsync(int32_t amount);
    // True when the pending migration reward added coins.
    Engine::Task<bool> ClaimEconomyMigrationUpdateRewardAsync();

private:
    Plumwick::DataManager& Data() const;
    void AnnounceEarned(int32_t earned, int32_t balance);
    Engine::Task<> OpenShopAsync();

    Plumwick::DataManager* _dataManager = nullptr;
    std::function<void(int32_t)> _onCoinEarned;
    std::function<Engine::Task<>()> _shopOpener;

    static inline Engine::Event<int32_t> s_onCoinCountChanged;
};

}  // namespace Plumwick::Economy
