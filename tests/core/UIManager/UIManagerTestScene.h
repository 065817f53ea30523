/*
 * Builds a complete small UI for the tests: a master canvas, a manager, a container per screen, an
 * overlay and code-built templates. A request goes from the controller type to a ScreenId in the
 * manager's dictionary, from there to the container with that id, and through the container's key
 * to the template registered with Addressables. Several types and keys leave out one link of that
 * chain on purpose, each to provoke one kind of failure. The constructor does not call the
 * manager's Init; tests do. The template registry and screen state are static, so the scene resets
 * them when it is destroyed.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "core/UIManager/IAnimationIn.h"
#include "core/UIManager/IAnimationOut.h"
#include "core/UIManager/LayoutControllerBase.h"
#include "core/UIManager/PanelControllerBase.h"
#include "core/UIManager/PopupControllerBase.h"
#include "core/UIManager/UIContainerBase.h"
#include "core/UIManager/UIManagerBase.h"
#include "engine/content/Addressables.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing::UIManager {

namespace UI = KerboStudio::Core::UI;

// Links a registered controller type to its container. Other has a type but no container, and the
// container for Unknown names a key that no template is registered under.
enum class ScreenId { Home, Dialog, Sheet, Broken, Throwing, Unknown, Other };

inline const Engine::Color BACKDROP_COLOR{0.0f, 0.0f, 0.0f, 0.6f};

class TestLayout final : public UI::LayoutControllerBase {
public:
    // TestLayout counts the back key but does not close, so it stays on the stack and can be
    // pressed again.
    int backPresses = 0;
    void OnBackButtonSignalReceived() override { ++backPresses; }
    const UI::UIControllerBridge& Bridge() const { return GetUIControllerBridge(); }
    using UI::UIControllerBase::GetCanvas;
    using UI::UIControllerBase::IsInitialized;
};

// These empty types differ only as dictionary keys; what happens on a request depends on the id
// and template each is tied to.
class OtherLayout final : public UI::LayoutControllerBase {};
class MissingTemplateLayout final : public UI::LayoutControllerBase {};
class NoContainerLayout final : public UI::LayoutControllerBase {};
class ThrowingLayout final : public UI::LayoutControllerBase {};
class UnregisteredLayout final : public UI::LayoutControllerBase {};
// Registered under the home screen, whose template carries a TestLayout.
class MismatchedLayout final : public UI::LayoutControllerBase {};

// A popup opened and closed by its own code, as the game's popups are; the back key closes it.
class TestPopup final : public UI::PopupControllerBase {
public:
    int backPresses = 0;
    // Joins the stack before the activation starts, so the popup is already on top while it fades
    // in.
    void Open() {
        AddToNavigationStack();
        SetActivationStateAsync(true).Forget();
    }
    // Forget() does not wait for the exit, so the popup leaves the stack while it may still be
    // fading out.
    void Close() {
        SetActivationStateAsync(false).Forget();
        RemoveFromNavigationStack();
    }
    void OnBackButtonSignalReceived() override {
        ++backPresses;
        Close();
    }
    using UI::UIControllerBase::GetCanvas;
    using UI::UIControllerBase::GetCanvasGroup;
};

class TestPanel final : public UI::PanelControllerBase {
public:
    using UI::PanelControllerBase::Show;
    // The default empty function stands for a close without a callback.
    void Close(std::function<void()> onEnd = {}) { ClosePanel(std::move(onEnd)); }
    void OnBackButtonSignalReceived() override { ClosePanel(); }
    bool IsClosing() const { return _isClosing; }
};

// An entrance or exit animation of a set length that only counts its calls.
class CountingAnimation final : public Engine::Component, public IAnimationIn, public IAnimationOut {
public:
    // Only reported through GetAnimLength; nothing here runs for that time. A test may change it
    // before the panel is shown.
    float length = 0.3f;
    int ins = 0;
    int outs = 0;
    void AnimationIn() override { ++ins; }
    // The callback is dropped and not called, so a close in these tests cannot count on it to
    // finish.
    void AnimationOut(std::function<void()> /*onEnd*/) override { ++outs; }
    float GetAnimLength() const override { return length; }
};

