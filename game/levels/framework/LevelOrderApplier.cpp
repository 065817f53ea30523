/*
 * Builds the playing order of the levels for two groups, EN and GLOBAL, and hands each to its
 * supplier. ApplyRemoteLevelOrderIfAnyAsync is the guarded entry: it decides whether a run is due
 * and catches what ApplyAsync throws. For each group ApplyAsync takes the order frozen in the
 * progression record, or else builds one from the supplier's ids, lays the Remote Config delta
 * over it and tries to save it. Orders are vectors in which index 0 holds the level id played as
 * number 1. Once both groups' orders are loaded from or written to the save, later calls do
 * nothing.
 */
#include "game/levels/framework/LevelOrderApplier.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Utilities/LogInfo.h"
#include "engine/content/BoundedJson.h"
#include "engine/log/Log.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Levels/LevelId.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/levels/framework/MainLevelSupplier.h"

namespace Plumwick::Levels {
namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Adds no separator between tag and rest, so callers start rest with a space: "EN" and " final
// order is null." give "[LevelOrder] EN final order is null."
std::string Tagged(std::string_view tag, std::string_view rest) {
    std::string line = "[LevelOrder] ";
    line += tag;
    line += rest;
    return line;
}

// An integer member, or the default when the member is missing or null.
int32_t IntMember(const nlohmann::json& object, const char* name, int32_t fallback) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) {
        return fallback;
    }
    // A fraction, a string or a bool throws here, and so does 2.0, because the JSON library stores
    // it as a float.
    if (!member->is_number_integer()) {
        throw std::invalid_argument(std::string("'") + name + "' must be an integer.");
    }
    // Read as signed, a number past the signed 64-bit range would wrap to a small negative one.
    const bool pastSigned =
        member->is_number_unsigned() &&
        member->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // The clamp makes an oversized number fail the range check below: 18446744073709551615 becomes
    // the signed 64-bit maximum and throws, where a plain signed read would give -1 and pass.
    const auto value = pastSigned ? std::numeric_limits<int64_t>::max() : member->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        throw std::invalid_argument(std::string("'") + name + "' is outside the 32-bit range.");
    }
    return static_cast<int32_t>(value);
}

}  // namespace

// Gives no value for a JSON null and throws on a wrong shape. ApplyDeltaJsonToOrder catches the
// throw, so one entry with a mistyped member rejects the whole delta, while a well-typed entry
// with unusable numbers is dropped there on its own.
std::optional<LevelOrderDeltaData> LevelOrderApplier::ParseDelta(std::string_view deltaJson) {
    const nlohmann::json root = Engine::BoundedJson::Parse(deltaJson);
    if (root.is_null()) {
        return std::nullopt;
    }
    if (!root.is_object()) {
        throw std::invalid_argument("JSON must represent an object type.");
    }
    LevelOrderDeltaData data;
    data.version = IntMember(root, "version", data.version);
    const auto orders = root.find("orders");
    if (orders != root.end() && !orders->is_null()) {
        if (!orders->is_array()) {
            throw std::invalid_argument("'orders' must be an array.");
        }
        for (const nlohmann::json& entry : *orders) {
            // An absent entry is skipped.
            if (entry.is_null()) {
                continue;
            }
            if (!entry.is_object()) {
                throw std::invalid_argument("every entry of 'orders' must be an object.");
            }
            // A missing member becomes 0, which is neither a valid number nor a valid level id, so
            // ApplyDeltaJsonToOrder ignores such an entry with a warning.
            data.orders.push_back(OrderEntry{IntMember(entry, "order", 0), IntMember(entry, "level", 0)});
        }
    }
    return data;
}

// Puts the level id of number n at index n - 1. An id that does not parse to a positive number is
// replaced by n itself, which keeps the length equal to total: ids parsing to 1 and 7 followed by
// an unparsable one give [1, 7, 3].
std::vector<int32_t> LevelOrderApplier::BuildBaseOrderFromSupplier(const LevelSupplierBase& supplier,
                                                                   int32_t total, std::string_view tag) {
    std::vector<int32_t> order;
    // A negative total cast to size_t would ask for an enormous reservation, so it is treated as
    // 0; the loop then adds nothing.
    order.reserve(total > 0 ? static_cast<size_t>(total) : 0);
    for (int32_t levelNo = 1; levelNo <= total; ++levelNo) {
        const std::string id = supplier.GetLevelID(levelNo);
        const std::optional<int32_t> parsed = LevelId::TryParse(id);
        if (parsed && *parsed > 0) {
            order.push_back(*parsed);
            continue;
        }
        Engine::Log::Warning("[LevelOrder] " + std::string(tag) +
                             " base order parse failed at order=" + std::to_string(levelNo) + ", idStr='" +
                             id + "'. Fallback to " + std::to_string(levelNo) + ".");
        order.push_back(levelNo);
    }
    return order;
}

