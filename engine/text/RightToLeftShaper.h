#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The right-to-left shaper behind the font localizer. It turns a logical string into its shaped
// presentation form (FriBidi: bidi reordering, Arabic joining and presentation forms, lam-alef
// ligatures) written left to right in visual order. The caller reverses the result by code
// point (Utf8::ReverseCharacters) and stores that: a string in reading order whose first
// character a right-to-left text places rightmost. The engine never reorders it again.
class RightToLeftShaper final {
public:
    struct Options {
        // Persian letters (yeh, keheh, ...) are always shaped; farsi picks Eastern Arabic-Indic
        // digits when numbers are not preserved.
        bool farsi = true;
        // Rich-text tags are taken out before shaping and put back, written backwards, around
        // the characters they applied to, so they read correctly after the caller's reversal.
        bool fixTags = true;
        // Keep digits 0-9 as they are instead of Arabic-Indic digits.
        bool preserveNumbers = true;
    };

    // Writes into output (cleared first, its capacity reused). Line feeds split paragraphs;
    // paragraphs are written so that the reversal puts them back in their first-to-last order.
    static void Shape(std::string_view logical, std::string& output, const Options& options);
    static void Shape(std::string_view logical, std::string& output) { Shape(logical, output, Options{}); }
};

}  // namespace Engine
