#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The age input ("AgeInput", a child scene), shown in place of the gem shop while the server
// knows no birth year and month: it sends them once and then replaces itself with the shop.
class AgeInputModel : public Model {
 public:
  using Purchase = Network::ApiResponseSchema::Definition::Purchase;

  // Raised with the answer's purchase list after a successful send.
  std::function<void(const std::vector<Purchase>&)> OnFinishSendAge;

  void Init() override {}
  // A failure is shown by the call frame and leaves the input open for another try.
  void SendAgeApi(int32_t birthYear, int32_t birthMonth);
  void OnFinishCloseAnimationOnUnload();
  void OnFinishCloseAnimationOnTransition(const std::vector<Purchase>& list);
};

void BuildAgeInputScene(engine::Scene& scene);

}  // namespace Vantor
