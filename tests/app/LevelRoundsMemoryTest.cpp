// Opening and closing every built level many times in one process keeps the resident memory flat:
// nothing a level leaves behind (subscriptions, handles, tweens, records, sounds, glyph atlases)
// piles up, from the first round on.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "tests/support/LevelHarness.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUMWICK_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLUMWICK_ADDRESS_SANITIZER 1
#endif

namespace {

using Plumwick::Levels::LevelOrderTables;
using Plumwick::Testing::LevelHarness;

constexpr int ROUNDS = 50;
constexpr int64_t ALLOWED_GROWTH_BYTES = 1024 * 1024;
// Every level opened once, against level 1 alone: what each distinct level keeps shows only here.
constexpr int64_t ALLOWED_FIRST_ROUND_GROWTH_BYTES = 10 * 1024 * 1024;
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
#ifdef PLUMWICK_ADDRESS_SANITIZER
    // The sanitizer keeps freed blocks in its quarantine, so the resident size says nothing there.
    GTEST_SKIP() << "resident memory is measured in the build without AddressSanitizer";
#endif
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

    const int64_t afterLevelOne = ResidentBytes();
    playRound(1);
    if (HasFatalFailure()) {
        return;
    }
    const int64_t afterFirst = ResidentBytes();
    RecordProperty("firstRoundGrowthBytes", std::to_string(afterFirst - afterLevelOne));
    EXPECT_LE(afterFirst - afterLevelOne, ALLOWED_FIRST_ROUND_GROWTH_BYTES)
        << "resident with level 1 open: " << afterLevelOne
        << " bytes, after every level once: " << afterFirst;
    for (int round = 2; round <= ROUNDS && !HasFatalFailure(); ++round) {
        playRound(round);
    }
    const int64_t afterLast = ResidentBytes();
    RecordProperty("residentGrowthBytes", std::to_string(afterLast - afterFirst));
    EXPECT_LE(afterLast - afterFirst, ALLOWED_GROWTH_BYTES)
        << "resident after round 1: " << afterFirst << " bytes, after round " << ROUNDS << ": " << afterLast;
}

}  // namespace
