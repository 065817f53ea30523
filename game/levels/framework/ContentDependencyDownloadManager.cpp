/*
 * Downloads a scene's dependencies in the background and keeps one record per runtime key while
 * that is of interest. DownloadLevel starts a detached task that finds or creates the record,
 * stores it in the shared map and awaits its download. The record reports result and progress
 * through GetDownloadInfo, and leaves the map unless it failed.
 */
#include "game/levels/framework/ContentDependencyDownloadManager.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/content/Addressables.h"
#include "engine/log/Log.h"

namespace Plumwick {
namespace {

using Result = ContentDependencyDownloadManager::OperationResult;

constexpr const char* SCRIPT_NAME = "ContentDependencyDownloadManager";

void LogFailure(const std::string& failure) {
    Engine::Log::Error(std::string(SCRIPT_NAME) + " --> DownloadAsync --> " + failure);
}

}  // namespace

Engine::Task<> ContentDependencyDownloadManager::DownloadInfo::DownloadAsync() {
    // The coroutine owns a shared_ptr to the record, so the record outlives its removal from the
    // map while the download is suspended.
    return RunAsync(shared_from_this());
}

Engine::Task<> ContentDependencyDownloadManager::DownloadInfo::RunAsync(std::shared_ptr<DownloadInfo> info) {
    info->_operationResult = Result::InProgress;
    const std::string key = info->_assetReference.RuntimeKey;
    // Stays empty when the size query throws or reports nothing to fetch, so the release at the
    // end applies only to a download that was started.
    std::optional<Engine::AsyncOperationHandle<bool>> handle;
    try {
        const int64_t bytes = co_await Engine::Addressables::GetDownloadSizeAsync(key);
        if (bytes < 1) {
            info->_operationResult = Result::NothingToDownload;
        } else {
            handle = Engine::Addressables::DownloadDependenciesAsync(key);
            while (!handle->IsDone()) {
                info->_progress = handle->PercentComplete();
                co_await Engine::NextFrame();
            }
            if (handle->Status() == Engine::AsyncOperationStatus::Failed) {
                // Thrown into the handler below, so a failed status and an exception are logged
                // and recorded the same way.
                throw std::runtime_error(handle->Error());
            }
            info->_operationResult = Result::Succeeded;
        }
    } catch (const std::exception& error) {
        LogFailure(Engine::Log::FullText(error));
        info->_operationResult = Result::Failed;
    } catch (...) {
        LogFailure(Engine::Log::FullText(std::current_exception()));
        info->_operationResult = Result::Failed;
    }
    if (handle && handle->IsValid()) {
        handle->Release();
    }
}

void ContentDependencyDownloadManager::DownloadLevel(
    const Levels::LevelSceneSet::SceneReference& assetReference) {
    DownloadLevelAsync(assetReference).Forget();
}

Engine::Task<> ContentDependencyDownloadManager::DownloadLevelAsync(
    Levels::LevelSceneSet::SceneReference assetReference) {
    const std::string key = assetReference.RuntimeKey;
    std::shared_ptr<DownloadInfo> info;
    if (const auto entry = s_downloadInfoDict.find(key); entry != s_downloadInfoDict.end()) {
        // A new record already reads InProgress, so a repeated call stops here; only Failed passes
        // on to a retry.
        if (entry->second->OperationResult() != Result::Failed) {
            co_return;
        }
        info = entry->second;
    } else {
        info = std::make_shared<DownloadInfo>(std::move(assetReference));
    }
    // Stored before the first await, so that calls made during the download find it.
    s_downloadInfoDict[key] = info;
    co_await info->DownloadAsync();
    if (info->OperationResult() != Result::Failed) {
        // Looked up again because the map may have changed during the await; only this call's own
        // record is erased, not a newer one under the same key.
        if (const auto entry = s_downloadInfoDict.find(key);
            entry != s_downloadInfoDict.end() && entry->second == info) {
            s_downloadInfoDict.erase(entry);
        }
    }
}

std::shared_ptr<ContentDependencyDownloadManager::DownloadInfo>
ContentDependencyDownloadManager::GetDownloadInfo(
    const Levels::LevelSceneSet::SceneReference& assetReference) {
    const auto entry = s_downloadInfoDict.find(assetReference.RuntimeKey);
    return entry != s_downloadInfoDict.end() ? entry->second : nullptr;
}

void ContentDependencyDownloadManager::ResetForTests() {
    s_downloadInfoDict.clear();
}

}  // namespace Plumwick
