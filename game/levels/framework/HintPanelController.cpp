/*
 * Builds the hint popup's object tree in code, fills it with one row per hint of the current
 * level, and records each hint that gets opened. Every opening of the popup first refreshes the
 * rows and shows the panel only if that worked. The rows are pooled: they are cloned from a hidden
 * template when too few exist, hidden when there are too many, and initialized afresh on each
 * refresh. A row that opens calls back into the controller, which raises the shared event, tells
 * the level manager and offers the next row for sale.
 */
#include "game/levels/framework/HintPanelController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/Animations/CanvasGroupAnimationFadeInTrigger.h"
#include "core/Animations/CanvasGroupAnimationFadeOutTrigger.h"
#include "core/Animations/PanelAnimationInTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/UI/DynamicUIColorSetter.h"
#include "core/UI/ScalableButton.h"
#include "core/UIManager/PanelAnimController.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/HintPanelOpenedEvent.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/LevelId.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/levels/framework/HintCell.h"
#include "game/levels/framework/HintPanel.h"
#include "game/levels/framework/LevelBase.h"
#include "game/levels/framework/LevelManager.h"

namespace {

using Engine::RectTransform;
using KerboStudio::Core::Utilities::LogInfo;
namespace Colors = Plumwick::ShellUi::Colors;
namespace Sizes = Plumwick::ShellUi::Sizes;
namespace ShellUi = Plumwick::ShellUi;

// String table from which the fixed labels of the popup are localized; the hint texts themselves
// come from LocalizationHelper.
constexpr const char* TABLE = "GeneralStringTable";
constexpr glm::vec2 CARD_SIZE{920.0f, 1480.0f};
constexpr glm::vec2 CELL_SIZE{820.0f, 200.0f};
constexpr float FIRST_CELL_TOP = 200.0f;
// Row height of 200 plus a gap of 20; it has to grow along with CELL_SIZE.y or the rows overlap.
constexpr float CELL_STEP = 220.0f;
constexpr float FADE_SECONDS = 0.15f;
const Engine::Color ROW_PLATE{0.918f, 0.902f, 0.867f, 1.0f};
const Engine::Color HINT_PLATE{0.545f, 0.580f, 0.651f, 1.0f};

// Returns null when the services or the manager are absent, and each caller picks its own
// fallback: an exception, an empty optional or level number 0.
Plumwick::Levels::LevelManager* FindLevelManager() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    return services != nullptr ? services->LevelManager() : nullptr;
}

RectTransform& TopRow(const std::string& name, Engine::Transform& parent, float top, glm::vec2 size) {
    // The anchor is the parent's top centre and y grows upwards, so a distance down from the top
    // is negated.
    RectTransform& rect = ShellUi::Anchored(name, parent, {0.5f, 1.0f}, {0.0f, -top}, size);
    return rect;
}

