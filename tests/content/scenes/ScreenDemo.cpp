/*
 * Shows the UI manager at work with a home screen, a popup and a panel, each built in code by a
 * prefab function registered under an Addressables key. A DemoScreen id ties the pieces together:
 * the manager's dictionary maps a controller type to the id, and a container maps the id to the
 * key. When the manager starts it shows the home screen, whose buttons await the other screens and
 * open them. The templates must be registered before a container loads one, so both ways in,
 * ScreenDemo::Register and BuildScreenDemo, see to that first.
 */
#include "tests/content/scenes/ScreenDemo.h"

#include <exception>
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/UIManager/IAnimationIn.h"
#include "core/UIManager/IAnimationOut.h"
#include "core/UIManager/LayoutControllerBase.h"
#include "core/UIManager/PanelAnimController.h"
#include "core/UIManager/PanelControllerBase.h"
#include "core/UIManager/PopupControllerBase.h"
#include "core/UIManager/ScreenTemplate.h"
#include "core/UIManager/UIContainerBase.h"
#include "core/UIManager/UIManagerBase.h"
#include "engine/async/Task.h"
#include "engine/content/Addressables.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/content/scenes/EngineShowcase.h"
#include "tests/content/scenes/SceneUi.h"

namespace Plumwick::Testing {
namespace {

namespace UI = KerboStudio::Core::UI;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

// Each key is used twice, to register a template and to point a container at it, and both must
// agree.
constexpr const char* HOME_KEY = "ScreenDemo/Home";
constexpr const char* POPUP_KEY = "ScreenDemo/Popup";
constexpr const char* PANEL_KEY = "ScreenDemo/Panel";

const Color BACKGROUND{0.10f, 0.12f, 0.17f, 1.0f};
const Color BUTTON{0.26f, 0.52f, 0.96f, 1.0f};
const Color CARD{0.20f, 0.23f, 0.31f, 1.0f};
const Color BACKDROP{0.0f, 0.0f, 0.0f, 0.6f};

// Each value needs an entry in InitializeUIControllerInfoDict and a container in BuildScreenDemo.
enum class DemoScreen { Home, Popup, Panel };

// ---- building blocks ----

RectTransform& Place(const char* name, Engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    // With both anchors on one point the rect doesn't stretch with its parent, so the size delta
    // is its whole size and the position is an offset from that point. Anchor (0.5, 1) with
    // position (0, -260) means 260 below the middle of the parent's top edge.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::Image& Panel(RectTransform& rect, const Color& color) {
    Engine::Image& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    image.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::RoundedRect));
    // Sliced drawing keeps the rounded corners in shape while the middle stretches, so one sprite
    // serves buttons and large cards alike.
    image.SetType(Engine::Image::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

// The label is a child filling the button and takes no raycasts, so presses reach the face image.
// That image is also the button's target graphic. The size is fixed, and long texts must fit into
// 560 by 140.
Engine::Button& MakeButton(const char* name, Engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                           const std::string& text) {
    RectTransform& rect = Place(name, parent, anchor, position, {560.0f, 140.0f});
    Engine::Image& face = Panel(rect, BUTTON);
    SceneUi::Label(SceneUi::Fill("Label", rect.GetTransform()), text, 50.0f);
    Engine::Button& button = rect.GetSceneObject().AddComponent<Engine::Button>();
    button.targetGraphic = face;
    return button;
}

// A button's listener lives while its screen is enabled, as the game's screens do it.
class ButtonHook final {
public:
    // Drops the previous listener first, so a hook never holds more than one and adding twice
    // doesn't make a click count twice. A null button leaves the hook empty.
    void Add(Engine::Button* button, std::function<void()> onClick) {
        Remove();
        if (button != nullptr) {
            _button = button;
            _token = button->onClick.AddListener(std::move(onClick));
        }
    }
    // Can be called at any time: with no button held it has nothing to unhook, and clearing the
    // button makes a second call do nothing.
    void Remove() {
        if (Engine::Button* button = _button.Get()) {
            button->onClick.RemoveListener(_token);
        }
        _button = nullptr;
    }

private:
    Engine::Ref<Engine::Button> _button;
    // Belongs to the listener on _button and is used only while that is set.
    Engine::EventToken _token;
};

// The panel's sheet slides up from below the screen and back down.
class SlideAnimation final : public Engine::Component, public IAnimationIn, public IAnimationOut {
public:
    float distance = 900.0f;
    float inDuration = 0.35f;
    float outDuration = 0.25f;

    // Stops a running slide first, so two tweens don't pull at the same position, then jumps to
    // the start below the screen. For a rest position of (0, 420) that is (0, -480). The OutBack
    // ease overshoots a little before it settles.
    void AnimationIn() override {
        RectTransform& rect = Rect();
        Engine::Tweens::Kill(rect);
        rect.SetAnchoredPosition(_rest - glm::vec2(0.0f, distance));
        Engine::UiTweens::AnchorPos(rect, _rest, inDuration).SetEase(Engine::Ease::OutBack);
    }
    // Starts from wherever the rect is now, so closing in the middle of the opening slide turns
    // back without a jump.
    void AnimationOut(std::function<void()> onEnd) override {
        RectTransform& rect = Rect();
        Engine::Tweens::Kill(rect);
        Engine::UiTweens::AnchorPos(rect, _rest - glm::vec2(0.0f, distance), outDuration)
            .SetEase(Engine::Ease::InQuad)
            .OnComplete([onEnd = std::move(onEnd)] {
                // An empty std::function throws when it is called, so a caller that passes no
                // callback must be caught here.
                if (onEnd) {
                    onEnd();
                }
            });
    }
    // One length has to cover both directions, so it is the longer one, 0.35 seconds with the
    // values above.
    float GetAnimLength() const override { return inDuration > outDuration ? inDuration : outDuration; }

protected:
    // Whatever position the rect has now becomes its place of rest, so it must be placed before
    // this runs.
    void Awake() override { _rest = Rect().AnchoredPosition(); }

private:
    RectTransform& Rect() const { return *GetSceneObject().GetComponent<RectTransform>(); }

    glm::vec2 _rest{0.0f};
};

// Declared ahead because the manager's methods name the screens while the home screen calls the
// manager. The bodies that need the complete types, for typeid among others, follow after the
// classes.
class DemoHomeLayout;
class DemoPopup;
class DemoPanel;

class DemoUIManager final : public UI::UIManagerBase<DemoScreen> {
public:
    Engine::Task<DemoHomeLayout*> HomeLayoutAsync();
    Engine::Task<DemoPopup*> PopupAsync();
    Engine::Task<DemoPanel*> PanelAsync();

protected:
    void InitializeUIControllerInfoDict() override;
    // Init comes first because ShowHomeAsync asks the manager for a screen. Nobody waits for the
    // task, which is why that routine catches its own errors.
    void Start() override {
        Init();
        ShowHomeAsync().Forget();
    }

private:
    Engine::Task<> ShowHomeAsync();
};

// A concrete type for DemoScreen ids, so that it can be added as a component; all behaviour comes
// from the base.
class DemoContainer final : public UI::UIContainerBase<DemoScreen> {};

// Handles its own place on the navigation stack, which decides who gets the back signal.
// BuildPopup fills in closeButton.
class DemoPopup final : public UI::PopupControllerBase {
public:
    Engine::Ref<Engine::Button> closeButton;

    // Joins the stack and then starts the activation without waiting for it, so the popup is
    // already on the stack while it fades in.
    void Open() {
        AddToNavigationStack();
        SetActivationStateAsync(true).Forget();
    }
    // Both the close button and the back key end here, so the popup leaves the stack whichever way
    // it is closed.
    void Close() {
        SetActivationStateAsync(false).Forget();
        RemoveFromNavigationStack();
    }
    void OnBackButtonSignalReceived() override { Close(); }

protected:
    void OnEnable() override {
        // The listener captures this, so it must be gone once the popup is no longer in use;
        // OnDisable takes it off again.
        _close.Add(closeButton.Get(), [this] { Close(); });
    }
    void OnDisable() override { _close.Remove(); }

private:
    ButtonHook _close;
};

// Unlike the popup it leaves opening and closing to the base class, through Show and ClosePanel,
// and adds only the button and the back key.
class DemoPanel final : public UI::PanelControllerBase {
public:
    Engine::Ref<Engine::Button> closeButton;

    void OnBackButtonSignalReceived() override { ClosePanel(); }

protected:
    void OnEnable() override {
        _close.Add(closeButton.Get(), [this] { ClosePanel(); });
    }
    void OnDisable() override { _close.Remove(); }

private:
    ButtonHook _close;
};

// The first screen shown. Its three button references are filled by BuildHome and hooked up each
// time the screen is enabled.
class DemoHomeLayout final : public UI::LayoutControllerBase {
public:
    Engine::Ref<Engine::Button> popupButton;
    Engine::Ref<Engine::Button> panelButton;
    Engine::Ref<Engine::Button> showcaseButton;

protected:
    void OnEnable() override {
        // The routines run on after the click returns, and their tasks are dropped, so errors have
        // to be caught inside them.
        _popup.Add(popupButton.Get(), [this] { OpenPopupAsync().Forget(); });
        _panel.Add(panelButton.Get(), [this] { OpenPanelAsync().Forget(); });
        _showcase.Add(showcaseButton.Get(), [] {
            // Where the showcase scene isn't registered the button does nothing.
            if (Engine::SceneManager::IsRegistered(EngineShowcase::NAME)) {
                Engine::SceneManager::LoadSceneAsync(EngineShowcase::NAME, Engine::LoadSceneMode::Single);
            }
        });
    }
    void OnDisable() override {
        _popup.Remove();
        _panel.Remove();
        _showcase.Remove();
    }

private:
    // A button routine awaits its screen and opens it, logging any error instead of throwing.
    Engine::Task<> OpenPopupAsync() {
        try {
            // The manager is looked up among the parents, so the home screen only works beneath
            // the manager's object. Without a manager, or if no popup is delivered, the click has
            // no effect.
            if (DemoUIManager* manager = GetSceneObject().GetComponentInParent<DemoUIManager>()) {
                if (DemoPopup* popup = co_await manager->PopupAsync()) {
                    popup->Open();
                }
            }
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
    }
    Engine::Task<> OpenPanelAsync() {
        try {
            if (DemoUIManager* manager = GetSceneObject().GetComponentInParent<DemoUIManager>()) {
                // Follows the same pattern as the popup, but opens with Show from the panel's base
                // class.
                if (DemoPanel* panel = co_await manager->PanelAsync()) {
                    panel->Show();
                }
            }
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
    }

    ButtonHook _popup;
    ButtonHook _panel;
    ButtonHook _showcase;
};

Engine::Task<DemoHomeLayout*> DemoUIManager::HomeLayoutAsync() {
    return GetUIAsync<DemoHomeLayout>();
}
Engine::Task<DemoPopup*> DemoUIManager::PopupAsync() {
    return GetUIAsync<DemoPopup>();
}
Engine::Task<DemoPanel*> DemoUIManager::PanelAsync() {
    return GetUIAsync<DemoPanel>();
}

// Clears the dictionary before filling it, so running it again gives the same three entries. Each
// id must match the one its container gets in BuildScreenDemo.
void DemoUIManager::InitializeUIControllerInfoDict() {
    UIControllerInfoDict.clear();
    UIControllerInfoDict[typeid(DemoHomeLayout)] = UIControllerInfo{DemoScreen::Home, {}};
    UIControllerInfoDict[typeid(DemoPopup)] = UIControllerInfo{DemoScreen::Popup, {}};
    UIControllerInfoDict[typeid(DemoPanel)] = UIControllerInfo{DemoScreen::Panel, {}};
}

Engine::Task<> DemoUIManager::ShowHomeAsync() {
    try {
        // Without a home screen nothing is shown, and an error while loading or activating it ends
        // up in the log.
        if (DemoHomeLayout* home = co_await HomeLayoutAsync()) {
            co_await home->SetActivationStateAsync(true);
        }
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

// ---- templates ----

void BuildHome(SceneObject& root) {
    Engine::Transform* canvas = nullptr;
    // BuildScreenRoot fills in `canvas`, the parent for everything the screen shows, so it has to
    // come before the calls that use it.
    DemoHomeLayout& home = UI::BuildScreenRoot<DemoHomeLayout>(root, "HomeScreen", canvas);
    // Created first, so it lies behind the texts and buttons that follow.
    SceneUi::Fill("Background", *canvas).GetSceneObject().AddComponent<Engine::Image>().SetColor(BACKGROUND);
    SceneUi::Label(Place("Title", *canvas, {0.5f, 1.0f}, {0.0f, -260.0f}, {900.0f, 160.0f}), "Screens",
                   96.0f);
    SceneUi::Label(Place("Hint", *canvas, {0.5f, 1.0f}, {0.0f, -400.0f}, {900.0f, 100.0f}),
                   "Esc closes the top screen", 40.0f);
    // The buttons are 140 high and sit 220 apart, at 110, -110 and -330, which leaves gaps of 80.
    home.popupButton = MakeButton("PopupButton", *canvas, {0.5f, 0.5f}, {0.0f, 110.0f}, "Open popup");
    home.panelButton = MakeButton("PanelButton", *canvas, {0.5f, 0.5f}, {0.0f, -110.0f}, "Open panel");
    home.showcaseButton =
        MakeButton("ShowcaseButton", *canvas, {0.5f, 0.5f}, {0.0f, -330.0f}, "Engine showcase");
}

void BuildPopup(SceneObject& root) {
    Engine::Transform* canvas = nullptr;
    DemoPopup& popup = UI::BuildScreenRoot<DemoPopup>(root, "PopupScreen", canvas);
    // The backdrop takes the touches around the card.
    Engine::Image& backdrop =
        SceneUi::Fill("Backdrop", *canvas).GetSceneObject().AddComponent<Engine::Image>();
    backdrop.SetColor(BACKDROP);
    RectTransform& card = Place("Card", *canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 620.0f});
    Panel(card, CARD);
    SceneUi::Label(Place("Title", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -110.0f}, {760.0f, 120.0f}),
                   "A popup", 72.0f);
    SceneUi::Label(Place("Text", card.GetTransform(), {0.5f, 0.5f}, {0.0f, 20.0f}, {760.0f, 120.0f}),
                   "It fades in and settles.", 42.0f);
    popup.closeButton = MakeButton("CloseButton", card.GetTransform(), {0.5f, 0.0f}, {0.0f, 130.0f}, "Close");
    popup.SetDisabler(&backdrop);
    // Names the card rather than the whole canvas, so the change of display state is played on the
    // card and not on the backdrop.
    popup.SetDisplayStateChangeAnimContainer(&card.GetTransform());
}

void BuildPanel(SceneObject& root) {
    Engine::Transform* canvas = nullptr;
    DemoPanel& panel = UI::BuildScreenRoot<DemoPanel>(root, "PanelScreen", canvas);
    Engine::Image& backdrop =
        SceneUi::Fill("Backdrop", *canvas).GetSceneObject().AddComponent<Engine::Image>();
    backdrop.SetColor(BACKDROP);
    // Anchored to the middle of the bottom edge, so it keeps its distance from the edge it slides
    // in from, whatever the screen height.
    RectTransform& sheet = Place("Sheet", *canvas, {0.5f, 0.0f}, {0.0f, 420.0f}, {1000.0f, 760.0f});
    Panel(sheet, CARD);
    // Added after the sheet is placed, because SlideAnimation takes the position it finds in Awake
    // as its place of rest.
    sheet.GetSceneObject().AddComponent<SlideAnimation>();
    SceneUi::Label(Place("Title", sheet.GetTransform(), {0.5f, 1.0f}, {0.0f, -110.0f}, {900.0f, 120.0f}),
                   "A panel", 72.0f);
    SceneUi::Label(Place("Text", sheet.GetTransform(), {0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 120.0f}),
                   "It slides up and back down.", 42.0f);
    panel.closeButton =
        MakeButton("CloseButton", sheet.GetTransform(), {0.5f, 0.0f}, {0.0f, 140.0f}, "Close");
    panel.SetDisabler(&backdrop);
    // Goes on the screen's root, while the slide itself sits on the sheet.
    root.AddComponent<PanelAnimController>();
}

void RegisterTemplates() {
    // Runs more than once in a process, since registering the scene and building the demo both
    // call it. The home key stands for all three, so a further template belongs inside this block
    // with the others.
    if (!Engine::Addressables::Exists(HOME_KEY)) {
        Engine::Addressables::RegisterPrefab(HOME_KEY, BuildHome);
        Engine::Addressables::RegisterPrefab(POPUP_KEY, BuildPopup);
        Engine::Addressables::RegisterPrefab(PANEL_KEY, BuildPanel);
    }
}

// Makes one container beneath the manager. It holds only the id and the key; the screen itself
// comes from the template registered under that key.
void AddContainer(Engine::Transform& manager, DemoScreen id, const char* name, const char* key) {
    DemoContainer& container = SceneUi::Fill(name, manager).GetSceneObject().AddComponent<DemoContainer>();
    container.SetUIControllerId(id);
    container.GetAssetProvider().SetAssetSource(
        UI::AssetProvider<SceneObject>::AssetSource::AddressedContent);
    container.GetAssetProvider().SetAssetReference(key);
}

}  // namespace

// The caller picks the index, which must not collide with EngineShowcase::BUILD_INDEX when both
// scenes are registered.
void ScreenDemo::Register(int buildIndex) {
    RegisterTemplates();
    Engine::SceneManager::RegisterScene(buildIndex, NAME, Build);
}

// Used when the demo is a scene of its own and so has to bring a camera; with no parent the canvas
// stands at the top of the scene.
void ScreenDemo::Build(Engine::Scene&) {
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Engine::Camera>().SetOrthographicSize(5.0f);
    camera.AddComponent<Engine::CameraBackground>().color = BACKGROUND;
    BuildScreenDemo(nullptr);
}

// Can also place the demo beneath an object of an existing scene. It adds no camera, and registers
// the templates itself because ScreenDemo::Register may not have run.
void BuildScreenDemo(Engine::Transform* parent) {
    RegisterTemplates();
    RectTransform& canvasRect = RectTransform::Create("ScreenDemo Canvas", parent);
    SceneObject& canvasObject = canvasRect.GetSceneObject();
    Engine::OverlayCanvas::AddTo(canvasObject);
    // A scene that already has an event system keeps it, so input isn't handled twice.
    if (Engine::EventSystem::Current() == nullptr) {
        SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    }

    // Stays open until the function returns, so it spans the manager, its containers and the
    // overlay. Whatever the manager needs when it starts should be wired below this line.
    Engine::BuildScope scope;
    RectTransform& managerRect = SceneUi::Fill("UIManager", canvasRect.GetTransform());
    DemoUIManager& manager = managerRect.GetSceneObject().AddComponent<DemoUIManager>();
    AddContainer(managerRect.GetTransform(), DemoScreen::Home, "HomeContainer", HOME_KEY);
    AddContainer(managerRect.GetTransform(), DemoScreen::Popup, "PopupContainer", POPUP_KEY);
    AddContainer(managerRect.GetTransform(), DemoScreen::Panel, "PanelContainer", PANEL_KEY);
    // Last, so it lies over every screen while one loads.
    Engine::Image& overlay = SceneUi::Fill("DisablerOverlay", canvasRect.GetTransform())
                                 .GetSceneObject()
                                 .AddComponent<Engine::Image>();
    // Fully transparent, so it covers the screens without changing how they look.
    overlay.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // The manager gets its canvas and overlay from here and doesn't look for them in this code, so
    // leaving out either call leaves it without one.
    manager.SetMasterCanvas(canvasObject.GetComponent<Engine::Canvas>());
    manager.SetDisablerOverlayImage(&overlay);
}

}  // namespace Plumwick::Testing
