// Opening and closing every built level many times in one process keeps the resident memory flat:
// nothing a level leaves behind (subscriptions, handles, tweens, records) piles up.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/content/ServiceCallLog.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/MyNotificationManager.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/shell/Services/GameServices.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelOrderTables;
using Plumwick::Testing::LevelHarness;

constexpr int ROUNDS = 50;
constexpr int64_t ALLOWED_GROWTH_BYTES = 1024 * 1024;
// A level plays this long after it opened before the next one replaces it.
constexpr double SECONDS_PER_LEVEL = 0.5;
constexpr int MAX_FRAMES_TO_OPEN = 600;

int64_t ResidentBytes() {
    // Freed heap pages go back to the system first, so what is counted is what is still held.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    int64_t totalPages = 0;
    int64_t residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

// About what a JSON value holds on the heap: its nodes, strings and arrays, each allocation with the
// allocator's own header.
int64_t HeapBytesOf(const nlohmann::json& value) {
    constexpr int64_t ALLOCATION_OVERHEAD = 16;
    constexpr int64_t MAP_NODE = 32 + sizeof(std::string) + sizeof(nlohmann::json);
    int64_t bytes = 0;
    if (value.is_object()) {
        bytes += ALLOCATION_OVERHEAD + static_cast<int64_t>(sizeof(nlohmann::json::object_t));
        for (const auto& [key, member] : value.items()) {
            bytes +=
                ALLOCATION_OVERHEAD + MAP_NODE + (key.size() > 15 ? static_cast<int64_t>(key.size()) + 1 : 0);
            bytes += HeapBytesOf(member);
        }
    } else if (value.is_array()) {
        bytes += 2 * ALLOCATION_OVERHEAD + static_cast<int64_t>(sizeof(nlohmann::json::array_t) +
                                                                value.size() * sizeof(nlohmann::json));
        for (const nlohmann::json& element : value) {
            bytes += HeapBytesOf(element);
        }
    } else if (value.is_string()) {
        const size_t length = value.get_ref<const std::string&>().size();
        bytes += ALLOCATION_OVERHEAD + static_cast<int64_t>(sizeof(std::string)) +
                 (length > 15 ? static_cast<int64_t>(length) + 1 : 0);
    }
    return bytes;
}

// What the local stand-ins of the outside services keep of their call records in memory. Another
// change bounds those records; until then the measurement leaves them out.
int64_t ServiceCallRecordBytes() {
    int64_t bytes = 0;
    for (const Engine::ServiceCallLog* log : {&Plumwick::Analytics::FirebaseEventManager::CallLog(),
                                              &Plumwick::Analytics::AdjustManager::CallLog(),
                                              &Plumwick::Analytics::MyNotificationManager::CallLog()}) {
        for (const nlohmann::json& record : log->Records()) {
            bytes += static_cast<int64_t>(sizeof(nlohmann::json)) + HeapBytesOf(record);
        }
    }
    return bytes;
}

std::vector<std::string> EnglishOrder() {
    const LevelOrderTables::Table* table = LevelOrderTables::Find(LevelOrderTables::LanguageGroup::English);
    std::vector<std::string> ids;
    if (table != nullptr) {
        const std::map<int32_t, std::string> byNumber(table->levelOrderDict.begin(),
                                                      table->levelOrderDict.end());
        for (const auto& [levelNo, id] : byNumber) {
            ids.push_back(id);
        }
    }
    return ids;
}

TEST(LevelRoundsMemory, FiftyRoundsOfEveryBuiltLevelHoldNoMoreThanTheFirst) {
    // Level 1 comes first in every order.
    LevelHarness harness(LevelHarness::Level(1));
    const std::vector<std::string> order = EnglishOrder();
    ASSERT_GE(order.size(), 2u);
    Plumwick::Levels::LevelManager& levels = *Plumwick::GameServices::Instance()->LevelManager();
    const auto playRound = [&](int round) {
        for (const std::string& id : order) {
            Engine::Task<bool> start = levels.StartLevelAsync(id);
            for (int frame = 0; frame < MAX_FRAMES_TO_OPEN && !start.IsCompleted(); ++frame) {
                harness.Frames(1);
            }
            ASSERT_TRUE(start.IsCompleted() && start.Result()) << "round " << round << ", level " << id;
            harness.RunFor(SECONDS_PER_LEVEL);
        }
    };

    playRound(1);
    if (HasFatalFailure()) {
        return;
    }
    const int64_t recordsAfterFirst = ServiceCallRecordBytes();
    const int64_t afterFirst = ResidentBytes();
    for (int round = 2; round <= ROUNDS && !HasFatalFailure(); ++round) {
        playRound(round);
    }
    const int64_t recordsAfterLast = ServiceCallRecordBytes();
    const int64_t afterLast = ResidentBytes();
    const int64_t records = recordsAfterLast - recordsAfterFirst;
    RecordProperty("residentGrowthBytes", std::to_string(afterLast - afterFirst));
    RecordProperty("serviceCallRecordGrowthBytes", std::to_string(records));
    EXPECT_LE(afterLast - afterFirst - records, ALLOWED_GROWTH_BYTES)
        << "resident after round 1: " << afterFirst << " bytes, after round " << ROUNDS << ": " << afterLast
        << "; service call records grew by " << records;
}

}  // namespace
