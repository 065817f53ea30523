#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Kerbo::Utils {

// The attribution record's fields that the backend reports carry; none where the SDK has none.
struct AttributionRecord final {
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    std::optional<std::string> TrackerName;
};

// The attribution SDK's identifier asks, as the layers below the game reach it. Each answer comes
// through its callback, possibly later and on another thread; none when the SDK has no value.
class IAttributionSdk {
public:
    using TextAnswer = std::function<void(std::optional<std::string>)>;
    using AttributionAnswer = std::function<void(std::optional<AttributionRecord>)>;

    virtual ~IAttributionSdk() = default;
    // The SDK's own device id (its adid).
    virtual void GetAdid(TextAnswer answer) = 0;
    virtual void GetGoogleAdId(TextAnswer answer) = 0;
    // iOS only.
    virtual void GetIdfa(TextAnswer answer) = 0;
    virtual void GetIdfv(TextAnswer answer) = 0;
    virtual void GetAttribution(AttributionAnswer answer) = 0;
};

// The attribution SDK in use, handed over by the game's start-up. Any thread.
class AttributionSdk final {
public:
    AttributionSdk() = delete;

    static void Set(std::shared_ptr<IAttributionSdk> sdk);
    // std::logic_error while none was handed over.
    static std::shared_ptr<IAttributionSdk> Get();
};

}  // namespace Kerbo::Utils
