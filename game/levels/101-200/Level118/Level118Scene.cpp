/*
 * Builds three pies with fraction labels, and the single paint mask they share. The PIES table
 * drives it: BuildPie turns each row into an outline, a label and, for each slice, a grey back, a
 * coloured paint wedge and a round tap target. Wedge draws the slices and BuildPie places the
 * targets, and both count clockwise from the top, so index i means the same slice in each. The
 * level gets the finished records and the mask, and does the animating and judging.
 */
#include "game/levels/BuiltLevels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <glm/gtc/constants.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Mesh2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level118/Level118.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float PIE_DIAMETER = 1.7f;
constexpr float PIE_X = -0.8f;
constexpr float LABEL_X = 1.3f;
// Degrees left open between two slices.
constexpr float SLICE_GAP = 3.0f;
// The mask's own circle at scale 1; at the reveal's 1/3 it is wider than any slice seen from its
// tap point.
constexpr float MASK_UNITS = 7.5f;
// From the pie's middle to its slices' tap points, at scale 1.
constexpr float TAP_DISTANCE = 0.34f;
const Engine::Color SLICE_BACK{0.87f, 0.87f, 0.85f, 1.0f};

struct PieSetup {
    int slices;
    // The label is the clue: the fraction of the pie to paint.
    const char* label;
    // Kept in step with the label by hand: 2/3 of 6 slices is 4.
    int target;
    int paintedAtStart;
    float y;
    Engine::Color paint;
};

// The first pie starts with its target already met, so painting more of it breaks it. The other
// two need at least 3 and 6 more slices.
const PieSetup PIES[] = {
    {4, "1/2", 2, 2, 0.9f, Palette::BLUE},
    {6, "2/3", 4, 1, -1.25f, Palette::ORANGE},
    {8, "3/4", 6, 0, -3.4f, Palette::PURPLE},
};

// Slice `index` of `count`, clockwise from the top, as a fan in the unit square.
std::shared_ptr<const Engine::Sprite> Wedge(int count, int index) {
    // Angles run anticlockwise from the right, so going clockwise means subtracting. For slice 0
    // of 4 the span is 90, from is 90 - 1.5 = 88.5 and to is 1.5: 87 degrees of paint, with half a
    // gap left at each side.
    const float span = 360.0f / static_cast<float>(count);
    const float from = 90.0f - span * static_cast<float>(index) - SLICE_GAP * 0.5f;
    const float to = from - span + SLICE_GAP;
    Engine::Mesh2D mesh;
    const glm::vec2 centre{0.5f, 0.5f};
    mesh.positions.push_back(centre);
    const int steps = 24;
    for (int step = 0; step <= steps; ++step) {
        const float radians = glm::radians(from + (to - from) * static_cast<float>(step) / steps);
        mesh.positions.push_back(centre + 0.5f * glm::vec2(std::cos(radians), std::sin(radians)));
    }
    // Position 0 is the centre and 1 to 25 are the rim, so i runs from 1 to 24 and joins each rim
    // point to the next. Stopping one short keeps i + 1 inside the list.
    for (uint32_t i = 1; i < static_cast<uint32_t>(mesh.positions.size()) - 1; ++i) {
        mesh.indices.insert(mesh.indices.end(), {0u, i, i + 1});
    }
    mesh.uvs = mesh.positions;
    const float side = Engine::Sprite::DEFAULT_PIXELS_PER_UNIT;
    return std::make_shared<const Engine::Sprite>(Engine::Sprite::Key{}, "Wedge", std::move(mesh),
                                                  glm::vec2(side), side, glm::vec2(0.5f), glm::vec4(0.0f),
                                                  std::nullopt, nullptr);
}

SceneBuilder WedgeObject(const std::string& name, Engine::Transform& parent, int count, int index,
                         const Engine::Color& color, int order) {
    SceneBuilder wedge =
        SceneBuilder::Object(name, &parent).Shape(Engine::SpriteShape::Rect, color).Order(order);
    wedge.Get<Engine::SpriteRenderer>().SetSprite(Wedge(count, index));
    return wedge;
}

