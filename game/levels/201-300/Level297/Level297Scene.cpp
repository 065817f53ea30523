/*
 * Builds the wall puzzle: three coloured balls in a triangle and, on a shelf below, one lying and
 * one standing wall to drag from. The level component is made first, because its tag marks the
 * balls and its lists take the finished balls and walls. Its Awake reads those lists, so they have
 * to be filled before it runs. The level finds the parts of balls and walls by child position,
 * which makes the order of the Child calls below part of the contract.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/201-300/Level297/Level297.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BALL_SIZE = 0.7f;
constexpr float WALL_THICKNESS = 0.16f;

struct BallSpot {
    const char* name;
    glm::vec2 at;
    Engine::Color color;
};

// Two walls are enough: a lying one centred at (0, 0) spans x from -1 to 1 and crosses both lines
// down to yellow, which pass y = 0 at about x = -0.85 and 0.85. A standing one centred at (0, 1)
// cuts the line between red and blue.
const std::array<BallSpot, 3> BALLS = {{
    {"BallRed", {-1.5f, 1.0f}, Palette::RED},
    {"BallBlue", {1.5f, 1.0f}, Palette::BLUE},
    {"BallYellow", {0.0f, -1.3f}, Palette::YELLOW},
}};

// The size is in world units, because the wall's root stays unscaled and only its children are
// stretched. The longer side decides how the wall splits into shards.
struct WallSpot {
    const char* name;
    glm::vec2 at;
    glm::vec2 size;
};

// The supply under the field: one lying wall and one standing wall, each endless.
const std::array<WallSpot, 2> WALLS = {{
    {"WallLying", {-1.2f, -3.6f}, {2.0f, WALL_THICKNESS}},
    {"WallStanding", {1.5f, -3.6f}, {WALL_THICKNESS, 1.6f}},
}};

// A shard of a broken wall, flying off and fading.
void BuildShard(const SceneBuilder& pieces, const std::string& name, glm::vec2 at, glm::vec2 size,
                glm::vec2 flight) {
    TweenAnimationParams fly;
    fly.AnimationTypo = AnimationType::LocalMove;
    // The end value is an offset from the shard's own place, not a target position.
    fly.IsRelative = true;
    fly.endValueV3 = {flight.x, flight.y, 0.0f};
    fly.Duration = 0.6f;
    fly.EaseType = Engine::Ease::OutQuad;
    pieces.Child(name)
        .At(at.x, at.y)
        .Scale(size.x, size.y)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(5)
        .With<AnimationTrigger>([fly](AnimationTrigger& trigger) {
            // The flight and the fade share one trigger and both are given 0.6 seconds, so a
            // single call from BreakWall sets off the two together.
            trigger.animationParams = {fly, Kit::FadeOut(0.6f)};
        });
}

Level297::WallSetup BuildWall(const WallSpot& spot) {
    SceneBuilder wall = SceneBuilder::Object(spot.name)
                            .At(spot.at.x, spot.at.y)
                            .BoxCollider(spot.size, true)
                            .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                dragger.SetUpComponents();
                                dragger.UsePageDragBounds();
                            });
    // The shadow has to be child 0, the look child 1 and the pieces child 2, since breaking and
    // resetting a wall pick the last two by index.
    wall.Child(std::string(spot.name) + "Shadow")
        .At(0.04f, -0.04f)
        .Scale(spot.size.x, spot.size.y)
        .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK, 0.25f))
        .Order(3);
    wall.Child(std::string(spot.name) + "Look")
        .Scale(spot.size.x, spot.size.y)
        .Shape(Engine::SpriteShape::Rect, Palette::INK)
        .Order(4);
    // Inactive until the wall breaks, so the shards do not show over the intact look.
    SceneBuilder pieces = wall.Child(std::string(spot.name) + "Pieces").Active(false);
    const bool lying = spot.size.x > spot.size.y;
    // The wall is cut in three along its longer side. The lying wall, 2 by 0.16, gives shards of
    // about 0.67 by 0.16 at x = -0.67, 0 and 0.67; the outer two fly outwards and 0.5 down, the
    // middle one 0.5 up.
    const glm::vec2 third = lying ? glm::vec2(spot.size.x / 3.0f, 0.0f) : glm::vec2(0.0f, spot.size.y / 3.0f);
    const glm::vec2 shard =
        lying ? glm::vec2(spot.size.x / 3.0f, spot.size.y) : glm::vec2(spot.size.x, spot.size.y / 3.0f);
    const glm::vec2 side = lying ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.5f, 0.0f);
    BuildShard(pieces, std::string(spot.name) + "Shard1", -third, shard, -third - side);
    BuildShard(pieces, std::string(spot.name) + "Shard2", {0.0f, 0.0f}, shard, side);
    BuildShard(pieces, std::string(spot.name) + "Shard3", third, shard, third - side);
    return {&wall.Object(), &wall.Get<Tools::Dragger>()};
}

}  // namespace

// Three balls in a triangle, and a supply of lying and standing walls below them.
void BuildLevel297Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // Both names must match the level's thudSet and breakHit.
    SceneBuilder::Sound("93_Thud_Place_Set",
                        {Engine::SoundSynthesizer::Tone(110.0f, 0.12f, Engine::Waveform::Sine)});
    SceneBuilder::Sound("60_Break_Scifi_Hit", {Engine::SoundSynthesizer::Noise(0.25f, 0.7f)});
    SceneBuilder::PageDragBounds(2.7f, -4.5f, 2.7f);

    Level297& level = SceneBuilder::Object("Level297").With<Level297>().Get<Level297>();
    SceneBuilder::Object("SupplyShelf")
        .At(0.0f, -3.6f)
        .Scale(5.2f, 2.0f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.15f),
               {.cornerRadius = 0.08f})
        .Order(0);
    for (const BallSpot& spot : BALLS) {
        SceneBuilder ball = SceneBuilder::Object(spot.name)
                                .At(spot.at.x, spot.at.y)
                                .Scale(BALL_SIZE, BALL_SIZE)
                                .Shape(Engine::SpriteShape::Circle, spot.color)
                                .Order(3)
                                .Tag(level._winTag)
                                .CircleCollider(0.5f);
        // Must stay the ball's first child, where PlayReaction looks for the trigger. It starts
        // fully transparent, so nothing shows before the reaction plays.
        ball.Child(std::string(spot.name) + "Reaction")
            .Shape(Engine::SpriteShape::Circle, Palette::Faded(spot.color, 0.0f))
            .Order(2)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.8f, 0.4f); });
        // Only the root is given here; Awake fills in the starting pose.
        level._balls.push_back({&ball.Object().GetTransform()});
    }
    for (const WallSpot& spot : WALLS) {
        level._walls.push_back(BuildWall(spot));
    }
}

}  // namespace Plumwick::Levels
