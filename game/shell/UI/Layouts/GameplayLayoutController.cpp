/*
 * Builds and starts the screen shown during a level: a top bar with the menu button, the level
 * number and the hint button, and over it the hint and skip panels. BuildTemplate creates the
 * objects, wires them to each other and stores the ones needed later in the layout. Init then
 * initialises the hint and skip parts and writes the current level's number into the label, so it
 * has to run after the template exists and, for the number, once the level manager is available.
 */
#include "game/shell/UI/Layouts/GameplayLayoutController.h"

#include <string>

#include "core/UI/ScalableButton.h"
#include "core/UIManager/ScreenTemplate.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/MenuButtonFace.h"
#include "game/common/UI/ShellUi.h"
#include "game/levels/framework/HintButtonController.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/SkipLevelPanelController.h"
#include "game/shell/UI/MenuButton.h"
#include "game/shell/UI/MenuButtonController.h"

namespace Plumwick {
namespace {

using Engine::RectTransform;

constexpr const char* TABLE = "GeneralStringTable";
constexpr float BAR_HEIGHT = 200.0f;
const Engine::Color PILL{0.0f, 0.0f, 0.0f, 0.35f};
const Engine::Color HINT_RING{1.0f, 0.757f, 0.027f, 0.45f};
// Unseen until a level fades it in.
const Engine::Color HINT_GLOW{1.0f, 1.0f, 0.85f, 0.0f};

// One face of the menu button: a round plate with three bars, drawn only.
void AddMenuFace(Engine::Transform& parent, const char* name, const Engine::Color& plate,
                 const Engine::Color& bars) {
    RectTransform& face = ShellUi::Stretched(name, parent);
    Engine::Image& image = ShellUi::AddImage(face, plate, false);
    image.SetSprite(ShellUi::CircleSprite());
    int number = 1;
    for (const float centre : MenuButtonFace::BAR_CENTRES) {
        // The number goes up after use, so the names run Bar1, Bar2, Bar3.
        RectTransform& bar = RectTransform::Create("Bar" + std::to_string(number++), &face.GetTransform());
        // The anchors are fractions of the plate, measured from its middle, and the zero size
        // delta below makes the bar fill exactly that area, so it scales with the button. A bar
        // width of 0.5, for example, would run from 0.25 to 0.75 across the plate.
        bar.SetAnchorMin(
            {0.5f - 0.5f * MenuButtonFace::BAR_WIDTH, 0.5f + centre - 0.5f * MenuButtonFace::BAR_HEIGHT});
        bar.SetAnchorMax(
            {0.5f + 0.5f * MenuButtonFace::BAR_WIDTH, 0.5f + centre + 0.5f * MenuButtonFace::BAR_HEIGHT});
        bar.SetSizeDelta({0.0f, 0.0f});
        ShellUi::AddImage(bar, bars, false);
    }
}

}  // namespace

void GameplayLayoutController::BuildTemplate(Engine::SceneObject& root) {
    Engine::Transform* canvas = nullptr;
    GameplayLayoutController& layout = KerboStudio::Core::UI::BuildScreenRoot<GameplayLayoutController>(
        root, Engine::DottedName<GameplayLayoutController>(), canvas);

    // Only the bar's controls take touches; the rest of the screen belongs to the level.
    RectTransform& bar = RectTransform::Create("TopBar", canvas);
    // Anchored to both top corners with the pivot on its top edge, the bar follows the canvas
    // width, keeps a fixed height of 200 and hangs half a margin below the top.
    bar.SetAnchorMin({0.0f, 1.0f});
    bar.SetAnchorMax({1.0f, 1.0f});
    bar.SetPivot({0.5f, 1.0f});
    bar.SetSizeDelta({0.0f, BAR_HEIGHT});
    bar.SetAnchoredPosition({0.0f, -ShellUi::Sizes::MARGIN * 0.5f});

    RectTransform& holder = ShellUi::Anchored("MenuButtonController", bar.GetTransform(), {0.0f, 0.5f},
                                              {ShellUi::Sizes::MARGIN, 0.0f},
                                              {ShellUi::Sizes::ICON_BUTTON, ShellUi::Sizes::ICON_BUTTON});
    ::MenuButtonController& menuController = holder.GetSceneObject().AddComponent<::MenuButtonController>();
    RectTransform& menuRect = ShellUi::Stretched("MenuButton", holder.GetTransform());
    // Invisible, but the one image of the menu button that takes touches. The rim and both faces
    // are drawn only, so the touch area stays the same whichever face is shown.
    Engine::Image& hitArea = ShellUi::AddImage(menuRect, ShellUi::Colors::CLEAR, true);
    hitArea.SetSprite(ShellUi::CircleSprite());
    ScalableButton& menuButtonWidget = menuRect.GetSceneObject().AddComponent<ScalableButton>();
    // Behind both faces and wider than them, so the dark face keeps an outline on a night level.
    RectTransform& rim = RectTransform::Create("Rim", &menuRect.GetTransform());
    // Anchors outside 0 to 1 push the rim past the button on every side. A rim width of 0.05, for
    // example, would span -0.05 to 1.05, or 1.1 times the button's size.
    rim.SetAnchorMin({-MenuButtonFace::RIM_WIDTH, -MenuButtonFace::RIM_WIDTH});
    rim.SetAnchorMax({1.0f + MenuButtonFace::RIM_WIDTH, 1.0f + MenuButtonFace::RIM_WIDTH});
    rim.SetSizeDelta({0.0f, 0.0f});
    ShellUi::AddImage(rim, MenuButtonFace::RIM, false).SetSprite(ShellUi::CircleSprite());
    // The two faces are the same drawing with plate and bar colours swapped. Find looks them up by
    // these names just below and its result is used at once, so a name has to be changed in both
    // places.
    AddMenuFace(menuRect.GetTransform(), "LightTheme", MenuButtonFace::LIGHT, MenuButtonFace::DARK);
    AddMenuFace(menuRect.GetTransform(), "DarkTheme", MenuButtonFace::DARK, MenuButtonFace::LIGHT);
    ::MenuButton& menuButton = menuRect.GetSceneObject().AddComponent<::MenuButton>();
    menuButton.menuButton = &menuButtonWidget;
    menuButton.lightTheme = &menuRect.GetTransform().Find("LightTheme")->GetSceneObject();
    menuButton.darkTheme = &menuRect.GetTransform().Find("DarkTheme")->GetSceneObject();
    menuController.menuButton = &menuButton;

    RectTransform& pill =
        ShellUi::Anchored("LevelNumber", bar.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 110.0f});
    ShellUi::AddRoundedImage(pill, PILL, false);
    Engine::UIText& levelLabel = ShellUi::AddLocalizedLabel(
        ShellUi::Stretched("Label", pill.GetTransform()), TABLE, "Screens_LevelNumber", ShellUi::Sizes::BODY);
    levelLabel.SetFontStyle(Engine::FontStyle::Bold);
    if (Engine::LocalizeStringEvent* localizer = ShellUi::LabelLocalizer(levelLabel)) {
        // Gives the text a number to format until Init sets the real level.
        localizer->StringReference().arguments = {Engine::FormatArgument(1)};
    }

