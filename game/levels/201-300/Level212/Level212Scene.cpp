/*
 * Builds a draggable heart out of stacked child sprites and connects them to the Level212
 * component. The parent carries the collider, body and dragger, so the children move along with
 * it. Level212 reads the height from the outline and reshapes the mask that reveals the red fill
 * over the pale one. The drag bounds are created before the heart, whose dragger asks for them
 * during its set-up.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/201-300/Level212/Level212.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Has to match the default of Level212::kissSFX, or the level would ask for a different sound
// name.
constexpr const char* KISS_SFX = "212_Kiss_Smooch";

// The heart starts low; the level's target height (3) is near the top of the screen.
constexpr float HEART_START_Y = -2.5f;
constexpr float HEART_SIZE = 1.5f;
// Larger than the heart by 0.22, which leaves a rim of about 0.11 on each side.
constexpr float OUTLINE_SIZE = 1.72f;
constexpr float FIELD_BOTTOM = -4.4f;
// The drag reaches past the target height, so the heart can get there and not only close to it.
constexpr float DRAG_HALF_WIDTH = 1.8f;
constexpr float DRAG_TOP = 3.8f;
constexpr float DRAG_BOTTOM = -3.6f;

const Engine::Color EMPTY{0.98f, 0.88f, 0.90f, 1.0f};
const Engine::Color OUTLINE{0.55f, 0.12f, 0.20f, 1.0f};

}  // namespace

// An empty heart near the bottom: lifted, it fills from its bottom up.
void BuildLevel212Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(KISS_SFX, {Engine::SoundSynthesizer::Sweep(1800.0f, 700.0f, 0.12f)});
    SceneBuilder::ScreenWalls(5.0f, FIELD_BOTTOM);
    // The unit collider is scaled to the drag area: centred at y = 0.1, 3.6 wide and 7.4 high, it
    // spans y from -3.6 to 3.8.
    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, (DRAG_TOP + DRAG_BOTTOM) * 0.5f)
        .Scale(2.0f * DRAG_HALF_WIDTH, DRAG_TOP - DRAG_BOTTOM)
        .BoxCollider({1.0f, 1.0f}, true);

    Level212& level = SceneBuilder::Object("Level212").With<Level212>().Get<Level212>();

    // The parent keeps its own scale and each child sets its size, so the sizes do not multiply.
    SceneBuilder heart = SceneBuilder::Object("Heart")
                             .At(0.0f, HEART_START_Y)
                             .BoxCollider({HEART_SIZE, HEART_SIZE * 0.9f})
                             .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                             .With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
                                 dragger.moveFrontOnDrag = false;
                                 dragger.SetUpComponents();
                                 dragger.useBounds = dragger.UsePageDragBounds();
                             });
    // Fully transparent at rest and behind the other layers; it shows when the level is won.
    SceneBuilder glow = heart.Child("HeartGlow")
                            .Scale(OUTLINE_SIZE, OUTLINE_SIZE)
                            .Shape(Engine::SpriteShape::Heart, Palette::Faded(Palette::PINK, 0.0f))
                            .Order(2)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                trigger.animationParams = Kit::SwellAndFade(2.6f, 0.6f);
                            });
    SceneBuilder outline = heart.Child("HeartOutline")
                               .Scale(OUTLINE_SIZE, OUTLINE_SIZE)
                               .Shape(Engine::SpriteShape::Heart, OUTLINE)
                               .Order(3);
    // Covers the middle of the outline and lies under the fill, so the part that the mask hides
    // appears pale.
    heart.Child("HeartEmpty").Scale(HEART_SIZE, HEART_SIZE).Shape(Engine::SpriteShape::Heart, EMPTY).Order(4);
    SceneBuilder fill = heart.Child("HeartFill")
                            .Scale(HEART_SIZE, HEART_SIZE)
                            .Shape(Engine::SpriteShape::Heart, Palette::RED)
                            .Order(5);
    // As large as the fill, so that the full mask covers all of it; Level212::Start takes this
    // size as a ratio of 1.
    SceneBuilder mask = heart.Child("HeartFillMask").Scale(HEART_SIZE, HEART_SIZE);
    Engine::SpriteMask& spriteMask = mask.Object().AddComponent<Engine::SpriteMask>();
    spriteMask.SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Rect));

    // The win animation belongs to the glow, not to the object named HeartOutline.
    level._outlineTrigger = &glow.Get<AnimationTrigger>();
    level._draggerWithPhysics = &heart.Get<Tools::DraggerWithPhysics>();
    // The outline has no offset from its parent, so its world position is the heart's.
    level._spriteRendererBG = &outline.Get<Engine::SpriteRenderer>();
    level._spriteRendererFill = &fill.Get<Engine::SpriteRenderer>();
    level._fillMask = &spriteMask;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
