/*
 * Fills the paged level grid, then opens and closes it. Each showing runs through ShowAsync, which
 * asks the level supplier for the reached level and each level's status, reuses or creates
 * buttons, sizes the page strip, goes to the page of the reached level and then shows the panel. A
 * level press, the close button or a finished drag closes it, and the last two switch the scroll
 * rect off first. The button list carries over between showings, so its order must stay the level
 * order.
 */
#include "game/shell/UI/Panels/LevelMenuPanelController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/UI/CustomScrollRect.h"
#include "core/UI/ScrollObserver.h"
#include "core/UI/SnappingScrollRect.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "game/shell/UI/LevelMenu/LevelButton.h"
#include "game/shell/UI/LevelMenu/LevelMenuTemplate.h"
#include "game/shell/UI/LevelMenuCloseButton.h"

namespace Plumwick {
namespace {

using GameEvents::GameplayEvents;
using GameEvents::Gameplay::SoundEventContainer;

// Throws instead of returning null, so ShowAsync can use the result directly and its one catch
// covers a missing manager.
Levels::LevelManager& RequireLevelManager() {
    GameServices* services = GameServices::Instance();
    Levels::LevelManager* manager = services != nullptr ? services->LevelManager() : nullptr;
    if (manager == nullptr) {
        throw std::logic_error("there is no level manager");
    }
    return *manager;
}

// Asked afresh after every wait: the manager swaps its supplier when the language group changes.
Levels::LevelSupplierBase& RequireSupplier(Levels::LevelManager& manager) {
    Levels::LevelSupplierBase* supplier = manager.CurrentLevelSupplier();
    if (supplier == nullptr) {
        throw std::logic_error("the level manager has no level supplier yet");
    }
    return *supplier;
}

}  // namespace

void LevelMenuPanelController::BuildTemplate(Engine::SceneObject& root) {
    LevelMenuTemplate::Build(root);
}

void LevelMenuPanelController::Show() {
    ShowAsync().Forget();
}

Engine::Task<> LevelMenuPanelController::ShowAsync() {
    const Engine::Ref<LevelMenuPanelController> self(this);
    try {
        Engine::Ref<Levels::LevelManager> manager(&RequireLevelManager());
        const int reached = co_await RequireSupplier(*manager).GetReachedLevelNoAsync();
        if (!self) {
            co_return;
        }
        const int total = manager->TotalLevelCount();
        const int perPage = _buttonCountPerPage;
        // Rounds up: 50 levels at 24 a page give (50 + 23) / 24 = 3 pages, 48 give 2.
        const int pageCount = total > 0 ? (total + perPage - 1) / perPage : 0;

        // Buttons left from a longer level order are hidden, not destroyed, and serve again when
        // the order grows. The clamp keeps a negative total from becoming a huge index that would
        // skip them all.
        for (size_t i = static_cast<size_t>(std::max(total, 0)); i < levelButtonList.size(); ++i) {
            if (LevelButton* extra = levelButtonList[i].Get()) {
                extra->GetSceneObject().SetActive(false);
            }
        }

        for (int i = 0; i < total; ++i) {
            const size_t index = static_cast<size_t>(i);
            // Buttons are made in index order, so a new one lands at exactly this index. With 24
            // to a page, level 25 (i = 24) goes under container 1.
            if (index >= levelButtonList.size()) {
                // A page the template lacks is an error, never a button at the scene's root.
                Engine::Transform& page = *_levelButtonContainer.at(static_cast<size_t>(i / perPage));
                LevelButton& button = Engine::Instantiate(*_levelButtonPrefab, &page);
                button.GetSceneObject().SetName("LevelButton_" + std::to_string(i + 1));
                levelButtonList.emplace_back(&button);
            }
            // Levels count from 1, the loop from 0. The panel may be gone after this wait, hence
            // the check before its members are used again.
            Levels::LevelStatus status = co_await RequireSupplier(*manager).GetLevelStatusAsync(i + 1);
            if (!self) {
                co_return;
            }
            // A new record holds no entry for the level it starts at (level 1): the reached level is
            // the one to play, never a locked one.
            if (i + 1 == reached && status == Levels::LevelStatus::Locked) {
                status = Levels::LevelStatus::Current;
            }
            LevelButton& button = *levelButtonList[index];
            button.GetSceneObject().SetActive(true);
            button.Initialize(status, i + 1);
        }

        Engine::RectTransform& strip = *_layoutHorizontalContainer;
        strip.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                        static_cast<float>(pageCount * _pageWidth));

        // Reached level 24 gives page 0 and level 25 gives page 1. A reached level of 0 also gives
        // page 0, because integer division truncates -1 / 24 to 0.
        const int page = (reached - 1) / perPage;
        if (pageCount >= 2) {
            _snappingScrollRect->SetPageInstant(page, pageCount);
        } else {
            // A single page gives the pager no page step: one dot, and the grid stays at its start.
            _snappingScrollRect->SetSinglePage();
        }

        // A close through the close button leaves the drag area off; this showing can be dragged
        // away again.
        SetScrollRectEnabled(true);
        // The base class must be named here: this class's own Show() would start ShowAsync again.
        PanelControllerBase::Show();
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "Show", error.what()).ToString());
    }
}

void LevelMenuPanelController::HideLayout() {
    ClosePanel();
}

void LevelMenuPanelController::OnEnable() {
    ListenWhileEnabled(LevelButton::LevelStartButtonPressed(),
                       &LevelMenuPanelController::OnLevelStartButtonPressed);
    if (CustomScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetDirection(_direction);
    }
    if (ScrollObserver* observer = _scrollObserver.Get()) {
        ListenWhileEnabled(observer->ScrollEndedLocal, &LevelMenuPanelController::OnScrollEnded);
    }
    if (LevelMenuCloseButton* close = _levelMenuCloseButton.Get()) {
        ListenWhileEnabled(close->Clicked, &LevelMenuPanelController::OnCloseButtonClicked);
    }
}

// The level number goes unused: this handler just closes the panel, without the closing cue.
void LevelMenuPanelController::OnLevelStartButtonPressed(int /*levelNumber*/) {
    ClosePanel();
}

void LevelMenuPanelController::OnCloseButtonClicked() {
    SetScrollRectEnabled(false);
    GameplayEvents::Raise(SoundEventContainer::LevelSelectPanelClosedEvent{});
    ClosePanel();
}

void LevelMenuPanelController::OnScrollEnded(float distance) {
    // The threshold itself keeps the panel open: with the default of 60, a distance of 60 stays,
    // while 59 or -200 closes.
    if (distance >= _closeScrollThreshold) {
        return;
    }
    SetScrollRectEnabled(false);
    GameplayEvents::Raise(SoundEventContainer::LevelSelectPanelClosedEvent{});
    // The close callback captures this Ref and not the panel, so it depends on the scroll rect
    // alone still being there. It switches dragging back on, which after the close button waits
    // for the next ShowAsync.
    const Engine::Ref<CustomScrollRect> scroll = _scrollRect;
    ClosePanel([scroll] {
        if (CustomScrollRect* live = scroll.Get()) {
            live->SetEnabled(true);
        }
    });
}

void LevelMenuPanelController::SetScrollRectEnabled(bool enabled) const {
    if (CustomScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetEnabled(enabled);
    }
}

}  // namespace Plumwick
