#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/ShareSheet.h"

namespace Plumwick {

// The small wrapper over the system share sheet that the share button uses.
class ShareManager final {
public:
    enum class SharePlatform { None = 0, Facebook = 1, Instagram = 2, Twitter = 3, Tiktok = 4 };

    // A share request ready to show; Share may be called once or more.
    struct NativeShare final {
        Engine::ShareRequest request;
        std::function<void(Engine::ShareResult)> onResult;

        void Share() const;
    };

    ShareManager() = delete;

    // The Android package of the platform's app; empty for None (the system chooser).
    static std::string_view PackageName(SharePlatform platform);

    // Absent texts stay absent. onShared runs only when the sheet reports a completed share. The
    // share is aimed at the platform's app only when that app is installed.
    static NativeShare Create(std::optional<std::string> title, std::optional<std::string> subject,
                              std::optional<std::string> text, std::optional<std::string> url,
                              SharePlatform platform, std::function<void()> onShared);
    // Create, then show the sheet at once.
    static void CreateAndShare(std::optional<std::string> title, std::optional<std::string> subject,
                               std::optional<std::string> text, std::optional<std::string> url,
                               SharePlatform platform, std::function<void()> onShared);
};

}  // namespace Plumwick
