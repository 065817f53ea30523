#include "engine/device/DesktopServicesBackend.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/device/XdgOpen.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

// The scheme and host only: queries and mail bodies can carry the player's details.
std::string Describe(const std::string& url) {
    const auto colon = url.find(':');
    const std::string scheme = url.substr(0, colon);
    if (scheme != "https") {
        return scheme + " link";
    }
    const auto hostStart = colon + 3;
    const auto hostEnd = url.find_first_of("/?#", hostStart);
    return "https://" +
           url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
}

int SystemMemoryMegabytesOf(long pages, long pageSize) {
    return pages > 0 && pageSize > 0
               ? static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024))
               : 0;
}

}  // namespace

void DesktopServicesBackend::OpenUrl(const std::string& url) {
    if (XdgOpen::Launch(url)) {
        Log::Info("Open URL: " + Describe(url) + " handed to xdg-open");
    } else {
        Log::Warning("Open URL: xdg-open could not be started for a " + Describe(url));
    }
}

void DesktopServicesBackend::Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) {
    std::string text = request.text.value_or("");
    if (request.url) {
        text += text.empty() ? *request.url : " " + *request.url;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0) {
        Log::Info("Share: no share sheet on the desktop; the text is on the clipboard");
    } else {
        Log::Info("Share: no share sheet on the desktop");
    }
    if (onResult) {
        onResult(ShareResult::Undetermined);
    }
}

bool DesktopServicesBackend::IsAppInstalled(std::string_view /*package*/) {
    return false;
}

Task<ReviewRequest> DesktopServicesBackend::RequestReviewFlowAsync() {
    Log::Info("Review: flow requested");
    return Task<ReviewRequest>::FromResult(ReviewRequest{ReviewErrorCode::NoError, ReviewInfo{"desktop"}});
}

Task<ReviewErrorCode> DesktopServicesBackend::LaunchReviewFlowAsync(const ReviewInfo& /*info*/) {
    // The store would show its review card over the game; on a desktop there is nothing to show.
    Log::Info("Review: flow launched");
    return Task<ReviewErrorCode>::FromResult(ReviewErrorCode::NoError);
}

std::string DesktopServicesBackend::DeviceModel() {
    const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    const std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    return model.empty() ? "Desktop PC" : model;
}

std::string DesktopServicesBackend::OperatingSystem() {
    std::string pretty;
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            pretty = line.substr(12);
            if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"') {
                pretty = pretty.substr(1, pretty.size() - 2);
            }
        }
    }
    utsname name{};
    const std::string kernel = uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "Linux";
    return pretty.empty() ? kernel : pretty + " / " + kernel;
}

int DesktopServicesBackend::SystemMemoryMegabytes() {
    return SystemMemoryMegabytesOf(sysconf(_SC_PHYS_PAGES), sysconf(_SC_PAGESIZE));
}

}  // namespace Engine
