/*
 * Holds the single compiled copy of the nlohmann::json parser that the header declares extern.
 */
#include "engine/content/BoundedJson.h"

namespace Engine {

template std::optional<nlohmann::json> BoundedJson::TryParse<nlohmann::json>(std::string_view, std::string*);
template nlohmann::json BoundedJson::Parse<nlohmann::json>(std::string_view);

}  // namespace Engine
