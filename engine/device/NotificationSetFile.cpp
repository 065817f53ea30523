/*
 * Keeps notification channels and pending notifications in memory and mirrors them to a JSON file
 * in the data folder. Operations on the set first load the file if its path is new, and a change
 * queues the whole set as text. One pool job at a time writes the queued texts in order, so the
 * newest set lands last. Loading waits for that queue, so it does not read a file that is still to
 * be overwritten. Notifications whose time has come are dropped on loading, listing and saving.
 */
#include "engine/device/NotificationSetFile.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/JobPool.h"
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

nlohmann::json ToJson(const NotificationChannelInfo& channel) {
    // Pairs that start with a string make the library build an object, not an array. The names
    // must match those ChannelFrom reads.
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", channel.importance}};
}

nlohmann::json ToJson(const LocalNotification& notification) {
    // NotificationFrom reads these same names; one changed here alone would be lost or make the
    // entry unreadable.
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

// Only a whole number: converting a fraction or 1e300 to an integer is undefined.
int64_t IntegerMember(const nlohmann::json& json, const char* name) {
    // A missing member throws too. 5.0 is refused like 5.5, because the library stores both as
    // floating point.
    const nlohmann::json& value = json.at(name);
    if (!value.is_number_integer()) {
        throw std::invalid_argument(std::string(name) + " is not a whole number");
    }
    return value.get<int64_t>();
}

// Throws nlohmann's errors (or a standard one) for an entry of the wrong shape.
NotificationChannelInfo ChannelFrom(const nlohmann::json& json) {
    NotificationChannelInfo channel;
    channel.id = json.at("id").get<std::string>();
    if (channel.id.empty()) {
        throw std::invalid_argument("channel without an id");
    }
    // Only the id is required. A missing name falls back to it, but a name of the wrong type still
    // throws and costs the entry.
    channel.name = json.value("name", channel.id);
    channel.description = json.value("description", "");
    // A missing importance gives Default, while a text not in the enum's table gives the table's
    // first entry, Low.
    channel.importance = json.value("importance", NotificationImportance::Default);
    return channel;
}

LocalNotification NotificationFrom(const nlohmann::json& json) {
    LocalNotification notification;
    // Read as 64 bits and checked before narrowing: 2147483647 is accepted, 2147483648 throws
    // instead of turning into another id.
    const int64_t id = IntegerMember(json, "id");
    if (id < 0 || id > std::numeric_limits<int32_t>::max()) {
        throw std::out_of_range("id out of range");
    }
    notification.id = static_cast<int32_t>(id);
    notification.channelId = json.at("channelId").get<std::string>();
    if (notification.channelId.empty()) {
        throw std::invalid_argument("notification without a channel");
    }
    notification.title = json.value("title", "");
    notification.text = json.value("text", "");
    notification.smallIcon = json.value("smallIcon", "");
    notification.largeIcon = json.value("largeIcon", "");
    // Required like the id and the channel, since no default time would make sense of the entry.
    notification.fireTimeUnixMilliseconds = IntegerMember(json, "fireTimeUnixMilliseconds");
    notification.data = json.value("data", "");
    notification.showTimestamp = json.value("showTimestamp", true);
    notification.showInForeground = json.value("showInForeground", false);
    return notification;
}

// The list under `name`: none when the member is missing, false when it is something else.
bool ListMember(const nlohmann::json& root, const char* name, const nlohmann::json*& list) {
    // The pointer leads into root, so root must outlive it. A member that is present but null is
    // not an array and gives false.
    const auto found = root.find(name);
    list = found == root.end() ? nullptr : &*found;
    return list == nullptr || list->is_array();
}

// Adds what each entry reads to; an entry that throws is counted instead.
template <typename Entry, typename Reader>
void ReadEntries(const nlohmann::json* list, Reader read, std::vector<Entry>& into, std::size_t& skipped) {
    if (list == nullptr) {
        return;
    }
    for (const nlohmann::json& entry : *list) {
        // Caught per entry, so one bad entry does not cost the others: good, bad, good adds two
        // and counts one.
        try {
            into.push_back(read(entry));
        } catch (const std::exception&) {
            ++skipped;
        }
    }
}

// The file's texts in the order they were made, written by one job at a time.
class SetWriter final {
public:
    static SetWriter& Instance() {
        // Never destroyed: a worker may still be writing while the process exits.
        static SetWriter* const s_writer = new SetWriter();
        return *s_writer;
    }

    void Queue(std::filesystem::path path, std::string text) {
        std::unique_lock lock(_mutex);
        // Comes before the test of _running: a job dropped by the pool would leave the flag set,
        // and the new text would wait for a drain that never comes.
        ForgetDroppedJob();
        _queued.push_back({std::move(path), std::move(text)});
        // The running job looks at the queue again under this lock before it clears _running, so
        // it will find the text just added.
        if (_running) {
            return;
        }
        _running = true;
        // Drain takes the same mutex and may run on this very thread below, so the lock must be
        // released first. _running is already set, which keeps another caller from starting a
        // second job.
        lock.unlock();
        const Task<> job = JobPool::Run([this] { Drain(); });
        // A job that has simply finished by now also gets here; Drain then finds the queue empty
        // and returns.
        if (job.IsCompleted()) {
            // No pool to run it (shut down): the change is written here rather than never.
            Drain();
        } else {
            job.Forget();
        }
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        while (_running && !ForgetDroppedJob()) {
            // The wait is timed because a dropped job never notifies; each round checks the pool's
            // state again.
            _idle.wait_for(lock, std::chrono::milliseconds(5));
        }
    }

private:
    struct Pending {
        std::filesystem::path path;
        std::string text;
    };

    // Worker, or the main thread without a pool.
    void Drain() {
        while (true) {
            Pending next;
            {
                // Held only while the next text is taken, so queuing does not wait for the disk.
                std::lock_guard lock(_mutex);
                if (_queued.empty()) {
                    // Cleared under the same lock that saw the queue empty; otherwise a text added
                    // in between would be left without a job.
                    _running = false;
                    _idle.notify_all();
                    return;
                }
                next = std::move(_queued.front());
                _queued.pop_front();
            }
            // A failed text is logged and not tried again. The next change queues the whole set
            // anew.
            if (const FileResult written = AtomicFile::Write(next.path, next.text); !written) {
                Log::Warning("Notifications: " + next.path.string() +
                             " could not be written: " + written.errorMessage);
            }
        }
    }

    // Under the lock. A running job counts as pending until Drain has cleared _running, so no job
    // pending while _running is set means the pool canceled it at a quit; what it held is dropped
    // with it, as the quit reports.
    bool ForgetDroppedJob() {
        if (_running && (JobPool::IsShutDown() || JobPool::PendingCount() == 0)) {
            _running = false;
            _queued.clear();
            return true;
        }
        return false;
    }

    // Guards _queued and _running.
    std::mutex _mutex;
    std::condition_variable _idle;
    std::deque<Pending> _queued;
    bool _running = false;
};

}  // namespace

