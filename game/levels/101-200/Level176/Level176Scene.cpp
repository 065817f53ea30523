/*
 * Builds the level's scene from a few layout tables: four lines of balls, two numbered centres,
 * the spokes that join them and the routes the balls hop along. The tables refer to one another by
 * index into LINES, so the order of that array carries meaning. BuildLevel176Scene creates the
 * level and its lines first, because the routes, centres and balls that follow all need pointers
 * to finished lines. The small builders return the components they made, and the scene function
 * links these through the public fields of Level176, Level176_Line and Level176_Ball.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level176/Level176.h"
#include "game/levels/101-200/Level176/Level176_Ball.h"
#include "game/levels/101-200/Level176/Level176_Line.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The sound is registered under this name and the level's moveSFX is set to it as well, so the two
// uses must stay equal for a move to be heard.
constexpr const char* MOVE_SFX = "147_Move_Whoosh_Short";

constexpr float BALL_SIZE = 0.36f;
// Used for the lines' own BallSpacing and for the starting slots below. A full row of four puts
// its outer centres 3 * 0.42 = 1.26 apart, which fits on the 1.9 bar.
constexpr float BALL_SPACING = 0.42f;
constexpr float BAR_LENGTH = 1.9f;
constexpr float BAR_THICKNESS = 0.1f;
// The bar lies under the balls' centres.
constexpr float BAR_DROP = 0.26f;
// Base, fill and mask share this size, so a mask at its full scale uncovers the whole disc.
constexpr float CENTER_SIZE = 1.0f;
constexpr float SPOKE_THICKNESS = 0.06f;
constexpr float NUMBER_FONT_SIZE = 4.5f;
// Halfway between the upper lines at 0.6 and the lower ones at -2.0: (0.6 - 2.0) / 2 = -0.7.
constexpr float CROSSING_Y = -0.7f;
// Just outside the bars, whose outer ends reach 1.45 + 1.9 / 2 = 2.4, so a ball going up the side
// passes round them.
constexpr float SIDE_X = 2.45f;

struct LineLayout {
    glm::vec2 at;
    int balls;
};

// Two lines under the upper centre, two over the lower one.
constexpr std::array<LineLayout, 4> LINES = {{
    {{-1.45f, 0.6f}, 3},
    {{1.45f, 0.6f}, 1},
    {{-1.45f, -2.0f}, 1},
    {{1.45f, -2.0f}, 0},
}};

struct CenterLayout {
    const char* name;
    glm::vec2 at;
    // Indexes into LINES, counted from 0, while the object names count from 1.
    std::array<int, 2> lines;
    // The sum wanted over both lines. The targets add up to 1 + 4 = 5, the number of balls in
    // LINES; the board starts with 4 above and 1 below, so three balls have to end up lower.
    // Changing a ball count means changing a target too, or both centres can't be right together.
    int target;
    Engine::Color color;
};

const std::array<CenterLayout, 2> CENTERS = {{
    {"CenterTop", {0.0f, 1.55f}, {0, 1}, 1, Palette::ORANGE},
    {"CenterBottom", {0.0f, -3.0f}, {2, 3}, 4, Palette::BLUE},
}};

struct Route {
    int from;
    int to;
    // Matched against the ball's hop count, which wraps after the cycle: with indexes 0 and 1,
    // hops 1, 3 and 5 use index 0 and hops 2 and 4 use index 1.
    int travelIndex;
    std::vector<WaypointSettings> waypoints;
};

// Every ball alternates between two routes of its line: a first hop sideways, a second across or
// down. Only a top ball that hops twice (sideways, then across) lands at the bottom.
const std::vector<Route>& Routes() {
    // The points are world positions, each followed by its turn radius. Within a line the order
    // here becomes the order of its Connections, and Level176Test relies on the sideways route
    // being the first one of Line1.
    static const std::vector<Route> routes = {
        {0, 1, 0, {{{0.0f, -0.1f, 0.0f}, 0.4f}}},         {0, 3, 1, {{{0.0f, CROSSING_Y, 0.0f}, 0.3f}}},
        {1, 0, 0, {{{0.0f, -0.1f, 0.0f}, 0.4f}}},         {1, 2, 1, {{{0.0f, CROSSING_Y, 0.0f}, 0.3f}}},
        {2, 0, 0, {{{-SIDE_X, CROSSING_Y, 0.0f}, 0.5f}}}, {2, 1, 1, {{{0.0f, CROSSING_Y, 0.0f}, 0.3f}}},
        {3, 1, 0, {{{SIDE_X, CROSSING_Y, 0.0f}, 0.5f}}},  {3, 0, 1, {{{0.0f, CROSSING_Y, 0.0f}, 0.3f}}},
    };
    return routes;
}

// A thin bar from one point to another, under everything else.
void Spoke(const std::string& name, glm::vec2 from, glm::vec2 to) {
    // The shape is centred on the midpoint, stretched to the distance and turned to the direction.
    // From CenterTop (0, 1.55) to the bar of Line1 (-1.45, 0.34), along is (-1.45, -1.21), which
    // gives a length of about 1.89 and an angle of about -140 degrees.
    const glm::vec2 along = to - from;
    const glm::vec2 middle = (from + to) * 0.5f;
    SceneBuilder::Object(name)
        .At(middle.x, middle.y)
        .Rotation(glm::degrees(std::atan2(along.y, along.x)))
        .Scale(glm::length(along), SPOKE_THICKNESS)
        .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK_SOFT, 0.5f))
        .Order(0);
}

// The bars turn green at the win.
Level176_Line& BuildLine(Level176& level, size_t index) {
    const LineLayout& layout = LINES[index];
    const std::string name = "Line" + std::to_string(index + 1);
    SceneBuilder line =
        SceneBuilder::Object(name).At(layout.at.x, layout.at.y).With<Level176_Line>([](auto& built) {
            built.StackHorizontally = true;
            built.StackLimit = 4;
            built.BallSpacing = BALL_SPACING;
            built.LayerOffset = 0.15f;
        });
    const SceneBuilder bar =
        line.Child(name + "Bar")
            .At(0.0f, -BAR_DROP)
            .Scale(BAR_LENGTH, BAR_THICKNESS)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::INK, {.cornerRadius = 0.5f})
            .Order(2)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // Equal to the bar's drawn colour, so the tween starts without a jump.
                tween.startColor = Palette::INK;
                tween.targetColor = Palette::GREEN;
            });
    // Registers the tween with the level, which is what ties the bar's colour change to success.
    level.AddColorItemOnSuccess(&bar.Get<Tools::AutoColorTween>());
    return line.Get<Level176_Line>();
}

Level176_Ball& BuildBall(const std::string& name, glm::vec2 at, const Engine::Color& color) {
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(at.x, at.y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .CircleCollider(0.55f, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); })
                            .With<Level176_Ball>();
    // The three sprites get no Order here: the line sets it through SetSortingOrder whenever it
    // arranges its balls, so a value given here would be overwritten. Their scales are relative to
    // the ball's own 0.36.
    SceneBuilder body = ball.Child(name + "Body").Shape(Engine::SpriteShape::Circle, color);
    SceneBuilder outline = ball.Child(name + "Outline")
                               .Scale(1.12f, 1.12f)
                               .Shape(Engine::SpriteShape::Ring, Palette::INK, {.innerRatio = 0.86f});
    SceneBuilder outer =
        ball.Child(name + "Glow")
            .Scale(1.3f, 1.3f)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.45f), {.innerRatio = 0.8f})
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.35f, 0.12f)}; });
    Level176_Ball& component = ball.Get<Level176_Ball>();
    component._toucher = &ball.Get<Tools::Toucher>();
    component._outlineAnimation = &outer.Get<AnimationTrigger>();
    // The body comes first, and Level176Test reads entry 0 as the ball's sorting order.
    component._sprites = {&body.Get<Engine::SpriteRenderer>(), &outline.Get<Engine::SpriteRenderer>(),
                          &outer.Get<Engine::SpriteRenderer>()};
    return component;
}

// Leaves Lines empty; the caller fills it, since the line components aren't known here.
Level176::CenterOfLines BuildCenter(const CenterLayout& layout) {
    const std::string name = layout.name;
    SceneBuilder center = SceneBuilder::Object(name).At(layout.at.x, layout.at.y);
    center.Child(name + "Base")
        .Scale(CENTER_SIZE, CENTER_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
        .Order(1);
    SceneBuilder filler = center.Child(name + "Fill")
                              .Scale(CENTER_SIZE, CENTER_SIZE)
                              .Shape(Engine::SpriteShape::Circle, layout.color)
                              .Order(2);
    // Built at full size, yet Level176Test expects a scale of 0 once the level runs and 1 after
    // the win: the fill shows by growing this mask, not by changing the filler's own scale.
    SceneBuilder mask = center.Child(name + "Mask").Scale(CENTER_SIZE, CENTER_SIZE);
    Engine::SpriteMask& spriteMask = mask.Object().AddComponent<Engine::SpriteMask>();
    spriteMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    SceneBuilder outline = center.Child(name + "Outline")
                               .Scale(CENTER_SIZE * 1.08f, CENTER_SIZE * 1.08f)
                               .Shape(Engine::SpriteShape::Ring, layout.color, {.innerRatio = 0.88f})
                               .Order(3)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.2f)};
                               });
    center.Child(name + "Number")
        .At(0.0f, 0.0f, -0.05f)
        .Text(std::to_string(layout.target), NUMBER_FONT_SIZE, Palette::INK)
        .Order(4);

    Level176::CenterOfLines result;
    result.TargetTotalValue = layout.target;
    result.FillerRenderer = &filler.Get<Engine::SpriteRenderer>();
    result.FillMask = &spriteMask;
    result.OutlineTrigger = &outline.Get<AnimationTrigger>();
    return result;
}

}  // namespace

// Four lines of balls, two to each numbered centre; the routes between the lines curve round the
// corners of their waypoints.
void BuildLevel176Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(MOVE_SFX, {Engine::SoundSynthesizer::Sweep(600.0f, 900.0f, 0.12f)});

    Level176& level = SceneBuilder::Object("Level176").With<Level176>().Get<Level176>();
    std::vector<Level176_Line*> lines;
    for (size_t i = 0; i < LINES.size(); ++i) {
        lines.push_back(&BuildLine(level, i));
        level._allLines.emplace_back(lines.back());
    }
    for (const Route& route : Routes()) {
        lines[static_cast<size_t>(route.from)]->Connections.push_back(
            {lines[static_cast<size_t>(route.to)], route.travelIndex, route.waypoints});
    }
    for (const CenterLayout& layout : CENTERS) {
        Level176::CenterOfLines center = BuildCenter(layout);
        for (const int line : layout.lines) {
            center.Lines.emplace_back(lines[static_cast<size_t>(line)]);
            // The spoke ends on the bar, which hangs BAR_DROP below the line's own position.
            Spoke(std::string(layout.name) + "Spoke" + std::to_string(line + 1), layout.at,
                  LINES[static_cast<size_t>(line)].at + glm::vec2(0.0f, -BAR_DROP));
        }
        level._centerOfLines.push_back(center);
    }
    // Each ball starts listed on its line, on its slot (four or fewer balls make one row).
    int number = 0;
    for (size_t i = 0; i < LINES.size(); ++i) {
        // The same formula as Level176_Line::SlotPosition, so the arranging in the line's Start
        // finds the balls already in place. Three balls start at -0.42 and sit at -0.42, 0 and
        // 0.42; one ball sits at 0.
        const float first = -0.5f * BALL_SPACING * static_cast<float>(LINES[i].balls - 1);
        for (int b = 0; b < LINES[i].balls; ++b) {
            const glm::vec2 slot =
                LINES[i].at + glm::vec2(first + BALL_SPACING * static_cast<float>(b), 0.0f);
            // Numbers run on from line to line: Ball1 to Ball3 are on Line1, Ball4 on Line2 and
            // Ball5 on Line3. The tests tap the balls by these names.
            Level176_Ball& ball = BuildBall("Ball" + std::to_string(++number), slot, Palette::RED);
            // The link is kept on both sides, here and in the line's Balls, and the two must
            // agree. Filling Balls directly instead of calling Add leaves the first arranging to
            // the line's Start.
            ball.CurrentLine = lines[i];
            lines[i]->Balls.emplace_back(&ball);
            level._allBalls.emplace_back(&ball);
        }
    }
    level.moveSFX = MOVE_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
