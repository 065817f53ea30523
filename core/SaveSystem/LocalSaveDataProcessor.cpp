/*
 * Reads, writes, backs up and recovers one record's pair of files. Store decides the order and the
 * recovery, hands file work to free functions run as pool jobs, and leaves the text's meaning to
 * the codec. Files whose content is refused or does not decode are marked unreadable;
 * BackupDataAsync moves marked files aside and then copies N.sav to the backup, so it has to run
 * before SaveDataAsync, which refuses to overwrite a marked N.sav. RestoreDataAsync prepares the
 * next LoadDataAsync, through a rewritten N.sav or a text kept in memory. Init must come first,
 * since it sets the paths.
 */
#include "core/SaveSystem/LocalSaveDataProcessor.h"

#include <exception>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/JobPool.h"
#include "engine/content/AtomicFile.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/log/Log.h"

namespace KerboStudio::Core::Utilities::SaveSystem::LocalSaveFiles {
namespace {

[[noreturn]] void ThrowFileError(std::string_view what, const std::filesystem::path& path,
                                 std::string_view reason) {
    throw std::runtime_error(std::string(what) + " " + path.filename().string() + ": " + std::string(reason));
}

void LogRestoreFailure(const std::exception_ptr& error) {
    Engine::Log::Error("RestoreDataAsync --> Unable to restore local save data! --> " +
                       Engine::Log::FullText(error));
}

}  // namespace

std::filesystem::path PathInDataFolder(const std::string& fileName, std::string_view extension) {
    // Appends instead of replacing an extension, so a dot in the record's name survives:
    // "profile.1" gives "profile.1.sav".
    return Engine::DataFolder::Path() / (fileName + std::string(extension));
}

std::string ApplicationVersion() {
    return Engine::Application::VERSION;
}

std::string ReadText(const std::filesystem::path& path) {
    Engine::FileReadResult read = Engine::FileSystem::ReadAllText(path, MAX_FILE_BYTES);
    // Tested before the general failure because its own exception type lets callers mark the file;
    // other read errors may be temporary, so they leave no mark.
    if (read.tooLarge) {
        throw UnreadableFileError("The file " + path.filename().string() + " is " + read.errorMessage + ".");
    }
    if (!read) {
        ThrowFileError("Error reading file", path, read.errorMessage);
    }
    return std::move(read.text);
}

std::optional<std::string> ReadTextIfExists(const std::filesystem::path& path) {
    if (!Engine::FileSystem::FileExists(path)) {
        return std::nullopt;
    }
    return ReadText(path);
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    const Engine::FileResult written = Engine::AtomicFile::Write(path, text);
    if (!written) {
        ThrowFileError("Error writing file", path, written.errorMessage);
    }
}

void CopyToBackup(const std::filesystem::path& primary, const std::filesystem::path& backup) {
    const std::optional<std::string> content = ReadTextIfExists(primary);
    if (!content || content->empty()) {
        return;
    }
    WriteText(backup, *content);
}

void DeleteFiles(const std::filesystem::path& primary, const std::filesystem::path& backup) {
    for (const auto& path : {primary, backup}) {
        const Engine::FileResult deleted = Engine::FileSystem::Delete(path);
        if (!deleted) {
            ThrowFileError("Error deleting file", path, deleted.errorMessage);
        }
    }
}

std::filesystem::path SetAsidePathFor(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    // Appended to the whole name, which keeps the two set-aside files apart: N.sav.unreadable and
    // N.bkp.unreadable.
    aside += ".unreadable";
    return aside;
}

SetAsideOutcome SetAside(const std::filesystem::path& primary, bool primaryChosen,
                         const std::filesystem::path& backup, bool backupChosen) {
    SetAsideOutcome outcome;
    const auto move = [&outcome](const std::filesystem::path& path) {
        if (!Engine::FileSystem::FileExists(path)) {
            return true;
        }
        const std::filesystem::path aside = SetAsidePathFor(path);
        std::error_code error;
        // The error_code form reports a failure as a value, so the outcome still lists files moved
        // before it. A file already at the set-aside path is replaced.
        std::filesystem::rename(path, aside, error);
        if (error) {
            outcome.error = "Error setting aside file " + path.filename().string() + ": " + error.message();
            return false;
        }
        outcome.movedFiles.push_back(aside);
        return true;
    };
    // A file not chosen counts as done. If the primary's move fails, backupDone stays false, and
    // the caller keeps any mark on the backup for the next attempt.
    outcome.primaryDone = !primaryChosen || move(primary);
    if (!outcome.error.empty()) {
        return outcome;
    }
    outcome.backupDone = !backupChosen || move(backup);
    return outcome;
}

std::string SetAsideLine(const std::vector<std::filesystem::path>& movedFiles) {
    std::string names;
    for (const auto& path : movedFiles) {
        names += (names.empty() ? "" : ", ") + path.filename().string();
    }
    return "BackupDataAsync --> Unreadable local save data kept as " + names +
           "; the new save does not overwrite it.";
}

}  // namespace KerboStudio::Core::Utilities::SaveSystem::LocalSaveFiles

