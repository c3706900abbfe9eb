#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// The gift tray over the home screen; its own content comes with the gifts.
class GiftTrayModel : public Model {
 public:
  using Gift = Network::ApiResponseSchema::Definition::Gift;

  void Init() override {}

  void SetGiftList(const Network::ApiResponseSchema::TrayApi& response) {
    _giftList = response.gifts ? *response.gifts : std::vector<Gift>();
  }
  const std::vector<Gift>& GiftList() const { return _giftList; }

 private:
  std::vector<Gift> _giftList;
};

void BuildGiftTrayScene(engine::Scene& scene);

}  // namespace Vantor
