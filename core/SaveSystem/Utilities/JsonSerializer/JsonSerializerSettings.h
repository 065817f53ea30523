#pragma once

#include <optional>

namespace KerboStudio::Core::Utilities::Serialization {

enum class Formatting { None, Indented };

enum class NullValueHandling {
    Include,
    // Writing: a null member is left out. Reading: a null member leaves the target as it is.
    Ignore,
};

enum class ObjectCreationHandling {
    // A member that holds an object or a collection gets a new one.
    Replace,
    // Reading into an existing object fills nested objects in place, appends list items and sets
    // map entries by key.
    Reuse,
};

// How members without an explicit JSON name are named.
enum class NamingStrategy { AsDeclared, CamelCase };

// A setting left empty falls back to the process-wide default (JsonDefaults), then to the
// serializer's own (include nulls, replace objects, names as declared).
struct JsonSerializerSettings final {
    std::optional<NullValueHandling> nullValueHandling;
    std::optional<ObjectCreationHandling> objectCreationHandling;
    std::optional<NamingStrategy> namingStrategy;
};

}  // namespace KerboStudio::Core::Utilities::Serialization
