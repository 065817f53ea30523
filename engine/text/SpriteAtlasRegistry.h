#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Sprite;

// The sprite atlases that <sprite="Atlas" index=N> and <sprite="Atlas" name="x"> refer to: per
// atlas name, its sprites in index order. Text components draw the sprite's image in its place;
// layout only needs each sprite's shape.
class SpriteAtlasRegistry final {
public:
    struct Sprite {
        Sprite(std::string name, float aspect = 1.0f, std::shared_ptr<const ::Engine::Sprite> image = nullptr)
            : name(std::move(name)), aspect(aspect), image(std::move(image)) {}

        std::string name;
        float aspect = 1.0f;  // width over height; the sprite is drawn one line ascent tall
        // What text components draw for it; none: nothing is drawn in its place.
        std::shared_ptr<const ::Engine::Sprite> image;
    };

    static void Register(std::string atlasName, std::vector<Sprite> sprites);
    static void Unregister(std::string_view atlasName);
    static void Clear();
    // Null when the atlas is not registered.
    static const std::vector<Sprite>* Find(std::string_view atlasName);
};

}  // namespace Engine
