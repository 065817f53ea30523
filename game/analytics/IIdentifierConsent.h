#pragma once

namespace Plumwick::Analytics {

// Whether identifiers (attribution, advertising and profile ids) may leave the device, as the
// consent flow answers it. The flow stands above analytics, so attribution asks it through here.
// Main thread.
class IIdentifierConsent {
public:
    virtual ~IIdentifierConsent() = default;

    virtual bool AllowsIdentifiers() const = 0;

    // The consent flow's answer, for the whole run; defined beside the flow (KerboGdprManager.cpp).
    static const IIdentifierConsent& Instance();
};

}  // namespace Plumwick::Analytics
