#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <utility>

namespace KerboStudio::Core::Utilities {

// A flag that stays in its protected state while any caller key holds it; it leaves that state
// only when the last holder lets go.
template <class TCallerKey, class THash = std::hash<TCallerKey>>
class SharedBool final {
public:
    using GetAction = std::function<void()>;
    using SetAction = std::function<void(bool state, const TCallerKey& caller)>;

    SharedBool(bool defaultValue, bool stateToProtect, GetAction getAction = {}, SetAction setAction = {})
        : _value(defaultValue),
          _stateToProtect(stateToProtect),
          _getAction(std::move(getAction)),
          _setAction(std::move(setAction)) {}

    bool GetState() const {
        if (_getAction) {
            _getAction();
        }
        return _value;
    }
    operator bool() const { return GetState(); }

    // The set action runs for every new holder of the protected state, and for every attempt to
    // leave it once no holder remains, whether or not the value changes.
    void SetState(bool state, const TCallerKey& key) {
        if (state == _stateToProtect) {
            if (!_callers.insert(key).second) {
                return;
            }
        } else {
            _callers.erase(key);
            if (!_callers.empty()) {
                return;
            }
        }
        _value = state;
        if (_setAction) {
            _setAction(state, key);
        }
    }

    std::string ToString() const { return _value ? "True" : "False"; }

private:
    std::unordered_set<TCallerKey, THash> _callers;
    bool _value;
    bool _stateToProtect;
    GetAction _getAction;
    SetAction _setAction;
};

}  // namespace KerboStudio::Core::Utilities
