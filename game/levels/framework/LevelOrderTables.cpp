/*
 * Keeps one optional table per language group in a single static object; registering overwrites a
 * group's slot, and finding returns a pointer into that slot instead of a copy.
 */
#include "game/levels/framework/LevelOrderTables.h"

#include <optional>
#include <utility>

namespace Plumwick::Levels {
namespace {

struct Tables final {
    std::optional<LevelOrderTables::Table> english;
    std::optional<LevelOrderTables::Table> global;

    std::optional<LevelOrderTables::Table>& Of(LevelOrderTables::LanguageGroup group) {
        return group == LevelOrderTables::LanguageGroup::English ? english : global;
    }
};

Tables& S() {
    static Tables tables;
    return tables;
}

}  // namespace

void LevelOrderTables::Register(LanguageGroup group, Table table) {
    S().Of(group) = std::move(table);
}

const LevelOrderTables::Table* LevelOrderTables::Find(LanguageGroup group) {
    const std::optional<Table>& table = S().Of(group);
    // The pointer leads into the slot itself: a later Register for the group changes what it
    // shows, and it must not be kept across ResetForTests.
    return table ? &*table : nullptr;
}

void LevelOrderTables::ResetForTests() {
    S() = Tables{};
}

}  // namespace Plumwick::Levels