namespace KerboStudio::Core::Utilities::SaveSystem::LocalSaveFiles {

void Store::Init(const std::string& saveDataFileName) {
    _saveDataPath = PathInDataFolder(saveDataFileName, ".sav");
    _saveBackupDataPath = PathInDataFolder(saveDataFileName, ".bkp");
    _appVersion = ApplicationVersion();
}

Engine::Task<bool> Store::IsDataExistAsync() const {
    std::error_code ignored;
    // A restored text still waiting in memory counts as data even with no N.sav on disk. The
    // error_code overload gives false instead of throwing when the file cannot be examined.
    return Engine::Task<bool>::FromResult(_unwrittenRestore.has_value() ||
                                          std::filesystem::is_regular_file(_saveDataPath, ignored));
}

Engine::Task<> Store::LoadDataAsync() {
    const bool intoFreshContainer = std::exchange(_loadIntoFreshContainer, false);
    Engine::ApplicationExitToken().ThrowIfCancellationRequested();
    // Comes before the file because N.sav does not hold this text. Once decoded, the record lives
    // in the container until the next save writes it.
    if (std::optional<std::string> restored = std::exchange(_unwrittenRestore, std::nullopt)) {
        // Checked when it was read, so it decodes.
        _codec.DecodeIntoContainer(*restored, intoFreshContainer);
        co_return;
    }
    Engine::Task<std::string> read = Engine::JobPool::Run([path = _saveDataPath] { return ReadText(path); });
    std::string text;
    try {
        text = co_await read;
    } catch (const UnreadableFileError&) {
        _saveDataUnreadable = true;
        throw;
    }

    if (text.empty()) {
        // An empty file beside a good backup is a save that never finished, not a new record.
        Engine::Task<bool> backupReadable = IsBackupReadableAsync();
        if (co_await backupReadable) {
            // Ends the load as failed, since returning would pass the container's present contents
            // off as the record.
            throw std::runtime_error("The save file " + _saveDataPath.filename().string() +
                                     " is empty; its backup is restored.");
        }
        co_return;
    }

    try {
        _codec.DecodeIntoContainer(text, intoFreshContainer);
    } catch (...) {
        _saveDataUnreadable = true;
        throw;
    }
    _saveDataUnreadable = false;
}

Engine::Task<> Store::SaveDataAsync() {
    // Encoded before the first suspension, so the text is one consistent state of the container
    // and later changes to it do not reach the running write.
    std::optional<std::string> text = _codec.EncodeContainer(_appVersion);
    if (!text) {
        throw std::logic_error("The save data container serialised to nothing.");
    }
    Engine::ApplicationExitToken().ThrowIfCancellationRequested();
    // BackupDataAsync clears this mark by moving the file; while it is set, a write would destroy
    // the content that was to be kept.
    if (_saveDataUnreadable) {
        throw std::runtime_error("The unreadable save file " + _saveDataPath.filename().string() +
                                 " could not be set aside; it is not overwritten.");
    }
    Engine::Task<> write = Engine::JobPool::Run(
        [path = _saveDataPath, content = std::move(*text)] { WriteText(path, content); });
    co_await write;
}

Engine::Task<> Store::DeleteDataAsync() {
    Engine::Task<> remove = Engine::JobPool::Run(
        [primary = _saveDataPath, backup = _saveBackupDataPath] { DeleteFiles(primary, backup); });
    co_await remove;
    // Reached only after both deletions succeed. The waiting restore has to go too, or the next
    // load would bring the deleted record back.
    _saveDataUnreadable = false;
    _saveBackupDataUnreadable = false;
    _unwrittenRestore.reset();
}

Engine::Task<FileOperationResult> Store::RestoreDataAsync() {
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
            _codec.CheckDecodes(*backup);
        } catch (...) {
            // Marked so that the next BackupDataAsync moves this file aside instead of copying
            // over it.
            _saveBackupDataUnreadable = true;
            throw;
        }
        // The job receives a copy of the text, because the handler below needs the original if the
        // write fails.
        Engine::Task<> write =
            Engine::JobPool::Run([path = _saveDataPath, content = *backup] { WriteText(path, content); });
        try {
            co_await write;
            _saveDataUnreadable = false;
        } catch (...) {
            LogRestoreFailure(std::current_exception());
            Engine::Log::Warning("RestoreDataAsync --> The backup " +
                                 _saveBackupDataPath.filename().string() + " is loaded without its copy in " +
                                 _saveDataPath.filename().string() + "; the next save writes it.");
            // Still a success: the next load takes the text from memory. A mark on N.sav stays, so
            // its old content is set aside before a save replaces it.
            _unwrittenRestore = std::move(*backup);
        }
        _loadIntoFreshContainer = true;
        co_return FileOperationResult::Succeed;
    } catch (...) {
        error = std::current_exception();
    }
    LogRestoreFailure(error);
    co_return FileOperationResult::Failed;
}

