#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CultureInfo;

// One language of the content: its identifier code ("en", "zh-TW"), its names and its writing
// direction.
struct Locale {
    std::string code;
    std::string englishName;
    std::string nativeName;
    bool rightToLeft = false;

    // The culture of the code; none when the culture data does not know it.
    std::shared_ptr<const CultureInfo> Culture() const;

    bool operator==(const Locale& other) const { return code == other.code; }

    // The twenty locales of the content, English first.
    static const std::vector<Locale>& All();
    // By exact, case-sensitive code; none for a code outside the list.
    static const Locale* Find(std::string_view code);
};

}  // namespace Engine
