#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "stages/StageListView.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

class ExchangeEventStageSelectView : public StageListView {
 public:
  struct RequiredItemSlot {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> count;
  };
  std::vector<RequiredItemSlot> _requiredItemSlots;
  engine::Ref<BlockMultiTouchButton> BonusCardButton;
  engine::Ref<BlockMultiTouchButton> ExchangeShopButton;

  // The banner and battle period of the event and its currency; none of them for an event the
  // master lacks.
  void UpdateView(int32_t exchangeShopEventId);
  // The player's count of each currency the event shows.
  void UpdateRequiredItems(int32_t exchangeShopEventId);
};

}  // namespace Vantor
