/*
 * Hands shares and app lookups to the current services backend.
 */
#include "engine/device/ShareSheet.h"

#include <utility>

#include "engine/device/PlatformServices.h"
#include "engine/device/PlatformServicesBackend.h"

namespace Engine {

void ShareSheet::Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) {
    PlatformServices::Backend().Share(request, std::move(onResult));
}

bool ShareSheet::IsAppInstalled(std::string_view package) {
    // An empty name is answered false before Backend is called, so it never causes a backend to be
    // created.
    return !package.empty() && PlatformServices::Backend().IsAppInstalled(package);
}

}  // namespace Engine
