#pragma once

#include <variant>

#include "api/ApiRequestSchema.h"
#include "engine/async/Task.h"
#include "framework/Model.h"
#include "network/ApiType.h"

namespace Vantor {

// The requests the battle sends.
using BattleApiRequestBody =
    std::variant<Network::ApiRequestSchema::StageFinishApi, Network::ApiRequestSchema::StageFinishForRankingApi,
                 Network::ApiRequestSchema::StageContinueApi, Network::ApiRequestSchema::StageGiveUpApi,
                 Network::ApiRequestSchema::StageStartApi>;

// How the battle's requests leave it: the scene model's call frame, or a stand-in where no
// server is (the headless runner).
class IBattleApiSender {
 public:
  virtual ~IBattleApiSender() = default;
  virtual void SendApi(ApiType apiType, const BattleApiRequestBody& body, Model::OnSuccess onSuccess,
                       Model::OnFail onFail) = 0;
  virtual engine::Task<bool> SendApiWithResult(ApiType apiType, const BattleApiRequestBody& body,
                                               Model::OnSuccess onSuccess) = 0;
};

// Through a scene model's call frame.
class ModelBattleApiSender final : public IBattleApiSender {
 public:
  explicit ModelBattleApiSender(Model& model) : model_(model) {}
  void SendApi(ApiType apiType, const BattleApiRequestBody& body, Model::OnSuccess onSuccess,
               Model::OnFail onFail) override;
  engine::Task<bool> SendApiWithResult(ApiType apiType, const BattleApiRequestBody& body,
                                       Model::OnSuccess onSuccess) override;

 private:
  Model& model_;
};

}  // namespace Vantor
