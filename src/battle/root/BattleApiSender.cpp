/*
 * Unpacks the request variant so that the scene model receives the concrete record, and passes its
 * callbacks on.
 */
#include "battle/root/BattleApiSender.h"

#include <utility>

namespace Vantor {

void ModelBattleApiSender::SendApi(ApiType apiType, const BattleApiRequestBody& body, Model::OnSuccess onSuccess,
                                   Model::OnFail onFail) {
  // Moving the callbacks inside the lambda is sound because std::visit calls it exactly once, for
  // the alternative held.
  std::visit([&](const auto& record) { model_.SendApi(apiType, record, std::move(onSuccess), std::move(onFail)); },
             body);
}

engine::Task<bool> ModelBattleApiSender::SendApiWithResult(ApiType apiType, const BattleApiRequestBody& body,
                                                           Model::OnSuccess onSuccess) {
  return std::visit(
      [&](const auto& record) { return model_.SendApiWithResult(apiType, record, std::move(onSuccess)); }, body);
}

}  // namespace Vantor
