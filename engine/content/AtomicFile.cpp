/*
 * Replaces a file in one run of steps: write a temporary, set its mode, flush and close it, rename
 * it over the target, then flush the folder. The first step that fails ends the run, and its errno
 * becomes the text of the FileResult. Observer, fault and chunk size are process-wide: a write
 * copies the fault when it starts and reads the chunk size before its first chunk, but looks up
 * the observer again at each step.
 */
#include "engine/content/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

std::atomic<AtomicWriteObserver> s_observer{nullptr};
std::atomic<size_t> s_chunkSize{AtomicFile::DEFAULT_CHUNK_SIZE};
// Lets a write with no fault set skip the mutex; s_fault itself is touched only under
// s_faultMutex.
std::atomic<bool> s_faultSet{false};
std::mutex s_faultMutex;
std::optional<AtomicWriteFault> s_fault;

// Returns a copy, so a SetFault during a write doesn't change the fault that write is using.
std::optional<AtomicWriteFault> FaultFor(const std::filesystem::path& target) {
    if (!s_faultSet.load()) {
        return std::nullopt;
    }
    const std::lock_guard lock(s_faultMutex);
    if (!s_fault || (!s_fault->fileName.empty() && target.filename() != s_fault->fileName)) {
        return std::nullopt;
    }
    return s_fault;
}

void Notify(AtomicWriteStep step, size_t bytesWritten) {
    // Loaded once into a local, so clearing the observer from another thread can't turn the
    // pointer null between test and call.
    if (const AtomicWriteObserver observer = s_observer.load()) {
        observer(step, bytesWritten);
    }
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

// Closes the descriptor it owns on every path out.
class Descriptor final {
public:
    // Takes ownership of fd. The negative result of a failed open is accepted too: IsOpen is then
    // false and Close does nothing.
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }
    // Returns 0 or the errno of close, which can report a failed delayed write.
    int Close() {
        if (_fd < 0) {
            return 0;
        }
        const int result = ::close(_fd);
        // Cleared even when close fails, so the destructor can't close the same number again after
        // another thread has been given it.
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;
};

// Returns 0 or an errno. With chunks of 65536, 100000 bytes go out as 65536 and 34464. A fault
// with afterBytes 70000 makes that 65536 and 4464, and the next pass returns the fault's error.
// The fault must have afterBytes set; Write has already returned for one without it.
int WriteAll(int fd, std::string_view bytes, const std::optional<AtomicWriteFault>& fault) {
    const size_t chunkSize = std::max<size_t>(1, s_chunkSize.load());
    size_t written = 0;
    while (written < bytes.size()) {
        size_t length = std::min(chunkSize, bytes.size() - written);
        if (fault) {
            if (written >= *fault->afterBytes) {
                return fault->error;
            }
            length = std::min(length, *fault->afterBytes - written);
        }
        const ssize_t result = ::write(fd, bytes.data() + written, length);
        if (result < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // Advances by what write reports, since it may take fewer bytes than asked.
        written += static_cast<size_t>(result);
        Notify(AtomicWriteStep::ChunkWritten, written);
    }
    return 0;
}

// The error comes in by value, so the caller's errno is read before unlink can overwrite it.
FileResult FailAndRemove(const std::filesystem::path& temporary, int error) {
    ::unlink(temporary.c_str());
    return FileResult::Failure(ErrorText(error));
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    // Appends to the name without a separator: "save.json" gives "save.json.tmp" in the same
    // folder, which keeps the later rename within one directory.
    temporary += ".tmp";
    return temporary;
}

void AtomicFile::SetObserver(AtomicWriteObserver observer) {
    s_observer.store(observer);
}

void AtomicFile::SetFault(std::optional<AtomicWriteFault> fault) {
    const std::lock_guard lock(s_faultMutex);
    s_fault = std::move(fault);
    s_faultSet.store(s_fault.has_value());
}

void AtomicFile::SetChunkSize(size_t bytes) {
    if (bytes == 0) {
        throw std::invalid_argument("bytes");
    }
    s_chunkSize.store(bytes);
}

FileResult AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes,
                             std::filesystem::perms permissions) {
    // A path ending in a slash has no file name and is refused here, before anything is created.
    if (target.empty() || !target.has_filename()) {
        return FileResult::Failure(ErrorText(EINVAL));
    }
    const std::optional<AtomicWriteFault> fault = FaultFor(target);
    // A fault without afterBytes stands for a failed open, so no temporary exists yet and none
    // needs removing.
    if (fault && !fault->afterBytes) {
        return FileResult::Failure(ErrorText(fault->error));
    }
    const std::filesystem::path temporary = TemporaryPathFor(target);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.IsOpen()) {
        return FileResult::Failure(ErrorText(errno));
    }
    // Set on the open file before any byte goes in: a leftover temporary keeps its old mode
    // through O_CREAT, and the content must never be readable by others even for a moment.
    if (permissions != DEFAULT_PERMISSIONS &&
        ::fchmod(file.Get(), static_cast<mode_t>(permissions & std::filesystem::perms::mask)) != 0) {
        return FailAndRemove(temporary, errno);
    }
    if (const int error = WriteAll(file.Get(), bytes, fault)) {
        return FailAndRemove(temporary, error);
    }
    Notify(AtomicWriteStep::TempWritten, bytes.size());
    // Must come before the rename; otherwise the target's name could point at content that a power
    // loss then drops.
    if (::fsync(file.Get()) != 0) {
        return FailAndRemove(temporary, errno);
    }
    // Closed by hand rather than by the destructor, so that an error from close still stops the
    // rename.
    if (const int error = file.Close()) {
        return FailAndRemove(temporary, error);
    }
    Notify(AtomicWriteStep::Flushed, bytes.size());
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return FailAndRemove(temporary, errno);
    }
    Notify(AtomicWriteStep::Renamed, bytes.size());

    // Without this the rename itself may not survive a power loss.
    const std::filesystem::path parent = target.parent_path();
    // A bare file name has an empty parent, which means the current directory. From here on
    // failures don't unlink anything, because the rename has already used up the temporary.
    Descriptor folder(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        return FileResult::Failure(ErrorText(errno));
    }
    if (::fsync(folder.Get()) != 0) {
        return FileResult::Failure(ErrorText(errno));
    }
    Notify(AtomicWriteStep::FolderFlushed, bytes.size());
    return FileResult::Success();
}

}  // namespace Engine
