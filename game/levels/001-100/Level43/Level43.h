#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

class Level43_BeatingHearth;
class Level43_HearthPlace;

// Hearts beat in bursts, each its own number of times; every heart goes into the place that expects
// its count. A wrong arrangement flat-lines and everything goes back.
class Level43 final : public MainLevelBase {
public:
    // Seconds: the wait before the hearts fade in, each fade and the gap after it, the pause before
    // the first burst, and the time from one burst to the next.
    static constexpr float INTRO_DELAY = 0.3f;
    static constexpr float FADE_SECONDS = 0.6f;
    static constexpr float FADE_GAP = 0.3f;
    static constexpr float FIRST_BURST_DELAY = 3.0f;
    static constexpr float BURST_PERIOD = 4.4f;
    // A heart glides into its place in SNAP_SECONDS; the verdict comes VERDICT_DELAY after the last.
    static constexpr float SNAP_SECONDS = 0.4f;
    static constexpr float VERDICT_DELAY = 0.5f;

    std::vector<Engine::Ref<Level43_BeatingHearth>> beatingHearths;
    std::vector<Engine::Ref<Level43_HearthPlace>> hearthPlaces;
    std::vector<Engine::Ref<Tools::AutoColorTween>> placeTweens;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> hearthSprites;
    Engine::Color winColor;
    std::string hearthBeatSFX;
    std::string hearthRateSFX;
    std::string flatLineSFX;
    // The place a dragged heart entered last; set by the places.
    Engine::Ref<Level43_HearthPlace> draggingHearthCurrentPlace;

    // A heart's drag ended: it goes into the current place when that is free and the heart is in it.
    void CheckForHearthPlacement(Level43_BeatingHearth& hearth);
    void SetHearthPlace(Level43_HearthPlace& place);
    void RemoveHearthPlace(Level43_HearthPlace& place);

    int SnappedHearthsCount() const { return snappedHearthsCount; }

protected:
    void Start() override;

private:
    Engine::Routine BeatRoutine();
    void CheckArrangement();
    void ResetAll();

    int snappedHearthsCount = 0;
};

}  // namespace Plumwick::Levels
