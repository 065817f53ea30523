#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/FileResult.h"

namespace Engine {

// Points in an atomic write that the fault-injection observer sees, in order.
enum class AtomicWriteStep {
    ChunkWritten,   // after each chunk of the temporary file; bytesWritten counts the bytes so far
    TempWritten,    // the whole content is in the temporary file
    Flushed,        // the temporary file is on disk
    Renamed,        // the temporary file has replaced the target
    FolderFlushed,  // the rename is on disk
};

// Called on the writing thread. Tests start a helper process whose observer calls _exit at a
// chosen byte or step, to see what a crash at that point leaves behind.
using AtomicWriteObserver = void (*)(AtomicWriteStep step, size_t bytesWritten);

// A storage failure for tests to inject, failing a write the way the platform would: after some
// bytes of the temporary file (a full disk: a short write, then ENOSPC) or at its open (EACCES,
// EROFS), with the platform's text for `error`.
struct AtomicWriteFault final {
    int error = ENOSPC;
    // Bytes of the temporary file that go in before the write fails; none fails the open.
    std::optional<size_t> afterBytes;
    // Only writes to a target of this file name; empty for every write.
    std::string fileName;
};

// The one way a file is written safely: a temporary file beside the target is written, flushed to
// disk and renamed over the target, then the folder is flushed, so a crash or power loss leaves
// either the old or the new content, never a truncated target. One writer per target at a time.
class AtomicFile final {
public:
    // A failure before the rename leaves the target as it was. A failure to flush the folder comes
    // after it: the new content is in place but might not survive a power loss. The file gets the
    // given permissions exactly (owner-only for credentials); by default read-write for all less
    // the process's umask.
    static FileResult Write(const std::filesystem::path& target, std::string_view bytes,
                            std::filesystem::perms permissions = DEFAULT_PERMISSIONS);
    static constexpr std::filesystem::perms DEFAULT_PERMISSIONS = std::filesystem::perms::unknown;
    static constexpr std::filesystem::perms OWNER_ONLY =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

    // target + ".tmp"; a leftover from a crash is overwritten by the next write.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

    // Process-wide; nullptr removes it.
    static void SetObserver(AtomicWriteObserver observer);
    // Process-wide; none removes it. Content that fits in afterBytes is written as usual.
    static void SetFault(std::optional<AtomicWriteFault> fault);
    // Bytes per write call; tests use 1 to stop at any byte.
    static void SetChunkSize(size_t bytes);
    static constexpr size_t DEFAULT_CHUNK_SIZE = 64 * 1024;
};

}  // namespace Engine
