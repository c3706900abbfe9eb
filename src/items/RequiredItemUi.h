#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// A material that a rank-up, leader-skill level-up, recipe or level-up needs: its icon and
// "owned/required", in red while too few are owned.
class RequiredItemUi : public engine::Component {
 public:
  static constexpr engine::Color ShortColor{1, 0, 0, 1};

  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<engine::Label> _requiredCountText;

  void UpdateView(int32_t itemId, int32_t possessedCount, int32_t requiredCount, engine::Color defaultTextColor);
  // The icon's button; callers open the item's detail with it.
  BlockMultiTouchButton* Button() const;
};

engine::GameObject& BuildRequiredItemUi(engine::GameObject& parent);

}  // namespace Vantor
