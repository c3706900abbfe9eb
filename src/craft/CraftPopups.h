#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "framework/PopupBase.h"
#include "records/ItemData.h"
#include "records/ItemType.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace Vantor {

class ItemIconUi;
class RequiredItemUi;

using CraftShowItemDetail = std::function<void(ItemType, int32_t)>;

// The item's type from the items table, for its detail.
ItemType CraftItemTypeOf(int32_t itemId);
// Rows of a recipe's or a level's materials, hidden beyond the list; each icon opens its detail.
void ShowCraftMaterials(const std::vector<engine::Ref<RequiredItemUi>>& rows, const std::vector<ItemData>& materials,
                        const CraftShowItemDetail& showItemDetail);

// The step from the current level to the next and its materials; OK awaits the level-up.
class CraftFacilityLevelUpConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _currentLevelText;
  engine::Ref<engine::Label> _nextLevelText;
  engine::Ref<engine::Label> _noticeText;
  engine::Ref<engine::RectTransform> _requiredInfoRoot;
  engine::Ref<engine::RectTransform> _sufficientPosition;
  engine::Ref<engine::RectTransform> _insufficientPosition;
  std::vector<engine::Ref<RequiredItemUi>> _requiredItemUiList;

  // False when the materials are short: a close-only popup.
  bool Init(int32_t facilityId, int32_t currentLevel, PreCheck onClickLevelUpButton, Action onCompleteLevelUp,
            CraftShowItemDetail showItemDetail);
};

// The level change and the recipes the new level unlocked.
class CraftFacilityLevelUpCompletePopup : public PopupBase {
 public:
  engine::Ref<engine::RectTransform> _levelDiffUi;
  engine::Ref<engine::Label> _beforeLevelText;
  engine::Ref<engine::Label> _afterLevelText;
  engine::Ref<engine::RectTransform> _levelDiffPositionWithoutUnlock;
  engine::Ref<engine::GameObject> _unlockedRecipeRoot;
  engine::Ref<engine::GameObject> _unlockedRecipeListRoot;
  engine::Prefab _recipeIconTemplate;

  void Init(int32_t facilityId);
};

// A recipe's product, its owned count and its materials.
class CraftRecipeDetailPopup : public PopupBase {
 public:
  engine::Ref<ItemIconUi> _productIconUi;
  engine::Ref<engine::Label> _productNameText;
  engine::Ref<engine::Label> _possessedCountText;
  std::vector<engine::Ref<RequiredItemUi>> _requiredItemUiList;

  void Init(int32_t recipeId, Action onClose, Action onFinishShowAnimation, CraftShowItemDetail showItemDetail);
};

engine::GameObject& BuildCraftFacilityLevelUpConfirmPopup(engine::GameObject& parent);
engine::GameObject& BuildCraftFacilityLevelUpCompletePopup(engine::GameObject& parent);
engine::GameObject& BuildCraftRecipeDetailPopup(engine::GameObject& parent);

}  // namespace Vantor
