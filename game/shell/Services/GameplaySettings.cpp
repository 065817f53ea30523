/*
 * Holds the two share links and picks one by the build's platform name.
 */
#include "game/shell/Services/GameplaySettings.h"

#include <string_view>
#include <utility>

#include "engine/app/Application.h"
#include "game/common/Links/LinkSettings.h"

namespace Plumwick {

GameplaySettings::GameplaySettings()
    : GameplaySettings(LinkSettings::ShareLink(), LinkSettings::ShareLink()) {}

GameplaySettings::GameplaySettings(std::string appShareLinkiOS, std::string appShareLinkAndroid)
    : _appShareLinkiOS(std::move(appShareLinkiOS)), _appShareLinkAndroid(std::move(appShareLinkAndroid)) {}

// Comparing through string_view compares the text, not the pointers. The result refers to a
// member, so it must not outlive this object.
const std::string& GameplaySettings::AppShareLink() const {
    return std::string_view(Engine::Application::PLATFORM) == "Android" ? _appShareLinkAndroid
                                                                        : _appShareLinkiOS;
}

}  // namespace Plumwick
