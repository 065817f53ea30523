#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Plumwick {

// A random 128-bit identifier (version 4 layout); the empty one is all zero bits.
class Guid final {
public:
    Guid() = default;

    static Guid NewGuid();

    bool IsEmpty() const;
    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower-case hex.
    std::string ToString() const;
    size_t Hash() const;

    bool operator==(const Guid&) const = default;

private:
    std::array<uint8_t, 16> _bytes{};
};

}  // namespace Plumwick

template <>
struct std::hash<Plumwick::Guid> {
    size_t operator()(const Plumwick::Guid& guid) const noexcept { return guid.Hash(); }
};
