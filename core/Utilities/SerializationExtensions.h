/*
 * Forwards both directions to SerializationHelper with the encryption argument fixed to true, so
 * Deserialize expects text that went through the compress-and-encrypt path, not plain JSON.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Utilities/SerializationHelper.h"

namespace KerboStudio::KerboLibs::Utilities {

// The preference serializer with encryption always on.
class SerializationExtensions final {
public:
    SerializationExtensions() = delete;

    template <class T>
    static std::optional<std::string> Serialize(const T& value) {
        return SerializationHelper::Serialize(value, true);
    }

    template <class T>
    static T Deserialize(std::string_view data) {
        return SerializationHelper::Deserialize<T>(data, true);
    }
};

}  // namespace KerboStudio::KerboLibs::Utilities
