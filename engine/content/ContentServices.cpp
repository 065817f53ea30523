/*
 * Clears the current culture, then has addressable content and localization install themselves, in
 * that order, on each call.
 */
#include "engine/content/ContentServices.h"

#include "engine/content/Addressables.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/Localization.h"

namespace Engine {

void ContentServices::Install() {
    CultureInfo::ClearCurrentCulture();
    Addressables::Install();
    Localization::Install();
}

}  // namespace Engine
