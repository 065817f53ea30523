/*
 * Turns a marked-up string into a flat list of characters, each carrying its own resolved
 * formatting, plus tables of links and sprites that the characters index. Parser scans the decoded
 * text, hands each candidate tag to Apply, and emits whatever Apply refuses as ordinary text. Tags
 * change stacks and counters held by the Parser, and Emit copies their current state into each new
 * character. A style tag parses its markup through the same Parser, so what that markup opens
 * stays in force for the text that follows. A null style sheet turns markup off altogether.
 */
#include "engine/text/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/text/SpriteAtlasRegistry.h"
#include "engine/text/TextStyleSheet.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

// Counted in characters from '<' to '>', so a tag's body holds at most 255; a longer one stays
// text.
constexpr std::size_t MAX_TAG_LENGTH = 256;
// A style whose markup names itself must not expand forever.
constexpr int MAX_STYLE_DEPTH = 8;

// An absent value and an empty one look the same: both "b" and "b=" give an empty value.
struct Tag {
    std::string name;  // lower case, with a leading '/' for closing tags
    std::string value;
    std::vector<std::pair<std::string, std::string>> attributes;
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Strips one matching pair only; a lone quote character or mismatched quotes are kept as they are.
std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return std::string(value.substr(1, value.size() - 2));
    }
    return std::string(value);
}

// Splits "name=value key=value key="quoted value"" into its parts.
std::optional<Tag> ReadTag(std::string_view body) {
    // "a < b > c" is text, not a tag.
    if (body.empty() || body.front() == ' ') {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < body.size()) {
        while (i < body.size() && body[i] == ' ') {
            ++i;
        }
        if (i >= body.size()) {
            break;
        }
        const std::size_t start = i;
        char quote = 0;
        // Spaces inside quotes do not end a part: sprite="UI Icons" index=3 gives two parts, not
        // three.
        while (i < body.size() && (quote != 0 || body[i] != ' ')) {
            if (quote == 0 && (body[i] == '"' || body[i] == '\'')) {
                quote = body[i];
            } else if (quote != 0 && body[i] == quote) {
                quote = 0;
            }
            ++i;
        }
        // An unclosed quote means this is prose such as <don't>, so it is left as text.
        if (quote != 0) {
            return std::nullopt;
        }
        parts.emplace_back(body.substr(start, i - start));
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    Tag tag;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const std::string_view part = parts[p];
        const std::size_t equals = part.find('=');
        const std::string key = Lower(part.substr(0, equals));
        const std::string value =
            equals == std::string_view::npos ? std::string() : Unquote(part.substr(equals + 1));
        // Refuses "=x", which has no name, and a later part that starts with '/', so "<br />"
        // stays text.
        if (key.empty() || (p > 0 && key.front() == '/')) {
            return std::nullopt;
        }
        if (p == 0) {
            tag.name = key;
            tag.value = value;
        } else {
            tag.attributes.emplace_back(key, value);
        }
    }
    return tag;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // Checked up front because strtol would stop at a bad digit and still return a number.
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    const bool shortForm = digits.size() <= 4;
    const auto channel = [&](std::size_t index) -> float {
        // The short form doubles each digit: #F80 reads as FF, 88, 00, giving 1.0, 0.533 and 0.0,
        // with alpha 1.0 as there is no fourth channel.
        const std::string pair =
            shortForm ? std::string(2, digits[index]) : std::string(digits.substr(index * 2, 2));
        return static_cast<float>(std::strtol(pair.c_str(), nullptr, 16)) / 255.0f;
    };
    const std::size_t channels = shortForm ? digits.size() : digits.size() / 2;
    return Color{channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.0f};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (auto hex = ParseHexColor(text)) {
        return hex;
    }
    static const std::pair<const char*, Color> NAMED[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    const std::string name = Lower(text);
    for (const auto& [key, color] : NAMED) {
        if (name == key) {
            return color;
        }
    }
    return std::nullopt;
}

// The whole string must be a number, so "12a" gives none. The copy supplies the terminating zero
// that strtof needs.
std::optional<float> ParseNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return value;
}

// Serves a single Run, which moves the result out. The style sheet is borrowed and must outlive
// that call, as _openStyles points into it.
class Parser {
public:
    explicit Parser(const TextStyleSheet* styles) : _styles(styles) {}

