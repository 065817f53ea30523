#pragma once

#include "engine/tween/TweenHandle.h"

namespace Engine {

// A handle to any tween, sequence or delayed call. Empty by default (inactive).
class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(detail::TweenId id) : TweenHandle(id) {}

    friend bool operator==(const Tween& a, const Tween& b) { return a.Id() == b.Id(); }
};

}  // namespace Engine
