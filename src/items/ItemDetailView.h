#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "framework/View.h"
#include "records/ItemType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// The item detail: a popup with the icon, name, description, flavour text and rarity.
class ItemDetailView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<ItemIconUi> _iconUi;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _descText;
  engine::Ref<engine::Label> _flavorText;
  engine::Ref<engine::GameObject> _rarityRoot;
  engine::Ref<engine::Label> _rarityText;
  // Runs once the close animation has ended.
  std::function<void()> OnClose;

  void Init() override;
  void SetItemId(ItemType itemType, int32_t itemId);
};

}  // namespace Vantor
