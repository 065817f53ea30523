/*
 * Builds one diagnostic line from three stored texts and an optional colour. ToString wraps the
 * line in colour tags only when a colour is present and takes the digits of the tag from ToHex,
 * which reduces each component to a byte through ToByte.
 */
#include "core/Utilities/LogInfo.h"

#include <cmath>
#include <utility>

namespace KerboStudio::Core::Utilities {
namespace {

int ToByte(float component) {
    const float scaled = component * 255.0f;
    // Tested before the cast, since converting NaN or an infinity to int is undefined; a huge
    // finite component whose product overflows to infinity also gives 0.
    if (!std::isfinite(scaled)) {
        return 0;
    }
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    const float rounded = std::nearbyint(scaled);
    if (rounded < 0.0f) {
        return 0;
    }
    if (rounded > 255.0f) {
        return 255;
    }
    return static_cast<int>(rounded);
}

}  // namespace

LogInfo::LogInfo(std::string scriptName, std::string methodName, std::string message,
                 std::optional<Engine::Color> color)
    : _scriptName(std::move(scriptName)),
      _methodName(std::move(methodName)),
      _message(std::move(message)),
      _color(color) {}

std::string LogInfo::ToString() const {
    std::string text;
    text.reserve(_scriptName.size() + _methodName.size() + _message.size() + 32);
    if (_color) {
        text += "<color=#";
        text += ToHex(*_color);
        text += '>';
    }
    text += _scriptName;
    text += " --> ";
    text += _methodName;
    text += "() --> ";
    text += _message;
    if (_color) {
        text += "</color>";
    }
    return text;
}

std::string LogInfo::ToHex(const Engine::Color& color) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string hex(6, '0');
    const int bytes[3] = {ToByte(color.r), ToByte(color.g), ToByte(color.b)};
    for (int i = 0; i < 3; ++i) {
        // The high four bits pick the first digit and the low four the second: 0.5 scales to
        // 127.5, rounds to the even 128 and is written as 80.
        hex[2 * i] = DIGITS[bytes[i] >> 4];
        hex[2 * i + 1] = DIGITS[bytes[i] & 0xF];
    }
    return hex;
}

}  // namespace KerboStudio::Core::Utilities
