/*
 * Shows a paused battle on two tabs, a scroll list of monsters and a grid of player cards, with
 * buttons to resume or resign. Init keeps the monsters and conditions, binds the buttons, fills
 * the player cells and ends by opening the monster tab, which reloads the list. The list gets its
 * contents through NumberOfTotalSubCells, UpdateSubCell and SetSubCellVisibility. The builders in
 * the second half create the object tree and hand its parts to the fields that these methods use;
 * they must have run before Init for there to be anything to fill.
 */
#include "battle/scene/BattlePausePopup.h"

#include <string>

#include "assets/AssetBundleSpriteAtlasManager.h"
#include "battle/core/BattleCardData.h"
#include "battle/core/BattleUnitConditionData.h"
#include "battle/core/BattleUnitData.h"
#include "battle/scene/BattleGaugeSpriteHolder.h"
#include "battle/scene/BattleHudBuilder.h"
#include "battle/scene/BattleScreenParts.h"
#include "battle/scene/BattleUnitConditionUi.h"
#include "cards/CardIconUi.h"
#include "cards/CardSpriteHolders.h"
#include "data/BattleStageSettingData.h"
#include "data/RequireRecord.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/CommonPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"

namespace Vantor {

namespace {

// Without a holder the sprite is cleared, so a frame set earlier does not stay.
void SetFrame(const engine::Ref<engine::Image>& frame, const engine::Ref<BattleGaugeSpriteHolder>& holder,
              BattleUnitType unitType) {
  if (frame) frame->sprite = holder ? holder->GetPausePopupSprite(unitType) : nullptr;
}

void SetMask(const engine::Ref<engine::RectTransform>& mask, const engine::Ref<engine::RectTransform>& base,
             int32_t hp, int32_t hpMax) {
  if (mask && base) SetHpGaugeMaskWidth(*mask, *base, hp, hpMax);
}

}  // namespace

// Makes the icons anew at each call. The old ones go before the null checks, so a cell that no
// longer has a unit loses its icons too. Only objects listed in created_ are destroyed, which
// leaves the template under the same root alone.
void BattlePauseConditionIcons::Rebuild(engine::GameObject* root, const BattleUnitConditionIconUi* iconTemplate,
                                        const BattleUnitBaseData* unit, const BattleUnitConditionList& conditions) {
  for (const auto& icon : created_)
    if (icon) engine::Destroy(*icon);
  created_.clear();
  if (!root || !iconTemplate || !unit) return;
  for (const auto& condition : BattleUtil::GetSortedUnitConditionListForUi(conditions, *unit)) {
    BattleUnitConditionIconUi& icon = engine::InstantiateTemplate(*iconTemplate, *root);
    icon.UpdateView(condition.get(), condition->IsSelfSkillEffect(*unit));
    created_.emplace_back(icon.gameObject());
  }
}

// A slot without a card hides the whole cell. A card without a unit shows an empty gauge, and is
// marked as downed if it was spawned before.
void BattlePausePopupPlayerCell::Init(const BattlePausePopupPlayerStatus& playerStatus,
                                      const BattleUnitConditionList& conditions) {
  const BattleCardData* card = playerStatus.CardData.get();
  gameObject().SetActive(card != nullptr);
  if (!card) return;
  if (_cardIconUi) _cardIconUi->Init(card->CardId, false);
  if (_tensionText) _tensionText->SetText(std::to_string(card->Tension));
  SetFrame(_hpFrameImage, _gaugeSpriteHolder, static_cast<BattleUnitType>(card->CardSetting().unit_type));
  const BattleUnitPlayerData* unit = playerStatus.UnitData.get();
  // Called with a null unit as well, so that icons from an earlier Init are removed.
  icons_.Rebuild(_conditionIconListRoot.Get(), _conditionIconUiTemplate.Get(), unit, conditions);
  if (unit) {
    SetMask(_hpGaugeMask, _hpGaugeBase, unit->Hp(), unit->HpMax);
    return;
  }
  // No unit means no HP to read, so the gauge is emptied directly.
  if (_hpGaugeMask) _hpGaugeMask->SetSizeWithCurrentAnchors(0, 0);
  // The flag tells a card whose unit is gone from one that was never spawned; neither has unit
  // data.
  if (_cardIconUi && card->HasAlreadySpawnedOnce) _cardIconUi->SetIsDowned(true);
}

// A cell may be filled more than once, so each part is overwritten, and Rebuild clears the last
// enemy's condition icons.
void BattlePausePopupMonsterCell::Init(const BattleUnitEnemyData& enemy, const BattleUnitConditionList& conditions) {
  SetFrame(_hpFrameImage, _gaugeSpriteHolder, enemy.UnitType);
  if (_icon) {
    const int32_t characterId = RequireRecord<BattleEnemySettingData>(enemy.EnemySettingId).character_id;
    _icon->sprite = AssetBundleSpriteAtlasManager::GetBattleEnemyFaceCharaIconSprite(characterId);
  }
  if (_typeIconImage)
    _typeIconImage->sprite = _typeSpriteHolder ? _typeSpriteHolder->GetIconSprite(static_cast<int32_t>(enemy.UnitType))
                                               : nullptr;
  SetMask(_hpGaugeMask, _hpGaugeBase, enemy.Hp(), enemy.HpMax);
  icons_.Rebuild(_conditionIconListRoot.Get(), _conditionIconUiTemplate.Get(), &enemy, conditions);
}

void BattlePausePopup::Init(Action onResume, Action onResign,
                            const std::vector<BattlePausePopupPlayerStatus>& playerCardSlotList,
                            std::vector<std::shared_ptr<BattleUnitEnemyData>> monsterList,
                            const BattleUnitConditionList& unitConditionList) {
  if (_popupRoot) AnimationUtil::PlayPopupShowAnimation(*_popupRoot);
  if (_monsterScrollList) _monsterScrollList->MultiCellDelegate = *this;
  _monsterList = std::move(monsterList);
  _unitConditionList = unitConditionList;

  // The handlers hold a Ref and test it, so a press that comes after the popup is gone does
  // nothing.
  engine::Ref<BattlePausePopup> self(this);
  // Skips a missing button and moves the action into the handler, which outlives this call.
  auto bind = [](const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
    if (button) button->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
  };
  bind(_closeButton, [self, onResume] {
    if (self) self->Close(onResume);
  });
  bind(_resignButton, [self, onResign] {
    if (self) self->OpenConfirmResign(onResign);
  });
  // The tab itself is checked here because bind tests just the button inside it.
  if (_monsterDetailTabButton)
    bind(_monsterDetailTabButton->Button, [self] {
      if (self) self->ChangeTab(DetailTab::Monster);
    });
  if (_playerDetailTabButton)
    bind(_playerDetailTabButton->Button, [self] {
      if (self) self->ChangeTab(DetailTab::Player);
    });

  for (std::size_t i = 0; i < _playerCellList.size(); ++i) {
    if (!_playerCellList[i]) continue;
    // Stands in for slots past the end of the list. It has no card, so the cell hides itself: with
    // 3 slots given, the cells from index 3 on disappear.
    static const BattlePausePopupPlayerStatus kEmptySlot;
    _playerCellList[i]->Init(i < playerCardSlotList.size() ? playerCardSlotList[i] : kEmptySlot, _unitConditionList);
  }
  // Comes last, since opening the monster tab reloads the scroll list, which relies on the
  // delegate, _monsterList and _unitConditionList set above.
  ChangeTab(DetailTab::Monster);
}

// A press on the open tab returns early and so causes no reload. The roots are switched before
// ReloadData, so the list is already active when it reloads.
void BattlePausePopup::ChangeTab(DetailTab tab) {
  if (_currentTab == tab) return;
  _currentTab = tab;
  const bool monster = tab == DetailTab::Monster;
  if (_monsterDetailTabButton) _monsterDetailTabButton->SetFocus(monster);
  if (_playerDetailTabButton) _playerDetailTabButton->SetFocus(!monster);
  if (_monsterDetailRoot) _monsterDetailRoot->SetActive(monster);
  if (_playerDetailRoot) _playerDetailRoot->SetActive(!monster);
  if (monster && _monsterScrollList) _monsterScrollList->ReloadData(false);
}

// Null entries count too, because SubCellIndex points into the same list.
int BattlePausePopup::NumberOfTotalSubCells() { return static_cast<int>(_monsterList.size()); }

// A cell of another type, or an index outside the monster list, is ignored.
void BattlePausePopup::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  auto* cell = dynamic_cast<BattlePausePopupMonsterCell*>(&subCell);
  if (!cell || subCell.SubCellIndex < 0 || static_cast<std::size_t>(subCell.SubCellIndex) >= _monsterList.size())
    return;
  if (const auto& enemy = _monsterList[static_cast<std::size_t>(subCell.SubCellIndex)])
    cell->Init(*enemy, _unitConditionList);
}