NotificationSetFile::Contents NotificationSetFile::Parse(std::string_view text) {
    Contents contents;
    std::string why;
    const std::optional<nlohmann::json> root = BoundedJson::TryParse(text, &why);
    const nlohmann::json* channels = nullptr;
    const nlohmann::json* notifications = nullptr;
    // The first problem found is the one reported. Missing lists are no problem: "{}" reads as an
    // empty set.
    if (!root) {
        contents.problem = why;
    } else if (!root->is_object()) {
        contents.problem = "not a JSON object";
    } else if (!ListMember(*root, "channels", channels)) {
        contents.problem = "\"channels\" is not a list";
    } else if (!ListMember(*root, "notifications", notifications)) {
        contents.problem = "\"notifications\" is not a list";
    }
    // A wrong outer shape rejects the whole text, whereas a wrong entry inside a list is only
    // skipped below.
    if (!contents.problem.empty()) {
        contents.readable = false;
        return contents;
    }
    ReadEntries(channels, ChannelFrom, contents.channels, contents.skippedEntries);
    ReadEntries(notifications, NotificationFrom, contents.notifications, contents.skippedEntries);
    return contents;
}

std::string NotificationSetFile::Write(const std::vector<NotificationChannelInfo>& channels,
                                       const std::vector<LocalNotification>& notifications) {
    // Made an array explicitly: a default json value is null, and an empty set would then be
    // written as something Parse refuses.
    nlohmann::json channelList = nlohmann::json::array();
    for (const NotificationChannelInfo& channel : channels) {
        channelList.push_back(ToJson(channel));
    }
    nlohmann::json notificationList = nlohmann::json::array();
    for (const LocalNotification& notification : notifications) {
        notificationList.push_back(ToJson(notification));
    }
    const nlohmann::json root = {{"channels", channelList}, {"notifications", notificationList}};
    // With the replace handler, invalid UTF-8 in a title or text becomes a replacement character;
    // the default handler would throw.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void NotificationSetFile::WaitForWrites() {
    SetWriter::Instance().WaitUntilIdle();
}

