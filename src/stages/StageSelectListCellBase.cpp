/*
 * Fills stage rows and the challenge reward popup, and builds the widgets of both. The build
 * functions create the objects and store them in the cell or popup; UpdateCell and the popup's
 * Init then write the data into them, so building has to come first. A row's taps go out through
 * the callbacks handed to UpdateCell, while its detail and condition buttons open popups directly.
 * Challenge numbers start at 1 and the icon and slot lists at 0, so each loop adds one.
 */
#include "stages/StageSelectListCellBase.h"

#include "data/ChallengeSettingSupportData.h"
#include "data/ItemSettingData.h"
#include "data/LocalizeUtil.h"
#include "data/MissionSettingData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "player/UserData.h"
#include "stages/StageConditionPopup.h"
#include "stages/StageWidgets.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

// An item without a setting record is reported as type 0 instead of failing.
ItemType TypeOf(int32_t itemId) {
  const ItemSettingData* item = FindRecord<ItemSettingData>(itemId);
  return static_cast<ItemType>(item ? item->type : 0);
}

// Click selects the row, a long press reports the item.
void BindIcon(ItemIconUi& icon, int32_t itemId, const engine::Ref<StageSelectListCellBase>& cell,
              const StageSelectListCellBase::OnSelectStage& onSelectStage,
              const StageSelectListCellBase::OnItem& onLongPress) {
  // Runs again on every UpdateCell, replacing the callbacks of the row the icon showed before. The
  // item id is copied at this point, whereas the row index is read from the cell at the moment of
  // the click. An icon without a button is left alone.
  BlockMultiTouchButton* button = icon.Button.Get();
  if (!button) return;
  button->SetOnPointerClickCallback([cell, onSelectStage](engine::PointerEventData&) {
    if (cell && onSelectStage) onSelectStage(cell->dataIndex);
  });
  button->OnLongPressCallback = [itemId, onLongPress] {
    if (onLongPress) onLongPress(TypeOf(itemId), itemId);
  };
}

}  // namespace

// Empty for an unlocked row. Otherwise the id goes into the localized text first and the name
// second. The id may belong to either of two tables, normal or trophy missions; if neither has it,
// the text is still built, with an empty name.
std::string StageSelectListCellBase::GetRequiredMissionText(std::optional<int32_t> requiredMissionIdToUnlock) {
  if (!requiredMissionIdToUnlock) return "";
  const int32_t id = *requiredMissionIdToUnlock;
  const bool known = FindRecord<MissionSettingData>(id) || FindRecord<TrophyMissionSettingData>(id);
  const std::string name = known ? LocalizeUtil::GetMissionOrTrophyMissionName(id, false) : "";
  return LocalizedString::Replace(LocalizedString::ReplaceWithKey("ss_stage_locked", "mission_id", id), "mission_name",
                                  name);
}

// Changes only the alpha, so each image keeps its own colour.
void StageSelectListCellBase::SetGrayOutAlpha(float alpha) {
  for (const auto& image : _grayOutImageList)
    if (engine::Image* i = image.Get()) i->color.a = alpha;
}

