#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Plumwick::Economy {

// The coin amount of each store product, from the remote coin table ({"packs": [{"productId",
// "coinAmount"}, ...]}). The table is parsed again whenever the remote text changes, and once more
// when remote configuration reports that it is ready. Ids are case-sensitive. The lookup is built
// and replaced under one lock, since the ready report may come from its own completion path.
class IapRemoteConfigResolver final {
public:
    IapRemoteConfigResolver() = delete;

    // fallback for a blank id (silently), an unknown id (with a warning line) or an unreadable table.
    static int32_t GetCoinAmount(std::string_view productId, int32_t fallback);
    // Forgets the lookup and the text it was built from.
    static void ClearCache();
    // Tests only: also forgets the remote-configuration hook, as a new process has none.
    static void ResetForTests();
};

}  // namespace Plumwick::Economy
