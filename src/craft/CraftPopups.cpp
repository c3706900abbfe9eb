/*
 * Fills the workshop's three popups from the master tables and the player's data, and builds their
 * widget trees. A Build function creates the frame and widgets and stores them in the popup's
 * fields; Init later writes into those fields, so it has to run on a built popup. Init first sets
 * up the shared popup frame with its buttons and callbacks, then fills in texts, icons and
 * material rows. The confirm and detail popups share ShowCraftMaterials, which can only fill as
 * many rows as the builder made.
 */
#include "craft/CraftPopups.h"

#include <string>

#include "data/ItemSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/SettingDataUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/MenuParts.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "items/RequiredItemUi.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "util/RectTransformUtil.h"

namespace Vantor {

namespace {

// Null while the recipe table is absent as well as for an unknown id, so callers have one check
// for both.
const CraftRecipeSettingData* Recipe(int32_t recipeId) {
  auto table = MasterData::Instance().CraftRecipe();
  return table ? table->ByID(recipeId) : nullptr;
}

// Tap and long press run the same action. The lambda keeps its own copy of the callback and the
// id, and looks up the item's type at the press rather than here. An empty callback is accepted:
// the press then does nothing.
void BindDetail(BlockMultiTouchButton* button, int32_t itemId, const CraftShowItemDetail& showItemDetail) {
  if (!button) return;
  auto open = [showItemDetail, itemId] {
    if (showItemDetail) showItemDetail(CraftItemTypeOf(itemId), itemId);
  };
  button->SetOnPointerClickCallback([open](engine::PointerEventData&) { open(); });
  button->OnLongPressCallback = open;
}

}  // namespace

// An item that can't be found gives the enum's zero value, not an error.
ItemType CraftItemTypeOf(int32_t itemId) {
  auto items = MasterData::Instance().Item();
  const ItemSettingData* item = items ? items->ByID(itemId) : nullptr;
  return item ? static_cast<ItemType>(item->type) : ItemType{};
}

// The rows set the limit: with 3 rows and 2 materials the third row is hidden, while with 3 rows
// and 4 materials the fourth material is not shown.
void ShowCraftMaterials(const std::vector<engine::Ref<RequiredItemUi>>& rows, const std::vector<ItemData>& materials,
                        const CraftShowItemDetail& showItemDetail) {
  const UserItemData& items = UserData::Instance().ItemData;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RequiredItemUi* row = rows[i].Get();
    if (!row) continue;
    // Set in both directions, so a row hidden for a short list comes back when the next list is
    // longer.
    row->gameObject().SetActive(i < materials.size());
    if (i >= materials.size()) continue;
    const ItemData& m = materials[i];
    row->UpdateView(m.ItemId, items.GetCount(m.ItemId), m.Count, engine::Color(0, 0, 0, 1));
    BindDetail(row->Button(), m.ItemId, showItemDetail);
  }
}

// The material check made here decides the kind of popup, and the return value tells the caller
// which one it was. The level shown as next is simply currentLevel + 1, so a facility at its top
// level has to be turned away before this call.
bool CraftFacilityLevelUpConfirmPopup::Init(int32_t facilityId, int32_t currentLevel, PreCheck onClickLevelUpButton,
                                            Action onCompleteLevelUp, CraftShowItemDetail showItemDetail) {
  const auto materials = SettingDataUtil::GetRequiredItemListForFacilityLevelUp(facilityId, currentLevel);
  const bool enough = UserData::Instance().ItemData.HasEnoughCount(materials);
  // Only this branch hands on the two level-up actions. In the close-only popup they are dropped,
  // so a player short of materials has no button that could start the level-up.
  if (enough)
    PopupBase::Init(PopupType::OkAndCancel, std::move(onClickLevelUpButton), std::move(onCompleteLevelUp), {},
                    std::nullopt, std::nullopt, std::nullopt, false, {});
  else
    PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  WidgetParts::SetText(_currentLevelText, std::to_string(currentLevel));
  WidgetParts::SetText(_nextLevelText, std::to_string(currentLevel + 1));
  ShowCraftMaterials(_requiredItemUiList, materials, showItemDetail);
  WidgetParts::SetShown(_noticeText, !enough);
  // Moves the material block to one of two markers: y 0 when there is enough, y -40 when the
  // notice line above it is showing. Copying anchoredPosition works because the block and both
  // markers are children of the same window.
  if (engine::RectTransform* block = _requiredInfoRoot.Get())
    if (engine::RectTransform* anchor = enough ? _sufficientPosition.Get() : _insufficientPosition.Get())
      block->anchoredPosition = anchor->anchoredPosition;
  return enough;
}

