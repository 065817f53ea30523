#pragma once

#include <string>

namespace Engine {

// Implemented by a component that starts proximity monitoring under its object's name: the device
// sends it the native state text, "true" while something is near and "false" otherwise.
class ProximityReceiver {
public:
    virtual void OnProximityStateChangedCallback(const std::string& stateStr) = 0;

protected:
    ~ProximityReceiver() = default;
};

}  // namespace Engine