Engine::Task<bool> Store::BackupDataAsync() {
    std::exception_ptr error;
    try {
        // Has to precede the copy, or an unreadable N.sav would replace a good backup. Once N.sav
        // is moved away, CopyToBackup finds no primary file and leaves the backup alone.
        if (_saveDataUnreadable || _saveBackupDataUnreadable) {
            Engine::Task<> setAside = SetAsideUnreadableFilesAsync();
            co_await setAside;
        }
        Engine::Task<> copy = Engine::JobPool::Run(
            [primary = _saveDataPath, backup = _saveBackupDataPath] { CopyToBackup(primary, backup); });
        co_await copy;
        co_return true;
    } catch (...) {
        error = std::current_exception();
    }
    Engine::Log::Error("BackupDataAsync --> Unable to backup local save data! --> " +
                       Engine::Log::FullText(error));
    co_return false;
}

Engine::Task<std::optional<std::string>> Store::ReadBackupAsync() {
    Engine::Task<std::optional<std::string>> read =
        Engine::JobPool::Run([path = _saveBackupDataPath] { return ReadTextIfExists(path); });
    try {
        // Awaited inside the try so that the job's exception reaches the handler that sets the
        // mark.
        co_return co_await read;
    } catch (const UnreadableFileError&) {
        _saveBackupDataUnreadable = true;
        throw;
    }
}

Engine::Task<bool> Store::IsBackupReadableAsync() {
    std::optional<std::string> backup;
    try {
        Engine::Task<std::optional<std::string>> read = ReadBackupAsync();
        backup = co_await read;
    } catch (const UnreadableFileError&) {
        // Other read errors pass through, so LoadDataAsync fails instead of taking the empty N.sav
        // for a new record while the backup's state is unknown.
        co_return false;
    }
    if (!backup || backup->empty()) {
        co_return false;
    }
    try {
        _codec.CheckDecodes(*backup);
    } catch (...) {
        _saveBackupDataUnreadable = true;
        co_return false;
    }
    co_return true;
}

Engine::Task<> Store::SetAsideUnreadableFilesAsync() {
    Engine::Task<SetAsideOutcome> job =
        Engine::JobPool::Run([primary = _saveDataPath, primaryChosen = _saveDataUnreadable,
                              backup = _saveBackupDataPath, backupChosen = _saveBackupDataUnreadable] {
            return SetAside(primary, primaryChosen, backup, backupChosen);
        });
    const SetAsideOutcome outcome = co_await job;
    // Progress is recorded before the throw. If N.sav moves but N.bkp does not, the first mark is
    // cleared and the moved file logged, then the error makes BackupDataAsync return false with
    // the backup still marked.
    if (outcome.primaryDone) {
        _saveDataUnreadable = false;
    }
    if (outcome.backupDone) {
        _saveBackupDataUnreadable = false;
    }
    if (!outcome.movedFiles.empty()) {
        Engine::Log::Warning(SetAsideLine(outcome.movedFiles));
    }
    if (!outcome.error.empty()) {
        throw std::runtime_error(outcome.error);
    }
}

}  // namespace KerboStudio::Core::Utilities::SaveSystem::LocalSaveFiles
