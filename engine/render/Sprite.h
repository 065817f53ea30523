#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh2D.h"
#include "engine/render/ShapeMesh.h"

namespace Engine {

class Texture;

// What a renderer draws: a built-in shape or a rectangle of a texture, with its pixel size, pixels
// per world unit, pivot and the border that sliced drawing keeps. Sprites are immutable and shared.
class Sprite final {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;
    // Shapes are DEFAULT_PIXELS_PER_UNIT pixels square: one world unit.
    static std::shared_ptr<const Sprite> Shape(SpriteShape shape, const ShapeOptions& options = {});
    // The whole texture; border is left, bottom, right, top in pixels; pivot runs 0..1.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture,
                                                float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT,
                                                const glm::vec4& border = glm::vec4(0.0f),
                                                const glm::vec2& pivot = glm::vec2(0.5f));
    // A PNG file as a sprite; null and an error line when it cannot be read.
    static std::shared_ptr<const Sprite> Load(const std::filesystem::path& path,
                                              float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT,
                                              const glm::vec4& border = glm::vec4(0.0f));

    const std::string& Name() const { return _name; }
    std::optional<SpriteShape> ShapeKind() const { return _shape; }
    // How a shape sprite was cut (defaults for texture sprites).
    const ShapeOptions& GetShapeOptions() const { return _shapeOptions; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    const Mesh2D& Mesh() const { return _mesh; }
    glm::vec2 RectSize() const { return _rectSize; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // RectSize / PixelsPerUnit.
    glm::vec2 Size() const { return _rectSize / _pixelsPerUnit; }
    glm::vec2 Pivot() const { return _pivot; }
    const glm::vec4& Border() const { return _border; }

    struct Key {};
    Sprite(Key, std::string name, Mesh2D mesh, glm::vec2 rectSize, float pixelsPerUnit, glm::vec2 pivot,
           glm::vec4 border, std::optional<SpriteShape> shape, std::shared_ptr<const Texture> texture);

private:
    std::string _name;
    Mesh2D _mesh;
    glm::vec2 _rectSize;
    float _pixelsPerUnit;
    glm::vec2 _pivot;
    glm::vec4 _border;
    std::optional<SpriteShape> _shape;
    ShapeOptions _shapeOptions;
    std::shared_ptr<const Texture> _texture;
};

}  // namespace Engine