// Rearranges order in place. True means the result may be frozen, which includes a delta that
// changes nothing; false means the caller must not save it. The parse and version failures leave
// order as it was.
bool LevelOrderApplier::ApplyDeltaJsonToOrder(std::string_view deltaJson, std::vector<int32_t>& order,
                                              int32_t total, std::string_view tag,
                                              const std::unordered_set<int32_t>& expectedLevels) {
    if (deltaJson.empty()) {
        return true;
    }
    std::optional<LevelOrderDeltaData> delta;
    try {
        delta = ParseDelta(deltaJson);
    } catch (const std::exception& error) {
        Engine::Log::Error("[LevelOrder] " + std::string(tag) + " delta JSON parse failed. " + error.what() +
                           "\njson=" + std::string(deltaJson));
        return false;
    }
    // Tested before the version, so a delta without entries succeeds whatever version it carries.
    if (!delta || delta->orders.empty()) {
        return true;
    }
    if (delta->version != 1) {
        Engine::Log::Warning("[LevelOrder] " + std::string(tag) + " delta version mismatch. expected=1 got=" +
                             std::to_string(delta->version) + ". Ignoring delta.");
        return false;
    }

    // Unusable entries are dropped one by one and the first claim wins. With {order 2, level 5}
    // accepted, a later {order 2, level 7} is dropped for its number and {order 4, level 5} for
    // its level. This keeps moves one-to-one, which the rebuild below relies on.
    const std::string prefix = "[LevelOrder] " + std::string(tag) + " ignore entry: ";
    std::map<int32_t, int32_t> moves;  // number -> level id
    std::unordered_set<int32_t> placed;
    for (const OrderEntry& entry : delta->orders) {
        const int32_t o = entry.order;
        const int32_t l = entry.level;
        if (o < 1 || o > total) {
            Engine::Log::Warning(prefix + "order out of range (order=" + std::to_string(o) +
                                 ", total=" + std::to_string(total) + ").");
        } else if (l <= 0 || !expectedLevels.contains(l)) {
            Engine::Log::Warning(prefix + "level is not in base order (level=" + std::to_string(l) + ").");
        } else if (moves.contains(o)) {
            Engine::Log::Warning(prefix + "duplicate order=" + std::to_string(o) + ".");
        } else if (placed.contains(l)) {
            Engine::Log::Warning(prefix + "duplicate level=" + std::to_string(l) + ".");
        } else {
            moves.emplace(o, l);
            placed.insert(l);
        }
    }
    if (moves.empty()) {
        return true;
    }

    // Reads the order as it was before the delta, by 1-based number. The new order therefore goes
    // into a separate vector, and order is replaced only after the last lookup.
    const auto at = [&order](int32_t levelNo) -> int32_t { return order[static_cast<size_t>(levelNo - 1)]; };
    const int32_t length = static_cast<int32_t>(order.size());
    // Levels pushed out of a claimed number and not given another by the delta, in playing order.
    // They fill the numbers that the moved levels leave behind.
    std::deque<int32_t> displaced;
    for (int32_t k = 1; k <= length; ++k) {
        if (moves.contains(k) && !placed.contains(at(k))) {
            displaced.push_back(at(k));
        }
    }
    std::vector<int32_t> rebuilt;
    rebuilt.reserve(order.size());
    // With base [1, 2, 3, 4, 5] and level 5 moved to number 2, level 2 is displaced. Number 2
    // takes 5, numbers 1, 3 and 4 keep their levels, and number 5, whose level has moved away,
    // takes 2: [1, 5, 3, 4, 2].
    for (int32_t k = 1; k <= length; ++k) {
        if (const auto move = moves.find(k); move != moves.end()) {
            rebuilt.push_back(move->second);
        } else if (!placed.contains(at(k))) {
            rebuilt.push_back(at(k));
        } else if (!displaced.empty()) {
            rebuilt.push_back(displaced.front());
            displaced.pop_front();
        } else {
            // Without repeats in the base order there are as many displaced levels as vacated
            // numbers, so this is reached only when the base holds a level twice.
            rebuilt.push_back(k);
        }
    }
    order = std::move(rebuilt);
    // By now order already holds the rebuilt sequence, whatever the check returns.
    return ValidateFinalLevelOrder(&order, &expectedLevels, tag);
}

