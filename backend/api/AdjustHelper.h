#pragma once

#include <string>

namespace Kerbo::Api {

// The attribution advertising id as the attribution layer cached it in the preference store.
class AdjustHelper final {
public:
    AdjustHelper() = delete;

    static constexpr const char* AD_ID_KEY = "AdjustAdId";

    // Empty when nothing is cached.
    static std::string AdjustAdId();
};

}  // namespace Kerbo::Api
