#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace KerboStudio::Core::UI::Events {

// Banner visibility, for the banner ad-space adjuster. Nothing publishes them yet: the ad manager
// reports banner visibility through notifications of its own.
struct BannerAdShownEvent : Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "KerboStudio.Core.UI.Events.BannerAdShownEvent";
};

struct BannerAdHiddenEvent : Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "KerboStudio.Core.UI.Events.BannerAdHiddenEvent";
};

}  // namespace KerboStudio::Core::UI::Events
