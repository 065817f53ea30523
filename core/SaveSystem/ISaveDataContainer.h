#pragma once

#include <concepts>
#include <string>

namespace KerboStudio::Core::Utilities::SaveSystem {

// What every save record's container carries besides its own fields. A container lists AppVersion
// among its JSON members like any other field:
//     JsonProperty("AppVersion", &MyContainer::AppVersion)
class ISaveDataContainer {
public:
    // The version of the application that last saved the record; stamped before every save.
    std::string AppVersion;

    virtual ~ISaveDataContainer() = default;

protected:
    ISaveDataContainer() = default;
    ISaveDataContainer(const ISaveDataContainer&) = default;
    ISaveDataContainer(ISaveDataContainer&&) = default;
    ISaveDataContainer& operator=(const ISaveDataContainer&) = default;
    ISaveDataContainer& operator=(ISaveDataContainer&&) = default;
};

// A container type a record can own: a fresh one holds the defaults of a new installation, and a
// loaded one can be assigned over the record's existing object.
template <class T>
concept SaveDataContainerType =
    std::derived_from<T, ISaveDataContainer> && std::default_initializable<T> && std::movable<T>;

}  // namespace KerboStudio::Core::Utilities::SaveSystem
