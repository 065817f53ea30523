/*
 * Assembles level scenes in code: static calls make the fixed parts (camera, question text, walls,
 * drag bounds, sound groups), while Object() starts a chain that configures one scene object. The
 * builder holds just a pointer to that object, so a copied builder goes on working on the same
 * one. The calls for pictures, text, colliders and bodies go through Get(), which finds the
 * component or adds it, so repeating one reconfigures the component instead of adding a second.
 * Order() is the exception: it needs the renderer to be there already, so it must follow Shape,
 * Sprite or Text.
 */
#include "game/levels/kit/SceneBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OverlayCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/drag/DraggerBase.h"

namespace Plumwick::Levels::Kit {

void SceneBuilder::Sound(const std::string& group, const std::vector<Engine::SynthSound>& variations,
                         bool loop) {
    // The scene being built holds the group, so its samples go when the last level using it closes.
    const Engine::Scene* scene = Engine::SceneManager::ActiveScene();
    Engine::SoundBank& bank = Engine::Audio::Bank();
    // Asked before anything is rendered, so a group the bank already has costs no synthesis, and
    // `variations` and `loop` are then ignored. With no active scene there is nothing to share
    // with, and the name alone is looked up.
    if (scene != nullptr ? bank.ShareWithScene(group, scene->Handle()) : bank.FindGroup(group) != nullptr) {
        return;
    }
    Engine::SoundGroup sound;
    sound.name = group;
    sound.loop = loop;
    // Sounds are numbered from 1: a group "Pop" with two variations renders "Pop#1" and "Pop#2".
    for (size_t i = 0; i < variations.size(); ++i) {
        sound.variations.push_back(
            Engine::SoundSynthesizer::Render(group + "#" + std::to_string(i + 1), variations[i]));
    }
    if (scene != nullptr) {
        bank.AddForScene(std::move(sound), scene->Handle());
    } else {
        bank.Add(std::move(sound));
    }
}

Engine::Camera& SceneBuilder::Camera(const Engine::Color& background, float orthographicSize) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
    object.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    // Ten units off the z = 0 plane, where At() puts objects unless it is given a z.
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(orthographicSize);
    object.AddComponent<Engine::CameraBackground>().color = background;
    return camera;
}

::LevelText& SceneBuilder::Question(const Engine::Color& color) {
    // Under the shell's canvases, so its bar and panels cover the level.
    constexpr int LEVEL_CANVAS_ORDER = -10;
    // Reference pixels of the 1080 x 1920 canvas: the band under the top bar.
    constexpr float TOP = -250.0f;
    constexpr float HEIGHT = 330.0f;
    constexpr float SIDE_MARGIN = 70.0f;
    constexpr float FONT_SIZE = 64.0f;

    Engine::SceneObject& canvas = Engine::SceneObject::Create("LevelCanvas");
    Engine::OverlayCanvas::AddTo(canvas, LEVEL_CANVAS_ORDER);
    Engine::SceneObject& textObject = Engine::SceneObject::Create("QuestionText");
    Engine::RectTransform& rect = textObject.AddComponent<Engine::RectTransform>();
    rect.GetTransform().SetParent(&canvas.GetTransform(), false);
    // The anchors span the canvas's top edge, so the size's x is an amount added to the canvas
    // width: -2 * 70 = -140 leaves 940 of 1080 pixels. With the pivot on the rect's own top edge,
    // the position places that edge, and the text fills the band from 250 to 580 pixels below the
    // top.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * SIDE_MARGIN, HEIGHT});
    rect.SetAnchoredPosition({0.0f, TOP});

    Engine::UIText& text = textObject.AddComponent<Engine::UIText>();
    text.SetFontSize(FONT_SIZE);
    text.SetColor(color);
    text.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    text.SetWordWrap(true);
    // The text only shows the question, so it must not catch taps meant for what lies behind its
    // band.
    text.SetRaycastTarget(false);
    textObject.AddComponent<KerboStudio::LocalizationExtensions::FontLocalizer>().fontMapSource =
        KerboStudio::LocalizationExtensions::FontLocalizer::FontMapSource::Shared;

    ::LevelText& levelText = textObject.AddComponent<::LevelText>();
    levelText.text = &text;
    return levelText;
}

// The collider is a unit box and the object's scale gives it its extent: top 3, bottom -4 and half
// width 2.5 put the centre at y = -0.5 with a scale of 5 by 7. `top` must lie above `bottom`, or
// the height turns negative. The returned collider belongs to the scene object, so it outlives the
// temporary builder.
Engine::BoxCollider2D& SceneBuilder::PageDragBounds(float top, float bottom, float halfWidth) {
    return Object(Tools::DraggerBase::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, (top + bottom) * 0.5f)
        .Scale(2.0f * halfWidth, top - bottom)
        .BoxCollider({1.0f, 1.0f}, true)
        .Get<Engine::BoxCollider2D>();
}

