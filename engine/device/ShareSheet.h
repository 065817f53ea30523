#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class ShareResult { Shared, NotShared, Undetermined };

// What the system share sheet is asked to send. Absent texts are passed on as absent.
struct ShareRequest {
    std::optional<std::string> title;
    std::optional<std::string> subject;
    std::optional<std::string> text;
    std::optional<std::string> url;
    // The app the share is aimed at (a package name); empty leaves the system chooser.
    std::string targetPackage;
};

// The system share sheet. Main thread; the result arrives on the main thread.
class ShareSheet final {
public:
    static void Share(const ShareRequest& request, std::function<void(ShareResult)> onResult = {});
    static bool IsAppInstalled(std::string_view package);
};

}  // namespace Engine
