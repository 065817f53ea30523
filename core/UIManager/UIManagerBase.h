#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include <glm/vec3.hpp>

#include "core/UIManager/UIContainerBase.h"
#include "core/UIManager/UIControllerBase.h"
#include "core/UIManager/UIManagerCore.h"
#include "core/Utilities/LogInfo.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace KerboStudio::Core::UI {

// Owns every screen controller: makes each from its container's template on the first request,
// covering the screen with the overlay image while it loads, and keeps it for the run.
template <class TUIControllerID>
requires std::is_enum_v<TUIControllerID>
class UIManagerBase : public UIManagerCore {
public:
    class UIControllerInfo final {
    public:
        TUIControllerID UIControllerId{};
        // Empty until the screen exists.
        Engine::Ref<UIControllerBase> UIControllerController;
    };

    // Once, during start-up: the registry, the master canvas's parts and the containers among the
    // manager's active children. Two containers with one identifier are std::invalid_argument.
    void Init();

protected:
    // Controller type -> its identifier and, once made, its controller; filled by the subclass.
    std::unordered_map<std::type_index, UIControllerInfo> UIControllerInfoDict;

    UIManagerBase() = default;
    UIManagerBase(const UIManagerBase&) = default;

    // Registers every controller type with its identifier.
    virtual void InitializeUIControllerInfoDict() = 0;

    // The one controller of type T: at once when it exists, else loaded over at least two frames.
    // Null (after an error line) for an unregistered type, a second request during a load, a gone
    // container or a template without a controller. A missing container identifier, a failing
    // load or a controller of another type faults the task. A failed load leaves no guard behind,
    // so the screen can be requested again. TResult is what the caller sees of T (a base of it).
    template <class T, class TResult = T>
    requires std::is_base_of_v<UIControllerBase, T> && std::is_convertible_v<T*, TResult*>
        Engine::Task<TResult*> GetUIAsync();

private:
    static void LogGetUIError(const std::string& message) {
        Engine::Log::Error(Utilities::LogInfo("UIManagerBase", "GetUIAsync", message).ToString());
    }

    template <class T>
    static T* AsRequested(UIControllerBase& controller) {
        T* requested = dynamic_cast<T*>(&controller);
        if (requested == nullptr) {
            throw std::bad_cast();
        }
        return requested;
    }

    // Releases the load guard and the overlay on the way out of a load that did not finish.
    void AbandonLoad(const std::type_index& type) {
        _uiProgressHashSet.erase(type);
        SetOverlayEnabled(false);
    }

    std::unordered_map<TUIControllerID, Engine::Ref<UIContainerBase<TUIControllerID>>> _uiContainerDict;
    std::unordered_set<std::type_index> _uiProgressHashSet;
    bool _isInitialized = false;
};

template <class TUIControllerID>
requires std::is_enum_v<TUIControllerID>
void UIManagerBase<TUIControllerID>::Init() {
    if (_isInitialized) {
        Engine::Log::Error(
            Utilities::LogInfo("UIManagerBase", "Init", "UIManager is already initialized!").ToString());
        return;
    }
    InitializeUIControllerInfoDict();
    TakeMasterCanvasParts();
    SetOverlayEnabled(false);
    for (UIContainerBase<TUIControllerID>* container :
         GetSceneObject().template GetComponentsInChildren<UIContainerBase<TUIControllerID>>(false)) {
        if (!_uiContainerDict.emplace(container->UIControllerId(), container).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(static_cast<long long>(container->UIControllerId())));
        }
    }
    _isInitialized = true;
}

template <class TUIControllerID>
requires std::is_enum_v<TUIControllerID>
template <class T, class TResult>
requires std::is_base_of_v<UIControllerBase, T> && std::is_convertible_v<T*, TResult*> Engine::Task<TResult*>
UIManagerBase<TUIControllerID>::GetUIAsync() {
    const std::type_index type(typeid(T));
    const std::string typeName = Engine::DottedName<T>();
    const auto entry = UIControllerInfoDict.find(type);
    if (entry == UIControllerInfoDict.end()) {
        LogGetUIError("UIControllerId isn't registered! --> " + typeName);
        co_return nullptr;
    }
    // Elements of an unordered map stay where they are while others are added.
    UIControllerInfo& info = entry->second;
    if (UIControllerBase* existing = info.UIControllerController.Get()) {
        co_return AsRequested<T>(*existing);
    }

    if (T* found = Engine::FindObjectOfType<T>(true)) {
        info.UIControllerController = found;
        // Found in a scene rather than loaded: it is initialised as a loaded one would be, so it
        // has its bridge to join the stack (and its canvas starts disabled).
        if (!IsControllerInitialized(*found)) {
            found->InitBase(MakeBridge());
        }
        if (!found->IsVisible()) {
            found->GetSceneObject().SetActive(true);
        }
        co_return found;
    }

    if (!_uiProgressHashSet.insert(type).second) {
        LogGetUIError(typeName + " is already being loaded!");
        co_return nullptr;
    }

    UIControllerBase* controller = nullptr;
    std::exception_ptr failure;
    try {
        const auto container = _uiContainerDict.find(info.UIControllerId);
        if (container == _uiContainerDict.end()) {
            throw std::out_of_range("The given key was not present in the dictionary: UIControllerId " +
                                    std::to_string(static_cast<long long>(info.UIControllerId)));
        }
        const Engine::Ref<UIContainerBase<TUIControllerID>> containerRef = container->second;
        if (!containerRef) {
            AbandonLoad(type);
            LogGetUIError("uiControllerInfo cannot be found! --> " + typeName);
            co_return nullptr;
        }

        SetOverlayEnabled(true);
        co_await Engine::NextFrame();
        const Engine::Ref<Engine::SceneObject> screenTemplate =
            co_await containerRef->GetAssetProvider().GetAssetAsync();
        co_await Engine::NextFrame();
        if (!screenTemplate) {
            throw std::runtime_error("UIManagerBase: the screen template of " + typeName + " is missing");
        }
        if (!containerRef) {
            throw std::runtime_error("UIManagerBase: the container of " + typeName +
                                     " was destroyed while loading");
        }
        Engine::SceneObject& screen = Engine::Instantiate(*screenTemplate, &containerRef->GetTransform());
        screen.GetTransform().SetLocalPosition(glm::vec3(0.0f));
        controller = screen.GetComponent<UIControllerBase>();
        SetOverlayEnabled(false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        AbandonLoad(type);
        std::rethrow_exception(failure);
    }

    if (controller == nullptr) {
        _uiProgressHashSet.erase(type);
        LogGetUIError("No UI element found that type of " + typeName);
        co_return nullptr;
    }
    info.UIControllerController = controller;
    _uiProgressHashSet.erase(type);
    controller->InitBase(MakeBridge());
    co_return AsRequested<T>(*controller);
}

}  // namespace KerboStudio::Core::UI