class TestContainer final : public UI::UIContainerBase<ScreenId> {};

class TestUIManager final : public UI::UIManagerBase<ScreenId> {
public:
    template <class T>
    Engine::Task<T*> Get() {
        // Makes the manager's request callable from tests without adding any behaviour.
        return GetUIAsync<T>();
    }
    UI::UIControllerBridge Bridge() { return MakeBridge(); }

protected:
    void InitializeUIControllerInfoDict() override {
        // Cleared first, so a repeated call rebuilds the same entries.
        UIControllerInfoDict.clear();
        Register<TestLayout>(ScreenId::Home);
        Register<TestPopup>(ScreenId::Dialog);
        Register<TestPanel>(ScreenId::Sheet);
        Register<OtherLayout>(ScreenId::Broken);
        Register<MissingTemplateLayout>(ScreenId::Unknown);
        Register<NoContainerLayout>(ScreenId::Other);
        Register<ThrowingLayout>(ScreenId::Throwing);
        // Shares Home with TestLayout. The dictionary is keyed by type, so both entries stand side
        // by side and lead to the same container, whose template yields a TestLayout and not the
        // type asked for.
        Register<MismatchedLayout>(ScreenId::Home);
    }

private:
    template <class T>
    void Register(ScreenId id) {
        UIControllerInfo info;
        info.UIControllerId = id;
        UIControllerInfoDict[typeid(T)] = info;
    }
};

// An overlay master canvas on the default 1080x1920 screen with the manager, its loading overlay
// and one container per screen whose template is an addressable registered here.
class UIManagerTestScene {
public:
    // Half of 1080x1920. The 300-unit button centred there covers x from 390 to 690 and y from 810
    // to 1110 at scale one, so a tap at this point hits it.
    static constexpr glm::vec2 SCREEN_CENTRE{540.0f, 960.0f};
    static constexpr glm::vec2 BUTTON_SIZE{300.0f, 300.0f};

    // The frame length sets how many frames RunFor makes: at the default 0.01 s, 0.3 s is about 30
    // frames. A test that needs coarser steps passes its own value.
    explicit UIManagerTestScene(double frameSeconds = 1.0 / 100.0) : engine(Options(frameSeconds)) {
        // Screen state is static, so it is reset here and in the destructor to keep one test's
        // changes from reaching the next.
        Engine::detail::ScreenControl::Reset();
        Engine::RectTransform& canvasRect = Engine::RectTransform::Create("MasterCanvas");
        Engine::SceneObject& canvasObject = canvasRect.GetSceneObject();
        masterCanvas = &canvasObject.AddComponent<Engine::Canvas>();
        canvasObject.AddComponent<Engine::CanvasScaler>();
        canvasObject.AddComponent<Engine::GraphicRaycaster>();
        Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();

        // Created before the containers, because AddContainer parents them under the manager's
        // transform.
        Engine::RectTransform& managerRect = Stretched("UIManager", canvasRect.GetTransform());
        manager = &managerRect.GetSceneObject().AddComponent<TestUIManager>();
        AddContainer(ScreenId::Home, "Screens/Home");
        AddContainer(ScreenId::Dialog, "Screens/Dialog");
        AddContainer(ScreenId::Sheet, "Screens/Sheet");
        AddContainer(ScreenId::Broken, "Screens/Broken");
        // Its template is not registered with the others; a test has to call
        // RegisterThrowingTemplate before it requests this screen.
        AddContainer(ScreenId::Throwing, "Screens/Throwing");
        AddContainer(ScreenId::Unknown, "Screens/NotRegistered");

        // Last, so it lies over every screen.
        overlay = &Stretched("DisablerOverlay", canvasRect.GetTransform())
                       .GetSceneObject()
                       .AddComponent<Engine::Image>();
        overlay->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        // Both references are set before a test can call Init, which takes the canvas parts and
        // switches the overlay off.
        manager->SetMasterCanvas(masterCanvas);
        manager->SetDisablerOverlayImage(overlay);
        RegisterTemplates();
    }

    ~UIManagerTestScene() {
        // The registered builders are static state too and would otherwise stay registered for the
        // next test.
        Engine::Addressables::ResetForTests();
        Engine::detail::ScreenControl::Reset();
    }

