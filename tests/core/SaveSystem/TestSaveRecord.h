#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/LocalSaveDataProcessor.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderTripleDes.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/Zip/GZip.h"
#include "engine/app/Application.h"

// A save record with the shapes real records have (numbers, text, a list, a map, an optional), kept
// in the local save files. Shared by the save tests and the crash helper they start.
namespace Plumwick::Testing {

struct TestSaveDataContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    int Generation = 0;
    int64_t Coins = 100;
    std::string Name = "new player";
    std::vector<int> Levels;
    std::map<std::string, int> Counts;
    std::optional<std::string> Note;

    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{JsonProperty("AppVersion", &TestSaveDataContainer::AppVersion),
                          JsonProperty("Levels", &TestSaveDataContainer::Levels),
                          JsonProperty("Generation", &TestSaveDataContainer::Generation),
                          JsonProperty("Coins", &TestSaveDataContainer::Coins),
                          JsonProperty("Name", &TestSaveDataContainer::Name),
                          JsonProperty("Counts", &TestSaveDataContainer::Counts),
                          JsonProperty("Note", &TestSaveDataContainer::Note)};
    }

    bool operator==(const TestSaveDataContainer& other) const {
        return AppVersion == other.AppVersion && Generation == other.Generation && Coins == other.Coins &&
               Name == other.Name && Levels == other.Levels && Counts == other.Counts && Note == other.Note;
    }
};

class TestSaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<TestSaveData, TestSaveDataContainer> {
public:
    using Processor = KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor<TestSaveDataContainer>;
    static constexpr const char* FILE_NAME = "TestSaveData";

    Engine::Task<> InitAsync(
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> adapter) {
        return InitInternalAsync(std::make_unique<Processor>(), FILE_NAME, std::move(adapter));
    }
};

// A key of the test's own, so the tests can decode the files with OpenSSL directly.
inline std::vector<uint8_t> TestAesKey(uint8_t seed = 0) {
    std::vector<uint8_t> key(32);
    for (size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<uint8_t>(seed + i * 37 + 11);
    }
    return key;
}

inline std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
MakeAesAdapter(const std::vector<uint8_t>& key = TestAesKey()) {
    using namespace KerboStudio::Core::Utilities;
    return std::make_shared<Serialization::JsonSerializerAdapter>(
        std::make_shared<Encryption::CryptoProviderAES256>(Encryption::EncryptionKeyProviderAES256(key)),
        std::make_shared<Compression::GZip>());
}

inline std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
MakeTripleDesAdapter(const std::string& keyText) {
    using namespace KerboStudio::Core::Utilities;
    return std::make_shared<Serialization::JsonSerializerAdapter>(
        std::make_shared<Encryption::CryptoProviderTripleDes>(
            Encryption::EncryptionKeyProviderTripleDes(keyText)),
        std::make_shared<Compression::GZip>());
}

// The content a given generation of saves holds; later generations differ in every member and grow
// a little, with text that compresses poorly so the files are a few hundred bytes long.
inline void FillGeneration(TestSaveDataContainer& container, int generation) {
    container.Generation = generation;
    container.Coins = 1000LL * generation + 7;
    uint32_t state = 2166136261u ^ static_cast<uint32_t>(generation);
    std::string name = "player " + std::to_string(generation) + " ";
    for (int i = 0; i < 160; ++i) {
        state = state * 1664525u + 1013904223u;
        name += static_cast<char>('a' + (state >> 24) % 26);
    }
    container.Name = name;
    container.Levels.clear();
    for (int level = 1; level <= 10 + generation; ++level) {
        container.Levels.push_back(level * generation);
    }
    container.Counts = {{"wins", generation}, {"hints", 2 * generation}};
    container.Note = generation % 2 == 0 ? std::optional<std::string>("even") : std::nullopt;
}

inline TestSaveDataContainer Generation(int generation) {
    TestSaveDataContainer container;
    FillGeneration(container, generation);
    return container;
}

// The same as a save of it reads back: stamped with the application's version.
inline TestSaveDataContainer SavedGeneration(int generation) {
    TestSaveDataContainer container = Generation(generation);
    container.AppVersion = Engine::Application::VERSION;
    return container;
}

}  // namespace Plumwick::Testing

// Instantiated once, in TestSaveRecord.cpp, for every test file, benchmark and helper that shares the
// record.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::Testing::TestSaveDataContainer>;
extern template class KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor<
    ::Plumwick::Testing::TestSaveDataContainer>;
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::Plumwick::Testing::TestSaveData, ::Plumwick::Testing::TestSaveDataContainer>;
