#pragma once

#include <vector>

#include "core/UI/ScrollDirection.h"
#include "core/UIManager/PanelControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

class CustomScrollRect;
class LevelMenuCloseButton;
class ScrollObserver;
class SnappingScrollRect;

namespace Engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Plumwick {

class LevelButton;

// The pages of level buttons: one button per level of the current order, 24 to a page, each with
// its progress mark; a press starts that level. Closes on a level press, on its close button, or
// when dragged away.
class LevelMenuPanelController final : public KerboStudio::Core::UI::PanelControllerBase {
public:
    static constexpr const char* SCRIPT_NAME = "LevelMenuPanelController";

    // Designer-set; the defaults are the shipped values.
    Engine::Ref<LevelButton> _levelButtonPrefab;
    // One parent per page: button i goes under entry i / _buttonCountPerPage.
    std::vector<Engine::Ref<Engine::Transform>> _levelButtonContainer;
    Engine::Ref<CustomScrollRect> _scrollRect;
    Engine::Ref<ScrollObserver> _scrollObserver;
    Engine::Ref<SnappingScrollRect> _snappingScrollRect;
    // A finished drag travelling less than this far up closes the panel.
    float _closeScrollThreshold = 60.0f;
    int _buttonCountPerPage = 24;
    ScrollDirection _direction = ScrollDirection::Down;
    Engine::Ref<LevelMenuCloseButton> _levelMenuCloseButton;
    int _pageWidth = 1080;
    Engine::Ref<Engine::RectTransform> _layoutHorizontalContainer;
    // Index = level number - 1; made on the first showing that needs them, never destroyed.
    std::vector<Engine::Ref<LevelButton>> levelButtonList;

    LevelMenuPanelController() = default;
    LevelMenuPanelController(const LevelMenuPanelController&) = default;

    static void BuildTemplate(Engine::SceneObject& root);

    using PanelControllerBase::Show;
    // Not awaited by its callers: builds or refreshes the buttons, then shows the panel.
    void Show() override;
    // The same, for callers that wait for it. Errors are logged, never thrown; the panel is then
    // not shown.
    Engine::Task<> ShowAsync();
    // Closes without a sound cue.
    void HideLayout();

protected:
    void OnEnable() override;

private:
    void OnLevelStartButtonPressed(int levelNumber);
    void OnCloseButtonClicked();
    void OnScrollEnded(float distance);
    void SetScrollRectEnabled(bool enabled) const;
};

}  // namespace Plumwick
