#include <cstddef>
#include <cstdint>

#include "engine/device/NotificationSetFile.h"
#include "fuzz/support/FuzzSupport.h"

using Engine::NotificationSetFile;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// The input is the text of notifications.json. It reads, never throwing, to unreadable or to the
// entries it holds; those written back read back the same, with nothing skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NotificationSetFile::Contents file =
        NotificationSetFile::Parse(Plumwick::Fuzzing::AsText(data, size));
    if (!file.readable) {
        if (file.problem.empty() || !file.channels.empty() || !file.notifications.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    for (const Engine::NotificationChannelInfo& channel : file.channels) {
        if (channel.id.empty()) {
            __builtin_trap();
        }
    }
    for (const Engine::LocalNotification& notification : file.notifications) {
        if (notification.id < 0 || notification.channelId.empty()) {
            __builtin_trap();
        }
    }
    const NotificationSetFile::Contents again =
        NotificationSetFile::Parse(NotificationSetFile::Write(file.channels, file.notifications));
    if (!again.readable || again.skippedEntries != 0 || again.channels != file.channels ||
        again.notifications != file.notifications) {
        __builtin_trap();
    }
    return 0;
}
