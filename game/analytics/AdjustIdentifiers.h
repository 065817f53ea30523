#pragma once

#include "core/Utilities/AttributionSdk.h"

namespace Plumwick::Analytics {

// The attribution SDK in use (AdjustSdk::Instance at each ask) as the backend layer asks it for
// identifiers. The iOS-only asks answer none on this Android-shaped build.
class AdjustIdentifiers final : public Kerbo::Utils::IAttributionSdk {
public:
    void GetAdid(TextAnswer answer) override;
    void GetGoogleAdId(TextAnswer answer) override;
    void GetIdfa(TextAnswer answer) override;
    void GetIdfv(TextAnswer answer) override;
    void GetAttribution(AttributionAnswer answer) override;
};

}  // namespace Plumwick::Analytics
