/*
 * Keeps a list of toggles and switches the others off when one goes on. Toggles register and
 * unregister themselves, and Toggle::Set calls NotifyToggleOn, which in turn calls Set(false) on
 * the rest. EnsureValidState brings the members back in line when the group starts or is enabled.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::SetAllowSwitchOff(bool allow) {
    allowSwitchOff = allow;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(),
                       [](const Ref<Toggle>& toggle) { return toggle.Get() != nullptr && toggle->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> result;
    for (const auto& ref : _toggles) {
        Toggle* toggle = ref.Get();
        if (toggle != nullptr && toggle->IsOn() && toggle->IsActiveAndEnabled()) {
            result.push_back(toggle);
        }
    }
    return result;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllow = allowSwitchOff;
    // Without this, Set on the last member that is on would turn it back on.
    allowSwitchOff = true;
    // A copy: a listener may change the membership.
    const auto toggles = _toggles;
    for (const auto& ref : toggles) {
        if (Toggle* toggle = ref.Get(); toggle != nullptr) {
            toggle->Set(false, sendCallback);
        }
    }
    allowSwitchOff = oldAllow;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    const Ref<Toggle> ref(toggle);
    if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end()) {
        _toggles.push_back(ref);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    const Toggle* target = &toggle;
    // Entries whose toggle is gone are dropped in the same pass.
    std::erase_if(_toggles,
                  [target](const Ref<Toggle>& ref) { return ref.Get() == nullptr || ref.Get() == target; });
}

// The toggle passed in must already be on: otherwise the last member to go off would find none on
// and, without allowSwitchOff, come back on.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    const auto toggles = _toggles;
    for (const auto& ref : toggles) {
        Toggle* other = ref.Get();
        if (other == nullptr || other == &toggle) {
            continue;
        }
        other->Set(false, sendCallback);
    }
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(_toggles, [](const Ref<Toggle>& ref) { return ref.Get() == nullptr; });
    if (!allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
        Toggle& first = *_toggles.front();
        first.SetIsOn(true);
        NotifyToggleOn(first);
    }
    const auto active = ActiveToggles();
    // Starts at 1, so with A, B and C on, A stays and B and C go off; A being on lets their
    // switch-off stand.
    for (size_t i = 1; i < active.size(); ++i) {
        active[i]->SetIsOn(false);
    }
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace Engine
