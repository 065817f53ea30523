/*
 * Maps level numbers to level ids for a language group and sends the analytics events for level
 * start, completion, skip and hint use. Lookups go through LevelOrderDict, which picks the remote
 * order when one is applied and the authored order otherwise; a number missing from the order in
 * force is converted to an id directly. Start, completion and skip each send one event with the
 * level number and one with the level id, plus a third at multiples of ten. ForGroup builds the
 * supplier, and ApplyRemoteOrder can replace or restore the order later.
 */
#include "game/levels/framework/MainLevelSupplier.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Levels/LevelId.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelParametersCalculator.h"

namespace Plumwick::Levels {
namespace {

using Analytics::FirebaseEventManager;

// Writes two decimals, so 3.5 becomes "3.50". snprintf cuts a longer result to fit the buffer.
std::string SecondsText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(seconds));
    return text;
}

// Without the service locator or its data manager the count is 0, so the start events can still be
// sent.
int32_t CachedCoinCount() {
    GameServices* const services = GameServices::Instance();
    const DataManager* const data = services != nullptr ? services->DataManager() : nullptr;
    return data != nullptr ? data->CoinCount() : 0;
}

void LogCaught(const char* method, const std::string& failure) {
    Engine::Log::Error(
        KerboStudio::Core::Utilities::LogInfo("MainLevelSupplier", method, failure).ToString());
}

}  // namespace

// Leaves levelOrderDict empty. ForGroup fills it afterwards for a group that has no table.
MainLevelSupplier::MainLevelSupplier(std::shared_ptr<const LevelSceneSet> sceneSet,
                                     std::shared_ptr<::ProgressionSaveData> progression)
    : LevelSupplierBase(std::move(sceneSet), std::move(progression)) {}

MainLevelSupplier::MainLevelSupplier(std::shared_ptr<const LevelSceneSet> sceneSet,
                                     std::shared_ptr<::ProgressionSaveData> progression,
                                     const LevelOrderTables::Table& table)
    : LevelSupplierBase(std::move(sceneSet), std::move(progression)),
      levelOrderDict(table.levelOrderDict),
      useDictCountAsTotal(table.useDictCountAsTotal) {}

std::unique_ptr<MainLevelSupplier> MainLevelSupplier::ForGroup(
    LevelOrderTables::LanguageGroup group, std::shared_ptr<const LevelSceneSet> sceneSet,
    std::shared_ptr<::ProgressionSaveData> progression) {
    if (const LevelOrderTables::Table* const table = LevelOrderTables::Find(group)) {
        return std::make_unique<MainLevelSupplier>(std::move(sceneSet), std::move(progression), *table);
    }
    Engine::Log::Warning(std::string("[MainLevelSupplier] No level order table is registered for ") +
                         LevelOrderTables::Tag(group) + "; levels 1 to " +
                         std::to_string(LEGACY_TOTAL_LEVEL_COUNT) + " are played in their own order.");
    auto supplier = std::make_unique<MainLevelSupplier>(std::move(sceneSet), std::move(progression));
    for (int32_t levelNo = 1; levelNo <= LEGACY_TOTAL_LEVEL_COUNT; ++levelNo) {
        supplier->levelOrderDict.emplace(levelNo, LevelId::FromNumber(levelNo));
    }
    // Makes GetTotalLevelCount answer with the size of the dictionary just filled, 300, instead of
    // asking the base class.
    supplier->useDictCountAsTotal = true;
    return supplier;
}

std::unique_ptr<MainLevelSupplier> MainLevelSupplier::ForCurrentLanguage(
    std::shared_ptr<::ProgressionSaveData> progression) {
    GameServices* const services = GameServices::Instance();
    std::shared_ptr<const LevelSceneSet> sceneSet = services != nullptr ? services->_levelSceneSet : nullptr;
    return ForGroup(LevelOrderTables::GroupOf(LocalizationHelper::CurrentLanguageCode()), std::move(sceneSet),
                    std::move(progression));
}

const std::unordered_map<int32_t, std::string>& MainLevelSupplier::LevelOrderDict() const {
    // The remote order hides the authored one completely and the two are not merged: a number
    // beyond the end of the remote list does not fall back to its authored entry.
    if (_manipulatedLevelOrderDict) {
        return *_manipulatedLevelOrderDict;
    }
    return levelOrderDict;
}

void MainLevelSupplier::ApplyRemoteOrder(const std::vector<int32_t>* levelIds) {
    if (levelIds == nullptr || levelIds->empty()) {
        _manipulatedLevelOrderDict.reset();
        return;
    }
    std::unordered_map<int32_t, std::string> order;
    order.reserve(levelIds->size());
    for (size_t i = 0; i < levelIds->size(); ++i) {
        // List positions count from 0 and level numbers from 1: the list 5, 2, 9 gives level 1 the
        // id made from 5, level 2 the one from 2 and level 3 the one from 9.
        order.emplace(static_cast<int32_t>(i + 1), LevelId::FromNumber((*levelIds)[i]));
    }
    // The map is built apart and moved in whole, so an exception while building leaves the order
    // in force unchanged.
    _manipulatedLevelOrderDict = std::move(order);
}

int32_t MainLevelSupplier::GetTotalLevelCount() const {
    // This branch counts the authored order even while a remote one is applied, so a remote list
    // of another length does not change the total.
    if (useDictCountAsTotal && !levelOrderDict.empty()) {
        return static_cast<int32_t>(levelOrderDict.size());
    }
    return LevelSupplierBase::GetTotalLevelCount();
}

