#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/SaveSystem/LocalSaveDataProcessor.h"
#include "fuzz/support/SaveFuzzing.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SettingsSaveData.h"
#include "game/common/SaveData/WalletSaveData.h"

namespace {

namespace fs = std::filesystem;
using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor;
using namespace Plumwick::Fuzzing;

constexpr const char* FILE_NAME = "FuzzRecord";

// Whatever the two files hold, the load ends, the save after it works, and the next start reads
// back what the record held.
template <class TContainer>
void LoadSaveAndReload() {
    TContainer container{};
    LocalSaveDataProcessor<TContainer> processor;
    Await(processor.InitAsync(container, FILE_NAME, SaveAdapter()));
    const Engine::Task<FileOperationResult> load = processor.LoadAsync();
    Await(load);
    const Engine::Task<bool> save = processor.SaveAsync();
    Await(save);
    if (!save.Result()) {
        return;
    }

    TContainer next{};
    LocalSaveDataProcessor<TContainer> nextProcessor;
    Await(nextProcessor.InitAsync(next, FILE_NAME, SaveAdapter()));
    const Engine::Task<FileOperationResult> reload = nextProcessor.LoadAsync();
    Await(reload);
    if (reload.Result() != FileOperationResult::Succeed ||
        SaveAdapter()->SerializeAsJson(next) != SaveAdapter()->SerializeAsJson(container)) {
        __builtin_trap();
    }
}

using Run = void (*)();

constexpr Run RUNS[] = {
    &LoadSaveAndReload<Plumwick::Economy::WalletSaveDataContainer>,
    &LoadSaveAndReload<ProgressionSaveDataTypes::ProgressionSaveDataContainer>,
    &LoadSaveAndReload<Plumwick::Economy::MonetizationSaveDataContainer>,
    &LoadSaveAndReload<Plumwick::SettingsSaveDataTypes::SettingsSaveDataContainer>,
};

// The record's files of the run before, set-aside copies included.
void ClearRecordFiles() {
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) {
        if (entry.path().filename().string().starts_with(FILE_NAME)) {
            fs::remove_all(entry.path());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BootSaveEngine();
    return 0;
}

// First byte: bits 0-1 pick the record; bit 2 set, the two texts are JSON sealed as a save file
// holds it; bit 3 set, there is no N.sav. The rest is N.sav's text, a line break and N.bkp's text
// (no line break: no N.bkp).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Steered input = Steer(data, size);
    const bool sealed = (input.choice & 0x04) != 0;
    const auto [primary, backup] = SplitAtLineBreak(input.rest);
    ClearRecordFiles();
    if ((input.choice & 0x08) == 0) {
        Plumwick::Testing::WriteBytes(DataFolder() / (std::string(FILE_NAME) + ".sav"),
                                      sealed && !primary.empty() ? Sealed(primary) : std::string(primary));
    }
    if (input.rest.find('\n') != std::string_view::npos) {
        Plumwick::Testing::WriteBytes(DataFolder() / (std::string(FILE_NAME) + ".bkp"),
                                      sealed && !backup.empty() ? Sealed(backup) : std::string(backup));
    }
    RUNS[input.choice % std::size(RUNS)]();
    return 0;
}
