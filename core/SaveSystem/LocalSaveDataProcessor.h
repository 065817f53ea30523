#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveDataProcessor.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/JobPool.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"

namespace KerboStudio::Core::Utilities::SaveSystem {

namespace LocalSaveFiles {

// <persistent data folder>/<fileName><extension>.
std::filesystem::path PathInDataFolder(const std::string& fileName, std::string_view extension);
std::string ApplicationVersion();

// The file work of the local processor, run inside pool jobs. Failures throw std::runtime_error
// naming the file and the platform's reason.

// Far past any real record; a larger file is refused unread.
inline constexpr std::uintmax_t MAX_FILE_BYTES = 16 * 1024 * 1024;

// A file whose content is refused unread (past MAX_FILE_BYTES): unreadable, like a damaged one.
class UnreadableFileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole file as text (a byte-order mark dropped); UnreadableFileError past MAX_FILE_BYTES.
std::string ReadText(const std::filesystem::path& path);
// None when there is no file.
std::optional<std::string> ReadTextIfExists(const std::filesystem::path& path);
// Through a temporary file beside the target, flushed and renamed over it: a crash leaves the old
// content or the new, never a cut file.
void WriteText(const std::filesystem::path& path, std::string_view text);
// Copies the primary file over the backup, replacing it only once the copy is complete. With no
// primary file, or an empty one, the backup is kept as it is.
void CopyToBackup(const std::filesystem::path& primary, const std::filesystem::path& backup);
void DeleteFiles(const std::filesystem::path& primary, const std::filesystem::path& backup);
// path + ".unreadable".
std::filesystem::path SetAsidePathFor(const std::filesystem::path& path);

struct SetAsideOutcome final {
    std::vector<std::filesystem::path> movedFiles;
    bool primaryDone = false;
    bool backupDone = false;
    std::string error;
};
// Renames each chosen file to its set-aside path (a missing one counts as done); stops at the first
// failure and reports it in `error`.
SetAsideOutcome SetAside(const std::filesystem::path& primary, bool primaryChosen,
                         const std::filesystem::path& backup, bool backupChosen);
// The warning logged once files were set aside.
std::string SetAsideLine(const std::vector<std::filesystem::path>& movedFiles);

}  // namespace LocalSaveFiles

// Keeps one record in N.sav in the persistent data folder, with N.bkp beside it: a byte copy of the
// N.sav that existed before the latest save. The content is the adapter's encrypted form (Base64 of
// the cipher text of the Base64 of the gzip of the JSON). Serialising, encrypting, decrypting and
// filling the container run on the main thread; file reads, writes, copies and deletes run as pool
// jobs.
//
// Beyond the plain recovery order it keeps a player's data safe:
// - N.sav is replaced atomically, and so is N.bkp, so a crash or a failed copy never leaves a cut
//   file or loses the backup.
// - An empty N.sav beside a readable N.bkp is restored from the backup; an empty file is never
//   copied over the backup.
// - A backup is checked before it replaces N.sav. Files that could not be read at load (another key,
//   damage) are renamed to N.sav.unreadable / N.bkp.unreadable before the first new save instead of
//   being overwritten.
// - The load after a restore reads into a fresh container and then assigns it over the record's
//   container, so members filled by a failed first read do not mix with the backup's.
template <SaveDataContainerType TSaveDataContainer>
class LocalSaveDataProcessor final : public SaveDataProcessor<TSaveDataContainer> {
public:
    LocalSaveDataProcessor() = default;

    Engine::Task<> InitAsync(
        TSaveDataContainer& saveDataContainer, std::string saveDataFileName,
        std::shared_ptr<const Serialization::JsonSerializerAdapter> jsonSerializerAdapter) override;
    Engine::Task<> LoadDataAsync() override;
    Engine::Task<> SaveDataAsync() override;
    Engine::Task<> DeleteDataAsync() override;
    Engine::Task<bool> IsDataExistAsync() override;
    Engine::Task<FileOperationResult> RestoreDataAsync() override;
    Engine::Task<bool> BackupDataAsync() override;

