#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level157/Level157.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float TRIANGLE_SIZE = 0.8f;
constexpr float WALL = 0.2f;
constexpr float LEFT = -2.6f;
constexpr float RIGHT = 2.6f;
constexpr float BOTTOM = -4.4f;
constexpr float TOP = 1.8f;

struct Place {
    const char* name;
    float x;
    float y;
    // Degrees about the depth axis; the tip, at the local down, points where the triangle flies.
    float angle;
    Engine::Color color;
};

// A ring that closes on itself: each points at the next, and the last one's flight ends in a
// wall. Only the triangle nobody points at starts the whole chain.
const Place PLACES[] = {
    {"TriangleA", -1.5f, -3.3f, 90.0f, Palette::RED},     // right, at B
    {"TriangleB", 1.5f, -3.3f, 180.0f, Palette::ORANGE},  // up, at C
    {"TriangleC", 1.5f, 0.7f, -90.0f, Palette::BLUE},     // left, at D
    {"TriangleD", -1.5f, 0.7f, 0.0f, Palette::PURPLE},    // down, at E
    {"TriangleE", -1.5f, -1.3f, 90.0f, Palette::GREEN},   // right, into the wall
};

void Wall(const char* name, float x, float y, float width, float height) {
    SceneBuilder::Object(name)
        .At(x, y)
        .Scale(width, height)
        .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
        .Order(1)
        .Tag("CustomTag9")
        .BoxCollider({1.0f, 1.0f});
}

// The triangle's own shards: small triangles flying out, idle until it shatters.
void Shards(SceneBuilder& triangle, const Engine::Color& color) {
    Engine::ParticleSystem& shards = Kit::BuildBurst(std::string(triangle.Object().Name()) + "Shards",
                                                     &triangle.Object().GetTransform(), color, 0.3f, 20);
    shards.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Triangle));
    shards.GetSceneObject().SetActive(false);
}

}  // namespace

// Five triangles between four walls.
void BuildLevel157Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("157_Teleport",
                        {Engine::SoundSynthesizer::Tone(660.0f, 0.15f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("157_Break",
                        {Engine::SoundSynthesizer::Tone(220.0f, 0.2f, Engine::Waveform::Square)});
    SceneBuilder::Sound("157_Explosion", {Engine::SoundSynthesizer::Chord({261.6f, 329.6f, 392.0f}, 0.6f)});

    Wall("WallLeft", LEFT, (BOTTOM + TOP) * 0.5f, WALL, TOP - BOTTOM + WALL);
    Wall("WallRight", RIGHT, (BOTTOM + TOP) * 0.5f, WALL, TOP - BOTTOM + WALL);
    Wall("WallBottom", 0.0f, BOTTOM, RIGHT - LEFT, WALL);
    Wall("WallTop", 0.0f, TOP, RIGHT - LEFT, WALL);

    SceneBuilder parent = SceneBuilder::Object("Triangles");
    for (const Place& place : PLACES) {
        SceneBuilder triangle =
            SceneBuilder::Object(place.name, &parent.Object().GetTransform())
                .At(place.x, place.y)
                .Scale(TRIANGLE_SIZE, TRIANGLE_SIZE)
                .Shape(Engine::SpriteShape::Triangle, place.color)
                .Order(4)
                .BoxCollider({0.8f, 0.8f}, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
        triangle.Get<Engine::SpriteRenderer>().SetFlipY(true);
        triangle.Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, place.angle});
        Shards(triangle, place.color);
    }

    Level157& level = SceneBuilder::Object("Level157").With<Level157>().Get<Level157>();
    level._trianglesParent = &parent.Object().GetTransform();
    level._teleport = "157_Teleport";
    level._break_scifi = "157_Break";
    level._explosion = "157_Explosion";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
