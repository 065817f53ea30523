#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Plumwick::Economy {

// The coin amount of each store product, from the remote coin table ({"packs": [{"productId",
// "coinAmount"}, ...]}). The table is parsed again whenever the remote text changes, so an
// activation of the remote configuration takes effect on the next look-up. Main thread only.
class IapRemoteConfigResolver final {
public:
    IapRemoteConfigResolver() = delete;

    // fallback for a blank id, an unknown id (with a warning line) or an unreadable table.
    static int32_t GetCoinAmount(std::string_view productId, int32_t fallback);
};

}  // namespace Plumwick::Economy
