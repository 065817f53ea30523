#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Plumwick::Tools {
class Toucher;
}

namespace Plumwick::Levels {

// A board of do and don't buttons: every do button pressed wins, any don't button brings the
// whole board down and it is built again.
class Level35 final : public MainLevelBase {
public:
    // Seconds from a do press to its count.
    static constexpr float DO_SETTLE_SECONDS = 0.5f;
    // Seconds from the count to the button's going.
    static constexpr float DO_REMOVE_SECONDS = 1.0f;
    // Seconds between two buttons falling.
    static constexpr float FALL_STEP_SECONDS = 0.1f;
    // Seconds after the last fall before the board is rebuilt.
    static constexpr float REBUILD_SECONDS = 1.0f;

    // By index of the do / don't buttons.
    std::vector<Engine::Ref<::AnimationTrigger>> _doFrames;
    std::vector<Engine::Ref<::AnimationTrigger>> _dontFrames;
    // The fall of every button.
    std::vector<Engine::Ref<::AnimationTrigger>> _allButtons;
    std::vector<Engine::Ref<::AnimationTrigger>> _correctBtns;
    Engine::Ref<Tools::AutoColorTween> _redButtons;
    Engine::Ref<Tools::AutoColorTween> _redText;
    Engine::Ref<Tools::AutoColorTween> _redFrame;
    std::vector<Engine::Ref<Tools::Toucher>> _dos;
    std::vector<Engine::Ref<Tools::Toucher>> _donts;
    std::string wrongSFX;
    std::vector<std::string> pianoSFXs;

    int CurCount() const { return _curCount; }

protected:
    void Start() override;

private:
    void OnDoPressed(size_t index);
    void OnDontPressed(size_t index);
    Engine::Routine FallRoutine();
    void Rebuild();

    int _correct = 6;
    int _curCount = 0;
};

}  // namespace Plumwick::Levels
