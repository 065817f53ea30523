/*
 * Keeps one settings value for the whole process behind a mutex; Get returns a copy, so settings
 * already handed out do not change when Set or Reset replaces the stored value.
 */
#include "core/SaveSystem/Utilities/JsonSerializer/JsonDefaults.h"

#include <mutex>

namespace KerboStudio::Core::Utilities::Serialization {
namespace {

std::mutex s_mutex;
JsonSerializerSettings s_defaults;

}  // namespace

JsonSerializerSettings JsonDefaults::Get() {
    const std::lock_guard lock(s_mutex);
    return s_defaults;
}

void JsonDefaults::Set(const JsonSerializerSettings& settings) {
    const std::lock_guard lock(s_mutex);
    s_defaults = settings;
}

void JsonDefaults::Reset() {
    Set(JsonSerializerSettings{});
}

}  // namespace KerboStudio::Core::Utilities::Serialization
