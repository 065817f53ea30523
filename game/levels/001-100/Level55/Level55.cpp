/*
 * Ties each of the detector's three colour events to its own box, while Mark does the shared work:
 * a pulse of the box, a fade-in of its tick, a bell and a haptic. Progress lives in the isMade
 * flags of the three boxes, so the colours may come in any order.
 */
#include "game/levels/001-100/Level55/Level55.h"

#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/ScalePulse.h"
#include "game/levels/kit/readers/ColorDetectorReader.h"

namespace Plumwick::Levels {
namespace {

constexpr float PULSE_SCALE = 0.9f;
constexpr float PULSE_SECONDS = 0.2f;
constexpr float TICK_SECONDS = 0.4f;

}  // namespace

void Level55::Start() {
    if (::ColorDetectorReader* detector = colorDetector.Get()) {
        Listen(detector->OnRedDetected, &Level55::OnRed);
        Listen(detector->OnBlueDetected, &Level55::OnBlue);
        Listen(detector->OnYellowDetected, &Level55::OnYellow);
    }
}

void Level55::OnRed() {
    Mark(redColorBox);
}

void Level55::OnBlue() {
    Mark(blueColorBox);
}

void Level55::OnYellow() {
    Mark(yellowColorBox);
}

void Level55::Mark(ColorBox& box) {
    if (Engine::Transform* parent = box.boxParent.Get()) {
        Kit::ScalePulse(*parent, PULSE_SCALE, PULSE_SECONDS, Engine::Ease::InOutSine);
    }
    if (Engine::SpriteRenderer* tick = box.boxCheckMarkSpriteRenderer.Get()) {
        Engine::RendererTweens::Fade(*tick, 1.0f, TICK_SECONDS);
    }
    box.isMade = true;
    Engine::Audio::PlaySound(bellSFX);
    PlayHaptic(HapticPresetType::Success);
    // Tested after the flag above is set, so the call that marks the last open box also wins,
    // whichever colour that is.
    if (redColorBox.isMade && blueColorBox.isMade && yellowColorBox.isMade) {
        Win(0.5f, 1.5f);
    }
}

}  // namespace Plumwick::Levels
