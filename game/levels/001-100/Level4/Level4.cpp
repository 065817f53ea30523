/*
 * Reacts to the ball landing in the box: stops the trail, starts the filling's growth and
 * schedules the next text. The effects overlap, as the text changes after 0.5 s while the growth
 * lasts from 0.2 s to 2.2 s. Winning is not handled here.
 */
#include "game/levels/001-100/Level4/Level4.h"

#include "core/Utilities/ExtensionMethods.h"
#include "engine/tween/Tweens.h"

namespace Plumwick::Levels {
namespace {

constexpr float FILL_DELAY_SECONDS = 0.2f;
constexpr float FILL_SECONDS = 2.0f;
constexpr float FILL_HEIGHT = 6.0f;
constexpr float NEXT_TEXT_DELAY_SECONDS = 0.5f;

}  // namespace

void Level4::OnBallInBox() {
    if (Tools::TraceMaker* trace = traceMaker.Get()) {
        trace->SetEnabled(false);
    }
    if (fillingEffect) {
        // The tween outlives this call, so it holds a Ref and checks it on each step.
        const Engine::Ref<Engine::SpriteRenderer> filling = fillingEffect;
        Engine::Tweens::Float(0.0f, FILL_HEIGHT, FILL_SECONDS,
                              [filling](float height) {
                                  if (Engine::SpriteRenderer* renderer = filling.Get()) {
                                      // The width is kept; OutBack carries the height past 6
                                      // before it settles there.
                                      renderer->SetSize({renderer->Size().x, height});
                                  }
                              })
            .SetDelay(FILL_DELAY_SECONDS)
            .SetEase(Engine::Ease::OutBack)
            .SetTarget(*fillingEffect);
    }
    ExtensionMethods::WaitAndDo(*this, NEXT_TEXT_DELAY_SECONDS, [this] {
        if (::LevelText* text = levelText.Get()) {
            text->ShowNextText();
        }
    });
}

}  // namespace Plumwick::Levels
