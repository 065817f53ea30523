/*
 * Prepares a controller for use and gives its subclasses the shared services: bridge, canvas,
 * canvas group and blocking image. InitBase has to come first, since the default stack and focus
 * calls go through the bridge it stores and throw without one. Changing the visibility is left to
 * subclasses, which set it in their own activation and then raise the shared event.
 */
#include "core/UIManager/UIControllerBase.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KerboStudio::Core::UI {
namespace {

constexpr const char* SCRIPT_NAME = "UIControllerBase";
constexpr const char* NO_CANVAS = " --> There is no canvas!";

}  // namespace

void UIControllerBase::InitBase(UIControllerBridge uiControllerBridge) {
    if (_isInitialized) {
        Engine::Log::Error(
            Utilities::LogInfo(SCRIPT_NAME, "InitBase", ToString() + " is already initialized!").ToString());
        return;
    }
    // Stored before the canvas search, so a controller without a canvas still has its bridge. It
    // stays uninitialised, though, and its OnInit does not run.
    _uiControllerBridge.emplace(std::move(uiControllerBridge));

    Engine::Canvas* canvas = GetSceneObject().GetComponentInChildren<Engine::Canvas>(true);
    if (canvas == nullptr) {
        Engine::Log::Error(
            Utilities::LogInfo(SCRIPT_NAME, "InitBase", GetSceneObject().Name() + NO_CANVAS).ToString());
        return;
    }
    _canvas = canvas;
    canvas->SetEnabled(false);

    Engine::SceneObject& canvasObject = canvas->GetSceneObject();
    Engine::CanvasGroup* group = canvasObject.GetComponent<Engine::CanvasGroup>();
    // A group already on the template's canvas object is reused; one is added only when there is
    // none.
    _canvasGroup = group != nullptr ? group : &canvasObject.AddComponent<Engine::CanvasGroup>();

    // The last child of the canvas, stretched over all of it, so it lies over the content.
    Engine::RectTransform& rect =
        Engine::RectTransform::Create(FOREGROUND_DISABLER_NAME, &canvas->GetTransform());
    rect.GetTransform().SetLocalScale(glm::vec3(1.0f));
    rect.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    Engine::Image& disabler = rect.GetSceneObject().AddComponent<Engine::Image>();
    disabler.SetColor(TransparentColor);
    rect.SetPivot({0.5f, 0.5f});
    rect.StretchOverParent();
    _foregroundDisabler = &disabler;

    // Runs once canvas, group and disabler are in place, so an override can use them;
    // IsInitialized() still returns false inside it.
    OnInit();
    _isInitialized = true;
}

Engine::Task<> UIControllerBase::SetActivationStateAsync(
    bool /*isActive*/, ActivationStateCallback /*activationStateCallback*/) {
    if (!_canvas) {
        // A missing canvas is only logged, and the completed task lets an awaiting override carry
        // on.
        Engine::Log::Error(GetSceneObject().Name() + NO_CANVAS);
    }
    return Engine::Task<>::CompletedTask();
}

std::string UIControllerBase::ToString() const {
    // typeid on the dereferenced object gives its runtime type, so the text names the derived
    // controller and not this base.
    return GetSceneObject().Name() + " (" + Engine::DottedName(typeid(*this)) + ")";
}

void UIControllerBase::AddToNavigationStack() {
    GetUIControllerBridge().AddToNavigationStack(*this);
}

void UIControllerBase::RemoveFromNavigationStack() {
    GetUIControllerBridge().RemoveFromNavigationStack(*this);
}

bool UIControllerBase::CheckIfFocused() {
    return GetUIControllerBridge().CheckIfFocused(*this);
}

void UIControllerBase::FireVisiblityChangedEvent() {
    VisibilityChanged.Invoke(*this);
}

void UIControllerBase::SetForegroundDisablerEnabled(bool enabled) const {
    if (Engine::Image* disabler = _foregroundDisabler.Get()) {
        disabler->SetEnabled(enabled);
    }
}

const UIControllerBridge& UIControllerBase::GetUIControllerBridge() const {
    if (!_uiControllerBridge) {
        throw std::logic_error(ToString() +
                               " has no UI controller bridge; the UI manager hands it over in InitBase");
    }
    return *_uiControllerBridge;
}

}  // namespace KerboStudio::Core::UI
