/*
 * Finds a text by key and returns a pointer into the table's own map.
 */
#include "engine/content/StringTable.h"

namespace Engine {

const std::string* StringTable::GetEntry(std::string_view key) const {
    const auto found = _entries.find(key);
    return found != _entries.end() ? &found->second : nullptr;
}

}  // namespace Engine
