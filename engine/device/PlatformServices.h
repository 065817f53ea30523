#pragma once

#include <memory>

namespace Engine {

class PlatformServicesBackend;
class RecordingServicesBackend;

// Picks the backend of the OS services (UrlOpener, ShareSheet, ReviewFlow, DeviceInfo). The first
// use takes the recording backend in headless runs and the desktop one in the window.
class PlatformServices final {
public:
    static RecordingServicesBackend& UseRecordingBackend();
    static void UseDesktopBackend();
    // Back to the default for the run's kind (tests leave it so).
    static void UseDefaultBackend();
    // nullptr is a programming error.
    static void SetBackend(std::shared_ptr<PlatformServicesBackend> backend);
    static PlatformServicesBackend& Backend();
};

}  // namespace Engine
