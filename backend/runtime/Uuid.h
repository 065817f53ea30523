#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kerbo::Api::Client {

// A 128-bit UUID. On the wire (paths, queries, JSON) it is its 36-character hyphenated form in
// lower case; the all-zero value is an optional member's default, never written.
struct Uuid {
    std::array<uint8_t, 16> bytes{};

    // The hyphenated form in either case; nothing for anything else.
    static std::optional<Uuid> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const Uuid&) const = default;
};

}  // namespace Kerbo::Api::Client
