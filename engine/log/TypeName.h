#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The readable name of a type: "Plumwick::GameServices".
std::string DemangledName(const std::type_info& type);
// The same with points between namespaces, as the game's log texts write type names:
// "Plumwick.GameServices".
std::string DottedName(const std::type_info& type);

template <class T>
std::string DottedName() {
    return DottedName(typeid(T));
}

}  // namespace Engine