void BattlePausePopup::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  subCell.gameObject().SetActive(isVisible);
}

// onResume is not called here but handed on together with the popup.
void BattlePausePopup::Close(const Action& onResume) {
  DestroyPopupThen(gameObject(), _popupRoot.Get(), onResume);
}

// Until the player confirms, this popup stays open and nothing is resigned. The confirm handler
// runs later, so it holds a Ref: the popup is destroyed only if it still exists, while onResign is
// called either way.
void BattlePausePopup::OpenConfirmResign(const Action& onResign) {
  engine::Ref<BattlePausePopup> self(this);
  GlobalCanvas::OpenConfirmPopup(LocalizedString::Get("ba_resign_title"), LocalizedString::Get("ba_resign_body"),
                                 LocalizedString::Get("ba_resign_notice"), std::nullopt, std::nullopt, {},
                                 [self, onResign] {
                                   // Destroyed directly and not through Close, which takes a
                                   // resume callback that has no place here.
                                   if (self) engine::Destroy(self->gameObject());
                                   if (onResign) onResign();
                                 });
}

namespace {

using WidgetParts::Child;

// A cell's HP gauge (its base, the mask anchored at the left and the frame) and the root of its
// condition icons with their template, centred on x.
template <class Cell>
void BuildGaugeAndConditions(Cell& cell, engine::GameObject& root, float x, const BattleHudSpriteHolders& holders) {
  constexpr float kWidth = 240;
  engine::GameObject& base = Child("HpGaugeBase", root, {kWidth, 16}, {x, 40});
  engine::GameObject& mask = Child("HpGaugeMask", base, {kWidth, 16});
  // With anchors and pivot at the left middle, a change of width moves just the right edge, so the
  // bar shrinks towards the left.
  mask.transform().anchorMin = mask.transform().anchorMax = {0, 0.5f};
  mask.transform().pivot = {0, 0.5f};
  mask.AddComponent<engine::Image>().raycastTarget = false;
  // 8 wider and 8 higher than the base, so the frame stands out by 4 on each side.
  engine::Image& frame = Child("HpFrameImage", base, {kWidth + 8, 24}).AddComponent<engine::Image>();
  frame.raycastTarget = false;
  cell._hpGaugeBase = base.transform();
  cell._hpFrameImage = frame;
  cell._hpGaugeMask = mask.transform();
  cell._gaugeSpriteHolder = holders.gauges;
  engine::GameObject& icons = Child("ConditionIconListRoot", root, {kWidth, 48}, {x, -30});
  cell._conditionIconListRoot = icons;
  // The template is made under the same root that Rebuild copies it into.
  cell._conditionIconUiTemplate = BuildConditionIconTemplate(icons, holders.conditions);
}

// In the 440 wide cell the icon covers x from -210 to -90 and the 240 wide gauge, centred on 60,
// from -60 to 180, so the two do not overlap.
engine::GameObject& BuildMonsterCell(engine::GameObject& parent, const BattleHudSpriteHolders& holders,
                                     const CardSpriteHolders& cardHolders) {
  engine::GameObject& root = Child("MonsterCell", parent, {440, 180});
  auto& cell = root.AddComponent<BattlePausePopupMonsterCell>();
  cell._icon = Child("Icon", root, {120, 120}, {-150, 0}).AddComponent<engine::Image>();
  cell._typeIconImage = Child("TypeIcon", root, {40, 40}, {-190, 50}).AddComponent<engine::Image>();
  cell._typeSpriteHolder = cardHolders.types;
  BuildGaugeAndConditions(cell, root, 60, holders);
  return root;
}

// Lays the cells out in two columns, row by row: index % 2 picks x = -220 or 220, index / 2 the
// row, 240 apart from y = 360 downwards. Index 3 lands at x = 220, y = 120. The cells are 220
// high, which leaves 20 between rows.
engine::GameObject& BuildPlayerCell(engine::GameObject& parent, int index, const BattleHudSpriteHolders& holders,
                                    const CardSpriteHolders& cardHolders) {
  engine::GameObject& root = Child("PlayerCell" + std::to_string(index), parent, {440, 220},
                                   {-220.0f + 440.0f * static_cast<float>(index % 2), 360.0f - 240.0f * static_cast<float>(index / 2)});
  auto& cell = root.AddComponent<BattlePausePopupPlayerCell>();
  engine::GameObject& icon = BuildSmallCardIconUi(root, cardHolders);
  icon.transform().anchoredPosition = {-140, 0};
  cell._cardIconUi = icon.GetComponent<SmallCardIconUi>();
  BuildGaugeAndConditions(cell, root, 80, holders);
  engine::Label& tension = Child("TensionText", root, {80, 50}, {-60, -80}).AddComponent<engine::Label>();
  tension.raycastTarget = false;
  cell._tensionText = tension;
  return root;
}

// Turns a popup button into a tab: the base is the image the button already has, the frame a new
// child that takes no pointer hits.
SelectableTab& BuildTab(engine::GameObject& parent, const char* name, engine::Vector2 position) {
  BlockMultiTouchButton& button = AddPopupButton(parent, name, position);
  auto& tab = button.gameObject().AddComponent<SelectableTab>();
  tab.Button = button;
  tab._base = button.gameObject().GetComponent<engine::Image>();
  engine::Image& frame = Child("Frame", button.gameObject(), {330, 130}).AddComponent<engine::Image>();
  frame.raycastTarget = false;
  tab._frame = frame;
  return tab;
}

}  // namespace

