#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/runtime/Uuid.h"
#include "backend/services/config/ConfigClient.h"
#include "backend/services/config/ConfigRecords.h"

// The configuration service's five endpoint classes.
namespace Kerbo::BConfigApi::Api {

using ConfigsByTag = std::map<std::string, Model::DataMap>;

#define KERBO_BUILD_INFO_REST_CONTROLLER_API(X)                                                        \
    X(Get, Model::BuildInfo, (const std::optional<Model::BuildInfo>& info), (info))                    \
    X(Save2, Model::BuildInfo, (const std::optional<Model::BuildInfo>& buildInfo), (buildInfo))        \
    X(Update, Model::BuildInfo,                                                                        \
      (const std::optional<Model::BuildInfo>& info, const std::optional<Model::BuildInfo>& buildInfo), \
      (info, buildInfo))

KERBO_ENDPOINT_INTERFACES(BuildInfoRestControllerApi, KERBO_BUILD_INFO_REST_CONTROLLER_API)

// Builds by version; the "info" path segment is the record's escaped text form.
class BuildInfoRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                         public IBuildInfoRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_BUILD_INFO_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

#define KERBO_GAME_CONFIG_REST_CONTROLLER_API(X)                                     \
    X(GameConfig, Model::GameConfig, (const std::optional<std::string>& tag), (tag)) \
    X(GetAllConfigs, ConfigsByTag, (), ())                                           \
    X(ListConfigs, std::vector<Model::GameConfig>, (), ())

KERBO_ENDPOINT_INTERFACES(GameConfigRestControllerApi, KERBO_GAME_CONFIG_REST_CONTROLLER_API)

// Tagged configuration documents, with the game id only: never a bearer token.
class GameConfigRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                          public IGameConfigRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_GAME_CONFIG_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

#define KERBO_LIBRARY_VERSION_REST_CONTROLLER_API(X)                                                       \
    X(GetAllLibraryVersions, std::vector<Model::LibraryVersion>, (const Kerbo::Api::Client::Uuid& gameId), \
      (gameId))

KERBO_ENDPOINT_INTERFACES(LibraryVersionRestControllerApi, KERBO_LIBRARY_VERSION_REST_CONTROLLER_API)

// Library version ranges of a game, sent without any authentication.
class LibraryVersionRestControllerApi final
    : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
      public ILibraryVersionRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_LIBRARY_VERSION_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

#define KERBO_LOCALIZATION_DATA_REST_CONTROLLER_API(X)                                                    \
    X(Save1, Model::LocalizationData,                                                                     \
      (const std::optional<std::string>& name, const std::optional<std::string>& category, int32_t level, \
       const std::optional<Kerbo::Api::Client::FileParameter>& file),                                     \
      (name, category, level, file))

KERBO_ENDPOINT_INTERFACES(LocalizationDataRestControllerApi, KERBO_LOCALIZATION_DATA_REST_CONTROLLER_API)

// The localization upload: name, category and level in the query, the file as the one form part.
class LocalizationDataRestControllerApi final
    : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
      public ILocalizationDataRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_LOCALIZATION_DATA_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

#define KERBO_PROFILER_LOG_REST_CONTROLLER_API(X) \
    X(Save, std::string, (const std::optional<Model::ProfilerLog>& profilerLog), (profilerLog))

KERBO_ENDPOINT_INTERFACES(ProfilerLogRestControllerApi, KERBO_PROFILER_LOG_REST_CONTROLLER_API)

// Profiling runs; the reply is handed on as its raw text.
class ProfilerLogRestControllerApi final : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
                                           public IProfilerLogRestControllerApi {
public:
    using Endpoint::Endpoint;

    KERBO_PROFILER_LOG_REST_CONTROLLER_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BConfigApi::Api
