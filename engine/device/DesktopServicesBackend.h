#pragma once

#include "engine/content/ServiceCallLog.h"
#include "engine/device/PlatformServicesBackend.h"

namespace Engine {

// The desktop's services: URLs go to xdg-open, there is no share sheet, the review flow answers as
// the store does when all goes well (and logs), and the device facts come from the system. Each
// call is also recorded in logs/<service>.jsonl; links keep only their scheme and host there.
class DesktopServicesBackend final : public PlatformServicesBackend {
public:
    void OpenUrl(const std::string& url) override;
    // Copies the text (and URL) to the clipboard when the window is up; the outcome is
    // Undetermined, as the player shared nothing through us.
    void Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) override;
    bool IsAppInstalled(std::string_view package) override;
    Task<ReviewRequest> RequestReviewFlowAsync() override;
    Task<ReviewErrorCode> LaunchReviewFlowAsync(const ReviewInfo& info) override;
    std::string DeviceModel() override;
    std::string OperatingSystem() override;
    int SystemMemoryMegabytes() override;

    const ServiceCallLog& UrlLog() const { return _urlLog; }
    const ServiceCallLog& MailLog() const { return _mailLog; }
    const ServiceCallLog& ShareLog() const { return _shareLog; }
    const ServiceCallLog& ReviewLog() const { return _reviewLog; }

private:
    ServiceCallLog _urlLog{"url-opener"};
    ServiceCallLog _mailLog{"mail-link"};
    ServiceCallLog _shareLog{"share-sheet"};
    ServiceCallLog _reviewLog{"review-flow"};
};

}  // namespace Engine
