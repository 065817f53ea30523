#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/LocalNotification.h"

namespace Engine {

// The channels and the notifications still to fire, kept as JSON in the data folder's
// "notifications.json" and written (atomically) on every change, so a later run and anyone looking
// at the folder see what is scheduled. The writes run on a job, one after another in the order of
// the changes: a schedule replaced at start-up is a dozen flushed writes, too slow for its frame.
// Read again when the data folder changes, after the writes queued so far. An entry of the wrong
// shape is skipped; a file that cannot be read is set aside as "notifications.json.unreadable" before
// anything is written over it, and the set starts empty. Each is one warning. Main thread.
class NotificationSetFile final {
public:
    static constexpr const char* FILE_NAME = "notifications.json";
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
    // Far above any schedule of ours; a bigger file is not ours.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;
    static std::filesystem::path FilePath();

    // The file's text, {"channels": [...], "notifications": [...]}, read entry by entry; never throws.
    struct Contents final {
        // False when the text is no such file at all (not JSON, too deep, another shape).
        bool readable = true;
        std::string problem;
        std::vector<NotificationChannelInfo> channels;
        std::vector<LocalNotification> notifications;
        std::size_t skippedEntries = 0;
    };
    static Contents Parse(std::string_view text);
    static std::string Write(const std::vector<NotificationChannelInfo>& channels,
                             const std::vector<LocalNotification>& notifications);
    // Blocks until the changes made so far are in the file (or their job was dropped at a quit).
    static void WaitForWrites();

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
