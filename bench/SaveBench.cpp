#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/content/DataFolder.h"
#include "tests/core/SaveSystem/RawSaveFormat.h"
#include "tests/core/SaveSystem/TestSaveRecord.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/HeadlessEngine.h"

// A save of a record of about 20 KB of JSON through the save pipeline, against the same gzip, AES
// and Base64 steps done directly with zlib and OpenSSL on the same JSON bytes. "Encode" and "Decode"
// are the in-memory steps; "Record" adds what a save or load does with the files (backup copy and
// atomic write with fsync, or the read), with the raw side doing the same file work by hand.
namespace {

namespace fs = std::filesystem;
namespace Raw = Plumwick::Testing::RawSaveFormat;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::TestSaveData;
using Plumwick::Testing::TestSaveDataContainer;

void FillLarge(TestSaveDataContainer& container) {
    Plumwick::Testing::FillGeneration(container, 7);
    container.AppVersion = "0.1.0";
    container.Levels.clear();
    for (int level = 0; level < 2000; ++level) {
        container.Levels.push_back(level * 7919 % 100000);
    }
    container.Counts.clear();
    for (int key = 0; key < 550; ++key) {
        container.Counts["level_" + std::to_string(key)] = key * 31 % 977;
    }
}

const std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>& Adapter() {
    static const auto adapter = Plumwick::Testing::MakeAesAdapter();
    return adapter;
}

const std::string& LargeJson() {
    static const std::string json = [] {
        TestSaveDataContainer container;
        FillLarge(container);
        return Adapter()->SerializeAsJson(container);
    }();
    return json;
}

std::string RandomIv() {
    std::string iv(16, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), 16);
    return iv;
}

void BM_SaveEncode_Pipeline(benchmark::State& state) {
    TestSaveDataContainer container;
    FillLarge(container);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Adapter()->Serialize(container, true));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargeJson().size()));
    state.counters["json_bytes"] = static_cast<double>(LargeJson().size());
}
BENCHMARK(BM_SaveEncode_Pipeline);

void BM_SaveEncode_PipelineWithoutJson(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Adapter()->CompressAndEncryptData(LargeJson()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargeJson().size()));
}
BENCHMARK(BM_SaveEncode_PipelineWithoutJson);

void BM_SaveEncode_Raw(benchmark::State& state) {
    const auto key = Plumwick::Testing::TestAesKey();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Raw::EncodeAes(LargeJson(), key, RandomIv()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargeJson().size()));
}
BENCHMARK(BM_SaveEncode_Raw);

void BM_LoadDecode_Pipeline(benchmark::State& state) {
    const std::string file = *Adapter()->CompressAndEncryptData(LargeJson());
    for (auto _ : state) {
        TestSaveDataContainer container;
        Adapter()->DeserializeInto(file, container, true);
        benchmark::DoNotOptimize(container.Levels.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargeJson().size()));
}
BENCHMARK(BM_LoadDecode_Pipeline);

void BM_LoadDecode_Raw(benchmark::State& state) {
    const auto key = Plumwick::Testing::TestAesKey();
    const std::string file = Raw::EncodeAes(LargeJson(), key, RandomIv());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Raw::DecodeAes(file, key));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargeJson().size()));
}
BENCHMARK(BM_LoadDecode_Raw);

// The raw decode plus parsing the JSON text, which a load of the pipeline also does before it fills
// the container. Plain nlohmann::json is the floor: no order kept, no depth limit.
void BM_LoadDecode_RawAndParse(benchmark::State& state) {
    const auto key = Plumwick::Testing::TestAesKey();
    const std::string file = Raw::EncodeAes(LargeJson(), key, RandomIv());
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(Raw::DecodeAes(file, key)));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargeJson().size()));
}
BENCHMARK(BM_LoadDecode_RawAndParse);

// The parse alone: plain nlohmann::json, nlohmann's ordered object (a key search per insert) and the
// serializer's bounded parse into its indexed ordered object.
void BM_JsonParse_Plain(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(LargeJson()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargeJson().size()));
}
BENCHMARK(BM_JsonParse_Plain);

void BM_JsonParse_NlohmannOrdered(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(LargeJson()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargeJson().size()));
}
BENCHMARK(BM_JsonParse_NlohmannOrdered);

