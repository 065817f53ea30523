#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ShapeMesh.h"
#include "engine/scene/SceneObject.h"

class LevelText;

namespace Engine {
class BoxCollider2D;
class Camera;
class Sprite;
class Transform;
}  // namespace Engine

namespace Plumwick::Levels::Kit {

// The levels' shared look: dark ink on paper, a few strong colours for pieces.
namespace Palette {
inline const Engine::Color PAPER{0.976f, 0.965f, 0.933f, 1.0f};
inline const Engine::Color INK{0.173f, 0.180f, 0.220f, 1.0f};
inline const Engine::Color INK_SOFT{0.451f, 0.471f, 0.529f, 1.0f};
inline const Engine::Color NIGHT{0.118f, 0.129f, 0.180f, 1.0f};
inline const Engine::Color RED{0.906f, 0.298f, 0.235f, 1.0f};
inline const Engine::Color ORANGE{0.953f, 0.612f, 0.071f, 1.0f};
inline const Engine::Color YELLOW{0.976f, 0.792f, 0.141f, 1.0f};
inline const Engine::Color GREEN{0.180f, 0.800f, 0.443f, 1.0f};
inline const Engine::Color BLUE{0.204f, 0.596f, 0.859f, 1.0f};
inline const Engine::Color PURPLE{0.608f, 0.349f, 0.714f, 1.0f};
inline const Engine::Color PINK{0.925f, 0.486f, 0.671f, 1.0f};
inline const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// The colour at another alpha: the faint marks, rings and tints of a scene.
inline Engine::Color Faded(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}
}  // namespace Palette

// Says what a level scene holds, one object at a time, so a level's scene reads as the short list of
// its objects:
//
//     SceneBuilder::Camera(Palette::PAPER);
//     SceneBuilder::Object("Ball").At(0, 2).Shape(Engine::SpriteShape::Circle, Palette::RED)
//         .CircleCollider(0.5f).Body(Engine::RigidbodyType2D::Dynamic)
//         .With<Tools::Toucher>([](auto& toucher) { toucher.bounceOnClick = true; });
//
// Every call returns the builder; `Object()` hands out what was built. Sizes are world units, the
// camera shows 10 units from bottom to top.
class SceneBuilder final {
public:
    // The main camera: orthographic, the given half height, at z = -10, filling with `background`.
    static Engine::Camera& Camera(const Engine::Color& background, float orthographicSize = 5.0f);
    // A level's own sound group, synthesised, added to the sound bank unless the bank has one of
    // that name (the shell's and the shared groups keep theirs).
    static void Sound(const std::string& group, const std::vector<Engine::SynthSound>& variations,
                      bool loop = false);
    // The level's question: a screen text under the shell's top bar, on a canvas of the level's own
    // drawn beneath the shell's, in the language's font, read from the level's numbered texts by the
    // returned LevelText. Nothing is read here: a level that waits for its texts calls
    // InitializeAsync, the others set initializeOnStart.
    static ::LevelText& Question(const Engine::Color& color = Palette::INK);
    // Solid static walls along the four edges of a 9:16 view of the default camera, with their inner
    // faces on the edges, so bodies stay in sight; `top` and `bottom` move the upper and the lower
    // wall's inner face (below the question, above the screen's edge).
    static void ScreenWalls(float top = 5.0f, float bottom = -5.0f);
    // The scene's page drag bounds: a trigger box from `bottom` to `top`, `halfWidth` either side of
    // the middle, on the object draggers look for by name; its collider is what a dragger's
    // dragBoundsCollider takes.
    static Engine::BoxCollider2D& PageDragBounds(float top, float bottom, float halfWidth);
    // A new root object, or a child of `parent`.
    static SceneBuilder Object(std::string name, Engine::Transform* parent = nullptr);

    SceneBuilder& At(float x, float y, float z = 0.0f);
    SceneBuilder& Scale(float x, float y);
    SceneBuilder& Rotation(float degrees);
    SceneBuilder& Tag(std::string tag);
    SceneBuilder& Active(bool active);

    // A sprite of one of the engine's shapes (one unit square before Scale), tinted.
    SceneBuilder& Shape(Engine::SpriteShape shape, const Engine::Color& color,
                        const Engine::ShapeOptions& options = {});
    SceneBuilder& Sprite(std::shared_ptr<const Engine::Sprite> sprite, const Engine::Color& color);
    // Drawing order within the sprites' layer; higher draws later.
    SceneBuilder& Order(int sortingOrder);
    // World text, centred on the object.
    SceneBuilder& Text(const std::string& text, float size, const Engine::Color& color);

    SceneBuilder& BoxCollider(glm::vec2 size, bool trigger = false);
    SceneBuilder& CircleCollider(float radius, bool trigger = false);
    SceneBuilder& Body(Engine::RigidbodyType2D type, float gravityScale = 1.0f);

    // Adds a component, with its designer-set values given by `configure`.
    template <class T, class Configure>
    SceneBuilder& With(Configure&& configure) {
        std::forward<Configure>(configure)(_object->AddComponent<T>());
        return *this;
    }
    template <class T>
    SceneBuilder& With() {
        _object->AddComponent<T>();
        return *this;
    }
    // A child object under this one.
    SceneBuilder Child(std::string name) const { return Object(std::move(name), &_object->GetTransform()); }

    Engine::SceneObject& Object() const { return *_object; }
    template <class T>
    T& Get() const {
        T* component = _object->GetComponent<T>();
        return component != nullptr ? *component : _object->AddComponent<T>();
    }

private:
    explicit SceneBuilder(Engine::SceneObject& object) : _object(&object) {}

    Engine::SceneObject* _object;
};

}  // namespace Plumwick::Levels::Kit
