#include "engine/device/NotificationSetFile.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/AtomicFile.h"
#include "engine/content/BoundedJson.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Engine {

// By name in the file; found by argument lookup, so it stands in the enum's own namespace.
NLOHMANN_JSON_SERIALIZE_ENUM(NotificationImportance, {{NotificationImportance::Low, "Low"},
                                                      {NotificationImportance::Default, "Default"},
                                                      {NotificationImportance::High, "High"}})

namespace {

// Far above any schedule of ours; a bigger file is not ours.
constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;

nlohmann::json ToJson(const NotificationChannelInfo& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", channel.importance}};
}

nlohmann::json ToJson(const LocalNotification& notification) {
    return {{"id", notification.id},
            {"channelId", notification.channelId},
            {"title", notification.title},
            {"text", notification.text},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"fireTimeUnixMilliseconds", notification.fireTimeUnixMilliseconds},
            {"data", notification.data},
            {"showTimestamp", notification.showTimestamp},
            {"showInForeground", notification.showInForeground}};
}

// Throws nlohmann's errors for a member of the wrong type.
NotificationChannelInfo ChannelFrom(const nlohmann::json& json) {
    NotificationChannelInfo channel;
    channel.id = json.at("id").get<std::string>();
    channel.name = json.value("name", channel.id);
    channel.description = json.value("description", "");
    channel.importance = json.value("importance", NotificationImportance::Default);
    return channel;
}

LocalNotification NotificationFrom(const nlohmann::json& json) {
    LocalNotification notification;
    const int64_t id = json.at("id").get<int64_t>();
    if (id < 0 || id > std::numeric_limits<int32_t>::max()) {
        throw std::out_of_range("id out of range");
    }
    notification.id = static_cast<int32_t>(id);
    notification.channelId = json.at("channelId").get<std::string>();
    notification.title = json.value("title", "");
    notification.text = json.value("text", "");
    notification.smallIcon = json.value("smallIcon", "");
    notification.largeIcon = json.value("largeIcon", "");
    notification.fireTimeUnixMilliseconds = json.at("fireTimeUnixMilliseconds").get<int64_t>();
    notification.data = json.value("data", "");
    notification.showTimestamp = json.value("showTimestamp", true);
    notification.showInForeground = json.value("showInForeground", false);
    return notification;
}

}  // namespace

std::filesystem::path NotificationSetFile::FilePath() {
    return DataFolder::Path() / FILE_NAME;
}

void NotificationSetFile::RegisterChannel(const NotificationChannelInfo& channel) {
    LoadIfNeeded();
    // Registered again on every schedule: only a change is written.
    if (const auto known = _channels.find(channel.id); known != _channels.end() && known->second == channel) {
        return;
    }
    _channels.insert_or_assign(channel.id, channel);
    Save();
}

bool NotificationSetFile::HasChannel(const std::string& channelId) {
    LoadIfNeeded();
    return _channels.contains(channelId);
}

void NotificationSetFile::Put(const LocalNotification& notification) {
    LoadIfNeeded();
    _byId.insert_or_assign(notification.id, notification);
    Save();
}

void NotificationSetFile::Remove(int32_t id) {
    LoadIfNeeded();
    if (_byId.erase(id) > 0) {
        Save();
    }
}

void NotificationSetFile::Clear() {
    LoadIfNeeded();
    if (!_byId.empty()) {
        _byId.clear();
        Save();
    }
}

std::vector<LocalNotification> NotificationSetFile::Pending() {
    LoadIfNeeded();
    DropFired();
    std::vector<LocalNotification> pending;
    for (const auto& [id, notification] : _byId) {
        pending.push_back(notification);
    }
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return a.fireTimeUnixMilliseconds < b.fireTimeUnixMilliseconds;
    });
    return pending;
}

void NotificationSetFile::LoadIfNeeded() {
    const std::filesystem::path path = FilePath();
    if (_loadedFrom == path) {
        return;
    }
    _loadedFrom = path;
    _channels.clear();
    _byId.clear();
    if (!FileSystem::FileExists(path)) {
        return;
    }
    const FileReadResult read = FileSystem::ReadAllText(path, MAX_FILE_BYTES);
    std::string why = read.tooLarge ? "too large" : read.errorMessage;
    if (read) {
        try {
            const nlohmann::json root = BoundedJson::Parse(read.text);
            for (const nlohmann::json& channel : root.at("channels")) {
                const NotificationChannelInfo info = ChannelFrom(channel);
                _channels.insert_or_assign(info.id, info);
            }
            for (const nlohmann::json& entry : root.at("notifications")) {
                const LocalNotification notification = NotificationFrom(entry);
                _byId.insert_or_assign(notification.id, notification);
            }
            DropFired();
            return;
        } catch (const std::exception& error) {
            why = error.what();
        }
    }
    _channels.clear();
    _byId.clear();
    Log::Warning("Notifications: " + path.string() + " could not be read (" + why +
                 "); nothing is scheduled");
}

void NotificationSetFile::DropFired() {
    const int64_t now = Clock::UtcNowMilliseconds();
    std::erase_if(_byId, [now](const auto& entry) { return entry.second.fireTimeUnixMilliseconds <= now; });
}

void NotificationSetFile::Save() {
    DropFired();
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& [id, channel] : _channels) {
        channels.push_back(ToJson(channel));
    }
    nlohmann::json notifications = nlohmann::json::array();
    for (const LocalNotification& notification : Pending()) {
        notifications.push_back(ToJson(notification));
    }
    const nlohmann::json root = {{"channels", channels}, {"notifications", notifications}};
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (const FileResult written = AtomicFile::Write(FilePath(), text); !written) {
        Log::Warning("Notifications: " + FilePath().string() +
                     " could not be written: " + written.errorMessage);
    }
}

}  // namespace Engine
