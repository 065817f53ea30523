#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelSupplierBase.h"

namespace Plumwick::Levels {

// The supplier of one language group: its authored order, replaced for the run by the remote
// order once that is applied, and the level analytics events.
class MainLevelSupplier final : public LevelSupplierBase {
public:
    using LevelOrderDictionary = LevelOrderTables::LevelOrderDictionary;

    // The authored order: level number -> level id.
    LevelOrderDictionary levelOrderDict;
    bool useDictCountAsTotal = false;

    MainLevelSupplier(std::shared_ptr<const LevelSceneSet> sceneSet,
                      std::shared_ptr<::ProgressionSaveData> progression);
    MainLevelSupplier(std::shared_ptr<const LevelSceneSet> sceneSet,
                      std::shared_ptr<::ProgressionSaveData> progression,
                      const LevelOrderTables::Table& table);

    // The supplier of a group over its registered table. A group without a table gets the
    // untouched order (number N is id N) over LEGACY_TOTAL_LEVEL_COUNT levels, with a warning.
    static std::unique_ptr<MainLevelSupplier> ForGroup(LevelOrderTables::LanguageGroup group,
                                                       std::shared_ptr<const LevelSceneSet> sceneSet,
                                                       std::shared_ptr<::ProgressionSaveData> progression);
    // ForGroup of the current language, with the scene set the service locator holds.
    static std::unique_ptr<MainLevelSupplier> ForCurrentLanguage(
        std::shared_ptr<::ProgressionSaveData> progression);

    static constexpr int32_t LEGACY_TOTAL_LEVEL_COUNT = 300;

    // Absent or empty: the authored order applies again. Otherwise position i holds list[i].
    void ApplyRemoteOrder(const std::vector<int32_t>* levelIds);
    void ApplyRemoteOrder(const std::vector<int32_t>& levelIds) { ApplyRemoteOrder(&levelIds); }
    bool HasRemoteOrder() const { return _manipulatedLevelOrderDict.has_value(); }

    std::string GetLevelID(int32_t levelNo) const override;
    int32_t GetLevelNo(const std::string& levelId) const override;
    // A level id that is not a number fails the id-form event with std::invalid_argument, after
    // "c_start_level" went out; that error reaches the caller.
    void SendLevelStartEvent(int32_t levelNo) override;

protected:
    int32_t GetTotalLevelCount() const override;
    std::string ConvertToLevelID(int32_t levelNo) const override;
    void SendLevelCompleteEvent(int32_t levelNo) override;
    // Waits one frame first.
    void SendLevelSkipEvent(int32_t levelNo) override;
    // Only from the hint panel.
    void SendUseHintEvent(int32_t levelNo, int32_t hintNo, bool isFromHintPanel) override;

private:
    const std::unordered_map<int32_t, std::string>& LevelOrderDict() const;
    // The id-form "level" parameter; std::invalid_argument for an id that is not a number.
    std::string IdForm(int32_t levelNo) const;
    void SendCompleteEvents(int32_t levelNo) const;
    void SendSkipEvents(int32_t levelNo) const;

    std::optional<std::unordered_map<int32_t, std::string>> _manipulatedLevelOrderDict;
    // Lets the skip events' delayed send notice that the supplier is gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace Plumwick::Levels
