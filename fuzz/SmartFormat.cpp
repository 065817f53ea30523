#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/CultureInfo.h"
#include "fuzz/support/FormatArguments.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

// Cultures with other separators, signs and percent forms than the invariant one.
const std::vector<std::shared_ptr<const Engine::CultureInfo>>& Cultures() {
    static const std::vector<std::shared_ptr<const Engine::CultureInfo>> cultures = [] {
        std::vector<std::shared_ptr<const Engine::CultureInfo>> list{Engine::CultureInfo::Invariant()};
        for (const char* code : {"en", "de", "fr", "ar", "tr", "ja", "ru"}) {
            if (auto culture = Engine::CultureInfo::GetCulture(code)) {
                list.push_back(std::move(culture));
            }
        }
        return list;
    }();
    return cultures;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    (void)Cultures();
    return 0;
}

// The first byte picks the culture and the arguments; the rest is the translated text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& cultures = Cultures();
    const auto& sets = Plumwick::Fuzzing::FormatArgumentSets();
    const auto& culture = *cultures[data[0] % cultures.size()];
    const auto& arguments = sets[(data[0] / cultures.size()) % sets.size()];
    Plumwick::Fuzzing::FormatOrRefuse(culture, Plumwick::Fuzzing::AsText(data + 1, size - 1), arguments);
    return 0;
}
