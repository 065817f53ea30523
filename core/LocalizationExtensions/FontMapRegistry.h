#pragma once

#include <memory>

#include "core/LocalizationExtensions/FontMapInfoAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KerboStudio::LocalizationExtensions {

// Holds the font map that texts with a shared map source use. The last one created wins.
class FontMapRegistry final : public Engine::Component {
public:
    std::shared_ptr<FontMapInfoAsset> sharedFontMap;

    // The registered instance (empty once it is destroyed).
    static FontMapRegistry* Instance() { return s_instance.Get(); }
    // The instance's map, or none without an instance.
    static std::shared_ptr<FontMapInfoAsset> SharedFontMap();

protected:
    void Awake() override;

private:
    static inline Engine::Ref<FontMapRegistry> s_instance;
};

}  // namespace KerboStudio::LocalizationExtensions
