/*
 * Delivers a screenshot message to the receivers on one object, found by its fixed name.
 */
#include "engine/device/ScreenshotNotice.h"

#include "engine/device/NamedReceivers.h"
#include "engine/device/ScreenshotReceiver.h"

namespace Engine {

bool ScreenshotNotice::Send(const std::string& message) {
    // The lambda holds message by reference, so it must not be kept beyond this call.
    return detail::SendToNamedObject<ScreenshotReceiver>(
        RECEIVER_OBJECT_NAME,
        [&message](ScreenshotReceiver& receiver) { receiver.OnScreenshotTaken(message); });
}

}  // namespace Engine
