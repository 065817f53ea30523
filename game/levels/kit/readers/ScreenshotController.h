#pragma once

#include <string>

#include "engine/device/ScreenshotReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// Passes the device's screenshot notice on to the level. The device finds it by its object's
// name, so the component names its object "ScreenshotController".
class ScreenshotController final : public Engine::Component, public Engine::ScreenshotReceiver {
public:
    Engine::Event<> onScreenshotTaken;

    void OnScreenshotTaken(const std::string& message) override;

protected:
    void Awake() override;
};
