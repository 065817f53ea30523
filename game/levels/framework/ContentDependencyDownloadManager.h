#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "game/common/Levels/LevelSceneSet.h"

namespace Plumwick {

// Fetches ahead of use the remote content a level's scene depends on, one record per content
// reference, with a result and a progress a screen could show. Main thread only.
class ContentDependencyDownloadManager final {
public:
    enum class OperationResult { InProgress = 0, NothingToDownload = 1, Succeeded = 2, Failed = 3 };

    // One download of one reference.
    class DownloadInfo final : public std::enable_shared_from_this<DownloadInfo> {
    public:
        explicit DownloadInfo(Levels::LevelSceneSet::SceneReference assetReference)
            : _assetReference(std::move(assetReference)) {}

        const Levels::LevelSceneSet::SceneReference& AssetReference() const { return _assetReference; }
        enum OperationResult OperationResult() const { return _operationResult; }
        // The downloaded share 0..1 while the download runs; it keeps its last value afterwards.
        float Progress() const { return _progress; }

        // Completes when the download has ended, whatever the result: a failure is logged and
        // leaves Failed, it never faults the task. The record must be held by a shared_ptr.
        Engine::Task<> DownloadAsync();

    private:
        static Engine::Task<> RunAsync(std::shared_ptr<DownloadInfo> info);

        const Levels::LevelSceneSet::SceneReference _assetReference;
        enum OperationResult _operationResult = ContentDependencyDownloadManager::OperationResult::InProgress;
        float _progress = 0.0f;
    };

    ContentDependencyDownloadManager() = delete;

    // Starts the download of the reference's dependencies and returns at once. A download of the
    // reference that is running is left alone; a failed one is retried with the same record.
    static void DownloadLevel(const Levels::LevelSceneSet::SceneReference& assetReference);
    // The record of a running or failed download of the reference, or none.
    static std::shared_ptr<DownloadInfo> GetDownloadInfo(
        const Levels::LevelSceneSet::SceneReference& assetReference);

    static void ResetForTests();

private:
    static Engine::Task<> DownloadLevelAsync(Levels::LevelSceneSet::SceneReference assetReference);

    // Kept while a download runs and after it failed; dropped after success or nothing to fetch.
    static inline std::map<std::string, std::shared_ptr<DownloadInfo>> s_downloadInfoDict;
};

}  // namespace Plumwick