// One row: its three alternative views over a plate that is the row's button.
HintCell& BuildCellTemplate(Engine::Transform& content) {
    RectTransform& rect = TopRow("HintCellTemplate", content, 0.0f, CELL_SIZE);
    HintCell& cell = rect.GetSceneObject().AddComponent<HintCell>();
    cell.unlockHintButton = &ShellUi::AddButton(rect, ROW_PLATE, "");

    RectTransform& lock = ShellUi::Stretched("LockView", rect.GetTransform());
    ShellUi::AddLocalizedLabel(ShellUi::Stretched("Label", lock.GetTransform()), TABLE, "Hints_Locked",
                               Sizes::BODY, Colors::TEXT_DIM);
    cell.lockView = &lock.GetSceneObject();

    RectTransform& purchasable = ShellUi::Stretched("PurchasableView", rect.GetTransform());
    RectTransform& title = ShellUi::Stretched("Title", purchasable.GetTransform());
    // Pulls the title's right edge in by 300 units, which leaves that strip to the price, the coin
    // and the free mark.
    title.SetOffsetMax({-300.0f, 0.0f});
    ShellUi::AddLocalizedLabel(title, TABLE, "Hints_Unlock", Sizes::BODY, Colors::TEXT_DARK);
    RectTransform& priceRect = ShellUi::Anchored("Price", purchasable.GetTransform(), {1.0f, 0.5f},
                                                 {-110.0f, 0.0f}, {200.0f, 100.0f});
    cell.requiredGemText = &ShellUi::AddLabel(priceRect, "", Sizes::BODY, Colors::TEXT_DARK);
    RectTransform& coin = ShellUi::Anchored("CoinIcon", purchasable.GetTransform(), {1.0f, 0.5f},
                                            {-36.0f, 0.0f}, {70.0f, 70.0f});
    ShellUi::AddImage(coin, Colors::COIN, false).SetSprite(ShellUi::CircleSprite());
    cell.coinIcon = &coin.GetSceneObject();
    // Sits at the same anchor and offset as the coin, which works because HintCell::UpdateView
    // never shows both together.
    RectTransform& free = ShellUi::Anchored("FreeMarked", purchasable.GetTransform(), {1.0f, 0.5f},
                                            {-36.0f, 0.0f}, {220.0f, 90.0f});
    ShellUi::AddRoundedImage(free, Colors::POSITIVE, false);
    ShellUi::AddLocalizedLabel(ShellUi::Stretched("Label", free.GetTransform()), TABLE, "Hints_Free",
                               Sizes::SMALL);
    cell.freeMarked = &free.GetSceneObject();
    cell.purchasableView = &purchasable.GetSceneObject();

    RectTransform& unlock = ShellUi::Stretched("UnlockView", rect.GetTransform());
    Engine::Image& plate = ShellUi::AddRoundedImage(unlock, HINT_PLATE, false);
    (void)plate;
    RectTransform& textRect = ShellUi::Stretched("HintText", unlock.GetTransform());
    textRect.SetOffsetMin({24.0f, 12.0f});
    textRect.SetOffsetMax({-24.0f, -12.0f});
    Engine::UIText& hintText = ShellUi::AddLabel(textRect, "", Sizes::SMALL);
    // Hint texts vary in length, so the label may shrink from the small size down to 20 to fit the
    // plate.
    hintText.SetAutoSize(true);
    hintText.SetFontSizeMin(20.0f);
    hintText.SetFontSizeMax(Sizes::SMALL);
    textRect.GetSceneObject()
        .AddComponent<KerboStudio::LocalizationExtensions::FontLocalizer>()
        .fontMapSource = KerboStudio::LocalizationExtensions::FontLocalizer::FontMapSource::Shared;
    cell.hintText = &hintText;
    cell.unlockView = &unlock.GetSceneObject();

    DynamicUIColorSetter& colors = rect.GetSceneObject().AddComponent<DynamicUIColorSetter>();
    // Only the hint text follows the level's text colour; the lock, title and price labels keep
    // the colours given above.
    colors.changingTexts.emplace_back(&hintText);
    cell.colorSetter = &colors;

    // The template itself is never shown; BuildCellsAsync clones it and activates the clones it
    // needs.
    rect.GetSceneObject().SetActive(false);
    return cell;
}

}  // namespace

Engine::Event<int32_t>& HintPanelController::HintUsed() {
    // A function-local static gives one event for all controllers, built on first use, so
    // subscribers can attach before any controller exists. The argument is the level number, not
    // the hint index.
    static Engine::Event<int32_t> hintUsed;
    return hintUsed;
}

