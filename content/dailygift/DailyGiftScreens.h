#pragma once

namespace Plumwick::Content {

// The daily gift's templates: the panel with its seven day buttons, and the choice popup.
class DailyGiftScreens final {
public:
    DailyGiftScreens() = delete;

    static constexpr const char* TABLE = "GeneralStringTable";

    // Before the shell's UI is built; a second call changes nothing.
    static void Register();
};

}  // namespace Plumwick::Content
