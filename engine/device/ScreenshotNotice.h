#pragma once

#include <string>

namespace Engine {

class ScreenshotNotice final {
public:
    static constexpr const char* RECEIVER_OBJECT_NAME = "ScreenshotController";
    static constexpr const char* MESSAGE = "Screenshot";
    // Calls OnScreenshotTaken on every ScreenshotReceiver of the object named RECEIVER_OBJECT_NAME;
    // false when there is no such object or it has no receiver.
    static bool Send(const std::string& message = MESSAGE);
};

}  // namespace Engine
