#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Utilities/SerializedDictionary.h"

namespace Plumwick::Levels {

// The authored level orders of the two language groups. They are content: the content layer
// registers them at start-up (and each level issue extends them); the level suppliers read them.
class LevelOrderTables final {
public:
    // Level number -> level id.
    using LevelOrderDictionary = SerializedDictionary<int32_t, std::string>;

    // English is the group of the language "en"; every other language is Global.
    enum class LanguageGroup { English, Global };

    struct Table final {
        LevelOrderDictionary levelOrderDict;
        // When set and the order is not empty, its entry count is the total level count.
        bool useDictCountAsTotal = false;
    };

    LevelOrderTables() = delete;

    static LanguageGroup GroupOf(std::string_view languageCode) {
        return languageCode == "en" ? LanguageGroup::English : LanguageGroup::Global;
    }
    // "EN" or "GLOBAL", as the order's log lines name the group.
    static const char* Tag(LanguageGroup group) { return group == LanguageGroup::English ? "EN" : "GLOBAL"; }

    // Replaces the group's table.
    static void Register(LanguageGroup group, Table table);
    // Null while nothing is registered for the group.
    static const Table* Find(LanguageGroup group);

    // Tests only: forgets both tables.
    static void ResetForTests();
};

}  // namespace Plumwick::Levels