// Sets every state in both directions, shown as well as hidden, because the cell may have
// displayed another stage before. Nothing keeps a reference to stageData after the call: the
// callbacks hold copies of the stage id and the handlers. A stage missing from the master data
// throws before any widget is touched.
void StageSelectListCellBase::UpdateCell(const StageSelectCellBaseData& stageData, OnSelectStage onSelectStage,
                                         OnItem onLongPressItemIcon, OnItem showItemDetail) {
  const BattleStageSettingData& stage = RequireRecord<BattleStageSettingData>(stageData.StageId);
  const int32_t stageId = stageData.StageId;
  // Kept for ShowChallengeDetail, which runs later from a button and hands it on to the popup.
  _showItemDetail = showItemDetail;
  // The callbacks hold this reference rather than a bare this, and test it before use, so a late
  // click on a cell that is gone does nothing.
  engine::Ref<StageSelectListCellBase> self(this);
  if (BlockMultiTouchButton* select = SelectButton.Get())
    select->SetOnPointerClickCallback([self, onSelectStage](engine::PointerEventData&) {
      if (self && onSelectStage) onSelectStage(self->dataIndex);
    });
  if (BlockMultiTouchButton* detail = _challengeDetailButton.Get())
    detail->SetOnPointerClickCallback([self, stageId](engine::PointerEventData&) {
      if (self) self->ShowChallengeDetail(stageId);
    });

  WidgetParts::SetText(_bestTimeText, DateUtil::TimeToString(stageData.BestClearedTime));
  WidgetParts::SetText(_recommendedPowerText, std::to_string(stageData.RecommendedPower));
  WidgetParts::SetText(_requiredStaminaText, std::to_string(stage.required_stamina));
  WidgetParts::SetText(_stageNameText, LocalizeUtil::GetStageName(stageId));

  // The lock overrides the player's record: a locked row shows neither the cleared marks nor the
  // new mark, even if the stage was cleared. An unlocked row shows exactly one of the two states.
  const bool unlocked = !stageData.RequiredMissionIdToUnlock;
  WidgetParts::SetShown(_touchBlocker, !unlocked);
  WidgetParts::SetShown(_lockedRoot, !unlocked);
  WidgetParts::SetText(_requiredMissionText, GetRequiredMissionText(stageData.RequiredMissionIdToUnlock));

  // Effects alone are enough to show the button, since the popup lists them next to the
  // conditions.
  const bool hasConditions = !stage.required_condition_ids.empty() || !stage.effect_ids.empty();
  WidgetParts::SetShown(_stageConditionButton, hasConditions);
  if (BlockMultiTouchButton* condition = _stageConditionButton.Get())
    condition->SetOnPointerClickCallback([self, stageId](engine::PointerEventData&) {
      if (self) self->ShowStageCondition(stageId);
    });

  WidgetParts::SetShown(_clearedFlag, unlocked && stageData.IsCleared);
  WidgetParts::SetShown(_clearedMark, unlocked && stageData.IsCleared);
  WidgetParts::SetShown(_newMark, unlocked && !stageData.IsCleared);
  SetGrayOutAlpha(unlocked ? 0 : LockedGrayOutAlpha);

  for (std::size_t i = 0; i < _challengeIconList.size(); ++i) {
    ToggleableObject* icon = _challengeIconList[i].Get();
    if (!icon) continue;
    const int32_t number = static_cast<int32_t>(i) + 1;
    // A stage has at most three challenges, so further icons are hidden without a lookup. For the
    // others the flag decides: with a flag of 5, bits 0 and 2 are set and icons 1 and 3 light up.
    const bool exists = number <= 3 && SettingDataUtil::ExistsChallenge(stage, number);
    icon->gameObject().SetActive(exists);
    if (exists) icon->SetIsOn(IsClearedChallenge(number, stageData.ClearedChallengeBitFlag));
  }

  if (ItemIconUi* fixed = _fixedRewardIcon.Get()) {
    const ItemData& item = stageData.FixedRewardItemData;
    fixed->Init(item.ItemId, item.Count, false, false, RewardOriginType::STAGE_FIXED_REWARD);
    BindIcon(*fixed, item.ItemId, self, onSelectStage, onLongPressItemIcon);
  }
  const bool exchange = stage.stage_type_id == static_cast<int32_t>(StageType::ExchangeEvent);
  const std::vector<ItemData> shown = DisplayedRandomRewards(stage, stageData.RandomRewardItemDataList);
  // Spare icons are hidden, and rewards beyond the last icon are dropped: with four icons and six
  // rewards the first four appear. This is where the order from DisplayedRandomRewards matters, as
  // it brings event items to the front.
  for (std::size_t i = 0; i < _randomRewardIconList.size(); ++i) {
    ItemIconUi* icon = _randomRewardIconList[i].Get();
    if (!icon) continue;
    icon->gameObject().SetActive(i < shown.size());
    if (i >= shown.size()) continue;
    // Exchange-event rewards arrive with a count of 0, so no count is passed for them.
    icon->Init(shown[i].ItemId, exchange ? std::nullopt : std::optional<int32_t>(shown[i].Count), false, false,
               RewardOriginType::NONE);
    BindIcon(*icon, shown[i].ItemId, self, onSelectStage, onLongPressItemIcon);
  }
}

