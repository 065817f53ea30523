/*
 * Builds the petal puzzle from a small layout table: two flowers, one above the other, the level
 * component that owns their petal data, and one round mask. `BuildPetal` creates a petal's stacked
 * sprites and returns the references and states that the level needs, with the target worked out
 * from the petal's angle. Petals are gathered into a flower and flowers into the level while the
 * scene is built, so that the lists are complete before the level's `Start` takes pointers into
 * them.
 */
#include "game/levels/BuiltLevels.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include <glm/trigonometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/201-300/Level233/Level233.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int PETALS = 6;
constexpr float PETAL_RADIUS = 0.78f;
constexpr glm::vec2 PETAL_SIZE{0.55f, 0.95f};
// The mask's sprite spans this many units at scale one; the level grows it to a third.
constexpr float MASK_UNITS = 6.0f;

struct FlowerLayout {
    float x;
    float y;
    // Petals clockwise from the top; 1 is painted at the start.
    std::array<int, PETALS> startFilled;
};

// The upper half of each flower (the top petal and the two beside it) must be painted, the rest
// left bare: the first flower starts with a lower petal painted, the second with an upper one.
constexpr std::array<FlowerLayout, 2> FLOWERS = {
    {{0.0f, 0.9f, {0, 0, 0, 1, 0, 0}}, {0.0f, -2.6f, {0, 1, 0, 0, 0, 0}}}};

float PetalAngle(int petal) {
    // Petal 0 points straight up at 90 degrees and each next one is 60 degrees further clockwise:
    // 30, -30, -90, -150, -210.
    return 90.0f - 60.0f * static_cast<float>(petal);
}

bool IsUpper(int petal) {
    // The sines of the six angles are 1, 0.5, -0.5, -1, -0.5 and 0.5, so petals 0, 1 and 5 pass.
    // None lies near 0.1, so rounding cannot change the result.
    return std::sin(glm::radians(PetalAngle(petal))) > 0.1f;
}

Level233::Petal BuildPetal(const FlowerLayout& layout, const std::string& name, int petal) {
    const float angle = PetalAngle(petal);
    const float radians = glm::radians(angle);
    // The petal's long side is its local y, so turning by the angle less 90 makes it point
    // outwards: petal 1 at 30 degrees is turned by -60. In the first flower its centre lies at
    // (0.675, 1.29).
    SceneBuilder root =
        SceneBuilder::Object(name)
            .At(layout.x + PETAL_RADIUS * std::cos(radians), layout.y + PETAL_RADIUS * std::sin(radians))
            .Rotation(angle - 90.0f)
            .BoxCollider({PETAL_SIZE.x * 0.9f, PETAL_SIZE.y * 0.9f}, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    // The edge is 0.08 larger than the petal and drawn beneath it, which leaves a rim of 0.04 on
    // each side.
    root.Child(name + "Edge")
        .Scale(PETAL_SIZE.x + 0.08f, PETAL_SIZE.y + 0.08f)
        .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
        .Order(1);
    root.Child(name + "Bare")
        .Scale(PETAL_SIZE.x, PETAL_SIZE.y)
        .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
        .Order(2);
    // The paint covers a bare petal of the same size, so hiding or masking it uncovers white, not
    // a hole.
    SceneBuilder fill = root.Child(name + "Fill")
                            .Scale(PETAL_SIZE.x, PETAL_SIZE.y)
                            .Shape(Engine::SpriteShape::Circle, Palette::PINK)
                            .Order(3);
    // The ring lies behind the edge and starts fully faded, so it adds nothing to the picture
    // until its trigger runs.
    SceneBuilder ring = root.Child(name + "Ring")
                            .Scale(PETAL_SIZE.x, PETAL_SIZE.y)
                            .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::PINK, 0.0f))
                            .Order(0)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(1.35f, 0.4f);
                            });

    // `OnRequestAnimation` stays empty here; the level sets it in `Start`.
    Level233::Petal result;
    result.Toucher = &root.Get<Tools::Toucher>();
    result.FillerRenderer = &fill.Get<Engine::SpriteRenderer>();
    result.OutlineTrigger = &ring.Get<AnimationTrigger>();
    result.TargetIsFilled = IsUpper(petal);
    result.IsFilled = layout.startFilled[static_cast<size_t>(petal)] != 0;
    return result;
}

}  // namespace

// Two flowers of six petals on their stems, and the one mask that the paint shows through.
void BuildLevel233Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    Engine::SynthSound brush = Engine::SoundSynthesizer::Noise(0.3f, 0.4f);
    brush.gain = 0.25f;
    // The two sound names must equal the level's `_paintSFX` and `_eraseSFX`, which keep their
    // defaults here.
    SceneBuilder::Sound("93_Paint_Brush", {brush});
    SceneBuilder::Sound("57_Move_Whoosh_2",
                        {Engine::SoundSynthesizer::Tone(300.0f, 0.2f, Engine::Waveform::Sine)});

    Level233& level = SceneBuilder::Object("Level233").With<Level233>().Get<Level233>();
    for (size_t f = 0; f < FLOWERS.size(); ++f) {
        const FlowerLayout& layout = FLOWERS[f];
        const std::string flowerName = "Flower" + std::to_string(f + 1);
        // The stem reaches from 0.45 to 1.75 below the flower's centre. The lowest petal ends at
        // 0.78 + 0.475 = 1.255, so about half a unit of stem shows beneath it.
        SceneBuilder::Object(flowerName + "Stem")
            .At(layout.x, layout.y - 1.1f)
            .Scale(0.12f, 1.3f)
            .Shape(Engine::SpriteShape::Rect, Palette::GREEN)
            .Order(-1);
        SceneBuilder::Object(flowerName + "Heart")
            .At(layout.x, layout.y)
            .Scale(0.6f, 0.6f)
            .Shape(Engine::SpriteShape::Circle, Palette::YELLOW)
            .Order(5);
        Level233::Flower flower;
        for (int p = 0; p < PETALS; ++p) {
            flower.Petals.push_back(BuildPetal(layout, flowerName + "Petal" + std::to_string(p + 1), p));
        }
        level.flowers.push_back(std::move(flower));
    }

    // The holder carries the factor 6 so that the level can animate the child's local scale
    // between 0 and 1/3. At its largest the mask is 6 / 3 = 2 units wide; its radius of 1 exceeds
    // the petal's length of 0.95, so a tap near one tip still reaches the other.
    SceneBuilder maskHolder = SceneBuilder::Object("PaintMaskHolder").Scale(MASK_UNITS, MASK_UNITS);
    SceneBuilder mask = maskHolder.Child("PaintMask");
    auto& spriteMask = mask.Object().AddComponent<Engine::SpriteMask>();
    spriteMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    level.sharedSpriteMask = &spriteMask;
}

}  // namespace Plumwick::Levels
