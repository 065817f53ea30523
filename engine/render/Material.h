#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

namespace Engine {

class Object;
class Renderer;
class Texture;

// A renderer's own material instance: named float values and the main texture's placement. There
// are no shaders; sprite renderers turn the named values below into draw effects on the CPU, so they
// look the same in the window and headless. Other names are stored and read back, and draw nothing.
class Material final {
public:
    // Hides the part of the sprite with u > 1 - value (0: whole sprite, 1: nothing).
    static constexpr std::string_view CLIP_UV_RIGHT = "_ClipUvRight";
    // Hides the part of the sprite with v > 1 - value.
    static constexpr std::string_view CLIP_UV_UP = "_ClipUvUp";
    // 0 visible, 1 faded out: alpha times (1 - value).
    static constexpr std::string_view FADE_AMOUNT = "_FadeAmount";
    // A light diagonal band across the sprite, from the left edge (0) to the right edge (1).
    static constexpr std::string_view SHINE_LOCATION = "_ShineLocation";

    Material() = default;
    explicit Material(std::string name) : _name(std::move(name)) {}
    // Copies take the values, not the owner.
    Material(const Material& other);
    Material& operator=(const Material& other);

    // The renderer whose instance this is (tweens of it end with that renderer), or null.
    const Object* Owner() const { return _owner; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // 0 for a name never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // True once the name has been set.
    bool HasProperty(std::string_view name) const;

    // Null: the renderer's own texture (the sprite's).
    const std::shared_ptr<const Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<const Texture> texture) { _mainTexture = std::move(texture); }
    // Drawn uvs are uv * scale + offset.
    glm::vec2 MainTextureOffset() const { return _mainTextureOffset; }
    void SetMainTextureOffset(const glm::vec2& offset) { _mainTextureOffset = offset; }
    glm::vec2 MainTextureScale() const { return _mainTextureScale; }
    void SetMainTextureScale(const glm::vec2& scale) { _mainTextureScale = scale; }

private:
    friend class Renderer;

    const Object* _owner = nullptr;
    std::string _name;
    std::map<std::string, float, std::less<>> _floats;
    std::shared_ptr<const Texture> _mainTexture;
    glm::vec2 _mainTextureOffset{0.0f};
    glm::vec2 _mainTextureScale{1.0f};
};

}  // namespace Engine