    // Not copyable: the pointers refer to objects of this scene, and a copy's destructor would
    // empty the static registry while the original still uses it.
    UIManagerTestScene(const UIManagerTestScene&) = delete;
    UIManagerTestScene& operator=(const UIManagerTestScene&) = delete;

    // The screen templates: each a stretched root with its controller and a canvas holding a
    // backdrop, a content box with a button in the middle of the screen.
    static void RegisterTemplates() {
        Engine::Addressables::RegisterPrefab(
            "Screens/Home", [](Engine::SceneObject& root) { BuildScreen<TestLayout>(root); });
        Engine::Addressables::RegisterPrefab("Screens/Dialog", [](Engine::SceneObject& root) {
            // BuildScreen has to run first, because the paths below look up children that it
            // creates by name. Renaming them there breaks these lookups.
            TestPopup& popup = BuildScreen<TestPopup>(root);
            popup.SetDisabler(
                root.GetTransform().Find("Canvas/Backdrop")->GetSceneObject().GetComponent<Engine::Image>());
            // Only the content box is given as the animated container, so the backdrop is not part
            // of it.
            popup.SetDisplayStateChangeAnimContainer(root.GetTransform().Find("Canvas/Content"));
        });
        Engine::Addressables::RegisterPrefab("Screens/Sheet", [](Engine::SceneObject& root) {
            TestPanel& panel = BuildScreen<TestPanel>(root);
            panel.SetDisabler(
                root.GetTransform().Find("Canvas/Backdrop")->GetSceneObject().GetComponent<Engine::Image>());
            root.AddComponent<PanelAnimController>();
            // Sits on the content box, while the animation controller is on the root; a test reads
            // the counters from here.
            root.GetTransform().Find("Canvas/Content")->GetSceneObject().AddComponent<CountingAnimation>();
        });
        // A template whose root carries no controller.
        Engine::Addressables::RegisterPrefab("Screens/Broken", [](Engine::SceneObject& root) {
            root.AddComponent<Engine::RectTransform>();
            Stretched("Canvas", root.GetTransform()).GetSceneObject().AddComponent<Engine::Canvas>();
        });
    }

    // A template whose builder fails the first `failures` times it runs, then builds a layout.
    static void RegisterThrowingTemplate(int failures) {
        Engine::Addressables::RegisterPrefab("Screens/Throwing",
                                             [failures, built = 0](Engine::SceneObject& root) mutable {
                                                 // The counter lives in the lambda, which is why it
                                                 // is mutable, and it is raised before the throw.
                                                 // With failures = 1 the first run compares 0 < 1 and
                                                 // throws, the second compares 1 < 1 and builds.
                                                 if (built++ < failures) {
                                                     throw std::runtime_error("the template is broken");
                                                 }
                                                 BuildScreen<ThrowingLayout>(root);
                                             });
    }

    // Runs the request to its end, stepping frames; the frames it took in `frames`.
    template <class T>
    Engine::Task<T*> Load(int* frames = nullptr, int limit = 20) {
        Engine::Task<T*> task = manager->Get<T>();
        int stepped = 0;
        // A request that is already complete steps no frame and reports 0. After `limit` frames
        // the task is returned unfinished, so check IsCompleted before reading the result. A fault
        // stays in the task and is not thrown here.
        while (!task.IsCompleted() && stepped < limit) {
            engine.Frame();
            ++stepped;
        }
        if (frames != nullptr) {
            *frames = stepped;
        }
        return task;
    }

    // Down and up fall in separate frames, so the input code sees a press and then a release. The
    // call moves time on by two frames.
    void Tap(glm::vec2 at) {
        Engine::InputSource::TouchDown(FINGER, at);
        engine.Frame();
        Engine::InputSource::TouchUp(FINGER, at);
        engine.Frame();
    }

    // The key is released again, so the next call counts as a new press. Two frames pass, which
    // matters to tests that press during a fade or a load.
    void PressBack() {
        Engine::InputSource::KeyDown(Engine::KeyCode::Escape);
        engine.Frame();
        Engine::InputSource::KeyUp(Engine::KeyCode::Escape);
        engine.Frame();
    }