    // The ring sits behind the button, so it is built first.
    constexpr float RING_SIZE = ShellUi::Sizes::ICON_BUTTON + 36.0f;
    // The ring is 36 wider than the button, 18 on each side. Its offset lies 18 further right than
    // the button's, so with both placed by their right edge the two circles share one centre.
    RectTransform& ring = ShellUi::Anchored("HintButtonRing", bar.GetTransform(), {1.0f, 0.5f},
                                            {-ShellUi::Sizes::MARGIN + 18.0f, 0.0f}, {RING_SIZE, RING_SIZE});
    ShellUi::AddImage(ring, HINT_RING, false).SetSprite(ShellUi::CircleSprite());
    RectTransform& hint =
        ShellUi::Anchored("HintButton", bar.GetTransform(), {1.0f, 0.5f}, {-ShellUi::Sizes::MARGIN, 0.0f},
                          {ShellUi::Sizes::ICON_BUTTON, ShellUi::Sizes::ICON_BUTTON});
    ScalableButton& hintButtonWidget = ShellUi::AddIconButton(hint, ShellUi::Colors::COIN, "?", 80.0f);
    // Levels find the button by its tag and light the glow, its second child, over the face.
    hint.GetSceneObject().SetTag(HINT_BUTTON_TAG);
    // Must directly follow the icon button's own child, because levels count on its position.
    // Another child added before it would be lit in its place.
    RectTransform& glow = ShellUi::Stretched("Glow", hint.GetTransform());
    ShellUi::AddImage(glow, HINT_GLOW, false).SetSprite(ShellUi::CircleSprite());
    HintButtonController& hintButton = hint.GetSceneObject().AddComponent<HintButtonController>();
    hintButton.hintButton = &hintButtonWidget;
    hintButton.hintButtonRing = &ring.GetSceneObject();

    Engine::SceneObject& hintPanelRoot = ShellUi::Stretched("HintPanel", *canvas).GetSceneObject();
    // This puts the HintPanelController on the root, so it has to run before the lookup on the
    // next line, whose result is dereferenced at once.
    HintPanelController::BuildTemplate(hintPanelRoot);
    HintPanelController& hintPanel = *hintPanelRoot.GetComponent<HintPanelController>();
    hintButton.hintPanelController = &hintPanel;
    // Added after the hint panel, so it lies over both that panel and the bar.
    SkipLevelPanelController& skipPanel = ShellUi::Stretched("SkipLevelPanel", *canvas)
                                              .GetSceneObject()
                                              .AddComponent<SkipLevelPanelController>();

    // Init works from these four references. The menu controller is not among them: Awake finds it
    // by searching the children.
    layout._hintButtonController = &hintButton;
    layout._hintPanelController = &hintPanel;
    layout._skipLevelPanelController = &skipPanel;
    layout._levelNumberLabel = &levelLabel;
}

void GameplayLayoutController::Awake() {
    _menuButtonController = GetSceneObject().GetComponentInChildren<::MenuButtonController>(true);
}

void GameplayLayoutController::Init() {
    // Each part is checked by itself, so a missing one does not keep the others from being
    // initialised.
    if (HintButtonController* hintButton = _hintButtonController.Get()) {
        hintButton->Initialize();
    }
    if (HintPanelController* hintPanel = _hintPanelController.Get()) {
        hintPanel->Initialize();
    }
    if (SkipLevelPanelController* skipPanel = _skipLevelPanelController.Get()) {
        skipPanel->Initialize();
    }
    GameServices* services = GameServices::Instance();
    Levels::LevelManager* levelManager = services != nullptr ? services->LevelManager() : nullptr;
    Engine::UIText* label = _levelNumberLabel.Get();
    // Without a level manager or a label, the text keeps the number it was built with; the parts
    // above are already initialised by then.
    if (levelManager == nullptr || label == nullptr) {
        return;
    }
    if (Engine::LocalizeStringEvent* localizer = ShellUi::LabelLocalizer(*label)) {
        // The argument is replaced before the refresh, so that the text is formatted with the new
        // value: level id 12 puts 12 in place of the template's 1.
        localizer->StringReference().arguments = {Engine::FormatArgument(levelManager->CurrentLevelId())};
        localizer->RefreshString();
    }
}

}  // namespace Plumwick
