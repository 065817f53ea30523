#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Plumwick::GameRequests::Gameplay {

// The answer to ResolveCoinAnimationTargetRequest: the coin counter's rectangle, the canvas that
// holds it and the camera that draws that canvas.
struct CoinAnimationTargetResponse final {
    CoinAnimationTargetResponse() = default;
    CoinAnimationTargetResponse(bool isValid, Engine::Ref<Engine::RectTransform> targetRect,
                                Engine::Ref<Engine::Canvas> canvas, Engine::Ref<Engine::Camera> uiCamera)
        : _isValid(isValid), _targetRect(targetRect), _canvas(canvas), _uiCamera(uiCamera) {}

    bool IsValid() const { return _isValid; }
    const Engine::Ref<Engine::RectTransform>& TargetRect() const { return _targetRect; }
    const Engine::Ref<Engine::Canvas>& Canvas() const { return _canvas; }
    const Engine::Ref<Engine::Camera>& UICamera() const { return _uiCamera; }

private:
    bool _isValid = false;
    Engine::Ref<Engine::RectTransform> _targetRect;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Camera> _uiCamera;
};

}  // namespace Plumwick::GameRequests::Gameplay