    const std::filesystem::path& SaveDataPath() const { return _saveDataPath; }
    const std::filesystem::path& SaveBackupDataPath() const { return _saveBackupDataPath; }

private:
    // Fills `target` from an encrypted text; throws what the failing step threw.
    void Decode(std::string_view text, TSaveDataContainer& target) const {
        _jsonSerializerAdapter->DeserializeInto(text, target, true);
    }
    // N.bkp's text; one past the size limit is marked to be set aside.
    Engine::Task<std::optional<std::string>> ReadBackupAsync();
    // Whether N.bkp holds content that loads; an unreadable one is marked to be set aside.
    Engine::Task<bool> IsBackupReadableAsync();
    Engine::Task<> SetAsideUnreadableFilesAsync();

    std::filesystem::path _saveDataPath;
    std::filesystem::path _saveBackupDataPath;
    std::string _appVersion;
    std::shared_ptr<const Serialization::JsonSerializerAdapter> _jsonSerializerAdapter;

    // Set by a restore: the next read goes through a fresh container.
    bool _loadIntoFreshContainer = false;
    // Files whose content could not be read; set aside before the next save.
    bool _saveDataUnreadable = false;
    bool _saveBackupDataUnreadable = false;
};

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<> LocalSaveDataProcessor<TSaveDataContainer>::InitAsync(
    TSaveDataContainer& saveDataContainer, std::string saveDataFileName,
    std::shared_ptr<const Serialization::JsonSerializerAdapter> jsonSerializerAdapter) {
    if (saveDataFileName.empty()) {
        throw std::invalid_argument("saveDataFileName");
    }
    if (!jsonSerializerAdapter) {
        throw std::invalid_argument("jsonSerializerAdapter");
    }
    this->SetDataContainer(&saveDataContainer);
    _saveDataPath = LocalSaveFiles::PathInDataFolder(saveDataFileName, ".sav");
    _saveBackupDataPath = LocalSaveFiles::PathInDataFolder(saveDataFileName, ".bkp");
    _appVersion = LocalSaveFiles::ApplicationVersion();
    _jsonSerializerAdapter = std::move(jsonSerializerAdapter);
    return Engine::Task<>::CompletedTask();
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<bool> LocalSaveDataProcessor<TSaveDataContainer>::IsDataExistAsync() {
    std::error_code ignored;
    return Engine::Task<bool>::FromResult(std::filesystem::is_regular_file(_saveDataPath, ignored));
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<> LocalSaveDataProcessor<TSaveDataContainer>::LoadDataAsync() {
    const bool intoFreshContainer = std::exchange(_loadIntoFreshContainer, false);
    Engine::ApplicationExitToken().ThrowIfCancellationRequested();
    Engine::Task<std::string> read =
        Engine::JobPool::Run([path = _saveDataPath] { return LocalSaveFiles::ReadText(path); });
    std::string text;
    try {
        text = co_await read;
    } catch (const LocalSaveFiles::UnreadableFileError&) {
        _saveDataUnreadable = true;
        throw;
    }

    if (text.empty()) {
        // An empty file beside a good backup is a save that never finished, not a new record.
        Engine::Task<bool> backupReadable = IsBackupReadableAsync();
        if (co_await backupReadable) {
            throw std::runtime_error("The save file " + _saveDataPath.filename().string() +
                                     " is empty; its backup is restored.");
        }
        co_return;
    }

    TSaveDataContainer& container = *this->DataContainer();
    try {
        if (intoFreshContainer) {
            TSaveDataContainer fresh{};
            Decode(text, fresh);
            container = std::move(fresh);
        } else {
            Decode(text, container);
        }
    } catch (...) {
        _saveDataUnreadable = true;
        throw;
    }
    _saveDataUnreadable = false;
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<> LocalSaveDataProcessor<TSaveDataContainer>::SaveDataAsync() {
    TSaveDataContainer& container = *this->DataContainer();
    container.AppVersion = _appVersion;
    std::optional<std::string> text = _jsonSerializerAdapter->Serialize(container, true);
    if (!text) {
        throw std::logic_error("The save data container serialised to nothing.");
    }
    Engine::ApplicationExitToken().ThrowIfCancellationRequested();
    if (_saveDataUnreadable) {
        throw std::runtime_error("The unreadable save file " + _saveDataPath.filename().string() +
                                 " could not be set aside; it is not overwritten.");
    }
    Engine::Task<> write = Engine::JobPool::Run(
        [path = _saveDataPath, content = std::move(*text)] { LocalSaveFiles::WriteText(path, content); });
    co_await write;
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<> LocalSaveDataProcessor<TSaveDataContainer>::DeleteDataAsync() {
    Engine::Task<> remove = Engine::JobPool::Run([primary = _saveDataPath, backup = _saveBackupDataPath] {
        LocalSaveFiles::DeleteFiles(primary, backup);
    });
    co_await remove;
    _saveDataUnreadable = false;
    _saveBackupDataUnreadable = false;
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<FileOperationResult> LocalSaveDataProcessor<TSaveDataContainer>::RestoreDataAsync() {
    std::exception_ptr error;
    try {
        Engine::Task<std::optional<std::string>> read = ReadBackupAsync();
        std::optional<std::string> backup = co_await read;
        // An empty backup holds nothing to restore.
        if (!backup || backup->empty()) {
            co_return FileOperationResult::NoData;
        }
        // Checked before it replaces anything, so an unreadable backup never overwrites N.sav.
        try {
            TSaveDataContainer probe{};
            Decode(*backup, probe);
        } catch (...) {
            _saveBackupDataUnreadable = true;
            throw;
        }
        Engine::Task<> write = Engine::JobPool::Run([path = _saveDataPath, content = std::move(*backup)] {
            LocalSaveFiles::WriteText(path, content);
        });
        co_await write;
        _saveDataUnreadable = false;
        _loadIntoFreshContainer = true;
        co_return FileOperationResult::Succeed;
    } catch (...) {
        error = std::current_exception();
    }
    Engine::Log::Error("RestoreDataAsync --> Unable to restore local save data! --> " +
                       Engine::Log::FullText(error));
    co_return FileOperationResult::Failed;
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<bool> LocalSaveDataProcessor<TSaveDataContainer>::BackupDataAsync() {
    std::exception_ptr error;
    try {
        if (_saveDataUnreadable || _saveBackupDataUnreadable) {
            Engine::Task<> setAside = SetAsideUnreadableFilesAsync();
            co_await setAside;
        }
        Engine::Task<> copy = Engine::JobPool::Run([primary = _saveDataPath, backup = _saveBackupDataPath] {
            LocalSaveFiles::CopyToBackup(primary, backup);
        });
        co_await copy;
        co_return true;
    } catch (...) {
        error = std::current_exception();
    }
    Engine::Log::Error("BackupDataAsync --> Unable to backup local save data! --> " +
                       Engine::Log::FullText(error));
    co_return false;
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<std::optional<std::string>> LocalSaveDataProcessor<TSaveDataContainer>::ReadBackupAsync() {
    Engine::Task<std::optional<std::string>> read =
        Engine::JobPool::Run([path = _saveBackupDataPath] { return LocalSaveFiles::ReadTextIfExists(path); });
    try {
        co_return co_await read;
    } catch (const LocalSaveFiles::UnreadableFileError&) {
        _saveBackupDataUnreadable = true;
        throw;
    }
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<bool> LocalSaveDataProcessor<TSaveDataContainer>::IsBackupReadableAsync() {
    std::optional<std::string> backup;
    try {
        Engine::Task<std::optional<std::string>> read = ReadBackupAsync();
        backup = co_await read;
    } catch (const LocalSaveFiles::UnreadableFileError&) {
        co_return false;
    }
    if (!backup || backup->empty()) {
        co_return false;
    }
    try {
        TSaveDataContainer probe{};
        Decode(*backup, probe);
    } catch (...) {
        _saveBackupDataUnreadable = true;
        co_return false;
    }
    co_return true;
}

template <SaveDataContainerType TSaveDataContainer>
Engine::Task<> LocalSaveDataProcessor<TSaveDataContainer>::SetAsideUnreadableFilesAsync() {
    Engine::Task<LocalSaveFiles::SetAsideOutcome> job =
        Engine::JobPool::Run([primary = _saveDataPath, primaryChosen = _saveDataUnreadable,
                              backup = _saveBackupDataPath, backupChosen = _saveBackupDataUnreadable] {
            return LocalSaveFiles::SetAside(primary, primaryChosen, backup, backupChosen);
        });
    const LocalSaveFiles::SetAsideOutcome outcome = co_await job;
    if (outcome.primaryDone) {
        _saveDataUnreadable = false;
    }
    if (outcome.backupDone) {
        _saveBackupDataUnreadable = false;
    }
    if (!outcome.movedFiles.empty()) {
        Engine::Log::Warning(LocalSaveFiles::SetAsideLine(outcome.movedFiles));
    }
    if (!outcome.error.empty()) {
        throw std::runtime_error(outcome.error);
    }
}

}  // namespace KerboStudio::Core::Utilities::SaveSystem
