/*
 * Groups the data-free sound events under one struct that serves as a namespace and is not itself
 * an event. Each nested type derives directly from IEvent, so a raiser picks a cue by publishing
 * the matching type, and handlers subscribe to each cue separately.
 */
#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The sound cues of screens and levels. They carry no data; the audio and haptic managers answer
// them with a sound and a vibration.
struct SoundEventContainer final {
    using IEvent = KerboStudio::Core::Messaging::IEvent;

    // In these names a plus sign joins the container and the nested type, where C++ would write a
    // double colon. The text is a plain literal: renaming a type does not change it.
    struct EndLevelColorsChangedEvent : IEvent {
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Gameplay.SoundEventContainer+EndLevelColorsChangedEvent";
    };
    struct FireworkAnimationStartedEvent : IEvent {
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Gameplay.SoundEventContainer+FireworkAnimationStartedEvent";
    };
    struct PanelOpenedEvent : IEvent {
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Gameplay.SoundEventContainer+PanelOpenedEvent";
    };
    struct PanelClosedEvent : IEvent {
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Gameplay.SoundEventContainer+PanelClosedEvent";
    };
    struct HintOpenedEvent : IEvent {
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Gameplay.SoundEventContainer+HintOpenedEvent";
    };
    struct UIButtonClickedEvent : IEvent {
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Gameplay.SoundEventContainer+UIButtonClickedEvent";
    };
    // This name has no Event suffix, in the type and in the string alike, so keep the two in step.
    struct IngameGreenButtonClicked : IEvent {
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Gameplay.SoundEventContainer+IngameGreenButtonClicked";
    };
    // The level-select panel has its own pair of cues. They are siblings of PanelOpenedEvent and
    // PanelClosedEvent, not derived from them, so a handler typed for the general pair does not
    // accept these.
    struct LevelSelectPanelOpenedEvent : IEvent {
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Gameplay.SoundEventContainer+LevelSelectPanelOpenedEvent";
    };
    struct LevelSelectPanelClosedEvent : IEvent {
        static constexpr std::string_view FULL_NAME =
            "Plumwick.GameEvents.Gameplay.SoundEventContainer+LevelSelectPanelClosedEvent";
    };
};

}  // namespace Plumwick::GameEvents::Gameplay