std::string MainLevelSupplier::GetLevelID(int32_t levelNo) const {
    const auto& order = LevelOrderDict();
    const auto entry = order.find(levelNo);
    return entry != order.end() ? entry->second : ConvertToLevelID(levelNo);
}

// Searches the order in force entry by entry, since the map is keyed by number. The map is
// unordered, so for an id listed under two numbers either may come back. An unknown id gives 0.
int32_t MainLevelSupplier::GetLevelNo(const std::string& levelId) const {
    for (const auto& [levelNo, id] : LevelOrderDict()) {
        if (id == levelId) {
            return levelNo;
        }
    }
    return 0;
}

std::string MainLevelSupplier::ConvertToLevelID(int32_t levelNo) const {
    return LevelId::FromNumber(levelNo);
}

std::string MainLevelSupplier::IdForm(int32_t levelNo) const {
    const std::string id = GetLevelID(levelNo);
    // The id is parsed back into a number so that the id-form event uses the same ToD4 format as
    // the event that carries the level number.
    const std::optional<int32_t> number = LevelId::TryParse(id);
    if (!number) {
        throw std::invalid_argument("The level id '" + id + "' of level " + std::to_string(levelNo) +
                                    " is not a number.");
    }
    return LevelId::ToD4(*number);
}

void MainLevelSupplier::SendLevelStartEvent(int32_t levelNo) {
    // Read once, so both events report the same coin total.
    const std::string totalCoin = std::to_string(CachedCoinCount());
    FirebaseEventManager::SendEvent("c_start_level",
                                    {{"level", LevelId::ToD4(levelNo)}, {"total_coin", totalCoin}});
    FirebaseEventManager::SendEvent("c_start_level_ID",
                                    {{"level", IdForm(levelNo)}, {"total_coin", totalCoin}});
    // Levels 10, 20, 30 and so on also send an event with the number in its name; level 15 sends
    // only the two above.
    if (levelNo % 10 == 0) {
        FirebaseEventManager::SendEvent("c_start_level" + LevelId::ToD4(levelNo));
    }
}

void MainLevelSupplier::SendCompleteEvents(int32_t levelNo) const {
    // Coins and duration are read before the first send, so both completion events carry the same
    // values.
    const std::string coinSpent = std::to_string(LevelParametersCalculator::BulbSpent());
    const std::string duration = SecondsText(LevelParametersCalculator::DurationInSeconds());
    FirebaseEventManager::SendEvent(
        "c_complete_level",
        {{"level", LevelId::ToD4(levelNo)}, {"coin_spent", coinSpent}, {"level_duration", duration}});
    FirebaseEventManager::SendEvent(
        "c_complete_level_ID",
        {{"level", IdForm(levelNo)}, {"coin_spent", coinSpent}, {"level_duration", duration}});
    if (levelNo % 10 == 0) {
        FirebaseEventManager::SendEvent("c_complete_level" + LevelId::ToD4(levelNo));
    }
}

void MainLevelSupplier::SendLevelCompleteEvent(int32_t levelNo) {
    // An id that is not a number makes IdForm throw after "c_complete_level" has gone out. The
    // error is logged here and does not reach the caller, unlike in SendLevelStartEvent.
    try {
        SendCompleteEvents(levelNo);
    } catch (const std::exception& error) {
        LogCaught("SendLevelCompleteEvent", error.what());
    }
}

void MainLevelSupplier::SendSkipEvents(int32_t levelNo) const {
    // SendLevelSkipEvent calls this one frame after the skip, so the duration is the one that
    // holds at that moment.
    const std::string duration = SecondsText(LevelParametersCalculator::DurationInSeconds());
    FirebaseEventManager::SendEvent("c_skip_level",
                                    {{"level", LevelId::ToD4(levelNo)}, {"level_duration", duration}});
    FirebaseEventManager::SendEvent("c_skip_level_ID",
                                    {{"level", IdForm(levelNo)}, {"level_duration", duration}});
    if (levelNo % 10 == 0) {
        FirebaseEventManager::SendEvent("c_skip_level" + LevelId::ToD4(levelNo));
    }
}

void MainLevelSupplier::SendLevelSkipEvent(int32_t levelNo) {
    // The supplier, the weak pointer and the number are parameters, not captures. Parameters are
    // copied into the coroutine frame, while captures would live in the lambda object, a temporary
    // that is gone when the coroutine resumes after the frame.
    [](const MainLevelSupplier* supplier, std::weak_ptr<int> lifetime, int32_t number) -> Engine::Task<> {
        std::string failure;
        try {
            co_await Engine::NextFrame();
            // The supplier holds the strong pointer behind this weak one. Once it has expired, the
            // raw supplier pointer must not be followed, and the skip events are dropped.
            if (!lifetime.expired()) {
                supplier->SendSkipEvents(number);
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure.empty()) {
            LogCaught("SendLevelSkipEvent", failure);
        }
    }(this, _lifetime, levelNo)
                                                                                              .Forget();
}

void MainLevelSupplier::SendUseHintEvent(int32_t levelNo, int32_t hintNo, bool isFromHintPanel) {
    if (!isFromHintPanel) {
        return;
    }
    FirebaseEventManager::SendEvent("c_hint",
                                    {{"level", LevelId::ToD4(levelNo)}, {"hintNo", std::to_string(hintNo)}});
}

}  // namespace Plumwick::Levels