// Reads the level from the player's data, so it has to run after the level-up has been stored
// there. A stored level of 4 is shown as 3 -> 4, and the recipes listed are those unlocked by
// level 4.
void CraftFacilityLevelUpCompletePopup::Init(int32_t facilityId) {
  PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  const UserCraftFacilityData* facility = UserData::Instance().CraftData.GetFacilityData(facilityId);
  const int32_t level = facility ? facility->FacilityLevel : 1;
  WidgetParts::SetText(_beforeLevelText, LocalizeUtil::GetFacilityName(facilityId) + " " +
                                             LocalizeUtil::GetLevelShortPrefix() + std::to_string(level - 1));
  WidgetParts::SetText(_afterLevelText, std::to_string(level));
  const auto unlocked = SettingDataUtil::GetUnlockedRecipeListByFacilityLevelUp(facilityId, level);
  WidgetParts::SetShown(_unlockedRecipeRoot, !unlocked.empty());
  // With nothing to list, the level line moves to its own marker and the method ends. The return
  // also protects the centring below, where size() - 1 would wrap around for an empty list.
  if (unlocked.empty()) {
    if (_levelDiffUi && _levelDiffPositionWithoutUnlock)
      RectTransformUtil::SetWorldY(*_levelDiffUi, _levelDiffPositionWithoutUnlock->position().y);
    return;
  }
  engine::GameObject* root = _unlockedRecipeListRoot.Get();
  if (!root || !_recipeIconTemplate) return;
  constexpr float kStep = 170;
  // Centres the row on the root: three recipes stand at -170, 0 and 170, two at -85 and 85.
  const float first = -kStep * static_cast<float>(unlocked.size() - 1) / 2;
  for (std::size_t i = 0; i < unlocked.size(); ++i) {
    const CraftRecipeSettingData* r = Recipe(unlocked[i]);
    // The position comes from the index, so a skipped recipe leaves its place empty and the others
    // stay where they are.
    if (!r) continue;
    engine::GameObject& object = _recipeIconTemplate(*root);
    object.transform().anchoredPosition = {first + kStep * static_cast<float>(i), 0};
    if (auto* icon = object.GetComponent<ItemIconUi>())
      icon->Init(r->produced_item_id, r->produced_count, false, false, RewardOriginType::NONE);
  }
}

// The frame is set up before the recipe is looked up, so the popup can be closed and reports both
// callbacks even when the recipe is unknown and its contents stay unfilled.
void CraftRecipeDetailPopup::Init(int32_t recipeId, Action onClose, Action onFinishShowAnimation,
                                  CraftShowItemDetail showItemDetail) {
  PopupBase::Init(PopupType::CloseOnly, {}, std::move(onClose), {}, std::nullopt, std::nullopt, std::nullopt, false,
                  std::move(onFinishShowAnimation));
  const CraftRecipeSettingData* r = Recipe(recipeId);
  if (!r) return;
  WidgetParts::SetText(_productNameText, LocalizeUtil::GetItemName(r->produced_item_id));
  WidgetParts::SetText(_possessedCountText,
                       LocalizedString::ReplaceWithKey("cr_rd_possessed", "count",
                                                       UserData::Instance().ItemData.GetCount(r->produced_item_id)));
  if (ItemIconUi* icon = _productIconUi.Get()) {
    icon->Init(r->produced_item_id, r->produced_count, false, false, RewardOriginType::NONE);
    BindDetail(icon->Button.Get(), r->produced_item_id, showItemDetail);
  }
  ShowCraftMaterials(_requiredItemUiList, SettingDataUtil::GetRequiredItemListForCraftRecipe(recipeId), showItemDetail);
}

// ---- Templates ----

namespace {

// An item icon whose count label has room for the font's full line.
engine::GameObject& WideCountIcon(engine::GameObject& parent) {
  engine::GameObject& object = BuildItemIconUi(parent);
  if (engine::Label* count = object.GetComponent<ItemIconUi>()->_countText.Get()) {
    count->transform().sizeDelta = {150, 50};
    count->transform().anchoredPosition = {0, -52};
  }
  return object;
}

// Adds the rows to the popup's list from left to right, centred on the parent. Three rows with
// step 220 stand at -220, 0 and 220; four with step 210 at -315, -105, 105 and 315.
// ShowCraftMaterials fills them in this order.
void MaterialRows(engine::GameObject& parent, std::vector<engine::Ref<RequiredItemUi>>& rows, int count, float step) {
  const float first = -step * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& row = BuildRequiredItemUi(parent);
    row.transform().anchoredPosition = {first + step * static_cast<float>(i), 0};
    RequiredItemUi* ui = row.GetComponent<RequiredItemUi>();
    if (ui->_requiredCountText) ui->_requiredCountText->transform().SetSize({200, 50});
    rows.emplace_back(ui);
  }
}

