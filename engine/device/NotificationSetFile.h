#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/LocalNotification.h"

namespace Engine {

// The channels and the notifications still to fire, kept as JSON in the data folder's
// "notifications.json" and written (atomically) on every change, so a later run and anyone looking
// at the folder see what is scheduled. Read again when the data folder changes. A file that cannot
// be read is logged once and the set starts empty. Main thread.
class NotificationSetFile final {
public:
    static constexpr const char* FILE_NAME = "notifications.json";
    static std::filesystem::path FilePath();

    void RegisterChannel(const NotificationChannelInfo& channel);
    bool HasChannel(const std::string& channelId);
    void Put(const LocalNotification& notification);
    void Remove(int32_t id);
    void Clear();
    // Fires after now (the engine clock), earliest first.
    std::vector<LocalNotification> Pending();

private:
    void LoadIfNeeded();
    void DropFired();
    void Save();

    std::optional<std::filesystem::path> _loadedFrom;
    std::map<std::string, NotificationChannelInfo> _channels;
    std::map<int32_t, LocalNotification> _byId;
};

}  // namespace Engine
