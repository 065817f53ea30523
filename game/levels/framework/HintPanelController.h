#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Utilities/SingletonBehaviour.h"
#include "engine/async/Task.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/common/Levels/IHintPanel.h"
#include "game/levels/framework/HintPanelPositionFeature.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

class HintCell;
class HintPanel;
class TweenAnimationTrigger;

// The hint panel of the gameplay layout: one row per hint of the current level, unlocked strictly
// in order, the unlocks stored per level by the level manager.
class HintPanelController final : public SingletonBehaviour<HintPanelController>,
                                  public Plumwick::Levels::IHintPanel {
public:
    Engine::Ref<HintPanel> hintPanel;
    Engine::Ref<HintCell> hintCellTemplate;
    // In hint order; it only grows.
    std::vector<Engine::Ref<HintCell>> hintCells;
    Engine::Ref<Engine::Transform> contentParentTransform;
    Engine::Ref<Engine::Transform> hintPanelPopup;
    Engine::Ref<TweenAnimationTrigger> hintPanelPopupAnimationTrigger;
    std::vector<HintPanelPositionFeature> hintPanelPopupPoints;
    // Level ids whose first hint is free.
    std::vector<int32_t> freeHintLevelList;

    // Raised with the current level number each time a hint is unlocked here.
    static Engine::Event<int32_t>& HintUsed();

    // Adds the controller to `root` and builds the panel, its popup and the row template under it.
    static void BuildTemplate(Engine::SceneObject& root);

    // Hides the panel and builds the rows of the current level; not awaited.
    void Initialize();
    // Rebuilds the rows, then opens the panel; not awaited.
    void EnableHintPanel();
    Engine::Task<> RefreshHintCellsAsync() override;
    // A row has opened hint `unlockedHintIndex` (0-based).
    void UnlockHint(int32_t unlockedHintIndex);
    bool FirstHintIsFree() const;
    bool IsHintPanelOpen() const override;

    // The current level id as a number; none while no level id is known or it is not numeric.
    static std::optional<int32_t> CurrentLevelIdNumber();

private:
    Engine::Task<> InitializeAsync();
    Engine::Task<> EnableHintPanelAsync();
    // False when the rows could not be built (logged).
    Engine::Task<bool> TryRefreshHintCellsAsync();
    Engine::Task<> BuildCellsAsync();
};