// Creates the controller and the whole popup under the root and wires their refs to each other.
// HintPanel and HintCell look up their buttons in OnEnable, so a button ref set after a component
// was enabled is picked up only at its next enabling.
void HintPanelController::BuildTemplate(Engine::SceneObject& root) {
    HintPanelController& controller = root.AddComponent<HintPanelController>();

    RectTransform& panelRect = ShellUi::Stretched("Panel", root.GetTransform());
    HintPanel& panel = panelRect.GetSceneObject().AddComponent<HintPanel>();
    panelRect.GetSceneObject().AddComponent<PanelAnimController>();
    Engine::CanvasGroup& group = panelRect.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    // The fade in and the fade out drive the same canvas group, so the panel and everything below
    // it fade as one.
    CanvasGroupAnimationFadeInTrigger& fadeIn =
        panelRect.GetSceneObject().AddComponent<CanvasGroupAnimationFadeInTrigger>();
    fadeIn.canvasGroup = &group;
    fadeIn.fadeDuration = FADE_SECONDS;
    fadeIn.delayDuration = 0.0f;
    CanvasGroupAnimationFadeOutTrigger& fadeOut =
        panelRect.GetSceneObject().AddComponent<CanvasGroupAnimationFadeOutTrigger>();
    fadeOut.canvasGroup = &group;
    fadeOut.fadeDuration = FADE_SECONDS;
    fadeOut.delayDuration = 0.0f;

    const ShellUi::ModalFrame frame = ShellUi::BuildModalCard(panelRect.GetTransform(), CARD_SIZE);
    RectTransform& card = *frame.card;
    const ShellUi::CardHeader header = ShellUi::AddCardHeader(card, TABLE, "Hints_Title");
    panel.closeButton = header.closeButton;

    TweenAnimationParams popIn;
    popIn.AnimationTypo = AnimationType::Scale;
    popIn.Duration = 0.2f;
    popIn.EaseType = Engine::Ease::OutBack;
    popIn.IsFrom = true;
    popIn.endValueV3 = {0.85f, 0.85f, 1.0f};
    PanelAnimationInTrigger& popup = card.GetSceneObject().AddComponent<PanelAnimationInTrigger>();
    popup.animationParams = popIn;

    RectTransform& content = ShellUi::Stretched("Content", card.GetTransform());
    // Moves the top of the row area 200 units below the card's top, clear of the header; row
    // positions are measured from there.
    content.SetOffsetMax({0.0f, -FIRST_CELL_TOP});
    controller.hintCellTemplate = &BuildCellTemplate(content.GetTransform());

    RectTransform& skipRect = ShellUi::Anchored("SkipLevelButton", card.GetTransform(), {0.5f, 0.0f},
                                                {0.0f, Sizes::MARGIN}, {CELL_SIZE.x, Sizes::BUTTON_HEIGHT});
    panel.skipLevelButton = &ShellUi::AddButton(skipRect, Colors::PRIMARY, "");
    Engine::UIText& skipText = ShellUi::AddLocalizedLabel(
        ShellUi::Stretched("SkipText", skipRect.GetTransform()), TABLE, "Hints_SkipLevel", Sizes::BODY);
    Engine::UIText& continueText = ShellUi::AddLocalizedLabel(
        ShellUi::Stretched("ContinueText", skipRect.GetTransform()), TABLE, "Hints_Continue", Sizes::BODY);
    panel.skipButtonSkipTextParent = &skipText.GetSceneObject();
    panel.skipButtonContinueTextParent = &continueText.GetSceneObject();
    // Both labels fill the same button, so one must be hidden. The skip text stands until
    // HintPanel has read the level status.
    continueText.GetSceneObject().SetActive(false);

    // With few hints the popup sits lower, nearer the thumb.
    for (int32_t count = 0; count <= 2; ++count) {
        RectTransform& point =
            ShellUi::Centred("PopupPoint" + std::to_string(count), panelRect.GetTransform(), {1.0f, 1.0f});
        // Gives y = -240 for no hints, -180 for one and -120 for two. There is no point for three
        // or more, so BuildCellsAsync then leaves the popup where it is.
        point.SetAnchoredPosition({0.0f, -240.0f + 60.0f * static_cast<float>(count)});
        controller.hintPanelPopupPoints.push_back(HintPanelPositionFeature{count, &point.GetTransform()});
    }

    controller.hintPanel = &panel;
    controller.contentParentTransform = &content.GetTransform();
    controller.hintPanelPopup = &card.GetTransform();
    controller.hintPanelPopupAnimationTrigger = &popup;
    // Keeps the popup closed after building; EnableHintPanelAsync activates it.
    panelRect.GetSceneObject().SetActive(false);
}

// Works on the level's textual id, not on its number in the level order. The result is empty
// without a level manager, without a current id, or when the id doesn't parse.
std::optional<int32_t> HintPanelController::CurrentLevelIdNumber() {
    Plumwick::Levels::LevelManager* levels = FindLevelManager();
    if (levels == nullptr || !levels->CurrentLevelID()) {
        return std::nullopt;
    }
    return Plumwick::Levels::LevelId::TryParse(*levels->CurrentLevelID());
}