// The build function fills the popup's slots before Init runs, which Init relies on.
void StageSelectListCellBase::ShowChallengeDetail(int32_t stageId) {
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<StageSelectChallengeRewardDetailPopup>(
      BuildStageSelectChallengeRewardDetailPopup);
  popup.Init(stageId, _showItemDetail);
}

// No action and no cards selects the popup's information form, without evaluating the conditions
// against a deck.
void StageSelectListCellBase::ShowStageCondition(int32_t stageId) { OpenStageConditionPopup(stageId, {}, std::nullopt); }

// Reads the challenge flag from the player's record when the popup opens, not from the row's
// snapshot. Slot i stands for challenge i + 1, and a slot whose challenge the stage lacks has both
// its icon and its line hidden.
void StageSelectChallengeRewardDetailPopup::Init(int32_t stageId, StageSelectListCellBase::OnItem showItemDetail) {
  PopupBase::Init(PopupType::CloseOnly, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt, false, {});
  const BattleStageSettingData& stage = RequireRecord<BattleStageSettingData>(stageId);
  const int32_t flag = UserData::Instance().StageRecordData.GetStageRecord(stageId).ClearedChallengeBitFlag;
  for (std::size_t i = 0; i < _slots.size() && i < 3; ++i) {
    const Slot& slot = _slots[i];
    const int32_t number = static_cast<int32_t>(i) + 1;
    const bool exists = SettingDataUtil::ExistsChallenge(stage, number);
    WidgetParts::SetShown(slot.root, exists);
    WidgetParts::SetShown(slot.lineRoot, exists);
    if (!exists) continue;
    const bool cleared = IsClearedChallenge(number, flag);
    // Made only after the existence check, so it is never asked for a challenge the stage does not
    // have.
    const ChallengeSettingSupportData challenge(stage, number);
    WidgetParts::SetShown(slot.clearedMark, cleared);
    if (ItemIconUi* icon = slot.icon.Get()) {
      icon->Init(challenge.RewardItemId, challenge.RewardCount, cleared, false, challenge.RewardOriginType);
      if (BlockMultiTouchButton* button = icon->Button.Get()) {
        const int32_t itemId = challenge.RewardItemId;
        // Tap and long press do the same here, unlike in a row, where a tap selects the stage. The
        // id and the handler are captured by value because both outlive this call.
        auto open = [itemId, showItemDetail] {
          if (showItemDetail) showItemDetail(TypeOf(itemId), itemId);
        };
        button->SetOnPointerClickCallback([open](engine::PointerEventData&) { open(); });
        button->OnLongPressCallback = open;
      }
    }
    if (ToggleableObject* lineIcon = slot.lineIcon.Get()) lineIcon->SetIsOn(cleared);
    WidgetParts::SetText(slot.lineText, LocalizeUtil::GetBattleChallengeRewardDetail(challenge.TargetChallengeType,
                                                                                     challenge.TargetChallengeValue));
  }
}

namespace {

using namespace StageWidgets;

constexpr engine::Color kChallengeOn{0.95f, 0.75f, 0.15f, 1};
constexpr engine::Color kChallengeOff{0.55f, 0.55f, 0.55f, 1};

// The two images lie in the same place and are assigned before SetIsOn, so the off state applies
// to them from the start.
ToggleableObject& ChallengeToggle(const std::string& name, engine::GameObject& parent, engine::Vector2 position) {
  engine::GameObject& object = WidgetParts::Child(name, parent, {44, 44}, position);
  auto& toggle = object.AddComponent<ToggleableObject>();
  toggle._onImage = Panel("On", object, {44, 44}, {}, kChallengeOn).gameObject();
  toggle._offImage = Panel("Off", object, {44, 44}, {}, kChallengeOff).gameObject();
  toggle.SetIsOn(false);
  return toggle;
}

// Scales the finished icon instead of resizing it, so its inner parts keep their proportions.
ItemIconUi& Icon(engine::GameObject& parent, const std::string& name, engine::Vector2 position, float scale) {
  engine::GameObject& icon = BuildItemIconUi(parent);
  icon.SetName(name);
  icon.transform().anchoredPosition = position;
  icon.transform().localScale = {scale, scale, 1};
  ItemIconUi& ui = *icon.GetComponent<ItemIconUi>();
  // The icon's own count text is taller than its box.
  if (engine::Label* count = ui._countText.Get()) count->fontSize = 24;
  return ui;
}

}  // namespace

