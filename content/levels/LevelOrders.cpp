#include "content/levels/LevelOrders.h"

#include <cstdint>
#include <string>
#include <vector>

#include "game/levels/framework/LevelOrderTables.h"

namespace Plumwick::Content {
namespace {

using Levels::LevelOrderTables;

// Every listed level, in ascending id order.
const std::vector<std::string>& EnglishOrder() {
    static const std::vector<std::string> ids = {
#define PLUMWICK_LEVEL(idNo) #idNo,
#include "game/levels/LevelList.inc"
#undef PLUMWICK_LEVEL
    };
    return ids;
}

// The other language groups play the levels in the English order.
const std::vector<std::string>& GlobalOrder() {
    return EnglishOrder();
}

LevelOrderTables::Table TableOf(const std::vector<std::string>& ids) {
    LevelOrderTables::Table table;
    for (size_t i = 0; i < ids.size(); ++i) {
        table.levelOrderDict.emplace(static_cast<int32_t>(i + 1), ids[i]);
    }
    // The scene set may hold ids no order plays (a test's own scenes); the order's length is the
    // level count.
    table.useDictCountAsTotal = true;
    return table;
}

}  // namespace

void RegisterLevelOrders() {
    LevelOrderTables::Register(LevelOrderTables::LanguageGroup::English, TableOf(EnglishOrder()));
    LevelOrderTables::Register(LevelOrderTables::LanguageGroup::Global, TableOf(GlobalOrder()));
}

}  // namespace Plumwick::Content
