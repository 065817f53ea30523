/*
 * Tracks which place an item belongs to and which one it hovers over, and decides at the end of a
 * drag what happens. The dragger is fetched on waking, so Awake must run before Initialize can
 * listen to it.
 */
#include "game/levels/kit/switcher/SwitcherItem.h"

#include "engine/log/Log.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/SwitcherPlace.h"

namespace Plumwick::Tools {

Tools::SwitcherPlace* SwitcherItem::SwitcherPlace() const {
    return _switcherPlace.Get();
}

Tools::SwitcherPlace* SwitcherItem::CandidatePlace() const {
    return _candidatePlace.Get();
}

void SwitcherItem::Awake() {
    dragger = GetComponent<Dragger>();
}

void SwitcherItem::Initialize(SwitcherChangeType changeType) {
    _changeType = changeType;
    // Listened to once, however often the item is initialized.
    Dragger* itemDragger = dragger.Get();
    // A second listener would handle each release twice. Without a dragger the flag stays false,
    // so a later call can still connect.
    if (itemDragger != nullptr && !_listening) {
        _listening = true;
        Listen(itemDragger->onDragEnded, &SwitcherItem::OnDragEnded);
    }
}

void SwitcherItem::SetSwitcherPlace(Tools::SwitcherPlace& place) {
    _switcherPlace = &place;
}

void SwitcherItem::SetAsCandidate(Tools::SwitcherPlace& place) {
    _candidatePlace = &place;
}

void SwitcherItem::SetAsFree(Tools::SwitcherPlace& place) {
    // If the candidate has already moved on from one place to another, freeing the first must not
    // clear the second.
    if (_candidatePlace.Get() != &place) {
        Engine::Log::Error("Trying to set a place as free, but it is not the candidate place.");
        return;
    }
    _candidatePlace = nullptr;
}

void SwitcherItem::OnDragEnded() {
    Tools::SwitcherPlace* candidate = _candidatePlace.Get();
    if (_changeType == SwitcherChangeType::OnRelease && candidate != nullptr) {
        candidate->SwitchItems(*this);
    } else if (Dragger* itemDragger = dragger.Get()) {
        itemDragger->ResetPosition();
    }
    // Raised last, so the switcher checks the order after the trade has been requested.
    OnItemReleased.Invoke();
}

}  // namespace Plumwick::Tools
