/*
 * Turns calls on a sequence handle into edits of the timeline behind its id. The id is looked up
 * in the manager on each call, so the handle itself holds no pointer and a stale one ends in an
 * exception. Every builder returns a copy of the handle, which lets calls be chained.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

// The manager hands back the base type, so the cast makes the id of a plain tween fail just like
// an unknown id.
detail::SequenceCore& Open(detail::TweenId id) {
    auto* sequence = dynamic_cast<detail::SequenceCore*>(detail::TweenManager::Find(id));
    if (sequence == nullptr) {
        throw std::logic_error("Sequence: the sequence is not active");
    }
    return *sequence;
}

detail::TweenCore& Child(const Tween& tween) {
    auto* core = detail::TweenManager::Find(tween.Id());
    if (core == nullptr) {
        throw std::invalid_argument("tween: it is not active");
    }
    return *core;
}

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    Open(Id()).Append(Child(tween));
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    Open(Id()).Join(Child(tween));
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    Open(Id()).Insert(atSeconds, Child(tween));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Open(Id()).AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    Open(Id()).AppendCallback(std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    Open(Id()).InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace Engine
