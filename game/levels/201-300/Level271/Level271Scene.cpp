#include "game/levels/BuiltLevels.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/SoundSynthesizer.h"
#include "game/levels/201-300/Level271/Level271.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/answer/FieldAnswerScene.h"
#include "game/levels/kit/answer/FramedAnswerField.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// World units.
constexpr float ROW_Y = 1.0f;
constexpr float FACE_X = 1.9f;
constexpr float FACE_SIZE = 1.3f;
constexpr float PIP_SIZE = 0.24f;
constexpr float PIP_STEP = 0.36f;
constexpr float SIGN_FONT_SIZE = 5.0f;

// One face of a die with its pips, in steps from the face's middle.
void BuildFace(const std::string& name, float x, const std::vector<glm::vec2>& pips) {
    SceneBuilder face = SceneBuilder::Object(name).At(x, ROW_Y);
    face.Child(name + "Plate")
        .Scale(FACE_SIZE, FACE_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::WHITE, Engine::ShapeOptions{.cornerRadius = 0.18f})
        .Order(1);
    for (size_t i = 0; i < pips.size(); ++i) {
        face.Child(name + "Pip" + std::to_string(i + 1))
            .At(pips[i].x * PIP_STEP, pips[i].y * PIP_STEP)
            .Scale(PIP_SIZE, PIP_SIZE)
            .Shape(Engine::SpriteShape::Circle, Palette::NIGHT)
            .Order(2);
    }
}

// The one and the six, the faces that lie opposite each other, and their sum left open.
void BuildDice() {
    BuildFace("FaceOne", -FACE_X, {{0.0f, 0.0f}});
    BuildFace("FaceSix", 0.0f,
              {{-1.0f, 1.0f}, {-1.0f, 0.0f}, {-1.0f, -1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, -1.0f}});
    SceneBuilder::Object("PlusSign")
        .At(-FACE_X / 2.0f, ROW_Y)
        .Text("+", SIGN_FONT_SIZE, Palette::INK)
        .Order(2);
    SceneBuilder::Object("SumSign").At(FACE_X, ROW_Y).Text("= ?", SIGN_FONT_SIZE, Palette::INK).Order(2);
}

}  // namespace

// The two faces above the field, and the level component.
void BuildLevel271Scene(Engine::Scene&) {
    Level271& level = SceneBuilder::Object("Level271").With<Level271>().Get<Level271>();
    BuildFieldAnswerScene(level);
    SceneBuilder::Sound(level.wrongSFX,
                        {Engine::SoundSynthesizer::Sweep(300.0f, 120.0f, 0.3f, Engine::Waveform::Square)});
    BuildDice();
}

}  // namespace Plumwick::Levels
