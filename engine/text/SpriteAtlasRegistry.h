#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The sprite atlases that <sprite="Atlas" index=N> and <sprite="Atlas" name="x"> refer to: per
// atlas name, its sprites in index order. A renderer draws a sprite quad from the atlas name and
// index; layout only needs each sprite's shape.
class SpriteAtlasRegistry final {
public:
    struct Sprite {
        std::string name;
        float aspect = 1.0f;  // width over height; the sprite is drawn one line ascent tall
    };

    static void Register(std::string atlasName, std::vector<Sprite> sprites);
    static void Unregister(std::string_view atlasName);
    static void Clear();
    // Null when the atlas is not registered.
    static const std::vector<Sprite>* Find(std::string_view atlasName);
};

}  // namespace Engine
