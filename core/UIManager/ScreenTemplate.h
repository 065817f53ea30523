#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace KerboStudio::Core::UI {

// Builds the root of a screen template: the root fills its container and carries the controller T;
// a child "Canvas" filling the root holds what the screen draws and is returned in `canvas`.
template <class T>
T& BuildScreenRoot(Engine::SceneObject& root, std::string name, Engine::Transform*& canvas) {
    root.SetName(std::move(name));
    root.AddComponent<Engine::RectTransform>().StretchOverParent();
    T& controller = root.AddComponent<T>();
    Engine::RectTransform& canvasRect = Engine::RectTransform::Create("Canvas", &root.GetTransform());
    canvasRect.StretchOverParent();
    canvasRect.GetSceneObject().AddComponent<Engine::Canvas>();
    canvas = &canvasRect.GetTransform();
    return controller;
}

}  // namespace KerboStudio::Core::UI
