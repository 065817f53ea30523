#pragma once

#include "engine/async/Task.h"

namespace Plumwick::Analytics {

// The notification manager's view of the settings record's notification flag, until the service
// locator hands over the record itself. Main thread.
class INotificationSettingsAccess {
public:
    virtual ~INotificationSettingsAccess() = default;

    virtual Engine::Task<bool> ReadEnabledAsync() = 0;
    // True when written.
    virtual Engine::Task<bool> SaveEnabledAsync(bool enabled) = 0;
};

}  // namespace Plumwick::Analytics
