/*
 * Creates sprites from built-in shapes or whole textures. Shape takes its mesh and border from
 * ShapeMesh, while Create checks its arguments and cuts the texture rectangle with GridMesh; Load
 * reads a file and passes the texture to Create. All of them hand out pointers to const, so a
 * sprite is complete before anyone shares it.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>
#include <utility>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

const char* ShapeName(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Circle:
            return "Circle";
        case SpriteShape::Rect:
            return "Rect";
        case SpriteShape::RoundedRect:
            return "RoundedRect";
        case SpriteShape::Triangle:
            return "Triangle";
        case SpriteShape::Polygon:
            return "Polygon";
        case SpriteShape::Star:
            return "Star";
        case SpriteShape::Heart:
            return "Heart";
        case SpriteShape::Ring:
            return "Ring";
        case SpriteShape::Arrow:
            return "Arrow";
        case SpriteShape::Line:
            return "Line";
    }
    return "Shape";
}

// A 3 x 3 grid along the border lines when there is a border, so sliced drawing can stretch the
// middle alone; one quad otherwise.
Mesh2D GridMesh(glm::vec2 rectSize, const glm::vec4& border) {
    // Only sides with a border add a line. A width of 100 with 20 on the left and 30 on the right
    // gives columns at 0, 0.2, 0.7 and 1; without any border the result is a single quad.
    std::vector<float> xs{0.0f}, ys{0.0f};
    if (border.x > 0.0f)
        xs.push_back(border.x / rectSize.x);
    if (border.z > 0.0f)
        xs.push_back(1.0f - border.z / rectSize.x);
    if (border.y > 0.0f)
        ys.push_back(border.y / rectSize.y);
    if (border.w > 0.0f)
        ys.push_back(1.0f - border.w / rectSize.y);
    xs.push_back(1.0f);
    ys.push_back(1.0f);
    Mesh2D mesh;
    for (float y : ys) {
        for (float x : xs) {
            mesh.positions.emplace_back(x, y);
            mesh.uvs.emplace_back(x, y);
        }
    }
    const uint32_t columns = static_cast<uint32_t>(xs.size());
    for (uint32_t row = 0; row + 1 < ys.size(); ++row) {
        for (uint32_t column = 0; column + 1 < columns; ++column) {
            // Vertices are stored row by row from the bottom. In a 4 x 4 grid the cell at row 1,
            // column 2 has corners 6, 7, 11 and 10, counter-clockwise.
            const uint32_t a = row * columns + column;
            const uint32_t b = a + 1, c = a + columns + 1, d = a + columns;
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        }
    }
    return mesh;
}

}  // namespace

Sprite::Sprite(Key, std::string name, Mesh2D mesh, glm::vec2 rectSize, float pixelsPerUnit, glm::vec2 pivot,
               glm::vec4 border, std::optional<SpriteShape> shape, std::shared_ptr<const Texture> texture)
    : _name(std::move(name)),
      _mesh(std::move(mesh)),
      _rectSize(rectSize),
      _pixelsPerUnit(pixelsPerUnit),
      _pivot(pivot),
      _border(border),
      _shape(shape),
      _texture(std::move(texture)) {}

std::shared_ptr<const Sprite> Sprite::Shape(SpriteShape shape, const ShapeOptions& options) {
    const float side = DEFAULT_PIXELS_PER_UNIT;
    // The border is a fraction of the side, turned into pixels here: a corner radius of 0.2 gives
    // 20 on all four sides.
    const float border = ShapeMesh::SliceBorder(shape, options) * side;
    auto sprite =
        std::make_shared<Sprite>(Key{}, ShapeName(shape), ShapeMesh::Build(shape, options), glm::vec2(side),
                                 DEFAULT_PIXELS_PER_UNIT, glm::vec2(0.5f), glm::vec4(border), shape, nullptr);
    // The constructor does not take the options, so they are set while the pointer is still
    // non-const.
    sprite->_shapeOptions = options;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, float pixelsPerUnit,
                                             const glm::vec4& border, const glm::vec2& pivot) {
    if (texture == nullptr) {
        throw std::invalid_argument("texture");
    }
    // The negated test also rejects NaN. Size divides by this value, so zero must not get through.
    if (!(pixelsPerUnit > 0.0f)) {
        throw std::invalid_argument("pixelsPerUnit");
    }
    const glm::vec2 rectSize(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // Opposite borders may meet but not cross; crossing ones would put the grid lines out of order
    // and fold the mesh over itself.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rectSize.x ||
        border.y + border.w > rectSize.y) {
        throw std::invalid_argument("border");
    }
    return std::make_shared<const Sprite>(Key{}, "Texture", GridMesh(rectSize, border), rectSize,
                                          pixelsPerUnit, pivot, border, std::nullopt, std::move(texture));
}

std::shared_ptr<const Sprite> Sprite::Load(const std::filesystem::path& path, float pixelsPerUnit,
                                           const glm::vec4& border) {
    std::shared_ptr<const Texture> texture = Texture::Load(path);
    // Returns before Create, which would throw on a null texture. A bad border or pixelsPerUnit
    // still throws from there.
    if (texture == nullptr) {
        return nullptr;
    }
    return Create(std::move(texture), pixelsPerUnit, border);
}

}  // namespace Engine
