#include "engine/text/TextStyleSheet.h"

#include <algorithm>

namespace Engine {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

}  // namespace

TextStyleSheet& TextStyleSheet::Default() {
    static TextStyleSheet s_sheet;
    return s_sheet;
}

void TextStyleSheet::Add(std::string name, std::string opening, std::string closing) {
    Remove(name);
    _styles.push_back(Style{std::move(name), std::move(opening), std::move(closing)});
}

bool TextStyleSheet::Remove(std::string_view name) {
    const auto removed =
        std::erase_if(_styles, [&](const Style& style) { return SameIgnoringCase(style.name, name); });
    return removed > 0;
}

const TextStyleSheet::Style* TextStyleSheet::Find(std::string_view name) const {
    for (const Style& style : _styles) {
        if (SameIgnoringCase(style.name, name)) {
            return &style;
        }
    }
    return nullptr;
}

}  // namespace Engine
