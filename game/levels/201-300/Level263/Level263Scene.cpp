/*
 * Builds the camera, sounds, discs and level component, and fills in the chapters that Level263
 * plays. Each entry of CHAPTERS becomes a root object, and each of its pieces a disc with a
 * number, an outline and a particle burst as attachments. Pointers to these parts are gathered in
 * a ClickableObject, so the level never has to look them up by name. The label also decides
 * whether a disc is an answer, which keeps the shown number and the rule in step.
 */
#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level263/Level263.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr float CHAPTER_Y = -0.6f;
constexpr float OBJECT_SIZE = 1.3f;
constexpr float NUMBER_FONT_SIZE = 8.0f;

// `number` serves as label, as part of the object's name and as input to std::stoi, so it must be
// a whole number and differ from the others in its chapter. `at` is an offset from the chapter's
// root.
struct Piece {
    const char* number;
    glm::vec2 at;
};
struct ChapterPieces {
    std::vector<Piece> pieces;
};
// The primes are the answers: one, then two, then three to hold at once.
const std::vector<ChapterPieces> CHAPTERS{
    {{{"4", {-1.6f, 0.0f}}, {"7", {0.0f, 0.0f}}, {"9", {1.6f, 0.0f}}}},
    {{{"6", {-0.9f, 0.9f}}, {"2", {0.9f, 0.9f}}, {"11", {-0.9f, -0.9f}}, {"15", {0.9f, -0.9f}}}},
    {{{"3", {-1.6f, 0.9f}},
      {"8", {0.0f, 0.9f}},
      {"5", {1.6f, 0.9f}},
      {"21", {-0.8f, -0.9f}},
      {"13", {0.8f, -0.9f}}}},
};

// Divisors are tried up to and including the square root. The equality matters for squares: for 9,
// d = 3 still passes 3 * 3 <= 9 and finds the factor, while for 7 the loop ends after 2.
bool IsPrime(int n) {
    if (n < 2) {
        return false;
    }
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Three chapters of numbered discs on the same spot; only the first shows at the start.
void BuildLevel263Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The two group names match the defaults of _correctSFX and _wrongSFX in Level263 and have to
    // change together with them.
    SceneBuilder::Sound("61_Flute_Triumph_Positive",
                        {Engine::SoundSynthesizer::Arpeggio({523.0f, 659.0f, 784.0f, 1047.0f}, 0.12f)});
    SceneBuilder::Sound("45_Poof_Explosion_Pop", {Engine::SoundSynthesizer::Noise(0.2f, 0.3f)});

    Level263& level = SceneBuilder::Object("Level263").With<Level263>().Get<Level263>();
    for (size_t c = 0; c < CHAPTERS.size(); ++c) {
        const std::string chapterName = "Chapter" + std::to_string(c + 1);
        // All roots are left active at the same place; the level's InitializeChapters hides the
        // later ones.
        SceneBuilder root = SceneBuilder::Object(chapterName).At(0.0f, CHAPTER_Y);
        Level263::Chapter chapter;
        chapter.chapterRoot = &root.Object().GetTransform();
        for (const Piece& piece : CHAPTERS[c].pieces) {
            const std::string name = chapterName + "Number" + piece.number;
            SceneBuilder object = root.Child(name)
                                      .At(piece.at.x, piece.at.y)
                                      .Scale(OBJECT_SIZE, OBJECT_SIZE)
                                      .Shape(Engine::SpriteShape::Circle, Palette::BLUE)
                                      .Order(2)
                                      .BoxCollider({1.0f, 1.0f}, true)
                                      .With<Tools::ToucherMultiTouch>(
                                          [](Tools::ToucherMultiTouch& touch) { touch.SetUpCollider(); });
            // The number is a child of the disc and takes on its scale of 1.3, so the font size is
            // divided by it: about 6.15 scaled up gives the intended 8. As children, number and
            // outline also move with the disc when it falls.
            SceneBuilder number = object.Child(name + "Text")
                                      .Text(piece.number, NUMBER_FONT_SIZE / OBJECT_SIZE, Palette::WHITE)
                                      .Order(3);
            // Order 1 puts the ring behind the disc at 2, and the number at 3 lies in front of
            // both.
            SceneBuilder outline =
                object.Child(name + "Outline")
                    .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::YELLOW, 0.0f))
                    .Order(1)
                    .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                        trigger.animationParams = Kit::SwellAndFade(1.5f, 0.3f);
                    });
            Level263::ClickableObject data;
            data.Transform = &object.Object().GetTransform();
            data.SpriteRenderer = &object.Get<Engine::SpriteRenderer>();
            data.MultiTouch = &object.Get<Tools::ToucherMultiTouch>();
            data.OutlineAnimation = &outline.Get<AnimationTrigger>();
            data.ExplodeParticle =
                &Kit::BuildBurst(name + "Burst", &object.Object().GetTransform(), Palette::BLUE, 0.25f);
            data.TextNumber = &number.Get<Engine::TextRenderer>();
            data.isAnswer = IsPrime(std::stoi(piece.number));
            chapter.clickableObjects.push_back(std::move(data));
        }
        // The list has to be complete before the level's Start, which binds press handlers to the
        // addresses of these entries.
        level.chapters.push_back(std::move(chapter));
    }
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
