/*
 * Fills the item detail popup for one item and runs its opening and closing. Init plays the show
 * animation and sets up the close button; SetItemId then chooses name, description, flavor and
 * rarity by item type. The id's meaning depends on that type: for an unlock it names a facility or
 * a story, otherwise an item.
 */
#include "items/ItemDetailView.h"

#include <optional>
#include <string>

#include "data/ItemLookup.h"
#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "records/ItemIconUiData.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

// An unlock gets a general title here; the facility's or story's own name appears in the
// description.
std::string NameText(ItemType itemType, int32_t itemId) {
  switch (itemType) {
    case ItemType::CraftFacilityUnlocked:
      return LocalizedString::Get("di_name_facility");
    case ItemType::StoryUnlocked:
      return LocalizedString::Get("di_name_story");
    default:
      return LocalizeUtil::GetItemName(itemId);
  }
}

// Key items have a flavor text but, by ShowsRarity below, no rarity.
bool HasFlavor(ItemType itemType) {
  return itemType == ItemType::CraftMaterial || itemType == ItemType::BattleItem || itemType == ItemType::KeyItem;
}

bool ShowsRarity(ItemType itemType) { return itemType == ItemType::CraftMaterial || itemType == ItemType::BattleItem; }

}  // namespace

void ItemDetailView::Init() {
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  if (BlockMultiTouchButton* close = _closeButton.Get()) {
    engine::Ref<ItemDetailView> self(this);
    close->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      // Closing waits for the hide animation: OnClose, which unloads the scene, runs from its
      // callback. The view is tested again there, as it may be gone by then.
      if (!self || !self->_popupRoot) return;
      AnimationUtil::PlayPopupHideAnimation(*self->_popupRoot, [self] {
        if (self && self->OnClose) self->OnClose();
      });
    });
  }
}

void ItemDetailView::SetItemId(ItemType itemType, int32_t itemId) {
  if (ItemIconUi* icon = _iconUi.Get()) {
    icon->Init(ItemIconUiData(itemType, itemId, std::nullopt, RewardOriginType::NONE, false, false, std::nullopt),
               false);
  }
  WidgetParts::SetText(_nameText, NameText(itemType, itemId));
  switch (itemType) {
    case ItemType::CraftFacilityUnlocked:
      WidgetParts::SetText(_descText, LocalizedString::ReplaceWithKey("di_desc_facility", "facility_name",
                                                                      LocalizeUtil::GetFacilityName(itemId)));
      break;
    case ItemType::StoryUnlocked: {
      // Two replacements in a row, as the text has two placeholders: the id goes in first, then
      // the name is put into that result.
      const std::string withId = LocalizedString::ReplaceWithKey("di_desc_story", "story_id", itemId);
      // "stroy_name" is the placeholder as the texts spell it.
      WidgetParts::SetText(_descText,
                           LocalizedString::Replace(withId, "stroy_name", LocalizeUtil::GetScenarioName(itemId)));
      break;
    }
    default:
      if (engine::Label* desc = _descText.Get()) LocalizeUtil::SetItemDescText(*desc, itemId);
      break;
  }
  // Types without a flavor get an empty text, so nothing from an earlier item remains.
  WidgetParts::SetText(_flavorText, HasFlavor(itemType) ? LocalizeUtil::GetItemFlavor(itemId) : std::string());
  // The item setting is looked up only for types that show a rarity; an unlock's id is no item id,
  // so it must not reach RequireItemSetting.
  const bool showsRarity = ShowsRarity(itemType);
  WidgetParts::SetShown(_rarityRoot, showsRarity);
  if (showsRarity)
    WidgetParts::SetText(_rarityText,
                         LocalizedString::ReplaceWithKey("di_rarity", "rarity", RequireItemSetting(itemId).rarity));
}

}  // namespace Vantor