bool HintPanelController::FirstHintIsFree() const {
    const std::optional<int32_t> levelId = CurrentLevelIdNumber();
    // An unknown level id gives false, so the first hint then has to be paid for.
    return levelId &&
           std::find(freeHintLevelList.begin(), freeHintLevelList.end(), *levelId) != freeHintLevelList.end();
}

bool HintPanelController::IsHintPanelOpen() const {
    const HintPanel* panel = hintPanel.Get();
    // Checks the whole parent chain, so a panel below an inactive parent counts as closed even if
    // its own flag is on.
    return panel != nullptr && panel->GetSceneObject().ActiveInHierarchy();
}

void HintPanelController::Initialize() {
    Engine::Log::Info("[HintPanelController] Initialize; the hint panel is hidden");
    InitializeAsync().Forget();
}

void HintPanelController::EnableHintPanel() {
    EnableHintPanelAsync().Forget();
}

Engine::Task<> HintPanelController::InitializeAsync() {
    try {
        if (HintPanel* panel = hintPanel.Get()) {
            // Hides the panel before the first wait, so it isn't visible while the rows are being
            // built.
            panel->GetSceneObject().SetActive(false);
        }
        co_await RefreshHintCellsAsync();
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("HintPanelController", "Initialize", error.what()).ToString());
    }
}

Engine::Task<> HintPanelController::RefreshHintCellsAsync() {
    // Drops the success flag: callers that only want fresh rows rely on the failure having been
    // logged.
    co_await TryRefreshHintCellsAsync();
}

// Turns a standard exception from the build into a logged false, which lets the opening code stop
// without handling the error again.
Engine::Task<bool> HintPanelController::TryRefreshHintCellsAsync() {
    try {
        co_await BuildCellsAsync();
        co_return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("HintPanelController", "RefreshHintCellsAsync", error.what()).ToString());
    }
    co_return false;
}

Engine::Task<> HintPanelController::EnableHintPanelAsync() {
    const Engine::Ref<HintPanelController> self(this);
    const bool refreshed = co_await TryRefreshHintCellsAsync();
    HintPanelController* controller = self.Get();
    // A failed refresh keeps the popup closed rather than showing rows that are stale or half set
    // up.
    if (!refreshed || controller == nullptr) {
        co_return;
    }
    try {
        HintPanel* panel = controller->hintPanel.Get();
        if (panel == nullptr) {
            throw std::logic_error("there is no hint panel");
        }
        panel->GetSceneObject().SetActive(true);
        panel->Initialize();
        Plumwick::GameEvents::GameplayEvents::Raise(
            Plumwick::GameEvents::Gameplay::SoundEventContainer::PanelOpenedEvent{});
        // The events are raised last, so listeners find the panel active, and nothing is announced
        // if an earlier step throws.
        Plumwick::GameEvents::GameplayEvents::Raise(Plumwick::GameEvents::Gameplay::HintPanelOpenedEvent{});
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("HintPanelController", "EnableHintPanel", error.what()).ToString());
    }
}