// Expects a cell without parts, since the icon lists are appended to and a second call would
// double them. The grey-out, the touch blocker and the lock panel are children of the row and are
// added after the button, so that they cover everything inside it.
StageSelectListCellBase& BuildStageSelectListCellParts(StageSelectListCellBase& cell) {
  engine::GameObject& row = cell.gameObject();
  // The scroller takes its row height from this size; the button is 10 lower than the row, which
  // leaves a gap between neighbouring rows.
  row.transform().sizeDelta = {StageCellWidth, StageCellHeight};
  engine::Image& base = Panel("SelectButton", row, {StageCellWidth, StageCellHeight - 10}, {}, PanelColor);
  auto& select = base.gameObject().AddComponent<BlockMultiTouchButton>();
  select.targetGraphic = base;
  cell.SelectButton = select;
  engine::GameObject& body = base.gameObject();

  cell._stageNameText = Text("StageNameText", body, {560, 60}, {-190, 150}, 36);
  cell._stageNameText->alignment = engine::Label::Alignment::Left;
  Text("StaminaLabel", body, {170, 44}, {-385, 90}, 26).SetText("Stamina");
  cell._requiredStaminaText = Text("RequiredStaminaText", body, {110, 44}, {-250, 90}, 28);
  Text("PowerLabel", body, {170, 44}, {-95, 90}, 26).SetText("Power");
  cell._recommendedPowerText = Text("RecommendedPowerText", body, {150, 44}, {45, 90}, 28);
  Text("BestTimeLabel", body, {170, 44}, {-385, 40}, 26).SetText("Best time");
  cell._bestTimeText = Text("BestTimeText", body, {170, 44}, {-230, 40}, 28);

  for (int i = 0; i < 3; ++i)
    cell._challengeIconList.push_back(ChallengeToggle("ChallengeIcon" + std::to_string(i + 1), body, {-80.0f + 56 * i, 40}));
  BlockMultiTouchButton& detail = Button("ChallengeDetailButton", body, {130, 56}, {190, 40}, {}, 24);
  detail.gameObject().FindChild("Text")->GetComponent<engine::Label>()->SetText("Rewards");
  cell._challengeDetailButton = detail;
  BlockMultiTouchButton& condition = Button("StageConditionButton", body, {160, 56}, {390, 40}, {}, 24);
  condition.gameObject().FindChild("Text")->GetComponent<engine::Label>()->SetText("Conditions");
  cell._stageConditionButton = condition;

  engine::Image& cleared = Panel("ClearedFlag", body, {120, 44}, {400, 150}, {0.25f, 0.6f, 0.3f, 1});
  engine::Label& clearedText = Text("Text", cleared.gameObject(), {110, 40}, {}, 24);
  clearedText.SetText("CLEAR");
  clearedText.color = engine::Color::White();
  cell._clearedFlag = cleared.gameObject();
  cell._clearedMark = Panel("ClearedMark", body, {16, StageCellHeight - 10}, {-492, 0}, {0.25f, 0.6f, 0.3f, 1}).gameObject();
  // Shares its place with the cleared flag, which works because UpdateCell never shows both.
  engine::Image& fresh = Panel("NewMark", body, {100, 44}, {400, 150}, {0.9f, 0.35f, 0.2f, 1});
  engine::Label& freshText = Text("Text", fresh.gameObject(), {90, 40}, {}, 24);
  freshText.SetText("NEW");
  freshText.color = engine::Color::White();
  cell._newMark = fresh.gameObject();

  Text("RewardLabel", body, {120, 36}, {-420, -2}, 24).SetText("Rewards");
  cell._fixedRewardIcon = Icon(body, "FixedRewardIcon", {-390, -105}, 1);
  // Four icons at x -195, -20, 155 and 330 set the limit on how many random rewards a row can
  // show.
  for (int i = 0; i < 4; ++i)
    cell._randomRewardIconList.push_back(
        Icon(body, "RandomRewardIcon" + std::to_string(i + 1), {-195.0f + 175 * i, -105}, 1));

  // Starts fully transparent, and SetGrayOutAlpha darkens it for a locked row. It takes no
  // raycasts, since it stays active on unlocked rows too and would otherwise swallow their taps.
  engine::Image& gray = Panel("GrayOut", row, {StageCellWidth, StageCellHeight - 10}, {}, {0, 0, 0, 0});
  gray.raycastTarget = false;
  cell._grayOutImageList.push_back(gray);
  // Invisible, but unlike the grey-out it keeps its raycast target. While shown, it stops taps on
  // the whole row, including the reward and condition buttons.
  engine::Image& blocker = Panel("TouchBlocker", row, {StageCellWidth, StageCellHeight - 10}, {}, {0, 0, 0, 0});
  cell._touchBlocker = blocker.gameObject();
  engine::Image& locked = Panel("LockedRoot", row, {880, 90}, {0, -40}, PanelColor);
  locked.raycastTarget = false;
  cell._lockedRoot = locked.gameObject();
  cell._requiredMissionText = Text("RequiredMissionText", locked.gameObject(), {860, 84}, {}, 26);
  return cell;
}

