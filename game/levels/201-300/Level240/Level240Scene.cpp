#include "game/levels/BuiltLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <SDL.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/levels/201-300/Level240/Level240.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float FACE_Y = 0.6f;
constexpr float BACKGROUND_SIZE = 3.8f;
constexpr float FACE_SIZE = 2.6f;
// The tap area covers the play field below the question; the play picture sits at its foot.
constexpr float TAP_AREA_Y = -0.9f;
constexpr glm::vec2 TAP_AREA{5.6f, 7.8f};
constexpr float PLAY_LOCAL_Y = -2.3f;
constexpr float PLAY_SIZE = 1.3f;
// Bounds on a painted picture's side, in pixels.
constexpr int MIN_PIXELS = 64;
constexpr int MAX_PIXELS = 1024;

// One shape of a painted picture: its colour and its signed distance (negative inside) at a
// point in -0.5..0.5, y up.
struct Layer {
    Engine::Color color;
    std::function<float(glm::vec2)> distance;
};

float Disc(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// How many screen pixels a picture `worldSize` units wide covers through the level's camera.
int ShownPixels(const Engine::Camera& camera, float worldSize) {
    const float pixelsPerUnit =
        static_cast<float>(Engine::Screen::Height()) / (2.0f * camera.OrthographicSize());
    return std::clamp(static_cast<int>(std::ceil(worldSize * pixelsPerUnit)), MIN_PIXELS, MAX_PIXELS);
}

// A sprite painted at the size it is shown, the layers over one another from the first; each
// pixel takes the share of its area inside a shape (from the distance to the shape's edge), so
// edges come out smooth.
std::shared_ptr<const Engine::Sprite> Painted(int pixels, const std::vector<Layer>& layers) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr || layers.empty()) {
        SDL_FreeSurface(surface);
        return Engine::Sprite::Shape(Engine::SpriteShape::Circle);
    }
    const float pixelSize = 1.0f / static_cast<float>(pixels);
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) * pixelSize - 0.5f,
                              0.5f - (static_cast<float>(y) + 0.5f) * pixelSize};
            // Premultiplied "over", bottom layer first.
            glm::vec3 colour{0.0f};
            float alpha = 0.0f;
            for (const Layer& layer : layers) {
                const float coverage =
                    std::clamp(0.5f - layer.distance(p) / pixelSize, 0.0f, 1.0f) * layer.color.a;
                colour = glm::vec3{layer.color.r, layer.color.g, layer.color.b} * coverage +
                         colour * (1.0f - coverage);
                alpha = coverage + alpha * (1.0f - coverage);
            }
            // Clear pixels keep the outer layer's colour, so filtering adds no dark fringe.
            const glm::vec3 straight =
                alpha > 0.0f
                    ? colour / alpha
                    : glm::vec3{layers.front().color.r, layers.front().color.g, layers.front().color.b};
            std::uint8_t* pixel = bytes + y * surface->pitch + x * 4;
            pixel[0] = static_cast<std::uint8_t>(std::lround(std::clamp(straight.r, 0.0f, 1.0f) * 255.0f));
            pixel[1] = static_cast<std::uint8_t>(std::lround(std::clamp(straight.g, 0.0f, 1.0f) * 255.0f));
            pixel[2] = static_cast<std::uint8_t>(std::lround(std::clamp(straight.b, 0.0f, 1.0f) * 255.0f));
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return Engine::Sprite::Create(Engine::Texture::FromSurface(surface), static_cast<float>(pixels));
}

// A yellow face with two eyes and a mouth bent up (happy) or down (sad).
std::shared_ptr<const Engine::Sprite> Face(int pixels, bool happy) {
    // The mouth is a band of a circle below (smile) or above (frown) its centre.
    const glm::vec2 mouthCentre = happy ? glm::vec2{0.0f, 0.02f} : glm::vec2{0.0f, -0.36f};
    const auto mouth = [happy, mouthCentre](glm::vec2 p) {
        const float band = std::abs(glm::length(p - mouthCentre) - 0.22f) - 0.025f;
        const float side = happy ? p.y - (mouthCentre.y - 0.1f) : (mouthCentre.y + 0.1f) - p.y;
        return std::max(band, side);
    };
    return Painted(pixels, {
                               {Palette::INK,
                                [](glm::vec2 p) {
                                    return Disc(p, {0.0f, 0.0f}, 0.48f);
                                }},
                               {Palette::YELLOW,
                                [](glm::vec2 p) {
                                    return Disc(p, {0.0f, 0.0f}, 0.45f);
                                }},
                               {Palette::INK,
                                [](glm::vec2 p) {
                                    return Disc(p, {-0.16f, 0.1f}, 0.055f);
                                }},
                               {Palette::INK,
                                [](glm::vec2 p) {
                                    return Disc(p, {0.16f, 0.1f}, 0.055f);
                                }},
                               {Palette::INK, mouth},
                           });
}

// A green disc with a white play triangle pointing right: left edge at x = -0.14, tip at x = 0.22.
std::shared_ptr<const Engine::Sprite> PlayIcon(int pixels) {
    const auto triangle = [](glm::vec2 p) {
        constexpr float SLOPE = 0.55f;
        constexpr float TIP = 0.22f;
        // The distance to each slanted edge |y| = (TIP - x) * SLOPE, along its normal.
        const float slanted = (std::abs(p.y) - (TIP - p.x) * SLOPE) / std::sqrt(1.0f + SLOPE * SLOPE);
        return std::max(-0.14f - p.x, slanted);
    };
    return Painted(pixels, {
                               {Palette::GREEN,
                                [](glm::vec2 p) {
                                    return Disc(p, {0.0f, 0.0f}, 0.48f);
                                }},
                               {Palette::WHITE, triangle},
                           });
}

}  // namespace

// The sad face on its round background, the outline ring around it, and the tap area whose play
// picture waits unseen at its foot.
void BuildLevel240Scene(Engine::Scene&) {
    const Engine::Camera& camera = SceneBuilder::Camera(Palette::PAPER);
    const int facePixels = ShownPixels(camera, FACE_SIZE);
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
                          .Sprite(Face(facePixels, false), Palette::WHITE)
                          .Order(2)
                          .Get<Engine::SpriteRenderer>();
    level._happyFace = &SceneBuilder::Object("HappyFace")
                            .At(0.0f, FACE_Y, -0.1f)
                            .Scale(FACE_SIZE, FACE_SIZE)
                            .Sprite(Face(facePixels, true), Palette::Faded(Palette::WHITE, 0.0f))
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
                              .Sprite(PlayIcon(ShownPixels(camera, PLAY_SIZE)), Palette::WHITE)
                              .Order(4)
                              .Get<Engine::SpriteRenderer>();
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
