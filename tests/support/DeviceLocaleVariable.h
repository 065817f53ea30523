#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Plumwick::Testing {

// The device language comes from the process's locale variables; this puts LC_ALL back as it was.
class DeviceLocaleVariable final {
public:
    DeviceLocaleVariable() {
        if (const char* value = std::getenv("LC_ALL")) {
            _saved = value;
        }
    }
    ~DeviceLocaleVariable() {
        if (_saved) {
            ::setenv("LC_ALL", _saved->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }
    DeviceLocaleVariable(const DeviceLocaleVariable&) = delete;
    DeviceLocaleVariable& operator=(const DeviceLocaleVariable&) = delete;

    void Set(const char* value) const { ::setenv("LC_ALL", value, 1); }

private:
    std::optional<std::string> _saved;
};

}  // namespace Plumwick::Testing
