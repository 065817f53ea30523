#include "game/levels/BuiltLevels.h"

#include <array>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level178/Level178.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float BOX_Y = 0.9f;
constexpr float BOX_HEIGHT = 1.4f;
constexpr float THICKNESS = 0.14f;
// How far from the finger's grab a bar may be: a thin bar is hard to hit.
constexpr float GRAB_HEIGHT = 0.6f;

// A box with its lid and its floor missing; the two bars that close it are its group's pieces.
struct BoxLayout {
    const char* name;
    float x;
    float width;
    // The group that must be closed first is the smallest box, wherever it stands.
    int orderIndex;
    std::array<glm::vec2, 2> pieceStarts;
};

constexpr std::array<BoxLayout, 3> BOXES = {{
    {"Middle", -1.75f, 1.3f, 1, {{{1.9f, -1.5f}, {-1.7f, -2.8f}}}},
    {"Big", 0.25f, 1.8f, 2, {{{-1.2f, -1.5f}, {1.4f, -2.8f}}}},
    {"Small", 2.0f, 0.8f, 0, {{{0.5f, -1.5f}, {-0.3f, -2.8f}}}},
}};

// A plain bar drawn at `size` at unit scale, so a break can scale it back to one.
SceneBuilder Bar(SceneBuilder builder, glm::vec2 size, const Engine::Color& color, int order) {
    builder.Shape(Engine::SpriteShape::Rect, color).Order(order);
    Engine::SpriteRenderer& sprite = builder.Get<Engine::SpriteRenderer>();
    sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sprite.SetSize(size);
    return builder;
}

Level178::OrderGroup BuildBox(const BoxLayout& layout) {
    const std::string name = std::string(layout.name) + "Box";
    SceneBuilder root =
        SceneBuilder::Object(name).At(layout.x, BOX_Y).With<AnimationTrigger>([](AnimationTrigger& trigger) {
            trigger.animationParams = {Kit::ScaleYoyo(0.08f, 0.15f)};
        });
    Level178::FrameVisuals frame;
    frame.OutlineAnimationTrigger = root.Get<AnimationTrigger>();
    for (const float side : {-1.0f, 1.0f}) {
        SceneBuilder wall = root.Child(name + (side < 0.0f ? "Left" : "Right"))
                                .At(side * (layout.width - THICKNESS) / 2.0f, 0.0f);
        Bar(wall, {THICKNESS, BOX_HEIGHT + THICKNESS}, Palette::INK, 3);
        frame.Body.emplace_back(&wall.Get<Engine::SpriteRenderer>());
    }
    for (const float side : {-1.0f, 1.0f}) {
        SceneBuilder gap =
            root.Child(name + (side > 0.0f ? "LidMark" : "FloorMark")).At(0.0f, side * BOX_HEIGHT / 2.0f);
        Bar(gap, {layout.width, THICKNESS}, Palette::Faded(Palette::INK_SOFT, 0.35f), 0);
    }

    // The fill and its mask are unit squares inside a holder of the box's inner size.
    SceneBuilder holder =
        root.Child(name + "FillHolder").Scale(layout.width - THICKNESS, BOX_HEIGHT - THICKNESS);
    SceneBuilder fill = holder.Child(name + "Fill").Shape(Engine::SpriteShape::Rect, Palette::GREEN).Order(1);
    SceneBuilder mask = holder.Child(name + "FillMask");
    mask.Object().AddComponent<Engine::SpriteMask>().SetSprite(
        Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    frame.FillSprite = fill.Get<Engine::SpriteRenderer>();
    frame.FillMask = mask.Get<Engine::SpriteMask>();

    Level178::OrderGroup group;
    group.orderIndex = layout.orderIndex;
    group.frames.push_back(frame);
    return group;
}

Level178::Line BuildPiece(const BoxLayout& layout, int number) {
    const glm::vec2 start = layout.pieceStarts[static_cast<size_t>(number)];
    SceneBuilder piece = SceneBuilder::Object(std::string(layout.name) + "Piece" + std::to_string(number + 1))
                             .At(start.x, start.y)
                             .BoxCollider({layout.width, GRAB_HEIGHT}, true)
                             .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                 dragger.SetUpComponents();
                                 dragger.autoResetPositionOnRelease = false;
                                 dragger.isBoundDrag = false;
                             });
    Bar(piece, {layout.width, THICKNESS}, Palette::BLUE, 5);
    Level178::Line line;
    line.orderIndex = layout.orderIndex;
    // Either bar of a box closes its lid or its floor.
    line.TargetPositions = {{layout.x, BOX_Y + BOX_HEIGHT / 2.0f}, {layout.x, BOX_Y - BOX_HEIGHT / 2.0f}};
    line.dragger = piece.Get<Tools::Dragger>();
    return line;
}

}  // namespace

// Three open boxes side by side, not in order of size, and the six bars that close them below.
void BuildLevel178Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    Level178& level = SceneBuilder::Object("Level178").With<Level178>().Get<Level178>();
    Kit::QuestionTurningGreen(level);
    for (const BoxLayout& layout : BOXES) {
        level.orderGroups.push_back(BuildBox(layout));
    }
    for (int number = 0; number < 2; ++number) {
        for (const BoxLayout& layout : BOXES) {
            level.lines.push_back(BuildPiece(layout, number));
        }
    }
}

}  // namespace Plumwick::Levels