// Sets up objects and fields without any battle data, which arrives later through Init. The sprite
// holders are made first because the cells of both tabs refer to them.
engine::GameObject& BuildBattlePausePopup(engine::GameObject& parent) {
  engine::GameObject& root = BuildPopupRoot(parent, "BattlePausePopup");
  auto& popup = root.AddComponent<BattlePausePopup>();
  const BattleHudSpriteHolders holders = BuildBattleHudSpriteHolders(root);
  const CardSpriteHolders cardHolders = BuildCardSpriteHolders(root);
  engine::GameObject& window = Child("Window", root, {1000, 1500});
  window.AddComponent<engine::Image>();
  popup._popupRoot = window.AddComponent<engine::CanvasGroup>();
  popup._monsterDetailTabButton = BuildTab(window, "MonsterDetailTabButton", {-200, 640});
  popup._playerDetailTabButton = BuildTab(window, "PlayerDetailTabButton", {200, 640});

  engine::GameObject& monsters = Child("MonsterDetailRoot", window, {900, 1100}, {0, -40});
  popup._monsterDetailRoot = monsters;
  engine::GameObject& grid = Child("MonsterScrollList", monsters, {880, 1080});
  // The number of monsters varies, so the list gets a template to copy, not finished cells. The
  // holders are captured by value, which keeps the builder independent of this function's locals.
  engine::GameObject& cellTemplate = engine::MakeTemplate(
      [holders, cardHolders](engine::GameObject& gridParent) -> engine::GameObject& {
        return BuildMonsterCell(gridParent, holders, cardHolders);
      },
      grid, true);
  auto& list = grid.AddComponent<MultiCellScrollList>();
  list._subCellTemplate = cellTemplate.GetComponent<BattlePausePopupMonsterCell>();
  popup._monsterScrollList = list;

  engine::GameObject& players = Child("PlayerDetailRoot", window, {900, 1100}, {0, -40});
  popup._playerDetailRoot = players;
  // Player cells are fixed in number and made at once; Init hides those for which the battle has
  // no card.
  for (std::size_t i = 0; i < BattlePausePopup::PlayerCellCount; ++i)
    popup._playerCellList[i] =
        BuildPlayerCell(players, static_cast<int>(i), holders, cardHolders).GetComponent<BattlePausePopupPlayerCell>();

  popup._closeButton = AddPopupButton(window, "CloseButton", {200, -660});
  popup._resignButton = AddPopupButton(window, "ResignButton", {-200, -660});
  popup._resignButton->_seType = ButtonSeType::Cancel;
  return root;
}

}  // namespace Vantor
