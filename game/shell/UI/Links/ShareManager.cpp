/*
 * Turns optional texts, a platform and a plain callback into a share request, then shows it.
 * Create prepares the request and adapts the callback, PackageName supplies the target app, and
 * CreateAndShare joins both steps for callers that need no NativeShare of their own.
 */
#include "game/shell/UI/Links/ShareManager.h"

#include <utility>

namespace Plumwick {

void ShareManager::NativeShare::Share() const {
    Engine::ShareSheet::Share(request, onResult);
}

std::string_view ShareManager::PackageName(SharePlatform platform) {
    switch (platform) {
        case SharePlatform::Facebook:
            return "com.facebook.katana";
        case SharePlatform::Instagram:
            return "com.instagram.android";
        case SharePlatform::Twitter:
            return "com.twitter.android";
        case SharePlatform::Tiktok:
            return "com.zhiliaoapp.musically";
        case SharePlatform::None:
            break;
    }
    // Reached for None and also for a value outside the enum, so Create treats both as having no
    // target.
    return {};
}

ShareManager::NativeShare ShareManager::Create(std::optional<std::string> title,
                                               std::optional<std::string> subject,
                                               std::optional<std::string> text,
                                               std::optional<std::string> url, SharePlatform platform,
                                               std::function<void()> onShared) {
    NativeShare share;
    share.request.title = std::move(title);
    share.request.subject = std::move(subject);
    share.request.text = std::move(text);
    share.request.url = std::move(url);
    // Adapts the sheet's result to a callback without arguments; other results are dropped. The
    // test of onShared matters because calling an empty std::function throws.
    share.onResult = [onShared = std::move(onShared)](Engine::ShareResult result) {
        if (result == Engine::ShareResult::Shared && onShared) {
            onShared();
        }
    };
    const std::string_view package = PackageName(platform);
    // For Facebook the target becomes "com.facebook.katana" if that app is installed; otherwise
    // targetPackage keeps its default and the share still goes ahead.
    if (!package.empty() && Engine::ShareSheet::IsAppInstalled(package)) {
        share.request.targetPackage = std::string(package);
    }
    return share;
}

void ShareManager::CreateAndShare(std::optional<std::string> title, std::optional<std::string> subject,
                                  std::optional<std::string> text, std::optional<std::string> url,
                                  SharePlatform platform, std::function<void()> onShared) {
    Create(std::move(title), std::move(subject), std::move(text), std::move(url), platform,
           std::move(onShared))
        .Share();
}

}  // namespace Plumwick
