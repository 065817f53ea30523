#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

namespace KerboStudio::Core::Messaging {

// Marker base of every event record. An event is a plain value that names itself with its dotted
// full name, e.g. `static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.X";`
// (a nested type joins its enclosing type's name with "+").
struct IEvent {};

template <class T>
concept EventType = std::is_class_v<T> && std::derived_from<T, IEvent> && std::is_copy_constructible_v<T> &&
                    !std::is_polymorphic_v<T> &&
                    requires {
    { T::FULL_NAME } -> std::convertible_to<std::string_view>;
};

}  // namespace KerboStudio::Core::Messaging
