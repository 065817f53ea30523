#pragma once

#include "engine/render/TextRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIText.h"
#include "game/levels/kit/trace/TraceMakerBase.h"

namespace Plumwick::Tools {

// Leaves a trail of fading copies of its object's text (same font and layout) while the object
// moves or turns. With `traceCount` above 0 at most that many copies live: the oldest goes first.
class TextTraceMaker final : public TraceMakerBase {
public:
    TextTraceMaker() = default;
    TextTraceMaker(const TextTraceMaker&) = default;

protected:
    void Awake() override;
    void MakeTrace() override;

private:
    // The text copied, taken on creation: a world text, else a canvas text.
    Engine::Ref<Engine::TextRenderer> _worldText;
    Engine::Ref<Engine::UIText> _canvasText;
};

}  // namespace Plumwick::Tools
