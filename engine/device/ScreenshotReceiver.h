#pragma once

#include <string>

namespace Engine {

// Implemented by the component on the object named "ScreenshotController"; the device calls it when
// the player has taken a screenshot.
class ScreenshotReceiver {
public:
    virtual void OnScreenshotTaken(const std::string& message) = 0;

protected:
    ~ScreenshotReceiver() = default;
};

}  // namespace Engine
