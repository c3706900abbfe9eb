#pragma once

#include <cstdint>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "records/ItemType.h"

namespace Vantor {

// The item detail scene, opened on top of a screen for anything but cards and trophies.
class ItemDetailModel : public Model {
 public:
  Vantor::ItemType ItemType = Vantor::ItemType::CraftMaterial;
  int32_t ItemId = 0;

  // Set by the opener before Init.
  void InitInfo(Vantor::ItemType itemType, int32_t itemId) {
    ItemType = itemType;
    ItemId = itemId;
  }
  void Init() override {}
};

void BuildItemDetailScene(engine::Scene& scene);

}  // namespace Vantor
