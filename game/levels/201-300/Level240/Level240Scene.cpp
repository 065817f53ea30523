#include "game/levels/201-300/Level240/Level240Scene.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include <SDL.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/levels/201-300/Level240/Level240.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/shell/Localization/LevelText.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int PIXELS = 160;
constexpr float FACE_Y = 0.6f;
constexpr float BACKGROUND_SIZE = 3.8f;
constexpr float FACE_SIZE = 2.6f;
// The tap area covers the play field below the question; the play picture sits at its foot.
constexpr float TAP_AREA_Y = -0.9f;
constexpr glm::vec2 TAP_AREA{5.6f, 7.8f};
constexpr float PLAY_LOCAL_Y = -2.3f;
constexpr float PLAY_SIZE = 1.3f;

const Engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};

// A sprite painted pixel by pixel: `paint` gets each pixel's centre in -0.5..0.5, y up.
std::shared_ptr<const Engine::Sprite> Painted(const std::function<Engine::Color(glm::vec2)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, PIXELS, PIXELS, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return Engine::Sprite::Shape(Engine::SpriteShape::Circle);
    }
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < PIXELS; ++y) {
        for (int x = 0; x < PIXELS; ++x) {
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) / PIXELS - 0.5f,
                              0.5f - (static_cast<float>(y) + 0.5f) / PIXELS};
            const Engine::Color c = paint(p);
            std::uint8_t* pixel = pixels + y * surface->pitch + x * 4;
            pixel[0] = static_cast<std::uint8_t>(c.r * 255.0f);
            pixel[1] = static_cast<std::uint8_t>(c.g * 255.0f);
            pixel[2] = static_cast<std::uint8_t>(c.b * 255.0f);
            pixel[3] = static_cast<std::uint8_t>(c.a * 255.0f);
        }
    }
    return Engine::Sprite::Create(Engine::Texture::FromSurface(surface), static_cast<float>(PIXELS));
}

// A yellow face with two eyes and a mouth bent up (happy) or down (sad).
std::shared_ptr<const Engine::Sprite> Face(bool happy) {
    return Painted([happy](glm::vec2 p) {
        const float r = glm::length(p);
        if (r > 0.48f) {
            return CLEAR;
        }
        if (r > 0.45f) {
            return Palette::INK;
        }
        const glm::vec2 eye{std::abs(p.x) - 0.16f, p.y - 0.1f};
        if (glm::length(eye) < 0.055f) {
            return Palette::INK;
        }
        // The mouth is a band of a circle below (smile) or above (frown) its centre.
        const glm::vec2 centre = happy ? glm::vec2{0.0f, 0.02f} : glm::vec2{0.0f, -0.36f};
        const float band = std::abs(glm::length(p - centre) - 0.22f);
        const bool onArc = happy ? p.y < centre.y - 0.1f : p.y > centre.y + 0.1f;
        if (band < 0.025f && onArc) {
            return Palette::INK;
        }
        return Palette::YELLOW;
    });
}

// A green disc with a white play triangle.
std::shared_ptr<const Engine::Sprite> PlayIcon() {
    return Painted([](glm::vec2 p) {
        if (glm::length(p) > 0.48f) {
            return CLEAR;
        }
        // A triangle pointing right: left edge at x = -0.14, tip at x = 0.22.
        const bool inTriangle = p.x > -0.14f && std::abs(p.y) < (0.22f - p.x) * 0.55f;
        return inTriangle ? Palette::WHITE : Palette::GREEN;
    });
}

}  // namespace

// The sad face on its round background, the outline ring around it, and the tap area whose play
// picture waits unseen at its foot.
void BuildLevel240Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    ::LevelText& question = SceneBuilder::Question(Palette::INK);
    question.initializeOnStart = true;

    Level240& level = SceneBuilder::Object("Level240").With<Level240>().Get<Level240>();
    level._levelText = &question;
    SceneBuilder background =
        SceneBuilder::Object("FaceBG")
            .At(0.0f, FACE_Y)
            .Scale(BACKGROUND_SIZE, BACKGROUND_SIZE)
            .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::INK_SOFT, 0.15f))
            .Order(0)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = Palette::Faded(Palette::INK_SOFT, 0.15f);
                tween.targetColor = Palette::Faded(Palette::GREEN, 0.35f);
            });
    level._faceBG = &background.Get<Engine::SpriteRenderer>();
    level.AddColorItemOnSuccess(&background.Get<Tools::AutoColorTween>());
    SceneBuilder outline = SceneBuilder::Object("Outline")
                               .At(0.0f, FACE_Y)
                               .Scale(BACKGROUND_SIZE, BACKGROUND_SIZE)
                               .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.0f))
                               .Order(1)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(1.25f * BACKGROUND_SIZE, 0.5f);
                               });
    level._outlineTrigger = &outline.Get<AnimationTrigger>();
    level._sadFace = &SceneBuilder::Object("SadFace")
                          .At(0.0f, FACE_Y, -0.1f)
                          .Scale(FACE_SIZE, FACE_SIZE)
                          .Sprite(Face(false), Palette::WHITE)
                          .Order(2)
                          .Get<Engine::SpriteRenderer>();
    level._happyFace = &SceneBuilder::Object("HappyFace")
                            .At(0.0f, FACE_Y, -0.1f)
                            .Scale(FACE_SIZE, FACE_SIZE)
                            .Sprite(Face(true), Palette::Faded(Palette::WHITE, 0.0f))
                            .Order(3)
                            .Get<Engine::SpriteRenderer>();

    SceneBuilder play = SceneBuilder::Object("PlayButton")
                            .At(0.0f, TAP_AREA_Y)
                            .BoxCollider(TAP_AREA, true)
                            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    level._toucher = &play.Get<Tools::Toucher>();
    level._playPicture = &play.Child("PlayPicture")
                              .At(0.0f, PLAY_LOCAL_Y)
                              .Scale(PLAY_SIZE, PLAY_SIZE)
                              .Sprite(PlayIcon(), Palette::WHITE)
                              .Order(4)
                              .Get<Engine::SpriteRenderer>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
