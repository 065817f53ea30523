/*
 * Forwards each question to its owner and caches nothing: the id comes from DeviceIdentifier,
 * whose first call may create it on disk, the hardware and system facts from the current services
 * backend, platform and version from Application.
 */
#include "engine/device/DeviceInfo.h"

#include "engine/app/Application.h"
#include "engine/device/DeviceIdentifier.h"
#include "engine/device/PlatformServices.h"
#include "engine/device/PlatformServicesBackend.h"

namespace Engine {

std::string DeviceInfo::DeviceUniqueIdentifier() {
    return DeviceIdentifier::Get();
}

std::string DeviceInfo::DeviceModel() {
    return PlatformServices::Backend().DeviceModel();
}

std::string DeviceInfo::OperatingSystem() {
    return PlatformServices::Backend().OperatingSystem();
}

int DeviceInfo::SystemMemorySize() {
    return PlatformServices::Backend().SystemMemoryMegabytes();
}

std::string DeviceInfo::Platform() {
    return Application::PLATFORM;
}

std::string DeviceInfo::AppVersion() {
    return Application::VERSION;
}

}  // namespace Engine
