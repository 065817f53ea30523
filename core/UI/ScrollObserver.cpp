/*
 * Stores where a drag began and, at its end, logs the vertical distance and sends it to the
 * observer's own event, then to the shared one.
 */
#include "core/UI/ScrollObserver.h"

#include <charconv>
#include <string>

#include "engine/log/Log.h"

namespace {

// The shortest text that reads back as the same float ("-120", "37.5").
std::string DefaultNumber(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating zero, so result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

}  // namespace

Engine::Event<float>& ScrollObserver::ScrollEndedGlobal() {
    static Engine::Event<float> s_scrollEndedGlobal;
    return s_scrollEndedGlobal;
}

void ScrollObserver::OnBeginDrag(const Engine::PointerEventData& pointer) {
    _dragStart = pointer.position;
}

void ScrollObserver::OnEndDrag(const Engine::PointerEventData& pointer) {
    // From y 300 to y 180 gives -120.
    const float distance = pointer.position.y - _dragStart.y;
    Engine::Log::Info("Scroll bitti. Kaydırma mesafesi: " + DefaultNumber(distance));
    ScrollEndedLocal.Invoke(distance);
    ScrollEndedGlobal().Invoke(distance);
}
