#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/services/cross-promotion/CrossPromotionClient.h"
#include "backend/services/cross-promotion/CrossPromotionRecords.h"

namespace Kerbo::BCrossPromotionApi::Api {

#define KERBO_CROSS_PROMOTION_REST_CONTROLLER_V2_API(X)                              \
    X(Award, Model::CrossPromotion, (const Kerbo::Api::Client::Uuid& game), (game))  \
    X(AwardTargetGame, Model::CrossPromotion, (), ())                                \
    X(Create, Model::CrossPromotion, (const Kerbo::Api::Client::Uuid& game), (game)) \
    X(Delete, void, (const Kerbo::Api::Client::Uuid& game), (game))                  \
    X(FindAll, std::vector<Model::CrossPromotion>, (), ())                           \
    X(Launch, void, (), ())                                                          \
    X(ListCrossPromotionInfos, std::vector<Model::CrossPromotionInfo>, (), ())       \
    X(ListenEvents, Model::SseEmitter, (const std::optional<std::string>& deviceId), (deviceId))

KERBO_ENDPOINT_INTERFACES(CrossPromotionRestControllerV2Api, KERBO_CROSS_PROMOTION_REST_CONTROLLER_V2_API)

// Cross-promotions between games, their promotion cards and the per-device listening call, whose
// reply is awaited whole: a stream the service keeps open ends at the time-out or the reply-size
// limit. The game id and the bearer token on every operation; the replies hold users, so never
// logged.
class CrossPromotionRestControllerV2Api final
    : public Kerbo::Api::Services::Endpoint<Client::GlobalConfiguration>,
      public ICrossPromotionRestControllerV2Api {
public:
    using Endpoint::Endpoint;

    KERBO_CROSS_PROMOTION_REST_CONTROLLER_V2_API(KERBO_DECLARE_OPERATION)
};

}  // namespace Kerbo::BCrossPromotionApi::Api