    void RunFor(double seconds) { engine.RunFor(seconds); }

    // Follows the names set in BuildScreen and dereferences each step, so pass only a controller
    // whose template was built there.
    static Engine::Button& ButtonOf(const Engine::Component& controller) {
        return *controller.GetTransform()
                    .Find("Canvas/Content/Button")
                    ->GetSceneObject()
                    .GetComponent<Engine::Button>();
    }

    // A screen point inside a component's rect, a quarter of the way in from its lower left
    // corner (overlay canvas: world is screen).
    static glm::vec2 PointIn(const Engine::Component& component) {
        const auto corners =
            component.GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right. For the centred button this
        // gives 390 + 300 * 0.25 = 465 and 810 + 300 * 0.25 = 885.
        return glm::vec2(corners[0] + (corners[2] - corners[0]) * 0.25f);
    }

    // Creates a child that fills its parent: the anchors span it from 0 to 1 and the offsets add
    // no margin. Later calls on one parent lie above earlier ones.
    static Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetOffsetMin({0.0f, 0.0f});
        rect.SetOffsetMax({0.0f, 0.0f});
        return rect;
    }

    // The first data member, so it is built before the constructor creates any object and
    // destroyed after the destructor has reset the static state. The pointers below own nothing.
    HeadlessEngine engine;
    Engine::Canvas* masterCanvas = nullptr;
    Engine::Image* overlay = nullptr;
    TestUIManager* manager = nullptr;

private:
    // Down and up must carry the same id to count as one touch.
    static constexpr int64_t FINGER = 3;

    static HeadlessEngine::Options Options(double frameSeconds) {
        HeadlessEngine::Options options;
        options.frameSeconds = frameSeconds;
        return options;
    }

    // The key serves both as the address of the template and as part of the object's name, for
    // example "Container Screens/Home", which a manager test compares.
    void AddContainer(ScreenId id, const std::string& key) {
        Engine::RectTransform& rect = Stretched("Container " + key, manager->GetTransform());
        TestContainer& container = rect.GetSceneObject().AddComponent<TestContainer>();
        container.SetUIControllerId(id);
        container.GetAssetProvider().SetAssetSource(
            UI::AssetProvider<Engine::SceneObject>::AssetSource::AddressedContent);
        container.GetAssetProvider().SetAssetReference(key);
    }

    template <class T>
    static T& BuildScreen(Engine::SceneObject& root) {
        // Stretched cannot be used for the root, since it creates a new object and this one is
        // handed in by Addressables. The same four values are therefore set by hand.
        Engine::RectTransform& rootRect = root.AddComponent<Engine::RectTransform>();
        rootRect.SetAnchorMin({0.0f, 0.0f});
        rootRect.SetAnchorMax({1.0f, 1.0f});
        rootRect.SetOffsetMin({0.0f, 0.0f});
        rootRect.SetOffsetMax({0.0f, 0.0f});
        // Added before the canvas exists, so the controller can look for its canvas only in a
        // later InitBase call and not while it is being added.
        T& controller = root.AddComponent<T>();
        Engine::RectTransform& canvasRect = Stretched("Canvas", root.GetTransform());
        canvasRect.GetSceneObject().AddComponent<Engine::Canvas>();
        // Created before the content box, so it is drawn beneath it.
        Engine::Image& backdrop =
            Stretched("Backdrop", canvasRect.GetTransform()).GetSceneObject().AddComponent<Engine::Image>();
        backdrop.SetColor(BACKDROP_COLOR);
        // The backdrop dims; only the button answers touches.
        backdrop.SetRaycastTarget(false);
        Engine::RectTransform& content = Engine::RectTransform::Create("Content", &canvasRect.GetTransform());
        content.SetSizeDelta({600.0f, 600.0f});
        Engine::RectTransform& button = Engine::RectTransform::Create("Button", &content.GetTransform());
        button.SetSizeDelta(BUTTON_SIZE);
        // The image gives the button an area that a touch can hit; the content box around it has
        // none.
        button.GetSceneObject().AddComponent<Engine::Image>();
        button.GetSceneObject().AddComponent<Engine::Button>();
        return controller;
    }
};

}  // namespace Plumwick::Testing::UIManager
