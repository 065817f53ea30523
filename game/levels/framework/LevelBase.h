#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/Utilities/Guid.h"

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

using Tools::AutoColorTween;

class LevelManager;

// What every level component shares: the one way a level ends (Win), the end-colour change of its
// solved objects, its question-text colour, and a clean close when its scene is unloaded.
class LevelBase : public Engine::Component {
public:
    // Designer data of each level scene.
    bool useLevelEndColorChanger = true;
    bool autoTriggerLevelEndColorChangerOnSuccess = true;

    virtual void AddColorItemOnSuccess(AutoColorTween* item);
    virtual void ChangeLevelEndColorItems(float delayForColorChange);
    virtual void ChangeLevelEndColorItemsBackward(float delayForColorChange);
    // Win with (0.5, 2); the test tools' complete-level button calls it.
    virtual void TestWin();

    // Called by the level manager when it unloads the level's scene; fire-and-forget.
    void OnLevelClosed();

    const Engine::Color& LevelTextColor() const { return levelTextColor; }
    void SetLevelTextColor(const Engine::Color& color) { levelTextColor = color; }
    const std::vector<Engine::Ref<AutoColorTween>>& ChangingColorItemsOnSuccess() const {
        return changingColorItemsOnSuccess;
    }
    bool IsOver() const { return _isOver; }

protected:
    // The level's success call: blocks input, starts the end colours after delayForColorChange and
    // finishes the level after delay (seconds of game time); a level wins once. Fire-and-forget.
    void Win(float delayForColorChange, float delay);

    std::vector<Engine::Ref<AutoColorTween>> changingColorItemsOnSuccess;
    Engine::Color levelTextColor{1.0f, 1.0f, 1.0f, 1.0f};

private:
    static LevelManager* GetLevelManager();
    Engine::Task<> WinAsync(float delayForColorChange, float delay);
    Engine::Task<> OnLevelClosedAsync();

    bool _isOver = false;
    std::optional<Guid> _taskOverlayCallerId;
};

}  // namespace Plumwick::Levels
