#pragma once

#include <memory>
#include <string>

namespace Engine {
class Font;
}  // namespace Engine

namespace KerboStudio::LocalizationExtensions {

// One font of a script, its material and whether its texts read right to left. The text layer
// has no font materials; the material is kept as a name for content that names one.
class FontInfoAsset final {
public:
    FontInfoAsset() = default;
    FontInfoAsset(std::shared_ptr<Engine::Font> font, std::string material, bool rightToLeft)
        : _font(std::move(font)), _material(std::move(material)), _rightToLeft(rightToLeft) {}

    const std::shared_ptr<Engine::Font>& Font() const { return _font; }
    const std::string& Material() const { return _material; }
    bool RightToLeft() const { return _rightToLeft; }

private:
    std::shared_ptr<Engine::Font> _font;
    std::string _material;
    bool _rightToLeft = false;
};

}  // namespace KerboStudio::LocalizationExtensions
