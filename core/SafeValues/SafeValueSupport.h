#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace KerboStudio::Core::Utilities::Serialization {
class JsonSerializerAdapter;
}

namespace KerboStudio::KerboLibs::AntiCheat::Core {

// What each tamper-evident value type keeps for the run: its generator, its serializer adapter and
// the lock that guards both (each type has its own).
struct SafeValueStatics final {
    std::mutex lockObject;
    std::optional<std::mt19937> random;
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
        jsonSerializerAdapter;

    // Uniform in [minimum, maximum]; the generator is seeded from the clock on first use.
    std::int32_t DrawOffset(std::int32_t minimum, std::int32_t maximum);
    // Asks the request bus once; a failure logs "SafeInt --> JsonSerializerAdapter() --> Couldn't get
    // JsonSerializerAdapter reference!" and the bus's error goes on to the caller.
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter> Adapter();
    void Reset();
};

namespace detail {

// Encrypted checksum of the (stored value, offset) pair.
std::string MakeCheckSum(SafeValueStatics& statics, std::int64_t storedValue, bool storedIs64Bit,
                         std::int32_t offset);
// True when the checksum decrypts to exactly this pair. A checksum that cannot be decrypted or
// parsed logs one error line (never its content's key) and reads as not genuine.
bool CheckSumMatches(SafeValueStatics& statics, std::string_view typeName, const std::string& checkSum,
                     std::int64_t storedValue, bool storedIs64Bit, std::int32_t offset);

std::int32_t Wrap32(std::int64_t value);

// Tests: forget the adapters and generators of every type, as if the process had just started.
struct SafeValueControl final {
    static void Reset();
};

}  // namespace detail

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core