// Only builds the frame and three empty slots; the stage's data comes with Init. The close button
// and its text already exist in the popup frame and are just moved and recoloured.
engine::GameObject& BuildStageSelectChallengeRewardDetailPopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<StageSelectChallengeRewardDetailPopup>(parent, "StageSelectChallengeRewardDetailPopup");
  engine::GameObject& window = PopupWindow(popup);
  window.transform().sizeDelta = {940, 900};
  window.GetComponent<engine::Image>()->color = PanelColor;
  popup._closeButton->transform().anchoredPosition.y = -360;
  popup._closeButton->GetComponent<engine::Image>()->color = BlockMultiTouchButton::CommonButtonOnColor;
  popup._closeButtonText->color = TextColor;
  Text("TitleText", window, {860, 80}, {0, 380}, 40).SetText("Challenges");
  for (int i = 0; i < 3; ++i) {
    // Rows at 220, 30 and -160, which stay between the title at 380 and the close button at -360.
    const float y = 220.0f - 190 * i;
    StageSelectChallengeRewardDetailPopup::Slot slot;
    engine::GameObject& iconRoot = WidgetParts::Child("RewardIcon" + std::to_string(i + 1), window, {160, 160}, {-340, y});
    slot.root = iconRoot;
    slot.icon = Icon(iconRoot, "ItemIconUi", {}, 0.8f);
    engine::Image& mark = Panel("ClearedMark", iconRoot, {120, 40}, {0, -60}, {0.25f, 0.6f, 0.3f, 1});
    mark.raycastTarget = false;
    engine::Label& markText = Text("Text", mark.gameObject(), {110, 36}, {}, 22);
    markText.SetText("CLEAR");
    markText.color = engine::Color::White();
    slot.clearedMark = mark.gameObject();
    // A sibling of the icon root, not its child, which is why the slot keeps two roots and Init
    // switches both.
    engine::GameObject& line = WidgetParts::Child("DetailText" + std::to_string(i + 1), window, {620, 120}, {110, y});
    slot.lineRoot = line;
    slot.lineIcon = ChallengeToggle("ChallengeIcon", line, {-280, 0});
    slot.lineText = Text("Text", line, {520, 110}, {40, 0}, 28);
    slot.lineText->alignment = engine::Label::Alignment::Left;
    // Pushed in challenge order, as Init derives the challenge number from the slot's index.
    popup._slots.push_back(slot);
  }
  return popup.gameObject();
}

}  // namespace Vantor
