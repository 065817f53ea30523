/*
 * Builds the scene of level 154 in code: camera, question, sound, area, five draggable balls, and
 * the pointers the level works through. The face images are painted pixel by pixel once, and the
 * loop over the ball table then gives each ball its own renderers for them. Each pass fills one
 * face record with the components just made and adds it to the level. The row order of the table
 * is therefore the order of the level's faces, which the tests address by index.
 */
#include "game/levels/BuiltLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/levels/101-200/Level154/Level154.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using BallColor = Level154::BallColor;
using FaceType = Level154::FaceType;

constexpr const char* LAUGH_SFX = "154_Laugh_Male";

// The face is laid out in fractions of this side length, so it keeps its proportions at another
// size.
constexpr int FACE_PIXELS = 128;
constexpr float BALL_SIZE = 0.95f;
// With the size below, the area spans -2.0 to 1.2 in y and -2.2 to 2.2 in x. A ball has a radius
// of 0.475, so one waiting at y -3.2 reaches up to -2.725 and starts clear of it.
constexpr float AREA_Y = -0.4f;
constexpr float AREA_WIDTH = 4.4f;
constexpr float AREA_HEIGHT = 3.2f;

// One row per ball. The colour picks the paint and is also stored in the ball's face record.
struct BallLayout {
    const char* name;
    BallColor color;
    float x;
    float y;
};

// The red one starts inside with a blue one; the purple one and two blue ones wait outside.
const BallLayout BALLS[] = {
    {"RedBall", BallColor::Red, -0.9f, AREA_Y},   {"PurpleBall", BallColor::Purple, -1.5f, -3.2f},
    {"BlueBall1", BallColor::Blue, 0.9f, AREA_Y}, {"BlueBall2", BallColor::Blue, 0.0f, -3.2f},
    {"BlueBall3", BallColor::Blue, 1.5f, -3.2f},
};

// Any colour other than red and purple is painted blue, so a new ball colour needs its own case.
const Engine::Color& ColorOf(BallColor color) {
    switch (color) {
        case BallColor::Red:
            return Palette::RED;
        case BallColor::Purple:
            return Palette::PURPLE;
        default:
            return Palette::BLUE;
    }
}

// Coverage of a pixel by a band `half` wide around a distance of 0, with a pixel of soft edge.
float Band(float distance, float half) {
    // With a half width of 4.48 the cover is full up to 3.98 pixels, one half at 4.48 and zero
    // from 4.98 on.
    return std::clamp(half - std::abs(distance) + 0.5f, 0.0f, 1.0f);
}

// A face drawn white on clear for the renderer to tint: two eyes and a mouth curved for the mood.
std::shared_ptr<const Engine::Sprite> FaceSprite(FaceType mood) {
    // RGBA32 fixes the byte order in memory, so writing red, green, blue, alpha below holds on
    // either endianness.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, FACE_PIXELS, FACE_PIXELS, 32, SDL_PIXELFORMAT_RGBA32);
    // SDL returns null when it cannot make the surface; the caller then still gets a sprite, a
    // plain disc without eyes or mouth.
    if (surface == nullptr) {
        return Engine::Sprite::Shape(Engine::SpriteShape::Circle);
    }
    const float size = static_cast<float>(FACE_PIXELS);
    // Half the thickness of the mouth line: 4.48 pixels either side, about 9 in all.
    const float stroke = size * 0.035f;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int row = 0; row < FACE_PIXELS; ++row) {
        for (int column = 0; column < FACE_PIXELS; ++column) {
            // Image rows run downwards.
            const float x = static_cast<float>(column) + 0.5f;
            const float y = static_cast<float>(row) + 0.5f;
            // Shapes are merged by taking the larger cover, so overlaps stay within 0 and 1.
            float cover = 0.0f;
            for (const float eyeX : {0.36f, 0.64f}) {
                // The eyes are discs of radius 8.32 pixels, centred at x 46.08 and 81.92.
                const float distance = std::hypot(x - eyeX * size, y - 0.38f * size);
                cover = std::max(cover, std::clamp(size * 0.065f - distance + 0.5f, 0.0f, 1.0f));
            }
            if (mood == FaceType::Neutral) {
                // The flat mouth is about 43.5 pixels long. Its ends are cut hard; the long edges
                // are soft.
                if (std::abs(x - 0.5f * size) < 0.17f * size) {
                    cover = std::max(cover, Band(y - 0.68f * size, stroke));
                }
            } else {
                // The lower half of a circle smiles; the upper half of a lower one frowns.
                const bool happy = mood == FaceType::Happy;
                // The smile's circle is centred at y 64 with radius 32, so its lowest point is at
                // 96. The frown's is centred at 107.52 with radius 25.6, so its highest point is
                // at 81.92.
                const float centreY = (happy ? 0.5f : 0.84f) * size;
                const float radius = (happy ? 0.25f : 0.2f) * size;
                // Without this test the whole circle would be drawn. Keeping one stroke away from
                // the centre line also shortens both ends of the mouth.
                const bool onSide = happy ? y > centreY + stroke : y < centreY - stroke;
                if (onSide) {
                    cover = std::max(cover, Band(std::hypot(x - 0.5f * size, y - centreY) - radius, stroke));
                }
            }
            // Step rows by the pitch, since SDL may pad them beyond 128 * 4 bytes.
            std::uint8_t* pixel = pixels + row * surface->pitch + column * 4;
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(cover * 255.0f));
        }
    }
    return Engine::Sprite::Create(Engine::Texture::FromSurface(surface));
}

