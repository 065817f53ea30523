#pragma once

#include <cstdint>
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
#include "engine/async/Task.h"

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

// The container's own steps in a local processor's work; LocalSaveDataProcessor gives them for its
// container type.
class ContainerCodec {
public:
    // Fills the record's container from an encrypted text, or a fresh container that is then
    // assigned over it; throws what the failing step threw.
    virtual void DecodeIntoContainer(std::string_view text, bool intoFreshContainer) = 0;
    // Throws what the failing step threw when the text does not decode into a container.
    virtual void CheckDecodes(std::string_view text) const = 0;
    // Stamps the container with the version and serialises it; none when it serialised to nothing.
    virtual std::optional<std::string> EncodeContainer(const std::string& appVersion) = 0;

protected:
    ~ContainerCodec() = default;
};

// The files and recovery rules of one local record, the same for every container type, so their
// coroutines are compiled once, in LocalSaveDataProcessor.cpp, instead of in every record. The
// methods are the processor's, as LocalSaveDataProcessor describes them.
class Store final {
public:
    explicit Store(ContainerCodec& codec) : _codec(codec) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The files of the record named so, and the version to stamp.
    void Init(const std::string& saveDataFileName);

    Engine::Task<> LoadDataAsync();
    Engine::Task<> SaveDataAsync();
    Engine::Task<> DeleteDataAsync();
    Engine::Task<bool> IsDataExistAsync() const;
    Engine::Task<FileOperationResult> RestoreDataAsync();
    Engine::Task<bool> BackupDataAsync();

    const std::filesystem::path& SaveDataPath() const { return _saveDataPath; }
    const std::filesystem::path& SaveBackupDataPath() const { return _saveBackupDataPath; }

private:
    // N.bkp's text; one past the size limit is marked to be set aside.
    Engine::Task<std::optional<std::string>> ReadBackupAsync();
    // Whether N.bkp holds content that loads; an unreadable one is marked to be set aside.
    Engine::Task<bool> IsBackupReadableAsync();
    Engine::Task<> SetAsideUnreadableFilesAsync();

    ContainerCodec& _codec;
    std::filesystem::path _saveDataPath;
    std::filesystem::path _saveBackupDataPath;
    std::string _appVersion;

    // Set by a restore: the next read goes through a fresh container.
    bool _loadIntoFreshContainer = false;
    // A good backup that the restore could not write to N.sav (a full disk, a read-only folder): the
    // next read takes it from here, so the record is not started over and a later save cannot copy
    // defaults over the only good copy.
    std::optional<std::string> _unwrittenRestore;
    // Files whose content could not be read; set aside before the next save.
    bool _saveDataUnreadable = false;
    bool _saveBackupDataUnreadable = false;
};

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
class LocalSaveDataProcessor final : public SaveDataProcessor<TSaveDataContainer>,
                                     private LocalSaveFiles::ContainerCodec {
public:
    LocalSaveDataProcessor() = default;

    Engine::Task<> InitAsync(
        TSaveDataContainer& saveDataContainer, std::string saveDataFileName,
        std::shared_ptr<const Serialization::JsonSerializerAdapter> jsonSerializerAdapter) override;
    Engine::Task<> LoadDataAsync() override { return _store.LoadDataAsync(); }
    Engine::Task<> SaveDataAsync() override { return _store.SaveDataAsync(); }
    Engine::Task<> DeleteDataAsync() override { return _store.DeleteDataAsync(); }
    Engine::Task<bool> IsDataExistAsync() override { return _store.IsDataExistAsync(); }
    Engine::Task<FileOperationResult> RestoreDataAsync() override { return _store.RestoreDataAsync(); }
    Engine::Task<bool> BackupDataAsync() override { return _store.BackupDataAsync(); }

    const std::filesystem::path& SaveDataPath() const { return _store.SaveDataPath(); }
    const std::filesystem::path& SaveBackupDataPath() const { return _store.SaveBackupDataPath(); }

private:
    void DecodeIntoContainer(std::string_view text, bool intoFreshContainer) override;
    void CheckDecodes(std::string_view text) const override;
    std::optional<std::string> EncodeContainer(const std::string& appVersion) override;

    std::shared_ptr<const Serialization::JsonSerializerAdapter> _jsonSerializerAdapter;
    LocalSaveFiles::Store _store{*this};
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
    _store.Init(saveDataFileName);
    _jsonSerializerAdapter = std::move(jsonSerializerAdapter);
    return Engine::Task<>::CompletedTask();
}

template <SaveDataContainerType TSaveDataContainer>
void LocalSaveDataProcessor<TSaveDataContainer>::DecodeIntoContainer(std::string_view text,
                                                                     bool intoFreshContainer) {
    TSaveDataContainer& container = *this->DataContainer();
    if (intoFreshContainer) {
        TSaveDataContainer fresh{};
        _jsonSerializerAdapter->DeserializeInto(text, fresh, true);
        container = std::move(fresh);
    } else {
        _jsonSerializerAdapter->DeserializeInto(text, container, true);
    }
}

template <SaveDataContainerType TSaveDataContainer>
void LocalSaveDataProcessor<TSaveDataContainer>::CheckDecodes(std::string_view text) const {
    TSaveDataContainer probe{};
    _jsonSerializerAdapter->DeserializeInto(text, probe, true);
}

template <SaveDataContainerType TSaveDataContainer>
std::optional<std::string> LocalSaveDataProcessor<TSaveDataContainer>::EncodeContainer(
    const std::string& appVersion) {
    TSaveDataContainer& container = *this->DataContainer();
    container.AppVersion = appVersion;
    return _jsonSerializerAdapter->Serialize(container, true);
}

}  // namespace KerboStudio::Core::Utilities::SaveSystem
