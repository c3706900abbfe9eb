#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "records/ItemIconUiData.h"
#include "records/ItemType.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// What the battle's result screens share.

using ShowItemDetailCallback = std::function<void(ItemType itemType, int32_t itemId)>;

// A popup listing rewards: copies of an icon template, each opening its reward's detail on a tap
// or a long press.
class BattleRewardIconListUi : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _rewardIconUiRoot;
  engine::Ref<ItemIconUi> _rewardIconUiTemplate;  // a template object (engine/ui/Template.h)
  engine::Ref<engine::CanvasGroup> _popupRoot;
  ShowItemDetailCallback ShowItemDetail;

  const std::vector<engine::Ref<ItemIconUi>>& CreatedIcons() const { return _createdIcons; }

 protected:
  // The template hidden, then one icon per reward in the reward order; the icons made last time
  // are destroyed first.
  void ShowRewardIcons(const std::vector<ItemIconUiData>& rewards);

 private:
  std::vector<engine::Ref<ItemIconUi>> _createdIcons;
};

// The tutorial's highlight on button, which becomes the one button that reacts.
void BindTutorialButtonWithHighlight(BlockMultiTouchButton& button);

}  // namespace Vantor