// A marker whose position alone is read by the Init methods; its size has no meaning.
engine::RectTransform& Anchor(engine::GameObject& parent, const char* name, engine::Vector2 position) {
  return WidgetParts::Child(name, parent, {10, 10}, position).transform();
}

}  // namespace

engine::GameObject& BuildCraftFacilityLevelUpConfirmPopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<CraftFacilityLevelUpConfirmPopup>(parent, "CraftFacilityLevelUpConfirmPopup");
  engine::GameObject& window = PopupWindow(popup);
  MenuParts::Label("TitleText", window, {800, 70}, {0, 280}, 44, LocalizedString::Get("cr_lvup"));
  MenuParts::Label("LevelPrefix", window, {200, 80}, {-300, 190}, 40, LocalizeUtil::GetLevelShortPrefix());
  popup._currentLevelText = MenuParts::Label("CurrentLevelText", window, {160, 80}, {-160, 190}, 52);
  MenuParts::Label("Arrow", window, {100, 80}, {0, 190}, 52, "->");
  popup._nextLevelText = MenuParts::Label("NextLevelText", window, {160, 80}, {160, 190}, 52);
  engine::Label& notice = MenuParts::Label("NoticeText", window, {800, 50}, {0, 110}, 30,
                                           LocalizedString::Get("cr_notice_not_enough"));
  notice.color = RequiredItemUi::ShortColor;
  popup._noticeText = notice;
  engine::GameObject& info = WidgetParts::Child("RequiredInfoRoot", window, {800, 220}, {0, -20});
  // Three rows are the most materials this popup can show for one level step.
  MaterialRows(info, popup._requiredItemUiList, 3, 220);
  popup._requiredInfoRoot = info.transform();
  popup._sufficientPosition = Anchor(window, "SufficientPosition", {0, 0});
  popup._insufficientPosition = Anchor(window, "InsufficientPosition", {0, -40});
  return popup.gameObject();
}

engine::GameObject& BuildCraftFacilityLevelUpCompletePopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<CraftFacilityLevelUpCompletePopup>(parent, "CraftFacilityLevelUpCompletePopup");
  engine::GameObject& window = PopupWindow(popup);
  MenuParts::Label("TitleText", window, {800, 70}, {0, 280}, 44, LocalizedString::Get("cr_lvup"));
  // The two level labels and the arrow are children of this object, so Init can shift the whole
  // line by moving it alone.
  engine::GameObject& diff = WidgetParts::Child("LevelDiffUi", window, {800, 90}, {0, 180});
  popup._beforeLevelText = MenuParts::Label("BeforeLevelText", diff, {460, 80}, {-160, 0}, 40);
  MenuParts::Label("Arrow", diff, {80, 80}, {120, 0}, 44, "->");
  popup._afterLevelText = MenuParts::Label("AfterLevelText", diff, {140, 80}, {240, 0}, 52);
  popup._levelDiffUi = diff.transform();
  popup._levelDiffPositionWithoutUnlock = Anchor(window, "LevelDiffPositionWithoutUnlock", {0, 60});
  engine::GameObject& unlocked = WidgetParts::Child("UnlockedRecipeRoot", window, {800, 260}, {0, -20});
  MenuParts::Label("Title", unlocked, {800, 50}, {0, 100}, 32, "New recipes");
  popup._unlockedRecipeListRoot = WidgetParts::Child("ListRoot", unlocked, {800, 180}, {0, -20});
  popup._unlockedRecipeRoot = unlocked;
  // The builder function itself serves as the template: Init calls it once for each unlocked
  // recipe it finds.
  popup._recipeIconTemplate = WideCountIcon;
  return popup.gameObject();
}

engine::GameObject& BuildCraftRecipeDetailPopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<CraftRecipeDetailPopup>(parent, "CraftRecipeDetailPopup");
  engine::GameObject& window = PopupWindow(popup);
  engine::GameObject& icon = WideCountIcon(window);
  icon.transform().anchoredPosition = {-300, 190};
  popup._productIconUi = icon.GetComponent<ItemIconUi>();
  popup._productNameText = MenuParts::Label("ProductNameText", window, {560, 70}, {110, 230}, 42);
  popup._possessedCountText = MenuParts::Label("PossessedCountText", window, {560, 60}, {110, 150}, 32);
  engine::GameObject& rows = WidgetParts::Child("RequiredItemRoot", window, {860, 220}, {0, -40});
  // Four rows here, one more than for a level-up, with a smaller step so that they fit the 860
  // wide root.
  MaterialRows(rows, popup._requiredItemUiList, 4, 210);
  return popup.gameObject();
}

}  // namespace Vantor
