/*
 * Carries one coin reward's amount, preferred counter and optional start points from the raiser to
 * the handlers on the bus. The constructor sets the values and const getters hand them back; there
 * are no setters, so a raiser builds the event complete before publishing it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/EventBus/IEvent.h"
#include "game/common/Events/CoinVisualTargetPreference.h"

namespace Plumwick::GameEvents::Gameplay {

// A coin reward asks for its flying-coins visual, from a screen or a world point to the counter
// the preference picks.
struct CoinRewardVisualRequestedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME =
        "Plumwick.GameEvents.Gameplay.CoinRewardVisualRequestedEvent";

    CoinRewardVisualRequestedEvent() = default;
    // Nothing here ties the two start points together: either, both or neither may be set, so a
    // handler must test each optional before reading it. The amount is stored as given, with no
    // range check.
    CoinRewardVisualRequestedEvent(int32_t amount, CoinVisualTargetPreference targetPreference,
                                   std::optional<glm::vec2> screenStartPosition,
                                   std::optional<glm::vec3> worldStartPosition)
        : _amount(amount),
          _targetPreference(targetPreference),
          _screenStartPosition(screenStartPosition),
          _worldStartPosition(worldStartPosition) {}

    int32_t Amount() const { return _amount; }
    CoinVisualTargetPreference TargetPreference() const { return _targetPreference; }
    const std::optional<glm::vec2>& ScreenStartPosition() const { return _screenStartPosition; }
    const std::optional<glm::vec3>& WorldStartPosition() const { return _worldStartPosition; }

private:
    int32_t _amount = 0;
    CoinVisualTargetPreference _targetPreference = CoinVisualTargetPreference::Auto;
    std::optional<glm::vec2> _screenStartPosition;
    std::optional<glm::vec3> _worldStartPosition;
};

}  // namespace Plumwick::GameEvents::Gameplay
