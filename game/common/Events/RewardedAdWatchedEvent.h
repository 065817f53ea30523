/*
 * Reports a paid-out rewarded advertisement to event-bus handlers, with the level number and the
 * button it was started from. A default-built event reads as level 0, outside a level, from the
 * shop button.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "core/EventBus/IEvent.h"
#include "game/common/Events/RewardedAdButtonPlace.h"

namespace Plumwick::GameEvents::Gameplay {

// A rewarded advertisement paid out.
struct RewardedAdWatchedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.RewardedAdWatchedEvent";

    RewardedAdWatchedEvent() = default;
    // The leading :: reaches the global enum, since inside this struct the plain name means the
    // field.
    RewardedAdWatchedEvent(int32_t levelNo, bool isGameplayScene,
                           ::RewardedAdButtonPlace rewardedAdButtonPlace)
        : LevelNo(levelNo), IsGameplayScene(isGameplayScene), RewardedAdButtonPlace(rewardedAdButtonPlace) {}

    int32_t LevelNo = 0;
    // Whether it was watched inside a level.
    bool IsGameplayScene = false;
    ::RewardedAdButtonPlace RewardedAdButtonPlace = ::RewardedAdButtonPlace::Shop;
};

}  // namespace Plumwick::GameEvents::Gameplay
