#pragma once

#include <string_view>

namespace Engine {
class LocalizedString;
class TextBlock;
struct Locale;
}  // namespace Engine

namespace KerboStudio::LocalizationExtensions {

// The one way code sets a translated string on a text: it also applies the locale's font and
// right-to-left shaping (the text needs a FontLocalizer beside it).
class FontLocalizerExtensions final {
public:
    FontLocalizerExtensions() = delete;

    static void Localize(Engine::TextBlock* text, const Engine::LocalizedString& reference);
    // locale: none for the selected locale.
    static void Localize(Engine::TextBlock* text, std::string_view translation,
                         const Engine::Locale* locale = nullptr);
};

}  // namespace KerboStudio::LocalizationExtensions
