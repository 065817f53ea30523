#pragma once

#include <string>
#include <type_traits>

#include "engine/log/TypeName.h"

namespace KerboStudio::KerboLibs::IAPOffers {

class IAPOfferBase;

// A popup class as the offer library names and compares it. Offer classes name their direct base
// as `OfferParent` (IAPOfferBase names void), so a wish for a base class matches its descendants.
class OfferClass final {
public:
    template <class T>
    static const OfferClass& Of();

    // The class name without its namespaces, as the stored keys use it.
    const std::string& Name() const { return _name; }
    bool IsOffer() const { return _isOffer; }
    // True for this class and for every class it derives from.
    bool IsOrDerivesFrom(const OfferClass& other) const {
        for (const OfferClass* c = this; c != nullptr; c = c->_base) {
            if (c == &other) {
                return true;
            }
        }
        return false;
    }

private:
    OfferClass(std::string name, const OfferClass* base, bool isOffer)
        : _name(std::move(name)), _base(base), _isOffer(isOffer) {}

    static std::string ShortName(const std::string& dotted) {
        const size_t dot = dotted.rfind('.');
        return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
    }

    template <class T>
    static const OfferClass* BaseOf() {
        if constexpr (requires { typename T::OfferParent; }) {
            if constexpr (!std::is_void_v<typename T::OfferParent>) {
                return &Of<typename T::OfferParent>();
            }
        }
        return nullptr;
    }

    std::string _name;
    const OfferClass* _base;
    bool _isOffer;
};

template <class T>
const OfferClass& OfferClass::Of() {
    static const OfferClass c(ShortName(Engine::DottedName<T>()), BaseOf<T>(),
                              std::is_base_of_v<IAPOfferBase, T>);
    return c;
}

}  // namespace KerboStudio::KerboLibs::IAPOffers
