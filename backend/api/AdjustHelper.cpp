#include "backend/api/AdjustHelper.h"

#include "engine/content/PlayerPrefs.h"

namespace Kerbo::Api {

std::string AdjustHelper::AdjustAdId() {
    return Engine::PlayerPrefs::GetString(AD_ID_KEY, "");
}

}  // namespace Kerbo::Api