    ParsedText Run(std::string_view text) {
        Parse(Utf8::Decode(text), 0);
        // A link left open runs to the end of the text; without this call its count would stay 0.
        CloseOpenLink();
        return std::move(_out);
    }

private:
    void Parse(const std::u32string& text, int depth) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (_styles != nullptr && text[i] == U'<') {
                const std::size_t close = text.find(U'>', i + 1);
                const std::size_t nextOpen = text.find(U'<', i + 1);
                // A second '<' before the '>' rules the first one out: in "a <b <i>x" the '<' at 2
                // is text and <i> is still read. When no further '<' exists, npos is the largest
                // value and passes the test.
                if (close != std::u32string::npos && close - i <= MAX_TAG_LENGTH && nextOpen > close &&
                    Apply(Utf8::Encode(std::u32string_view(text).substr(i + 1, close - i - 1)), depth)) {
                    i = close + 1;
                    continue;
                }
            }
            // For a refused tag this emits just the '<'; the rest of the tag follows as ordinary
            // characters on later turns.
            Emit(text[i]);
            ++i;
        }
    }

    void Emit(char32_t character, int spriteIndex = -1) {
        RichCharacter out;
        out.character = character;
        // The innermost open tag wins. Colour and alpha have separate stacks, so closing one
        // leaves the other in force.
        if (!_colors.empty()) {
            out.color = _colors.back();
        }
        if (!_alphas.empty()) {
            out.alpha = _alphas.back();
        }
        out.bold = _bold > 0;
        out.italic = _italic > 0;
        if (!_sizes.empty()) {
            out.size = _sizes.back();
        }
        out.linkIndex = _openLink;
        out.spriteIndex = spriteIndex;
        _out.characters.push_back(out);
    }

    // Returns false for a tag that must stay visible as text, and does so before changing any
    // state.
    bool Apply(const std::string& body, int depth) {
        const std::optional<Tag> read = ReadTag(body);
        if (!read) {
            return false;
        }
        const Tag& tag = *read;
        const std::string& name = tag.name;
        if (name == "b" && tag.value.empty()) {
            ++_bold;
        } else if (name == "/b") {
            // Stops at zero, since a negative count left by a stray </b> would cancel the next
            // <b>. Counting also keeps text bold until the outermost of nested tags closes.
            _bold = std::max(0, _bold - 1);
        } else if (name == "i" && tag.value.empty()) {
            ++_italic;
        } else if (name == "/i") {
            _italic = std::max(0, _italic - 1);
        } else if (name == "br" && tag.value.empty()) {
            Emit(U'\n');
        } else if (name == "color" || (name.starts_with('#') && tag.value.empty())) {
            // The shorthand <#F80> has no value, so the whole body is read as the colour.
            const std::optional<Color> color = ParseColor(name == "color" ? tag.value : body);
            if (!color) {
                return false;
            }
            _colors.push_back(*color);
        } else if (name == "/color") {
            // A closing tag with nothing open still counts as understood and vanishes from the
            // text.
            if (!_colors.empty()) {
                _colors.pop_back();
            }
        } else if (name == "alpha") {
            // <alpha=#AA>: read as the alpha of #000000AA.
            const std::optional<Color> alpha =
                tag.value.size() == 3 ? ParseHexColor("#000000" + tag.value.substr(1)) : std::nullopt;
            if (!alpha) {
                return false;
            }
            _alphas.push_back(alpha->a);
        } else if (name == "/alpha") {
            if (!_alphas.empty()) {
                _alphas.pop_back();
            }
        } else if (name == "size") {
            return ApplySize(tag.value);
        } else if (name == "/size") {
            if (!_sizes.empty()) {
                _sizes.pop_back();
            }
        } else if (name == "link") {
            // Links do not nest: a new one ends the link before it. The count of 0 is filled in by
            // CloseOpenLink.
            CloseOpenLink();
            _out.links.push_back(RichLink{tag.value, static_cast<int>(_out.characters.size()), 0});
            _openLink = static_cast<int>(_out.links.size()) - 1;
        } else if (name == "/link") {
            CloseOpenLink();
        } else if (name == "style") {
            const TextStyleSheet::Style* style = _styles->Find(tag.value);
            if (style == nullptr || depth >= MAX_STYLE_DEPTH) {
                return false;
            }
            _openStyles.push_back(style);
            Parse(Utf8::Decode(style->opening), depth + 1);
        } else if (name == "/style") {
            if (!_openStyles.empty()) {
                const TextStyleSheet::Style* style = _openStyles.back();
                // Popped before its closing markup is parsed, so a </style> inside that markup
                // reaches the next outer style instead of this one again.
                _openStyles.pop_back();
                Parse(Utf8::Decode(style->closing), depth + 1);
            }
        } else if (name == "sprite") {
            return ApplySprite(tag);
        } else {
            return false;
        }
        return true;
    }

    bool ApplySize(const std::string& value) {
        RichSize current = _sizes.empty() ? RichSize{} : _sizes.back();
        RichSize next = current;
        if (!value.empty() && value.back() == '%') {
            const std::optional<float> percent =
                ParseNumber(std::string_view(value).substr(0, value.size() - 1));
            if (!percent) {
                return false;
            }
            // Percentages compound with the size in force: 50% inside 50% gives factor 0.25, and
            // 50% inside <size=20> gives absolute 10.
            next.factor = current.factor * *percent / 100.0f;
            next.absolute = current.absolute * *percent / 100.0f;
            next.add = current.add * *percent / 100.0f;
        } else if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
            const std::optional<float> delta = ParseNumber(value);
            if (!delta) {
                return false;
            }
            // A signed value is an offset from the text's own size, not from the enclosing tag:
            // with base 36, "+4" gives 40 even inside <size=50%>.
            next = RichSize{0.0f, 1.0f, *delta};
        } else {
            std::string_view number = value;
            if (number.ends_with("px")) {
                number.remove_suffix(2);
            }
            const std::optional<float> size = ParseNumber(number);
            // Zero is refused because RichSize takes absolute 0 to mean that no absolute size is
            // set.
            if (!size || *size <= 0.0f) {
                return false;
            }
            next = RichSize{*size, 1.0f, 0.0f};
        }
        _sizes.push_back(next);
        return true;
    }

    bool ApplySprite(const Tag& tag) {
        const std::vector<SpriteAtlasRegistry::Sprite>* atlas = SpriteAtlasRegistry::Find(tag.value);
        if (atlas == nullptr) {
            return false;
        }
        // Stays -1 when neither index nor name is given, and the range check below then refuses
        // the tag. If both are given, the later one wins.
        int index = -1;
        for (const auto& attribute : tag.attributes) {
            const std::string& key = attribute.first;
            const std::string& value = attribute.second;
            if (key == "index") {
                const std::optional<float> number = ParseNumber(value);
                // Only whole numbers pass: 2.5 becomes 2 when cast, differs from the original and
                // is refused.
                if (!number || *number < 0.0f || *number != static_cast<float>(static_cast<int>(*number))) {
                    return false;
                }
                index = static_cast<int>(*number);
            } else if (key == "name") {
                const auto found = std::find_if(
                    atlas->begin(), atlas->end(),
                    [&](const SpriteAtlasRegistry::Sprite& sprite) { return sprite.name == value; });
                if (found == atlas->end()) {
                    return false;
                }
                index = static_cast<int>(found - atlas->begin());
            }
        }
        if (index < 0 || index >= static_cast<int>(atlas->size())) {
            return false;
        }
        // Added before Emit, which is given the index of this last entry. The sprite takes up one
        // character in all later positions.
        _out.sprites.push_back(
            RichSprite{tag.value, index, (*atlas)[static_cast<std::size_t>(index)].aspect});
        Emit(U'\uFFFC', static_cast<int>(_out.sprites.size()) - 1);
        return true;
    }

    // Does nothing when no link is open, so callers need not check. A link that began at character
    // 3 gets count 5 once 8 characters exist.
    void CloseOpenLink() {
        if (_openLink >= 0) {
            RichLink& link = _out.links[static_cast<std::size_t>(_openLink)];
            link.characterCount = static_cast<int>(_out.characters.size()) - link.firstCharacterIndex;
            _openLink = -1;
        }
    }

    const TextStyleSheet* _styles;
    ParsedText _out;
    std::vector<Color> _colors;
    std::vector<float> _alphas;
    std::vector<RichSize> _sizes;
    std::vector<const TextStyleSheet::Style*> _openStyles;
    int _bold = 0;
    int _italic = 0;
    int _openLink = -1;
};

}  // namespace

// Gives one code point per entry of characters, so positions found in this string, such as line
// breaks, index characters directly.
std::u32string ParsedText::Text() const {
    std::u32string text;
    text.reserve(characters.size());
    for (const RichCharacter& character : characters) {
        text.push_back(character.character);
    }
    return text;
}

// The result holds copies only, so the style sheet is needed no longer than this call.
ParsedText RichTextParser::Parse(std::string_view text, const TextStyleSheet& styles) {
    return Parser(&styles).Run(text);
}

ParsedText RichTextParser::Parse(std::string_view text) {
    return Parse(text, TextStyleSheet::Default());
}

// With no style sheet Parse never looks for tags, so links and sprites stay empty and each
// character has default formatting.
ParsedText RichTextParser::Plain(std::string_view text) {
    return Parser(nullptr).Run(text);
}

}  // namespace Engine
