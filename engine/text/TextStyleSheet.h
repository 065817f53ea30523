#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Named rich-text styles: <style="name"> expands to the style's opening markup and the matching
// </style> to its closing markup. Names match without regard to letter case.
class TextStyleSheet final {
public:
    struct Style {
        std::string name;
        std::string opening;
        std::string closing;
    };

    // The sheet texts use when they name none; content adds its styles ("tricky") at start-up.
    static TextStyleSheet& Default();

    // Replaces a style of the same name.
    void Add(std::string name, std::string opening, std::string closing);
    bool Remove(std::string_view name);
    void Clear() { _styles.clear(); }
    const Style* Find(std::string_view name) const;

private:
    std::vector<Style> _styles;
};

}  // namespace Engine