std::filesystem::path NotificationSetFile::FilePath() {
    // Worked out on each call, which is how LoadIfNeeded notices that the data folder has changed.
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
    // Replaces an earlier notification with the same id. One whose time has already come is
    // dropped again by Save and never written.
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
    // Only notifications go; the registered channels stay. An empty set causes no write.
    if (!_byId.empty()) {
        _byId.clear();
        Save();
    }
}

std::vector<LocalNotification> NotificationSetFile::Pending() {
    LoadIfNeeded();
    // Changes memory only. The file may still list fired notifications until the next save, and
    // loading filters them again.
    DropFired();
    std::vector<LocalNotification> pending;
    for (const auto& [id, notification] : _byId) {
        pending.push_back(notification);
    }
    // Stable, so notifications with the same fire time keep the order in which _byId lists them.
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
    // Noted before reading, so a missing or unreadable file counts as an empty set and is not
    // tried again on every call.
    _loadedFrom = path;
    _channels.clear();
    _byId.clear();
    // Another set (an earlier backend, the last run) may still be writing this file.
    WaitForWrites();
    std::error_code error;
    // symlink_status does not follow links: a link to nowhere counts as present and goes through
    // the read below, not as a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return;
    }
    // The size limit keeps an oversized file from being loaded; it is then handled as unreadable.
    const FileReadResult read = FileSystem::ReadAllText(path, MAX_FILE_BYTES);
    Contents contents;
    if (read) {
        contents = Parse(read.text);
    } else {
        contents.readable = false;
        contents.problem = read.tooLarge ? "too large" : read.errorMessage;
    }
    if (!contents.readable) {
        // Aside before the next change writes a fresh set over what may still be looked at.
        const FileResult kept = FileSystem::SetAside(path, UNREADABLE_SUFFIX);
        Log::Warning("Notifications: " + path.string() + " could not be read (" + contents.problem +
                     "); nothing is scheduled. " +
                     (kept ? "Kept it as " + path.filename().string() + UNREADABLE_SUFFIX
                           : "Could not set it aside: " + kept.errorMessage));
        return;
    }
    if (contents.skippedEntries > 0) {
        Log::Warning("Notifications: " + path.string() + ": skipped " +
                     std::to_string(contents.skippedEntries) + " entries of the wrong shape");
    }
    // If an id occurs twice in the file, the later entry wins, here and for the notifications
    // below.
    for (NotificationChannelInfo& channel : contents.channels) {
        _channels.insert_or_assign(channel.id, std::move(channel));
    }
    for (LocalNotification& notification : contents.notifications) {
        _byId.insert_or_assign(notification.id, std::move(notification));
    }
    DropFired();
}

void NotificationSetFile::DropFired() {
    const int64_t now = Clock::UtcNowMilliseconds();
    // Due exactly now counts as fired: at 1000, an entry for 1000 goes and one for 1001 stays.
    std::erase_if(_byId, [now](const auto& entry) { return entry.second.fireTimeUnixMilliseconds <= now; });
}

void NotificationSetFile::Save() {
    DropFired();
    std::vector<NotificationChannelInfo> channels;
    for (const auto& [id, channel] : _channels) {
        channels.push_back(channel);
    }
    // The text is made here on the calling thread, so the writing job works on its own copy and
    // never touches the maps.
    SetWriter::Instance().Queue(FilePath(), Write(channels, Pending()));
}

}  // namespace Engine
