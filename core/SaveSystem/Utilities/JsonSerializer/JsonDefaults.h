#pragma once

#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerSettings.h"

namespace KerboStudio::Core::Utilities::Serialization {

// The JSON serializer's process-wide defaults, under every serialization's own settings. The
// backend client installs its defaults once at its start; set them before any worker serializes.
class JsonDefaults final {
public:
    JsonDefaults() = delete;

    static JsonSerializerSettings Get();
    static void Set(const JsonSerializerSettings& settings);
    // Back to the serializer's own defaults (tests).
    static void Reset();
};

}  // namespace KerboStudio::Core::Utilities::Serialization