void SceneBuilder::ScreenWalls(float top, float bottom) {
    // Half the width of a 9:16 view with half height 5: 2.8125 units. It is fixed here, so a
    // camera of another size does not move the side walls.
    constexpr float HALF_WIDTH = 5.0f * 9.0f / 16.0f;
    constexpr float THICKNESS = 1.0f;
    const float middle = (top + bottom) * 0.5f;
    // The side walls reach one thickness past both ends to close the corners: with the defaults
    // they are 12 units high, from -6 to 6, and so cover the outer ends of the top and bottom
    // walls. Each wall's centre lies half a thickness outside its edge, which leaves the inner
    // face on the edge itself.
    const float height = top - bottom + 2.0f * THICKNESS;
    Object("WallLeft").At(-HALF_WIDTH - 0.5f * THICKNESS, middle).BoxCollider({THICKNESS, height});
    Object("WallRight").At(HALF_WIDTH + 0.5f * THICKNESS, middle).BoxCollider({THICKNESS, height});
    Object("WallBottom").At(0.0f, bottom - 0.5f * THICKNESS).BoxCollider({2.0f * HALF_WIDTH, THICKNESS});
    Object("WallTop").At(0.0f, top + 0.5f * THICKNESS).BoxCollider({2.0f * HALF_WIDTH, THICKNESS});
}

// The object exists in the scene from this call on, not from the end of the chain. The builder
// does not own it and must not be used once the object is destroyed.
SceneBuilder SceneBuilder::Object(std::string name, Engine::Transform* parent) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
    if (parent != nullptr) {
        object.GetTransform().SetParent(parent, false);
    }
    return SceneBuilder(object);
}

// Local to the parent: under a parent scaled by 2, a child at x = 1 sits 2 units from the parent's
// centre.
SceneBuilder& SceneBuilder::At(float x, float y, float z) {
    _object->GetTransform().SetLocalPosition({x, y, z});
    return *this;
}

// Replaces the scale rather than multiplying it. Collider sizes are in the object's own units, so
// they grow with it: a radius of 0.5 under Scale(2, 2) covers 1 world unit.
SceneBuilder& SceneBuilder::Scale(float x, float y) {
    _object->GetTransform().SetLocalScale({x, y, 1.0f});
    return *this;
}

// Turns about z alone, which keeps the object flat in the view plane; a second call replaces the
// angle.
SceneBuilder& SceneBuilder::Rotation(float degrees) {
    _object->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return *this;
}

SceneBuilder& SceneBuilder::Tag(std::string tag) {
    _object->SetTag(std::move(tag));
    return *this;
}

SceneBuilder& SceneBuilder::Active(bool active) {
    _object->SetActive(active);
    return *this;
}

SceneBuilder& SceneBuilder::Shape(Engine::SpriteShape shape, const Engine::Color& color,
                                  const Engine::ShapeOptions& options) {
    return Sprite(Engine::Sprite::Shape(shape, options), color);
}

// Shape() ends here as well, so both share one renderer and the later call decides picture and
// tint.
SceneBuilder& SceneBuilder::Sprite(std::shared_ptr<const Engine::Sprite> sprite, const Engine::Color& color) {
    Engine::SpriteRenderer& renderer = Get<Engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetColor(color);
    return *this;
}

// Uses GetComponent because Get() would add a renderer to an object that has none. An object with
// both a sprite and a text gets the same order on both.
SceneBuilder& SceneBuilder::Order(int sortingOrder) {
    if (auto* sprite = _object->GetComponent<Engine::SpriteRenderer>()) {
        sprite->SetSortingOrder(sortingOrder);
    }
    if (auto* text = _object->GetComponent<Engine::TextRenderer>()) {
        text->SetSortingOrder(sortingOrder);
    }
    return *this;
}

SceneBuilder& SceneBuilder::Text(const std::string& text, float size, const Engine::Color& color) {
    Engine::TextRenderer& renderer = Get<Engine::TextRenderer>();
    renderer.SetFontSize(size);
    renderer.SetColor(color);
    renderer.SetHorizontalAlignment(Engine::HorizontalAlignment::Center);
    renderer.SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    renderer.SetText(text);
    return *this;
}

SceneBuilder& SceneBuilder::BoxCollider(glm::vec2 size, bool trigger) {
    Engine::BoxCollider2D& box = Get<Engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return *this;
}

SceneBuilder& SceneBuilder::CircleCollider(float radius, bool trigger) {
    Engine::CircleCollider2D& circle = Get<Engine::CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetIsTrigger(trigger);
    return *this;
}

SceneBuilder& SceneBuilder::Body(Engine::RigidbodyType2D type, float gravityScale) {
    Engine::Rigidbody2D& body = Get<Engine::Rigidbody2D>();
    body.SetBodyType(type);
    body.SetGravityScale(gravityScale);
    return *this;
}

}  // namespace Plumwick::Levels::Kit
