#pragma once

namespace Engine {

// The content package's hook into the boot: culture, addressable content and localization start
// each run afresh (registrations stay).
class ContentServices final {
public:
    static void Install();
};

}  // namespace Engine