Level118::PieChartContainer BuildPie(int number, const PieSetup& setup) {
    const std::string name = "Pie" + std::to_string(number);
    SceneBuilder pie = SceneBuilder::Object(name).At(PIE_X, setup.y).Scale(PIE_DIAMETER, PIE_DIAMETER);
    // The ring's inner edge is at 1.08 * 0.95 = 1.026 of the pie's diameter, just outside the
    // slices.
    SceneBuilder outline = pie.Child(name + "Outline")
                               .Scale(1.08f, 1.08f)
                               .Shape(Engine::SpriteShape::Ring, Palette::INK_SOFT, {.innerRatio = 0.95f})
                               .Order(1)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = {Kit::ScaleYoyo(0.12f, 0.2f)};
                               });
    SceneBuilder::Object(name + "Label").At(LABEL_X, setup.y).Text(setup.label, 9.0f, Palette::INK).Order(3);

    Level118::PieChartContainer container;
    container.OutlineTrigger = &outline.Get<AnimationTrigger>();
    container.TargetOpenCount = setup.target;
    const float span = glm::two_pi<float>() / static_cast<float>(setup.slices);
    for (int i = 0; i < setup.slices; ++i) {
        const std::string slice = name + "Slice" + std::to_string(i + 1);
        // The back stays visible under the paint, so a cleared slice shows grey. Both wedges are
        // built for every slice, and Level118::Start hides the paint of those not yet filled.
        WedgeObject(slice + "Back", pie.Object().GetTransform(), setup.slices, i, SLICE_BACK, 2);
        SceneBuilder filler =
            WedgeObject(slice + "Paint", pie.Object().GetTransform(), setup.slices, i, setup.paint, 3);
        // The tap target, and the reveal's starting point, sit in the slice's middle, never reaching
        // into the next slice.
        const float middle = glm::half_pi<float>() - span * (static_cast<float>(i) + 0.5f);
        // The sine term is the distance from the tap point to the slice's straight edge, and 0.9
        // keeps the circle short of it. Four slices give 0.216, capped to 0.17; six give 0.153 and
        // eight about 0.117.
        const float radius = std::min(0.17f, TAP_DISTANCE * std::sin(span * 0.5f) * 0.9f);
        SceneBuilder target =
            pie.Child(slice)
                .At(TAP_DISTANCE * std::cos(middle), TAP_DISTANCE * std::sin(middle))
                .CircleCollider(radius, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        Level118::PieChart chart;
        chart.Toucher = &target.Get<Tools::Toucher>();
        chart.FillerRenderer = &filler.Get<Engine::SpriteRenderer>();
        // The slices painted at the start are the first ones clockwise from the top.
        chart.IsFilled = i < setup.paintedAtStart;
        container.PieChartTouchers.push_back(std::move(chart));
    }
    return container;
}

}  // namespace

// Three pies down the screen, each with the fraction of it to paint beside it.
void BuildLevel118Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound("93_Paint_Brush",
                        {Engine::SoundSynthesizer::Tone(300.0f, 0.2f, Engine::Waveform::Triangle)});

    Level118& level = SceneBuilder::Object("Level118").With<Level118>().Get<Level118>();
    int number = 1;
    for (const PieSetup& setup : PIES) {
        level.pieChartContainers.push_back(BuildPie(number++, setup));
    }
    // The holder carries the size so that the level can animate the mask's own scale from 0 to
    // 1/3. At full reveal the circle is 7.5 / 3 = 2.5 across, a radius of 1.25 against the pie's
    // 0.85.
    SceneBuilder holder = SceneBuilder::Object("PaintMaskHolder").Scale(MASK_UNITS, MASK_UNITS);
    SceneBuilder mask = holder.Child("PaintMask");
    auto& spriteMask = mask.Object().AddComponent<Engine::SpriteMask>();
    spriteMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    level.sharedSpriteMask = &spriteMask;
    // Must equal the name the sound was registered under above.
    level.paintSFX = "93_Paint_Brush";
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
