#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/SaveFuzzing.h"
#include "game/common/SaveData/AchievementSaveData.h"
#include "game/common/SaveData/DailyGiftSaveData.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/PermissionsSaveData.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SettingsSaveData.h"
#include "game/common/SaveData/StatisticsSaveData.h"
#include "game/common/SaveData/WalletSaveData.h"

namespace {

using namespace Plumwick::Fuzzing;

// A record that loads saves as text that loads back to the same record: what a player had is what
// the next start reads.
template <class TContainer>
void LoadRecord(std::string_view text) {
    const auto adapter = SaveAdapter();
    TContainer loaded{};
    bool read = false;
    IgnoringDamagedTextErrors([&] {
        adapter->DeserializeInto(text, loaded, true);
        read = true;
    });
    if (!read) {
        return;
    }
    const std::string json = adapter->SerializeAsJson(loaded);
    TContainer reloaded{};
    adapter->DeserializeInto(adapter->Serialize(loaded, true).value_or(std::string()), reloaded, true);
    if (adapter->SerializeAsJson(reloaded) != json) {
        __builtin_trap();
    }
}

using Loader = void (*)(std::string_view);

constexpr Loader LOADERS[] = {
    &LoadRecord<Plumwick::AchievementSaveDataTypes::AchievementSaveDataContainer>,
    &LoadRecord<DailyGiftSaveDataContainer>,
    &LoadRecord<Plumwick::Economy::MonetizationSaveDataContainer>,
    &LoadRecord<PermissionsSaveDataTypes::PermissionsSaveDataContainer>,
    &LoadRecord<ProgressionSaveDataTypes::ProgressionSaveDataContainer>,
    &LoadRecord<Plumwick::SettingsSaveDataTypes::SettingsSaveDataContainer>,
    &LoadRecord<StatisticsSaveDataTypes::StatisticsSaveDataContainer>,
    &LoadRecord<Plumwick::Economy::WalletSaveDataContainer>,
};
static_assert(std::size(LOADERS) == 8);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BootSaveEngine();
    return 0;
}

// First byte: bits 0-2 pick the record; bit 3 set, the rest is JSON that is sealed as a save file
// holds it first; clear, the rest is the save file's text itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Steered input = Steer(data, size);
    const Loader load = LOADERS[input.choice % std::size(LOADERS)];
    if ((input.choice & 0x08) != 0) {
        load(Sealed(input.rest));
    } else {
        load(input.rest);
    }
    return 0;
}
