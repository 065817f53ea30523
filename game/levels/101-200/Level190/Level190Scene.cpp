/*
 * Builds the level's scene once and hands its parts to the Level190 component, which then runs the
 * play. The component is created first because each circle is built against it, then come the
 * circles, the shared mask and the instruction label, each stored in the level's public fields.
 * The circles differ only in position and colour, and the mask starts out tied to none of them.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/LocalizedString.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level190/Level190.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/TurningGreen.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using FontLocalizer = KerboStudio::LocalizationExtensions::FontLocalizer;

constexpr int CIRCLES = 4;
constexpr float CIRCLE_SIZE = 1.0f;
// Distance between centres, so circles of size 1.0 stand 0.3 apart and the row of four spans 3 *
// 1.3 + 1.0 = 4.9 units, just inside the label's width of 5.0.
constexpr float PITCH = 1.3f;
constexpr float ROW_Y = -0.8f;
constexpr float LABEL_Y = 1.2f;
constexpr float LABEL_SIZE = 3.2f;
constexpr glm::vec2 LABEL_RECT{5.0f, 1.4f};
// A thin outline, so most of the filler shows through it.
const Engine::ShapeOptions RING{.innerRatio = 0.84f};

// The moving circles are blue; the last one, filled by holding still, is green.
Level190::Circle BuildCircle(Level190& level, int index) {
    const bool last = index == CIRCLES - 1;
    const Engine::Color fill = last ? Palette::GREEN : Palette::BLUE;
    const std::string name = "Circle" + std::to_string(index + 1);
    // Centres the row on x = 0: index 0 gives (0 - 1.5) * 1.3 = -1.95 and index 3 gives 1.95.
    const float x = (static_cast<float>(index) - (CIRCLES - 1) * 0.5f) * PITCH;
    SceneBuilder root = SceneBuilder::Object(name).At(x, ROW_Y);
    // A faint disc of the same colour keeps an unfilled circle visible. The orders 1 to 4 stack
    // back, filler, ring and outline, and the filler must stay under the ring.
    root.Child(name + "Back")
        .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
        .Shape(Engine::SpriteShape::Circle, Palette::Faded(fill, 0.12f))
        .Order(1);
    SceneBuilder filler = root.Child(name + "Filler")
                              .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                              .Shape(Engine::SpriteShape::Circle, fill)
                              .Order(2);
    SceneBuilder ring = root.Child(name + "Ring")
                            .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                            .Shape(Engine::SpriteShape::Ring, Palette::INK, RING)
                            .Order(3);
    // Zero alpha keeps the outline unseen until its animation is triggered.
    SceneBuilder outline = root.Child(name + "Outline")
                               .Scale(CIRCLE_SIZE, CIRCLE_SIZE)
                               .Shape(Engine::SpriteShape::Ring, Palette::Faded(fill, 0.0f), RING)
                               .Order(4)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(CIRCLE_SIZE * 1.5f, 0.35f);
                               });
    Kit::TurningGreen(level, ring, Palette::INK);
    Level190::Circle circle;
    circle.RingSpriteRenderer = &ring.Get<Engine::SpriteRenderer>();
    circle.FillerSpriteRenderer = &filler.Get<Engine::SpriteRenderer>();
    circle.OutlineAnimation = &outline.Get<AnimationTrigger>();
    // Parented to the circle's root, so it shares the circle's place, and coloured like the fill.
    circle.ExplodeParticle = &Kit::BuildBurst(name + "Burst", &root.Object().GetTransform(), fill, 0.4f, 18);
    return circle;
}

}  // namespace

// A row of four circles under the instruction; one mask fills the current circle from the bottom.
void BuildLevel190Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level190& level = SceneBuilder::Object("Level190").With<Level190>().Get<Level190>();
    for (int i = 0; i < CIRCLES; ++i) {
        // Vector order is play order: the level treats the last entry as the one filled by holding
        // still, so the green circle must be pushed last.
        level._circles.push_back(BuildCircle(level, i));
    }
    // The holder gives the mask its shape: a circle's height, four and a half times its width, so
    // the fill's formula covers the filler exactly when full.
    SceneBuilder holder =
        SceneBuilder::Object("FillMaskHolder").Scale(CIRCLE_SIZE * Level190::MASK_WIDTH_DIVISOR, CIRCLE_SIZE);
    // Being a child, the mask has its local scale multiplied by the holder's 4.5 by 1. A local x
    // of 1 / 4.5 therefore comes out one circle wide, and a local y equals the fill fraction.
    SceneBuilder mask = holder.Child("FillMask");
    mask.Object().AddComponent<Engine::SpriteMask>().SetSprite(
        Engine::Sprite::Shape(Engine::SpriteShape::Rect));
    level._sharedFillMask = mask.Object().GetComponent<Engine::SpriteMask>();

    SceneBuilder label =
        SceneBuilder::Object("Instruction").At(0.0f, LABEL_Y).Text("", LABEL_SIZE, Palette::INK).Order(5);
    Engine::TextRenderer& text = label.Get<Engine::TextRenderer>();
    text.SetRectSize(LABEL_RECT);
    // Lets a long translation shrink from 3.2 down to 1.5 to fit the rectangle.
    text.SetAutoSize(true);
    text.SetFontSizeMin(1.5f);
    text.SetFontSizeMax(LABEL_SIZE);
    auto& localized = label.Object().AddComponent<Engine::LocalizeStringEvent>();
    localized.SetTextTarget(&text);
    // The label takes its language's font, and right-to-left texts are shaped.
    label.With<FontLocalizer>([](FontLocalizer& fonts) {
        fonts.fontMapSource = FontLocalizer::FontMapSource::Shared;
        fonts.followStringEvent = true;
    });
    level._instructionText = &text;
    level._instructionLocalizer = &localized;
    // The first text goes with the moving circles and returns after a restart; the second goes
    // with the last circle.
    level.firstString = Engine::LocalizedString("MainLevelsStringTable", "text_190_2");
    level.secondString = Engine::LocalizedString("MainLevelsStringTable", "text_190_3");
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
