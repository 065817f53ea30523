#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/content/BoundedJson.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/levels/framework/LevelOrderApplier.h"

namespace {

using Plumwick::Levels::LevelOrderApplier;

struct BaseOrder {
    std::vector<int32_t> order;
    std::unordered_set<int32_t> expected;
};

BaseOrder MakeBase(std::vector<int32_t> order) {
    return {order, {order.begin(), order.end()}};
}

// The authored orders the delta permutes: ids equal to their numbers, and ids that are not.
const std::vector<BaseOrder>& Bases() {
    static const std::vector<BaseOrder> bases = [] {
        std::vector<int32_t> numbered(10);
        std::iota(numbered.begin(), numbered.end(), 1);
        std::vector<int32_t> shuffled(300);
        for (int32_t i = 0; i < 300; ++i) {
            shuffled[static_cast<size_t>(i)] = 1 + (i * 7) % 300 + (i % 3 == 0 ? 1000 : 0);
        }
        return std::vector<BaseOrder>{MakeBase(numbered), MakeBase(shuffled)};
    }();
    return bases;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// The input is a delta text. Applied to a whole authored order it either leaves the order as it was
// or gives a permutation of it that passes the final check; it never throws.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Plumwick::Fuzzing::AsText(data, size);
    for (const BaseOrder& base : Bases()) {
        std::vector<int32_t> order = base.order;
        const auto total = static_cast<int32_t>(order.size());
        if (LevelOrderApplier::ApplyDeltaJsonToOrder(text, order, total, "EN", base.expected)) {
            std::vector<int32_t> sorted = order;
            std::vector<int32_t> sortedBase = base.order;
            std::sort(sorted.begin(), sorted.end());
            std::sort(sortedBase.begin(), sortedBase.end());
            if (sorted != sortedBase ||
                !LevelOrderApplier::ValidateFinalLevelOrder(&order, &base.expected, "EN")) {
                __builtin_trap();
            }
        } else if (order != base.order) {
            __builtin_trap();
        }
    }

    // The delta's level ids taken as a whole final order, which the check must judge without fault.
    try {
        if (const auto delta = LevelOrderApplier::ParseDelta(text)) {
            std::vector<int32_t> levels;
            for (const auto& entry : delta->orders) {
                levels.push_back(entry.level);
            }
            for (const BaseOrder& base : Bases()) {
                (void)LevelOrderApplier::ValidateFinalLevelOrder(&levels, &base.expected, "GLOBAL");
            }
        }
    } catch (const Engine::BoundedJson::ReadError&) {
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