// Checks that order holds each expected level exactly once. The early exits cover input that
// cannot be compared; after them every problem is logged before the result is returned, so one run
// shows them all.
bool LevelOrderApplier::ValidateFinalLevelOrder(const std::vector<int32_t>* order,
                                                const std::unordered_set<int32_t>* expectedLevels,
                                                std::string_view tag) {
    if (order == nullptr) {
        Engine::Log::Error(Tagged(tag, " final order is null."));
        return false;
    }
    if (expectedLevels == nullptr || expectedLevels->empty()) {
        Engine::Log::Error(Tagged(tag, " expected levels are null or empty."));
        return false;
    }
    // expectedLevels is a set, so a base order with a repeated level fails here: [1, 2, 2] has
    // three entries but two distinct levels.
    if (order->size() != expectedLevels->size()) {
        Engine::Log::Error(
            Tagged(tag, " final order count mismatch. expected=" + std::to_string(expectedLevels->size()) +
                            ", actual=" + std::to_string(order->size())));
        return false;
    }
    bool valid = true;
    std::unordered_set<int32_t> seen;
    for (const int32_t level : *order) {
        if (level < 1) {
            Engine::Log::Error(Tagged(tag, " invalid level after delta: " + std::to_string(level)));
            valid = false;
            continue;
        }
        if (!expectedLevels->contains(level)) {
            Engine::Log::Error(Tagged(tag, " unexpected level after delta: " + std::to_string(level)));
            valid = false;
        }
        if (!seen.insert(level).second) {
            Engine::Log::Error(Tagged(tag, " duplicate level after delta: " + std::to_string(level)));
            valid = false;
        }
    }
    // In order of the authored levels, so the lines come out the same on every run.
    std::vector<int32_t> missing;
    for (const int32_t level : *expectedLevels) {
        if (!seen.contains(level)) {
            missing.push_back(level);
        }
    }
    std::sort(missing.begin(), missing.end());
    for (const int32_t level : missing) {
        Engine::Log::Error(Tagged(tag, " missing level after delta: " + std::to_string(level)));
        valid = false;
    }
    return valid;
}

// A frozen order wins over the delta, which is then not even parsed. IsPermanent is true only when
// the order came from the save or was written to it. The tag and delta are taken by value so that
// they outlive the suspensions; supplier and progression are plain pointers and must stay alive
// until the task ends.
Engine::Task<LevelOrderApplier::Result> LevelOrderApplier::BuildOrLoadFrozenOrderAsync(
    MainLevelSupplier* supplier, int32_t total, std::string tag, std::string deltaJson, bool isEnglish,
    bool canUseRemoteConfig, ::ProgressionSaveData* progression) {
    if (supplier == nullptr || progression == nullptr) {
        throw std::logic_error("BuildOrLoadFrozenOrderAsync: no supplier or no progression record");
    }
    const ::ProgressionSaveData::FrozenLevelOrder frozen =
        co_await progression->TryGetFrozenLevelOrderAsync(isEnglish, total);
    if (frozen.Success && frozen.Order) {
        Engine::Log::Info(Tagged(tag, " loaded frozen order from save."));
        co_return Result{*frozen.Order, true};
    }
    std::vector<int32_t> order = BuildBaseOrderFromSupplier(*supplier, total, tag);
    const std::unordered_set<int32_t> expectedLevels(order.begin(), order.end());
    // The base order is used but not saved, since freezing it now would shut out the delta that
    // Remote Config may still bring.
    if (!canUseRemoteConfig) {
        Engine::Log::Warning(
            Tagged(tag, " no frozen order and Remote Config is not ready. Using temporary base order."));
        co_return Result{std::move(order), false};
    }
    // An empty delta passes too, so with Remote Config ready the plain base order gets frozen.
    if (!ApplyDeltaJsonToOrder(deltaJson, order, total, tag, expectedLevels)) {
        Engine::Log::Warning(Tagged(tag, " order was not frozen because RC delta was invalid."));
        co_return Result{std::move(order), false};
    }
    const bool saved = co_await progression->SaveFrozenLevelOrderAsync(isEnglish, order, total);
    if (saved) {
        Engine::Log::Info(Tagged(tag, " frozen order created and saved."));
    } else {
        Engine::Log::Error(Tagged(tag, " frozen order could not be saved."));
    }
    co_return Result{std::move(order), saved};
}

