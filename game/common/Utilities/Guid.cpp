/*
 * Creates, prints and hashes 16-byte identifiers; the map of overlay callers and the daily gift's
 * grant ids rely on them being distinct.
 */
#include "game/common/Utilities/Guid.h"

#include <random>

namespace Plumwick {

Guid Guid::NewGuid() {
    // Seeded once from the device; ids only have to differ, not to be secret.
    static std::mt19937_64 s_generator{std::random_device{}()};
    Guid guid;
    for (size_t i = 0; i < guid._bytes.size(); i += 8) {
        uint64_t bits = s_generator();
        for (size_t j = 0; j < 8; ++j) {
            // Each 64-bit draw fills eight bytes, lowest byte first, so two draws fill the id.
            guid._bytes[i + j] = static_cast<uint8_t>(bits >> (8 * j));
        }
    }
    // Stamps the version 4 marks over random bits: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8
    // becomes 0xBF.
    guid._bytes[6] = static_cast<uint8_t>((guid._bytes[6] & 0x0F) | 0x40);
    guid._bytes[8] = static_cast<uint8_t>((guid._bytes[8] & 0x3F) | 0x80);
    return guid;
}

bool Guid::IsEmpty() const {
    return *this == Guid();
}

std::string Guid::ToString() const {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < _bytes.size(); ++i) {
        // Hyphens before these bytes give groups of 8-4-4-4-12 digits, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(HEX[_bytes[i] >> 4]);
        text.push_back(HEX[_bytes[i] & 0x0F]);
    }
    return text;
}

size_t Guid::Hash() const {
    // FNV-1a over the bytes.
    uint64_t hash = 1469598103934665603ULL;
    for (const uint8_t byte : _bytes) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    return static_cast<size_t>(hash);
}

}  // namespace Plumwick
