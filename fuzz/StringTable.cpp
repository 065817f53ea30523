#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/CultureInfo.h"
#include "engine/content/StringTable.h"
#include "engine/content/StringTableReader.h"
#include "fuzz/support/FormatArguments.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// The input is one table file. A file that is not an object of key to text is refused as a whole
// (the table is left empty); every text read is then filled as a pattern.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<Engine::LogEntry> problems;
    Engine::TableEntries entries;
    try {
        entries = Engine::detail::ReadTableText(Plumwick::Fuzzing::AsText(data, size), "en.json", problems);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const Engine::StringTable table("FuzzStringTable", "en", entries);
    const auto culture = Engine::CultureInfo::Invariant();
    for (const auto& [key, text] : entries) {
        const std::string* stored = table.GetEntry(key);
        if (stored == nullptr || *stored != text) {
            __builtin_trap();
        }
        for (const auto& arguments : Plumwick::Fuzzing::FormatArgumentSets()) {
            Plumwick::Fuzzing::FormatOrRefuse(*culture, text, arguments);
        }
    }
    return 0;
}