// The three moods lie at the same spot, so a face reads properly only while one of them is active.
// Order 5 draws them over the ball's 4.
Engine::SpriteRenderer& BuildMood(SceneBuilder& ball, const char* name,
                                  const std::shared_ptr<const Engine::Sprite>& sprite) {
    return ball.Child(name)
        .At(0.0f, 0.0f, -0.01f)
        .Sprite(sprite, Palette::INK)
        .Order(5)
        .Get<Engine::SpriteRenderer>();
}

}  // namespace

// An area in the middle with the red face and a blue one in it; the purple face and two more blue
// ones below it.
void BuildLevel154Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(LAUGH_SFX,
                        {Engine::SoundSynthesizer::Arpeggio({330.0f, 392.0f, 330.0f, 392.0f}, 0.09f)});

    Level154& level = SceneBuilder::Object("Level154").With<Level154>().Get<Level154>();
    level.SetLevelTextColor(Palette::INK);

    // The collider is a unit box that the object's scale stretches to 4.4 by 3.2, so it covers the
    // rectangle that is seen.
    SceneBuilder area =
        SceneBuilder::Object("Area")
            .At(0.0f, AREA_Y, 0.5f)
            .Scale(AREA_WIDTH, AREA_HEIGHT)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK_SOFT, 0.25f),
                   Engine::ShapeOptions{.cornerRadius = 0.08f})
            .Order(0)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); })
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                // The same faded ink as the shape, so the change to green sets out from the colour
                // already shown.
                tween.startColor = Palette::Faded(Palette::INK_SOFT, 0.25f);
                tween.targetColor = Palette::Faded(Palette::GREEN, 0.5f);
            });
    level.AddColorItemOnSuccess(&area.Get<Tools::AutoColorTween>());
    level._areaTrigger = &area.Get<Tools::TriggerEmitter>();

    // Painted once and shared: fifteen renderers on five balls use these three images.
    const std::shared_ptr<const Engine::Sprite> happy = FaceSprite(FaceType::Happy);
    const std::shared_ptr<const Engine::Sprite> sad = FaceSprite(FaceType::Sad);
    const std::shared_ptr<const Engine::Sprite> neutral = FaceSprite(FaceType::Neutral);
    for (const BallLayout& layout : BALLS) {
        SceneBuilder ball =
            SceneBuilder::Object(layout.name)
                .At(layout.x, layout.y)
                .Scale(BALL_SIZE, BALL_SIZE)
                .Shape(Engine::SpriteShape::Circle, ColorOf(layout.color))
                .Order(4)
                .CircleCollider(0.5f, true)
                .With<Tools::Dragger>([](Tools::Dragger& dragger) { dragger.SetUpComponents(); });
        // The ring's hole is about 1.18 * 0.86 = 1.01 ball widths, so it frames the ball with
        // hardly a gap. The test takes 1.18 as the outline's resting scale, so change both
        // together.
        SceneBuilder outline = ball.Child("Outline")
                                   .Scale(1.18f, 1.18f)
                                   .Shape(Engine::SpriteShape::Ring, ColorOf(layout.color),
                                          Engine::ShapeOptions{.innerRatio = 0.86f})
                                   .Order(1)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.12f)};
                                   });
        Level154::Face face;
        face.ballColor = layout.color;
        face.dragger = &ball.Get<Tools::Dragger>();
        face.FaceCollider = ball.Object().GetComponent<Engine::Collider2D>();
        face.HappyFaceRenderer = &BuildMood(ball, "Happy", happy);
        face.SadFaceRenderer = &BuildMood(ball, "Sad", sad);
        face.NeutralFaceRenderer = &BuildMood(ball, "Neutral", neutral);
        face.faceBackground = &ball.Get<Engine::SpriteRenderer>();
        face.OutlineTrigger = &outline.Get<AnimationTrigger>();
        // The record is copied here, so its pointers have to be filled in before this line.
        level._faces.push_back(face);
    }
}

}  // namespace Plumwick::Levels
