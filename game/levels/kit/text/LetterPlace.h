#pragma once

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Tools {

// A slot that receives a dragged letter; the level decides what fits.
class LetterPlace final : public Engine::Component {
public:
    // The slot's area.
    Engine::Ref<Plumwick::Tools::TriggerEmitter> TriggerEmitter;
    // The slot's letter.
    Engine::Ref<Engine::TextRenderer> WorldText;
    // The slot's mark.
    Engine::Ref<Engine::SpriteRenderer> PlaceIndicator;
    // The mark's disabled look.
    Engine::Ref<::AnimationTrigger> indicatorTweenAnimationTrigger;
    Engine::Ref<Plumwick::Tools::Dragger> LetterDragger;

    // Plays the mark's disabled look.
    void MakeDisabled();
};

}  // namespace Plumwick::Tools
