#pragma once

#include <string>

namespace Engine {

// Facts about the device and the build, as support mails and debug reports quote them.
class DeviceInfo final {
public:
    // See DeviceIdentifier: random, kept in the data folder, never logged.
    static std::string DeviceUniqueIdentifier();
    // Used as brand and model.
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static int SystemMemorySize();  // megabytes
    static std::string Platform();
    static std::string AppVersion();
};

}  // namespace Engine
