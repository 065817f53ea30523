#pragma once

#include <string>

namespace Plumwick {

// The designer asset with the app's share links, one per store. Both default to the share-link
// setting; the share button reads AppShareLink.
class GameplaySettings final {
public:
    GameplaySettings();
    GameplaySettings(std::string appShareLinkiOS, std::string appShareLinkAndroid);

    // The Android link on the Android build (the only platform this game is built as), else iOS.
    const std::string& AppShareLink() const;

    const std::string& AppShareLinkiOS() const { return _appShareLinkiOS; }
    const std::string& AppShareLinkAndroid() const { return _appShareLinkAndroid; }

private:
    std::string _appShareLinkiOS;
    std::string _appShareLinkAndroid;
};

}  // namespace Plumwick