// Matches the rows to the current level in three stages: grow the pool, hide every row, then set
// up and show the rows in use. The unlocked count is awaited between the last two, so no row shows
// a status from the previous refresh.
Engine::Task<> HintPanelController::BuildCellsAsync() {
    Plumwick::Levels::LevelManager* levels = FindLevelManager();
    if (levels == nullptr) {
        throw std::logic_error("there is no level manager");
    }
    const std::string levelId = levels->CurrentLevelID().value_or("");
    const std::vector<std::string> hints = Plumwick::LocalizationHelper::GetLocalizedHintList(levelId);
    const Plumwick::Levels::LevelBase* levelBase = Engine::FindObjectOfType<Plumwick::Levels::LevelBase>();
    if (levelBase == nullptr) {
        throw std::logic_error("there is no level in the scene");
    }
    // Read before the wait and kept in the coroutine, as the level object could be gone by the
    // time the rows are set up.
    const Engine::Color textColor = levelBase->LevelTextColor();

    HintCell* cellTemplate = hintCellTemplate.Get();
    Engine::Transform* content = contentParentTransform.Get();
    // The template and its parent are required only when rows must be added; a pool that is
    // already large enough works without them.
    if (hintCells.size() < hints.size() && (cellTemplate == nullptr || content == nullptr)) {
        throw std::logic_error("there is no hint cell template");
    }
    // The pool only grows. With 3 rows and 5 hints it adds HintCell4 at y = -660 and HintCell5 at
    // y = -880, since the size before the insertion is the new row's index.
    while (hintCells.size() < hints.size()) {
        HintCell& cell = Engine::Instantiate(*cellTemplate, content);
        cell.GetSceneObject().SetName("HintCell" + std::to_string(hintCells.size() + 1));
        if (RectTransform* rect = cell.GetSceneObject().GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({0.0f, -CELL_STEP * static_cast<float>(hintCells.size())});
        }
        hintCells.emplace_back(&cell);
    }
    // Also covers rows beyond this level's hint count, which the loop below doesn't reach and
    // which would otherwise stay visible from a longer list.
    for (const Engine::Ref<HintCell>& cell : hintCells) {
        if (HintCell* target = cell.Get()) {
            target->GetSceneObject().SetActive(false);
        }
    }

    const Engine::Ref<HintPanelController> self(this);
    const int32_t unlocked = co_await levels->GetUnlockedHintCountAsync();
    // From here on members are reached through this pointer, because the controller may have been
    // destroyed during the wait.
    HintPanelController* controller = self.Get();
    if (controller == nullptr) {
        co_return;
    }
    const bool firstIsFree = controller->FirstHintIsFree();
    const auto count = static_cast<int32_t>(hints.size());
    // Bounded by the row list as well, because that list is read again after the wait.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(controller->hintCells.size()); ++i) {
        HintCell* cell = controller->hintCells[static_cast<size_t>(i)].Get();
        if (cell == nullptr) {
            continue;
        }
        cell->GetSceneObject().SetActive(true);
        // Hints open strictly in order. With 2 of 4 unlocked, rows 0 and 1 are Unlocked, row 2 is
        // Purchasable and row 3 Locked. With none unlocked on a free-hint level, row 0 is Free and
        // the rest are Locked.
        HintStatus status = HintStatus::Locked;
        if (i < unlocked) {
            status = HintStatus::Unlocked;
        } else if (i == unlocked) {
            status = unlocked == 0 && firstIsFree ? HintStatus::Free : HintStatus::Purchasable;
        }
        // Rows count from 0 but costs are looked up from 1, so row 0 asks for the cost of hint 1.
        cell->Initialize(*controller, status, i, hints[static_cast<size_t>(i)], textColor,
                         Plumwick::Shell::FRCController::GetHintCost(i + 1));
    }

    for (const HintPanelPositionFeature& point : controller->hintPanelPopupPoints) {
        // Only an exact match moves the popup, and the first one ends the search.
        if (point.hintCount != count) {
            continue;
        }
        Engine::Transform* popup = controller->hintPanelPopup.Get();
        const Engine::Transform* target = point.targetTransform.Get();
        if (popup != nullptr && target != nullptr) {
            popup->SetPosition(target->Position());
            if (TweenAnimationTrigger* trigger = controller->hintPanelPopupAnimationTrigger.Get()) {
                // Has to follow the move, since origin values taken earlier would belong to the
                // old position.
                trigger->UpdateOriginValues();
            }
        }
        break;
    }
}

// Called by HintCell::Open while that row is switching to its unlocked view, so only the level
// manager and the following row are updated here. Without a level manager the event still fires,
// with level number 0, but nothing is recorded.
void HintPanelController::UnlockHint(int32_t unlockedHintIndex) {
    Plumwick::Levels::LevelManager* levels = FindLevelManager();
    const int32_t levelNo = levels != nullptr ? levels->CurrentLevelId() : 0;
    HintUsed().Invoke(levelNo);
    if (levels != nullptr) {
        // The manager is given a 1-based number: opening row 0 passes 1.
        levels->UnlockHint(unlockedHintIndex + 1, true);
    }
    const auto next = static_cast<size_t>(unlockedHintIndex) + 1;
    // The last row has no successor. If the next one is a hidden spare from a longer list, its
    // changed status does no harm, because Initialize overwrites it before the row is shown.
    if (next < hintCells.size()) {
        if (HintCell* cell = hintCells[next].Get()) {
            cell->MakePurchasable();
        }
    }
}
