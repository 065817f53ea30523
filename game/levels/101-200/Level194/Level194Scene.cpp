#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/101-200/Level194/Level194.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr int COLUMNS = 3;
constexpr int ROWS = 4;
constexpr float LIGHT_SIZE = 1.2f;
constexpr float SPACING = 1.5f;
constexpr float GRID_Y = -0.9f;
// A pale grey, so the dark numbers read on the lights that are off.
const Engine::Color OFF_COLOR{0.82f, 0.83f, 0.86f, 1.0f};

}  // namespace

// Twelve lights numbered 1 to 12 like the months of a calendar, in four rows of three: the
// months with 31 days are the winning set.
void BuildLevel194Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level194& level = SceneBuilder::Object("Level194").With<Level194>().Get<Level194>();
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        const std::string name = "Light" + std::to_string(i + 1);
        const int column = i % COLUMNS;
        const int row = i / COLUMNS;
        SceneBuilder light =
            SceneBuilder::Object(name)
                .At(SPACING * static_cast<float>(column - 1),
                    GRID_Y + SPACING * (static_cast<float>(ROWS - 1) * 0.5f - static_cast<float>(row)))
                .CircleCollider(LIGHT_SIZE * 0.5f, true)
                .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
        // The children in the order the level reads them: the lit look, then the animation.
        light.Child(name + "Lit")
            .Scale(LIGHT_SIZE, LIGHT_SIZE)
            .Shape(Engine::SpriteShape::Circle, Palette::YELLOW)
            .Order(3);
        light.Child(name + "Glow")
            .Scale(LIGHT_SIZE, LIGHT_SIZE)
            .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::ORANGE, 0.0f))
            .Order(1)
            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                trigger.animationParams = Kit::SwellAndFade(LIGHT_SIZE * 1.5f, 0.35f);
            });
        light.Child(name + "Off")
            .Scale(LIGHT_SIZE, LIGHT_SIZE)
            .Shape(Engine::SpriteShape::Circle, OFF_COLOR)
            .Order(2);
        light.Child(name + "Number").Text(std::to_string(i + 1), 7.0f, Palette::INK).Order(4);
        level._touchers.emplace_back(&light.Get<Tools::Toucher>());
    }
}

}  // namespace Plumwick::Levels