Engine::Task<> LevelOrderApplier::ApplyRemoteLevelOrderIfAnyAsync() {
    if (_remoteOrderApplied) {
        co_return;
    }
    const bool canUseRemoteConfig = Analytics::FirebaseRemoteConfigManager::IsInitialized();
    // Before Remote Config is ready one attempt is enough, as it can only load a frozen order or
    // fall back to the base one. Once it is ready, each call tries again until both orders are
    // permanent.
    if (!canUseRemoteConfig && _hasTriedFrozenOrderBeforeRemoteConfig) {
        co_return;
    }
    // The run suspends while it awaits the save, so a second call can arrive in the middle. That
    // call returns without waiting for the first.
    if (_isApplyingRemoteOrder) {
        Engine::Log::Warning("[LevelOrder] Re-entrant apply prevented.");
        co_return;
    }
    Engine::Log::Info("[LevelOrder] ApplyLevelOrderIfAny START");
    _isApplyingRemoteOrder = true;
    std::string failure;
    try {
        co_await ApplyAsync(canUseRemoteConfig);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    // Reached after success and after a caught exception alike; a flag left set would block every
    // later run.
    _isApplyingRemoteOrder = false;
    if (!failure.empty()) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("LevelManager", "ApplyRemoteLevelOrderIfAnyAsync", failure)
                .ToString());
    }
}

Engine::Task<> LevelOrderApplier::ApplyAsync(bool canUseRemoteConfig) {
    if (!canUseRemoteConfig) {
        // Set before any exit or suspension, so a run stopped by an invalid total also counts as
        // the one early attempt.
        _hasTriedFrozenOrderBeforeRemoteConfig = true;
    }
    const int32_t enTotal = _mainLevelSupplier != nullptr ? _mainLevelSupplier->TotalLevelCount() : 0;
    const int32_t globalTotal = _globalLevelSupplier != nullptr ? _globalLevelSupplier->TotalLevelCount() : 0;
    Engine::Log::Info("[LevelOrder] EN total level count: " + std::to_string(enTotal));
    Engine::Log::Info("[LevelOrder] GLOBAL total level count: " + std::to_string(globalTotal));
    Engine::Log::Info(std::string("[LevelOrder] Can use Remote Config: ") + BoolText(canUseRemoteConfig));
    // A missing supplier counts as 0 levels and stops here too, which is why both pointers can be
    // used unchecked below.
    if (enTotal < 1 || globalTotal < 1) {
        Engine::Log::Warning("[LevelOrder] Total level count is invalid, skipping order apply.");
        co_return;
    }
    const std::string enDelta = canUseRemoteConfig ? Shell::FRCController::LevelOrderDeltaEn().Value() : "";
    const std::string globalDelta =
        canUseRemoteConfig ? Shell::FRCController::LevelOrderDeltaGlobal().Value() : "";
    const int32_t enDeltaLen = SafeDeltaLen(enDelta);
    const int32_t globalDeltaLen = SafeDeltaLen(globalDelta);
    Engine::Log::Info("[LevelOrder] EN delta len: " + std::to_string(enDeltaLen));
    Engine::Log::Info("[LevelOrder] GLOBAL delta len: " + std::to_string(globalDeltaLen));

    // Both orders are built before either is applied, so an exception while building GLOBAL leaves
    // both suppliers untouched, even if the EN order has already been saved.
    const Result en = co_await BuildOrLoadFrozenOrderAsync(_mainLevelSupplier, enTotal, "EN", enDelta, true,
                                                           canUseRemoteConfig, _progression);
    const Result global = co_await BuildOrLoadFrozenOrderAsync(
        _globalLevelSupplier, globalTotal, "GLOBAL", globalDelta, false, canUseRemoteConfig, _progression);
    _mainLevelSupplier->ApplyRemoteOrder(en.Order);
    _globalLevelSupplier->ApplyRemoteOrder(global.Order);
    // One temporary order keeps the whole step open. If EN was saved but the GLOBAL delta was
    // rejected, the next call goes through both again and can take EN from the save.
    _remoteOrderApplied = en.IsPermanent && global.IsPermanent;

    Engine::Log::Info("[LevelOrder] ApplyLevelOrderIfAny DONE");
    Engine::Log::Info(std::string("[LevelOrder] Applied order. permanent=") + BoolText(_remoteOrderApplied) +
                      " enTotal=" + std::to_string(enTotal) + " globalTotal=" + std::to_string(globalTotal) +
                      " enDeltaLen=" + std::to_string(enDeltaLen) +
                      " globalDeltaLen=" + std::to_string(globalDeltaLen));
}

}  // namespace Plumwick::Levels
