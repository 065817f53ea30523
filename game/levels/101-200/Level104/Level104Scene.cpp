/*
 * Builds the level's scene: camera, question, two synthesised sounds, floor, level component and
 * bars. The level component is made first because Bar reads the goal heights and steps from it;
 * each finished bar then hands its toucher, renderer and collider back to the level. One sprite
 * with its pivot at the base serves the bars and their goals, drawn sliced at different heights.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <memory>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level104/Level104.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// The same constants name the registered sounds and fill the level's fields, so the level asks for
// sounds that exist.
constexpr const char* SWITCH_ON_SFX = "104_Switch_On";
constexpr const char* COUNTER_SFX = "104_Counter";

// A bar's own units are the level's heights (8 to 48); this scale brings 48 to 4.8 world units.
constexpr float BAR_SCALE = 0.1f;
constexpr float BAR_WIDTH = 8.0f;
// Bars and goals stand on this line, so a bar at 48 reaches from -3.2 up to 1.6.
constexpr float BASE_Y = -3.2f;
constexpr std::array<float, Level104::BARS> BAR_X{-1.8f, -0.6f, 0.6f, 1.8f};
const std::array<Engine::Color, Level104::BARS> BAR_COLORS{Palette::RED, Palette::YELLOW, Palette::GREEN,
                                                           Palette::BLUE};

// A rounded bar whose pivot is its base, ten bar units square, so its corners keep their size while
// it is drawn sliced at any height.
std::shared_ptr<const Engine::Sprite> BarFromBase() {
    // The same options go to the border and to the mesh, so that the slices match the rounding of
    // the corners.
    const Engine::ShapeOptions options{.cornerRadius = 0.15f};
    constexpr float PIXELS = Engine::Sprite::DEFAULT_PIXELS_PER_UNIT;
    constexpr float PIXELS_PER_BAR_UNIT = PIXELS / 10.0f;
    const float border = Engine::ShapeMesh::SliceBorder(Engine::SpriteShape::RoundedRect, options) * PIXELS;
    return std::make_shared<const Engine::Sprite>(
        Engine::Sprite::Key{}, "BarFromBase",
        Engine::ShapeMesh::Build(Engine::SpriteShape::RoundedRect, options), glm::vec2(PIXELS),
        PIXELS_PER_BAR_UNIT, glm::vec2(0.5f, 0.0f), glm::vec4(border), Engine::SpriteShape::RoundedRect,
        nullptr);
}

// Sliced drawing changes the height without touching the object's scale. Scaling a bar instead
// would drag its notches and marker along.
void DrawSliced(SceneBuilder& builder, float height) {
    auto& sprite = builder.Get<Engine::SpriteRenderer>();
    sprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sprite.SetSize({BAR_WIDTH, height});
}

// One bar: its body, its step notches (children 0-5), its marker (child 6), and behind it the
// outline of the height it has to reach.
SceneBuilder Bar(int index, const std::shared_ptr<const Engine::Sprite>& body, const Level104& level) {
    const std::string name = "Bar" + std::to_string(index);
    const Engine::Color color = BAR_COLORS[static_cast<size_t>(index)];

    // An object of its own, not a child of the bar: the level finds steps and marker by child
    // index, and one more child could shift them.
    SceneBuilder goal = SceneBuilder::Object(name + "Goal")
                            .At(BAR_X[static_cast<size_t>(index)], BASE_Y)
                            .Scale(BAR_SCALE, BAR_SCALE)
                            .Sprite(body, Palette::Faded(color, 0.25f))
                            .Order(1);
    // Bar 0 has to reach 24, so its outline stands 2.4 world units high.
    DrawSliced(goal, level._correctStep[static_cast<size_t>(index)]);

    SceneBuilder bar = SceneBuilder::Object(name)
                           .At(BAR_X[static_cast<size_t>(index)], BASE_Y)
                           .Scale(BAR_SCALE, BAR_SCALE)
                           .Sprite(body, color)
                           .Order(3)
                           .BoxCollider({BAR_WIDTH, level._heights[0]}, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    DrawSliced(bar, level._heights[0]);
    // The notches have to be added in step order and before the marker. Notch 0 sits at 8 and
    // notch 5 at 48, the bar's top edge at that step. They lie behind the bar but are wider, so
    // their ends still show beside it.
    for (int step = 0; step < Level104::STEPS; ++step) {
        bar.Child(name + "Step" + std::to_string(step))
            .At(0.0f, level._heights[static_cast<size_t>(step)])
            .Scale(BAR_WIDTH + 2.0f, 0.5f)
            .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::INK, 0.3f))
            .Order(2)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(1.5f, 0.12f)}; });
    }
    // Added after the six notches, so it becomes MARKER_CHILD. It stays hidden until the level
    // shows it on the way back to step 0, and sits 0.4 world units below the base.
    bar.Child(name + "Marker")
        .At(0.0f, -4.0f)
        .Scale(4.0f, 4.0f)
        .Shape(Engine::SpriteShape::Circle, Palette::INK)
        .Order(4)
        .Active(false);
    return bar;
}

}  // namespace

// Four bars on one floor, each in front of the outline it has to fill.
void BuildLevel104Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(SWITCH_ON_SFX, {Engine::SoundSynthesizer::Sweep(420.0f, 640.0f, 0.08f)});
    SceneBuilder::Sound(COUNTER_SFX, {Engine::SoundSynthesizer::Arpeggio({660.0f, 440.0f}, 0.07f)});

    // At 0.12 thick and centred 0.08 below the base line, the floor has its top edge at -3.22,
    // just under the bars.
    SceneBuilder::Object("Floor")
        .At(0.0f, BASE_Y - 0.08f)
        .Scale(4.8f, 0.12f)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT, {.cornerRadius = 0.5f})
        .Order(0);

    Level104& level = SceneBuilder::Object("Level104").With<Level104>().Get<Level104>();
    const std::shared_ptr<const Engine::Sprite> body = BarFromBase();
    for (int i = 0; i < Level104::BARS; ++i) {
        SceneBuilder bar = Bar(i, body, level);
        // The three lists grow together, so one index means the same bar in each, and the equal
        // counts spare the level its own search for colliders.
        level._bars.emplace_back(&bar.Get<Tools::Toucher>());
        level._barRenderer.emplace_back(&bar.Get<Engine::SpriteRenderer>());
        level._barColliders.emplace_back(&bar.Get<Engine::BoxCollider2D>());
    }
    level.switchOn_SFX = SWITCH_ON_SFX;
    level.counter_SFX = COUNTER_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
