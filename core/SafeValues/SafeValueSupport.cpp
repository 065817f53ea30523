/*
 * Supplies the random offsets and the encrypted checksums behind SafeInt and SafeLong. A
 * constructor first draws an offset, then has MakeCheckSum serialise the stored value with it; a
 * later read has CheckSumMatches decrypt that text and compare both halves. The generator and the
 * adapter are created on first need and kept in the caller's SafeValueStatics under its lock.
 */
#include "core/SafeValues/SafeValueSupport.h"

#include <chrono>
#include <exception>
#include <utility>

#include "core/RequestBus/RequestBus.h"
#include "core/SafeValues/SafeBool.h"
#include "core/SafeValues/SafeInt.h"
#include "core/SafeValues/SafeLong.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"

namespace KerboStudio::KerboLibs::AntiCheat::Core {

using KerboStudio::Core::Utilities::LogInfo;
using KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter;
using KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest;

// The lock covers the draw as well as the seeding, because each draw changes the generator's
// state.
std::int32_t SafeValueStatics::DrawOffset(std::int32_t minimum, std::int32_t maximum) {
    const std::lock_guard lock(lockObject);
    if (!random) {
        random.emplace(static_cast<std::mt19937::result_type>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    }
    return std::uniform_int_distribution<std::int32_t>(minimum, maximum)(*random);
}

std::shared_ptr<const JsonSerializerAdapter> SafeValueStatics::Adapter() {
    // The lock is held during the request and is not recursive, so the request's handler must not
    // use these same statics.
    const std::lock_guard lock(lockObject);
    // A request that throws leaves the pointer null, so the next call asks again.
    if (jsonSerializerAdapter == nullptr) {
        try {
            jsonSerializerAdapter =
                KerboStudio::Core::Messaging::RequestBus::Request<JsonSerializerAdapterRequest,
                                                                  JsonSerializerAdapterRequest::Response>({});
        } catch (...) {
            Engine::Log::Error(
                LogInfo("SafeInt", "JsonSerializerAdapter", "Couldn't get JsonSerializerAdapter reference!")
                    .ToString());
            throw;
        }
    }
    return jsonSerializerAdapter;
}

void SafeValueStatics::Reset() {
    const std::lock_guard lock(lockObject);
    random.reset();
    jsonSerializerAdapter.reset();
}

namespace detail {

// Keeps the low 32 bits: 4294967301 becomes 5, and 2147483648 becomes -2147483648.
std::int32_t Wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

std::string MakeCheckSum(SafeValueStatics& statics, std::int64_t storedValue, bool storedIs64Bit,
                         std::int32_t offset) {
    const auto adapter = statics.Adapter();
    std::optional<std::string> checkSum =
        storedIs64Bit
            ? adapter->Serialize(std::pair<std::int64_t, std::int32_t>(storedValue, offset), true)
            : adapter->Serialize(std::pair<std::int32_t, std::int32_t>(Wrap32(storedValue), offset), true);
    return std::move(checkSum).value_or(std::string());
}

bool CheckSumMatches(SafeValueStatics& statics, std::string_view typeName, const std::string& checkSum,
                     std::int64_t storedValue, bool storedIs64Bit, std::int32_t offset) {
    // Fetched outside the try, so a missing adapter throws to the caller instead of passing for a
    // bad checksum.
    const auto adapter = statics.Adapter();
    try {
        // The pair's type must be the one MakeCheckSum serialised for this width.
        if (storedIs64Bit) {
            const auto pair = adapter->Deserialize<std::pair<std::int64_t, std::int32_t>>(checkSum, true);
            return pair.first == storedValue && pair.second == offset;
        }
        const auto pair = adapter->Deserialize<std::pair<std::int32_t, std::int32_t>>(checkSum, true);
        return pair.first == storedValue && pair.second == offset;
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo(std::string(typeName), "IsGenuine",
                                   "The checksum could not be read, so the value is not genuine: " +
                                       Engine::Log::FullText(error))
                               .ToString());
        return false;
    }
}

// Locks and clears one type at a time; existing values keep their fields, and their next checked
// read requests an adapter again.
void SafeValueControl::Reset() {
    SafeInt::s_statics.Reset();
    SafeLong::s_statics.Reset();
    SafeBool::s_statics.Reset();
}

}  // namespace detail

}  // namespace KerboStudio::KerboLibs::AntiCheat::Core
