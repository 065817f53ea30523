#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The project's sorting layers, back to front: "BeforeDefault", "Default", "AfterDefault". A layer's
// value is its position relative to "Default" (negative behind it); renderers sort by it first.
class SortingLayer final {
public:
    static constexpr int DEFAULT_ID = 0;
    static constexpr int BEFORE_DEFAULT_ID = 10;
    static constexpr int AFTER_DEFAULT_ID = 20;

    // -1 for an unknown name or id.
    static int NameToID(std::string_view name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // 0 for an unknown id, as for "Default".
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace Engine
