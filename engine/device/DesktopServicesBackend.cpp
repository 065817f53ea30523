/*
 * Answers the platform-service calls on a Linux desktop: links go to xdg-open, shared text to the
 * clipboard, review calls get a ready success, and device facts are read from the system afresh at
 * each call. OpenUrl, Share and the two review calls each write to the run log and then to a
 * ServiceCallLog member. OpenUrl and Share pass links through the helpers at the top, which reduce
 * an https link to scheme and host.
 */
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

// A file that cannot be opened leaves the line empty, which DeviceModel treats as an unknown
// value. Trailing spaces and carriage returns go, so a line of spaces also counts as empty.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

std::string SchemeOf(const std::string& url) {
    return url.substr(0, url.find(':'));
}

// Only an https link has a host worth keeping; a mail link's address is the player's business.
std::string HostOf(const std::string& url) {
    if (SchemeOf(url) != "https") {
        return "";
    }
    // The colon of https is at index 5, so the host starts at 8, past the two slashes. A bare
    // "https:" has 6 characters, and without the check below substr would throw std::out_of_range.
    const auto hostStart = url.find(':') + 3;
    if (hostStart > url.size()) {
        return "";
    }
    const auto hostEnd = url.find_first_of("/?#", hostStart);
    std::string host =
        url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // A user name and password before the host stay out of every log.
    if (const auto at = host.rfind('@'); at != std::string::npos) {
        // Cut at the last @, so a password that itself contains one goes too; a port after the
        // host stays.
        host.erase(0, at + 1);
    }
    return host;
}

// The scheme and host only: queries and mail bodies can carry the player's details.
std::string Describe(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (scheme != "https") {
        return scheme + " link";
    }
    return "https://" + HostOf(url);
}

nlohmann::json LinkFields(const std::string& url) {
    nlohmann::json fields = {{"scheme", SchemeOf(url)}};
    if (const std::string host = HostOf(url); !host.empty()) {
        fields["host"] = host;
    }
    return fields;
}

// sysconf gives -1 for a value it cannot tell, which ends as 0 here. The product is taken in long
// long before dividing: 2097152 pages of 4096 bytes are 8589934592 bytes, too many for a 32-bit
// long, and give 8192.
int SystemMemoryMegabytesOf(long pages, long pageSize) {
    return pages > 0 && pageSize > 0
               ? static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024))
               : 0;
}

}  // namespace

void DesktopServicesBackend::OpenUrl(const std::string& url) {
    const bool launched = XdgOpen::Launch(url);
    if (launched) {
        Log::Info("Open URL: " + Describe(url) + " handed to xdg-open");
    } else {
        Log::Warning("Open URL: xdg-open could not be started for a " + Describe(url));
    }
    nlohmann::json fields = LinkFields(url);
    fields["launched"] = launched;
    (SchemeOf(url) == "mailto" ? _mailLog : _urlLog).Record("open", fields);
}

void DesktopServicesBackend::Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) {
    std::string text = request.text.value_or("");
    // A URL alone is copied without a leading space; after a text it follows one. Title and
    // subject do not reach the clipboard.
    if (request.url) {
        text += text.empty() ? *request.url : " " + *request.url;
    }
    // The init check comes first, so the clipboard is not touched without SDL's video subsystem; 0
    // from SDL_SetClipboardText means success.
    const bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
    if (copied) {
        Log::Info("Share: no share sheet on the desktop; the text is on the clipboard");
    } else {
        Log::Info("Share: no share sheet on the desktop");
    }
    // Which parts were given, not their contents: a shared text can carry the player's own words.
    nlohmann::json fields = {{"title", request.title.has_value()},
                             {"subject", request.subject.has_value()},
                             {"text", request.text.has_value()},
                             {"targetPackage", request.targetPackage},
                             {"clipboard", copied},
                             {"result", "Undetermined"}};
    if (request.url) {
        fields["url"] = LinkFields(*request.url);
    }
    _shareLog.Record("share", fields);
    // Runs last, before Share returns. Calling an empty std::function would throw, hence the
    // check.
    if (onResult) {
        onResult(ShareResult::Undetermined);
    }
}

bool DesktopServicesBackend::IsAppInstalled(std::string_view /*package*/) {
    return false;
}

Task<ReviewRequest> DesktopServicesBackend::RequestReviewFlowAsync() {
    Log::Info("Review: flow requested");
    _reviewLog.Record("request", {{"error", std::string(ReviewErrorCodeName(ReviewErrorCode::NoError))}});
    return Task<ReviewRequest>::FromResult(ReviewRequest{ReviewErrorCode::NoError, ReviewInfo{"desktop"}});
}

// The ReviewInfo is ignored, so this succeeds even without an earlier RequestReviewFlowAsync.
Task<ReviewErrorCode> DesktopServicesBackend::LaunchReviewFlowAsync(const ReviewInfo& /*info*/) {
    // The store would show its review card over the game; on a desktop there is nothing to show.
    Log::Info("Review: flow launched");
    _reviewLog.Record("launch", {{"error", std::string(ReviewErrorCodeName(ReviewErrorCode::NoError))}});
    return Task<ReviewErrorCode>::FromResult(ReviewErrorCode::NoError);
}

std::string DesktopServicesBackend::DeviceModel() {
    const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // The space is added only when both parts are known.
    const std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    return model.empty() ? "Desktop PC" : model;
}

std::string DesktopServicesBackend::OperatingSystem() {
    std::string pretty;
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of PRETTY_NAME=. The loop reads on, so the last such line wins, and
            // quotes are removed only as a pair.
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
