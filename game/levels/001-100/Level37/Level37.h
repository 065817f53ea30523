#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Five circles, dragged one at a time in a fixed order, each onto a free position; the fifth wins.
class Level37 final : public MainLevelBase {
public:
    static constexpr const char* CIRCLE_TAG = "CustomTag1";
    static constexpr int CIRCLE_COUNT = 5;
    static constexpr float SNAP_SECONDS = 0.5f;
    static constexpr float NEXT_CIRCLE_SECONDS = 0.5f;

    // The five target positions.
    std::vector<Engine::Ref<Tools::TriggerEmitter>> _correctPos;
    // The target circles' colour change on success, by position.
    std::vector<Engine::Ref<Tools::AutoColorTween>> _fixedCircles;
    // In the order they become draggable; each object also carries a sprite and a colour tween.
    std::vector<Engine::Ref<Tools::Dragger>> _circleDraggers;
    // By position.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _fixedCircleSprites;
    Engine::Color _enabledColor;
    std::string chimeSFX;

    // The position the dragged circle is over, -1 for none.
    int CurIndex() const { return curIndex; }
    int Correct() const { return _correct; }

protected:
    void Start() override;

private:
    void OnCircleReleased(size_t circle);
    void OnCirclePlaced(size_t circle, int position);
    void NextStep();

    int curIndex = -1;
    int _correct = 0;
};

}  // namespace Plumwick::Levels
