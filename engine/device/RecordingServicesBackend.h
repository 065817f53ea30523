/*
 * Replaces the OS services with public fields that a test sets and private logs that it reads
 * back. The fields are read at the moment of each call, so a change affects only the calls that
 * follow. URL openings, shares and review calls leave a record, whereas the device facts and the
 * installed-app lookup only answer.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/device/PlatformServicesBackend.h"

namespace Engine {

// The test backend: records every call and answers as scripted.
class RecordingServicesBackend final : public PlatformServicesBackend {
public:
    // Scripted answers.
    ShareResult shareResult = ShareResult::Shared;
    // The transparent comparator lets contains take a string_view without building a std::string.
    // While the set is empty, no package counts as installed.
    std::set<std::string, std::less<>> installedPackages;
    // Any value but NoError makes the request answer without a ReviewInfo.
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    // Returned by the launch whatever ReviewInfo it is given.
    ReviewErrorCode launchResult = ReviewErrorCode::NoError;
    std::string deviceModel = "Test Device";
    std::string operatingSystem = "Test OS 1.0";
    int memoryMegabytes = 4096;

    void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }
    void Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) override;
    bool IsAppInstalled(std::string_view package) override { return installedPackages.contains(package); }
    Task<ReviewRequest> RequestReviewFlowAsync() override;
    Task<ReviewErrorCode> LaunchReviewFlowAsync(const ReviewInfo& info) override;
    std::string DeviceModel() override { return deviceModel; }
    std::string OperatingSystem() override { return operatingSystem; }
    int SystemMemoryMegabytes() override { return memoryMegabytes; }

    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    const std::vector<ShareRequest>& Shares() const { return _shares; }
    int ReviewRequestCount() const { return _reviewRequests; }
    // The information each launch was given.
    const std::vector<ReviewInfo>& ReviewLaunches() const { return _reviewLaunches; }

private:
    std::vector<std::string> _openedUrls;
    std::vector<ShareRequest> _shares;
    // Also numbers the tokens, so a repeated request gets a new one.
    int _reviewRequests = 0;
    std::vector<ReviewInfo> _reviewLaunches;
};

}  // namespace Engine
