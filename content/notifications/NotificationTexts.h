#pragma once

namespace Plumwick::Analytics {
class MyNotificationManager;
}

namespace Plumwick::Content {

// The designers' texts of the local notifications, in the general string table.
class NotificationTexts final {
public:
    NotificationTexts() = delete;

    static constexpr const char* TABLE = "GeneralStringTable";

    static void Apply(Analytics::MyNotificationManager& manager);
};

}  // namespace Plumwick::Content
