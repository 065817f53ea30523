#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/device/ReviewFlow.h"
#include "engine/device/ShareSheet.h"

namespace Engine {

// The OS services outside the sensors: URLs, share sheet, store review, device facts. The desktop
// acts as a desktop program would and logs; tests record. Main thread.
class PlatformServicesBackend {
public:
    virtual ~PlatformServicesBackend() = default;

    // An https: or mailto: URL, already checked and mapped by UrlOpener.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) = 0;
    virtual bool IsAppInstalled(std::string_view package) = 0;
    virtual Task<ReviewRequest> RequestReviewFlowAsync() = 0;
    virtual Task<ReviewErrorCode> LaunchReviewFlowAsync(const ReviewInfo& info) = 0;

    virtual std::string DeviceModel() = 0;
    virtual std::string OperatingSystem() = 0;
    virtual int SystemMemoryMegabytes() = 0;
};

}  // namespace Engine
