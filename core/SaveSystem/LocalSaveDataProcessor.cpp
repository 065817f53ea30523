#include "core/SaveSystem/LocalSaveDataProcessor.h"

#include <system_error>

#include "engine/app/Application.h"
#include "engine/content/AtomicFile.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"

namespace KerboStudio::Core::Utilities::SaveSystem::LocalSaveFiles {
namespace {

[[noreturn]] void ThrowFileError(std::string_view what, const std::filesystem::path& path,
                                 std::string_view reason) {
    throw std::runtime_error(std::string(what) + " " + path.filename().string() + ": " + std::string(reason));
}

}  // namespace

std::filesystem::path PathInDataFolder(const std::string& fileName, std::string_view extension) {
    return Engine::DataFolder::Path() / (fileName + std::string(extension));
}

std::string ApplicationVersion() {
    return Engine::Application::VERSION;
}

std::string ReadText(const std::filesystem::path& path) {
    Engine::FileReadResult read = Engine::FileSystem::ReadAllText(path, MAX_FILE_BYTES);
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
        std::filesystem::rename(path, aside, error);
        if (error) {
            outcome.error = "Error setting aside file " + path.filename().string() + ": " + error.message();
            return false;
        }
        outcome.movedFiles.push_back(aside);
        return true;
    };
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