void BM_JsonParse_Serializer(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(KerboStudio::Core::Utilities::Serialization::ParseJson(LargeJson()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(LargeJson().size()));
}
BENCHMARK(BM_JsonParse_Serializer);

// A data folder of its own for the file benchmarks, removed at the end.
class BenchFolder final {
public:
    BenchFolder() : _path(Plumwick::Testing::MakeTempFolder("plumwick-bench-")) {
        Engine::DataFolder::SetPath(_path);
    }
    ~BenchFolder() {
        Engine::DataFolder::SetPath({});
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

template <class T>
T RunToEnd(const Engine::Task<T>& task) {
    AsyncLoop::StepUntilWithJobs([&] { return task.IsCompleted(); });
    return task.Result();
}

void RunToEnd(const Engine::Task<>& task) {
    AsyncLoop::StepUntilWithJobs([&] { return task.IsCompleted(); });
    task.Result();
}

void BM_SaveRecord_Pipeline(benchmark::State& state) {
    AsyncLoop loop;
    BenchFolder folder;
    TestSaveData record;
    RunToEnd(record.InitAsync(Adapter()));
    FillLarge(record.DataContainer());
    RunToEnd(record.SaveAsync());
    for (auto _ : state) {
        if (!RunToEnd(record.SaveAsync())) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveRecord_Pipeline)->Unit(benchmark::kMicrosecond);

// temp file, write, fsync, rename, folder fsync: what a safe replace of a file costs by hand.
void WriteAtomically(const fs::path& folder, const fs::path& target, std::string_view bytes) {
    const fs::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::perror("write");
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), target.c_str());
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

std::string ReadAll(const fs::path& path) {
    std::string out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    char buffer[65536];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return out;
}

void BM_SaveRecord_Raw(benchmark::State& state) {
    BenchFolder folder;
    const auto key = Plumwick::Testing::TestAesKey();
    const fs::path save = folder.Path() / "Raw.sav";
    const fs::path backup = folder.Path() / "Raw.bkp";
    WriteAtomically(folder.Path(), save, Raw::EncodeAes(LargeJson(), key, RandomIv()));
    for (auto _ : state) {
        WriteAtomically(folder.Path(), backup, ReadAll(save));
        WriteAtomically(folder.Path(), save, Raw::EncodeAes(LargeJson(), key, RandomIv()));
    }
}
BENCHMARK(BM_SaveRecord_Raw)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord_Pipeline(benchmark::State& state) {
    AsyncLoop loop;
    BenchFolder folder;
    {
        TestSaveData writer;
        RunToEnd(writer.InitAsync(Adapter()));
        FillLarge(writer.DataContainer());
        RunToEnd(writer.SaveAsync());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto record = std::make_unique<TestSaveData>();
        RunToEnd(record->InitAsync(Adapter()));
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunToEnd(record->LoadAsync()));
    }
}
BENCHMARK(BM_LoadRecord_Pipeline)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord_Raw(benchmark::State& state) {
    BenchFolder folder;
    const auto key = Plumwick::Testing::TestAesKey();
    const fs::path save = folder.Path() / "Raw.sav";
    WriteAtomically(folder.Path(), save, Raw::EncodeAes(LargeJson(), key, RandomIv()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Raw::DecodeAes(ReadAll(save), key));
    }
}
BENCHMARK(BM_LoadRecord_Raw)->Unit(benchmark::kMicrosecond);

// The raw load with the JSON parse: what the pipeline's load does by hand, short of filling the
// container, so the pipeline's ratio to it is the cost of its job and its hop back.
void BM_LoadRecord_RawAndParse(benchmark::State& state) {
    BenchFolder folder;
    const auto key = Plumwick::Testing::TestAesKey();
    const fs::path save = folder.Path() / "Raw.sav";
    WriteAtomically(folder.Path(), save, Raw::EncodeAes(LargeJson(), key, RandomIv()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(Raw::DecodeAes(ReadAll(save), key)));
    }
}
BENCHMARK(BM_LoadRecord_RawAndParse)->Unit(benchmark::kMicrosecond);

}  // namespace
