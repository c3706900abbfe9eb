/*
 * Draws the enhancement screen of one card and wires its buttons to the model. The presenter
 * passes card data to the view, which spreads it over the level, status, skill, leader skill and
 * rank panels; clicks go the other way into the model's sub-models, whose callbacks then redraw
 * the panels. The panels keep no copy of the card: each UpdateView gets it as an argument, and
 * held item or duplicate counts are read from UserData at that moment. Level previews and rank
 * changes also redraw the status panel, while a tab change only switches visibility and focus.
 */
#include "characters/CharaEnhanceView.h"

#include <string>

#include "assets/AssetBundleSpriteLoader.h"
#include "audio/AudioManager.h"
#include "cards/CardIconUi.h"
#include "cards/CardParameterUi.h"
#include "cards/CardRarityAndRankUi.h"
#include "cards/CardSkillUi.h"
#include "cards/CardSpriteHolders.h"
#include "data/CardUtil.h"
#include "data/ItemLookup.h"
#include "data/ItemSettingData.h"
#include "data/LocalizeUtil.h"
#include "engine/async/Scheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "items/RequiredItemUi.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {
namespace {

// The same bytes as the default of CountTextDefaultColor in the header, so that item counts and
// the duplicate count match.
constexpr engine::Color kTextColor = engine::Color::FromBytes(75, 32, 10);
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kOnTint{1, 1, 1, 1};
constexpr engine::Color kOffTint{0.5f, 0.5f, 0.5f, 1};
// Shared cap of skill level, leader skill level and rank. The card level has its own limit, tested
// with IsMaxLevel. The tests use >=, so a value above 5 also counts as the top.
constexpr int32_t kTopLevel = 5;

void SetExpButtonEnabled(const engine::Ref<BlockMultiTouchButton>& button, bool isEnabled) {
  BlockMultiTouchButton* b = button.Get();
  if (!b) return;
  b->SetEnabled(isEnabled);
  // The tint halves the brightness and leaves alpha at 1, so a disabled button turns dark, not
  // transparent. A button without an image still changes its enabled state.
  if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->color = isEnabled ? kOnTint : kOffTint;
}

void SetCommonEnabled(const engine::Ref<BlockMultiTouchButton>& button, bool isEnabled) {
  if (BlockMultiTouchButton* b = button.Get()) b->SetEnabledAsCommonButton(isEnabled);
}

void SetWidth(const engine::Ref<engine::RectTransform>& rect, float width) {
  // Axis 0 is the horizontal one; the height stays as it is.
  if (engine::RectTransform* r = rect.Get()) r->SetSizeWithCurrentAnchors(0, width);
}

void OpenItemDetail(const ShowItemDetailCallback& show, int32_t itemId) {
  // Callers know only the item id, so the type comes from the item's setting. Without a callback
  // the setting isn't looked up at all.
  if (show) show(static_cast<ItemType>(RequireItemSetting(itemId).type), itemId);
}

}  // namespace

// ---- level texts and panel ----

void CharaEnhanceLevelTextUi::UpdateView(const CardParameterData& current, const CardParameterData& preview) {
  const std::string prefix = LocalizeUtil::GetLevelShortPrefix();
  // At the level cap the preview is ignored: one label shows the level and the whole before/after
  // block is hidden.
  if (current.IsMaxLevel()) {
    WidgetParts::SetShown(_levelDiffRoot, false);
    WidgetParts::SetText(_alreadyMaxLevelText, Format::Composite("{0}{1}", prefix, current.Level()));
    return;
  }
  WidgetParts::SetShown(_levelDiffRoot, true);
  // This label is emptied, not hidden, so a text left by an earlier card at its cap must be
  // cleared here.
  WidgetParts::SetText(_alreadyMaxLevelText, "");
  WidgetParts::SetText(_beforeText, Format::Composite("{0}", current.Level()));
  // Two labels share the place of the new level and one of them is always empty. From level 12
  // with a preview of 12, _noDiffAfterText gets "12"; with a preview of 15, _diffAfterText gets
  // "15". The two images follow the same test.
  const bool same = preview.Level() == current.Level();
  WidgetParts::SetText(_diffAfterText, same ? std::string() : Format::Composite("{0}", preview.Level()));
  WidgetParts::SetText(_noDiffAfterText, same ? Format::Composite("{0}", preview.Level()) : std::string());
  WidgetParts::SetShown(_noDiffImage, same);
  WidgetParts::SetShown(_diffImage, !same);
  // The cap depends on the rarity: with a prefix "Lv" and a max_level of 50 the text reads
  // "(MaxLv50)".
  WidgetParts::SetText(_maxLevelText, Format::Composite("(Max{0}{1})", prefix, current.RaritySetting().max_level));
}

void CharaEnhanceLevelUi::Init() {
  engine::Ref<CharaEnhanceLevelUi> self(this);
  for (std::size_t i = 0; i < _counters.size(); ++i) {
    // Counters and ExpItemIds are matched by index, here and in UpdateView, so their order must
    // agree.
    const ExpItemId id = ExpItemIds[i];
    Counter& counter = _counters[i];
    if (ItemIconUi* icon = counter.iconUi.Get()) {
      icon->Init(static_cast<int32_t>(id), std::nullopt, false, false, RewardOriginType::NONE);
      if (BlockMultiTouchButton* button = icon->Button.Get()) {
        // ShowItemDetail is read at the press, so it may be assigned after Init. Click and long
        // press do the same thing, but their callbacks differ in signature, hence the wrapper
        // around open.
        auto open = [self, id] {
          if (self) OpenItemDetail(self->ShowItemDetail, static_cast<int32_t>(id));
        };
        button->SetOnPointerClickCallback([open](engine::PointerEventData&) { open(); });
        button->OnLongPressCallback = open;
      }
    }
    for (const bool increase : {true, false}) {
      BlockMultiTouchButton* button = (increase ? counter.increaseButton : counter.decreaseButton).Get();
      if (!button) continue;
      // The sound plays once per press, here, not at each step.
      button->_seType = ButtonSeType::None;
      // Counting starts on pointer down, not on click, because holding the button has to repeat
      // the step.
      button->OnPointerDownCallback = [self, id, increase](engine::PointerEventData&) {
        if (self) self->BeginAutoChangeAppliedExpItemCount(id, increase);
      };
      button->OnPointerUpCallback = [self](engine::PointerEventData&) {
        if (self) self->StopAutoChangeAppliedExpItemCount();
      };
    }
  }
}

void CharaEnhanceLevelUi::BeginAutoChangeAppliedExpItemCount(ExpItemId id, bool isIncreased) {
  // Ends a repeat still running from another button, so that at most one changes the counts.
  _repeat.reset();
  if (AudioManager* audio = AudioManager::Instance()) {
    if (isIncreased) audio->PlayOkButtonSe();
    else audio->PlayCancelButtonSe();
  }
  // The repeat lives as long as this optional holds it; StopAutoChangeAppliedExpItemCount and
  // Update end it by clearing the value.
  _repeat.emplace(AutoUpdateRoutine(id, isIncreased));
}

engine::Task<> CharaEnhanceLevelUi::AutoUpdateRoutine(ExpItemId id, bool isIncreased) {
  // The arguments are taken by value, so the coroutine keeps its own copies across the waits. The
  // component may be destroyed during a wait, which is why self is tested after each one and
  // members are then reached through it.
  engine::Ref<CharaEnhanceLevelUi> self(this);
  // The first step comes at once, so a short tap changes the count by one step. Held on, it
  // repeats after 0.3 s and then at every 0.05 s: one second gives about 1 + 15 = 16 steps, fewer
  // if frames are slow.
  if (OnClickChangeAppliedExpItemButton) OnClickChangeAppliedExpItemButton(id, isIncreased);
  co_await engine::Delay(AutoAppliedDelay, engine::TimeKind::Scaled, self);
  // The loop knows no limits: it goes on reporting steps at an empty or full count until the
  // repeat is cleared, so the receiver has to bound the count.
  while (self) {
    if (self->OnClickChangeAppliedExpItemButton) self->OnClickChangeAppliedExpItemButton(id, isIncreased);
    co_await engine::Delay(AutoAppliedInterval, engine::TimeKind::Scaled, self);
  }
}

void CharaEnhanceLevelUi::Update() {
  // Second way to stop, for a press whose pointer up doesn't reach the button. It waits until no
  // finger is left on the screen, so another resting finger keeps the repeat alive until the
  // pointer up.
  if (_repeat && engine::Input::TouchCount() == 0) _repeat.reset();
}

void CharaEnhanceLevelUi::UpdateView(const CardParameterData& current, const CardParameterData& preview, bool isApplied,
                                     const CharaEnhanceLevelModel::CountDic& counts) {
  // Exactly one of the two roots is visible, chosen by the card's present level and not by the
  // preview.
  WidgetParts::SetShown(_levelMaxRoot, current.IsMaxLevel());
  WidgetParts::SetShown(_expItemRoot, !current.IsMaxLevel());
  if (CharaEnhanceLevelTextUi* texts = _levelTextUi.Get()) texts->UpdateView(current, preview);
  // The rate within the level scales the mask: 0.4 gives 162 of 405 units.
  SetWidth(_expGaugeBeforeImageMask, CardUtil::ExpRateInLevel(current.CardId(), current.TotalExp()) * ExpGaugeWidthMax);
  // Once the preview reaches a higher level, its rate refers to that new level and can't be
  // compared with the first bar. Going from a rate of 0.4 to 0.1 one level up would draw 40.5
  // against 162 and look like a loss, so the bar is filled to 405 instead.
  SetWidth(_expGaugeAfterImageMask,
           preview.Level() == current.Level()
               ? CardUtil::ExpRateInLevel(preview.CardId(), preview.TotalExp()) * ExpGaugeWidthMax
               : ExpGaugeWidthMax);
  for (std::size_t i = 0; i < _counters.size(); ++i) {
    const ExpItemId id = ExpItemIds[i];
    auto it = counts.find(id);
    // An item missing from the map counts as none applied.
    const int32_t applied = it == counts.end() ? 0 : it->second;
    const int32_t possessed = UserData::Instance().ItemData.GetCount(static_cast<int32_t>(id));
    Counter& counter = _counters[i];
    WidgetParts::SetText(counter.appliedCountText, Format::Composite("{0}", applied));
    WidgetParts::SetText(counter.possessedCountText, Format::Composite("{0}", possessed));
    // Minus needs something to take back; plus stops when the preview is at the cap or all held
    // items are applied. With 3 held and 3 applied, minus is on and plus is off. This runs again
    // for each change the model reports, so the buttons also follow a held press.
    SetExpButtonEnabled(counter.decreaseButton, applied > 0);
    SetExpButtonEnabled(counter.increaseButton, !preview.IsMaxLevel() && applied < possessed);
  }
  SetCommonEnabled(UseExpItemButton, isApplied);
}

// ---- status ----

void CharaEnhanceStatusUi::UpdateView(const CardParameterData& current, const CardParameterData& after) {
  // Pairs each row's widget with the parameter it shows; a further parameter needs a field in the
  // header and a line here. The pairs hold pointers to the Ref members, and a row without a widget
  // is skipped.
  const std::pair<engine::Ref<CardParameterUi>*, ParameterType> rows[] = {
      {&_hpUi, ParameterType::Hp},
      {&_atkUi, ParameterType::Atk},
      {&_defUi, ParameterType::Def},
      {&_moveSpeedUi, ParameterType::MoveSpeed},
      {&_actionIntervalUi, ParameterType::ActionInterval},
      {&_knockBackCountUi, ParameterType::KnockBackCount},
  };
  for (const auto& [row, type] : rows)
    if (CardParameterUi* ui = row->Get()) ui->UpdateView(type, current, &after);
  // The last row depends on the unit type: support cards describe their effect, the others their
  // attack count type. Both texts are switched on each call, so nothing stays from a card of the
  // other kind.
  const bool support = current.UnitType() == BattleUnitType::Support;
  WidgetParts::SetText(_miscTitleText,
                       LocalizedString::Get(support ? "co_card_support_title" : "co_card_attack_count_title"));
  WidgetParts::SetShown(_supportEffectText, support);
  WidgetParts::SetShown(_attackCountTypeText, !support);
  if (support) WidgetParts::SetText(_supportEffectText, LocalizeUtil::GetSupportEffectDesc(current));
  else WidgetParts::SetText(_attackCountTypeText, LocalizeUtil::GetActionCountTypeText(current.CardId()));
}

// ---- skill, leader skill, rank ----

void CharaEnhanceSkillUi::UpdateView(const CardParameterData& card) {
  if (CardSkillUi* skills = _skillInfoUi.Get()) skills->UpdateView(card);
  const bool top = card.SkillLevel() >= kTopLevel;
  WidgetParts::SetShown(_levelMaxRoot, top);
  WidgetParts::SetShown(_levelUpRoot, !top);
  if (LargeCardIconUi* icon = _cardUi.Get()) icon->SetCard(card);
  // Levelling a skill is measured in duplicates of the same card, not in items, unlike the leader
  // skill and the rank.
  const int32_t duplicates = UserData::Instance().CharacterCardData.DuplicatedCardCount(card.CardId());
  engine::Label* count = _cardCountText.Get();
  if (top) {
    if (count) {
      count->SetText(Format::Composite("{0}", duplicates));
      // The colour is set back here because an earlier update may have left the label red.
      count->color = CountTextDefaultColor;
    }
    return;
  }
  WidgetParts::SetText(_beforeLevelText, Format::Composite("{0}", card.SkillLevel()));
  WidgetParts::SetText(_afterLevelText, Format::Composite("{0}", card.SkillLevel() + 1));
  const std::optional<int32_t> required = CharaEnhanceSkillModel::RequiredDuplicateCount(card);
  // False also when there is no requirement, which leaves the button off and the lone count red.
  // With 2 duplicates and 3 required the text is a red "2/3"; a third one makes it "3/3" in the
  // default colour and turns the button on.
  const bool enough = required && duplicates >= *required;
  if (count) {
    // Without a requirement in the master data the step is closed: the count shows alone.
    count->SetText(required ? Format::Composite("{0}/{1}", duplicates, *required) : Format::Composite("{0}", duplicates));
    count->color = enough ? CountTextDefaultColor : kRed;
  }
  SetCommonEnabled(LevelUpButton, enough);
}

void ShowRequiredItems(std::vector<engine::Ref<RequiredItemUi>>& slots, const std::vector<ItemData>& items,
                       const ShowItemDetailCallback& showItemDetail) {
  const UserItemData& held = UserData::Instance().ItemData;
  // The slots set the limit. With 4 slots and 2 items, slots 0 and 1 are filled and 2 and 3 are
  // hidden; items past the last slot aren't drawn.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    RequiredItemUi* slot = slots[i].Get();
    if (!slot) continue;
    if (i >= items.size()) {
      slot->gameObject().SetActive(false);
      continue;
    }
    // A slot hidden by an earlier, shorter list has to be turned on again.
    slot->gameObject().SetActive(true);
    const int32_t itemId = items[i].ItemId;
    slot->UpdateView(itemId, held.GetCount(itemId), items[i].Count, kTextColor);
    if (BlockMultiTouchButton* button = slot->Button()) {
      // The callback is copied into the slot's button when the slot is drawn. A ShowItemDetail
      // assigned later takes effect only at the next UpdateView, unlike in the level panel, which
      // reads it at the press.
      auto open = [showItemDetail, itemId] { OpenItemDetail(showItemDetail, itemId); };
      button->SetOnPointerClickCallback([open](engine::PointerEventData&) { open(); });
      button->OnLongPressCallback = open;
    }
  }
}

void CharaEnhanceLeaderSkillUi::UpdateView(const CardParameterData& card) {
  // The skill text is refreshed before the early return, so it is right at the top level too.
  if (CardLeaderSkillUi* leader = _leaderSkillInfoUi.Get()) leader->UpdateView(card.CardId(), card.LeaderSkillLevel());
  const bool top = card.LeaderSkillLevel() >= kTopLevel;
  WidgetParts::SetShown(_levelMaxRoot, top);
  WidgetParts::SetShown(_levelUpRoot, !top);
  if (top) return;
  WidgetParts::SetText(_beforeLevelText, Format::Composite("{0}", card.LeaderSkillLevel()));
  WidgetParts::SetText(_afterLevelText, Format::Composite("{0}", card.LeaderSkillLevel() + 1));
  // The same list feeds the slots and the button test, so both speak of the same requirement.
  const std::vector<ItemData> items = CharaEnhanceLeaderSkillModel::RequiredItems(card);
  ShowRequiredItems(_requiredItemUiList, items, ShowItemDetail);
  SetCommonEnabled(LevelUpButton, UserData::Instance().ItemData.HasEnoughCount(items));
}

void CharaEnhanceRankUi::UpdateView(const CardParameterData& card) {
  // All four roots are hidden first, and each branch shows only what it needs. The outcomes are:
  // top rank, level too low with the materials listed, or ready for the rank-up display with the
  // materials listed.
  WidgetParts::SetShown(_rankUpRoot, false);
  WidgetParts::SetShown(_requiredMoreLevelRoot, false);
  WidgetParts::SetShown(_rankMaxRoot, false);
  WidgetParts::SetShown(_requiredItemListRoot, false);
  if (card.Rank() >= kTopLevel) {
    WidgetParts::SetShown(_rankMaxRoot, true);
    return;
  }
  WidgetParts::SetShown(_requiredItemListRoot, true);
  const std::vector<ItemData> items = CharaEnhanceRankModel::RequiredItems(card);
  ShowRequiredItems(_requiredItemUiList, items, ShowItemDetail);
  const std::optional<int32_t> requiredLevel = CharaEnhanceRankModel::RequiredLevel(card);
  // With 40 required, a card at level 35 gets the message naming 40 and a disabled button, however
  // many items are held. A missing required level passes on to the block below, where the button
  // is turned off.
  if (requiredLevel && card.Level() < *requiredLevel) {
    WidgetParts::SetShown(_requiredMoreLevelRoot, true);
    WidgetParts::SetText(_requiredMoreLevelText,
                         LocalizedString::ReplaceWithKey("ce_rank_unavailable", "required_level", *requiredLevel));
    SetCommonEnabled(RankUpButton, false);
    return;
  }
  WidgetParts::SetShown(_rankUpRoot, true);
  // A copy of the card one rank higher; the held card is unchanged. Comparing the two tells which
  // skills the step would unlock.
  const CardParameterData next = card.CreateCardParameterDataWithAnotherRank(card.Rank() + 1);
  if (CardRankUi* before = _beforeRankUi.Get()) before->SetRank(card.Rank());
  if (CardRankUi* after = _afterRankUi.Get()) after->SetRank(next.Rank());
  UpdateWillUnlockSkillCount(card, next);
  // A rank-up level the master data lacks closes the step.
  SetCommonEnabled(RankUpButton, requiredLevel && UserData::Instance().ItemData.HasEnoughCount(items));
}

void CharaEnhanceRankUi::UpdateWillUnlockSkillCount(const CardParameterData& current, const CardParameterData& next) {
  const std::vector<int32_t> skills = CharaEnhanceRankModel::NewlyUnlockedSkills(current, next);
  // The rank display has one place with the unlock text and another without it, so it is moved on
  // each update in both directions.
  if (engine::RectTransform* root = _rankDiffRoot.Get())
    root->anchoredPosition = skills.empty() ? _rankDiffRootPosWhenNotUnlockSkill : _rankDiffRootPosWhenUnlockSkill;
  if (skills.empty()) {
    WidgetParts::SetText(_willUnlockSkillText, "");
    return;
  }
  std::string joined;
  // Joins the numbers with commas: 2 and 3 become "2,3". An empty string marks the first one,
  // which gets no comma.
  for (int32_t skill : skills) joined += (joined.empty() ? "" : ",") + std::to_string(skill);
  WidgetParts::SetText(_willUnlockSkillText, LocalizedString::ReplaceWithKey("ce_rank_will_unlocked_skill", "unlocked", joined));
}

// ---- the view ----

void CharaEnhanceView::Init() {
  // Only the level panel needs wiring of its own; the others get their handlers from the presenter
  // or while being drawn.
  if (CharaEnhanceLevelUi* level = LevelUi.Get()) level->Init();
}

void CharaEnhanceView::InitCardData(const CardParameterData& card) {
  const CharacterCardSettingData& setting = card.CardSetting();
  if (engine::Image* image = _fullImage.Get()) {
    AssetBundleSpriteLoader::ReplaceCardFullSprite(*image, card.CardId());
    engine::RectTransform& rect = image->transform();
    // Each card's setting places its picture on this screen, so offset, scale and rotation are all
    // replaced when the card changes.
    rect.anchoredPosition = {static_cast<float>(setting.pos_x_in_enhance), static_cast<float>(setting.pos_y_in_enhance)};
    // The setting stores thousandths: 1250 becomes 1.25. A 0 would make the picture vanish, so it
    // is taken as normal size.
    float scale = static_cast<float>(setting.milliscale_in_enhance) * 0.001f;
    if (scale == 0) scale = 1;
    rect.localScale = {scale, scale, 1};
    rect.localRotation = static_cast<float>(setting.rotation_in_enhance);
  }
  WidgetParts::SetText(_cardNameText, LocalizeUtil::GetCardName(card.CardId()));
  if (CardRarityIconUi* rarity = _commonCardRarityIcon.Get()) rarity->SetRarity(setting.rarity);
  if (engine::Image* icon = _typeIconImage.Get(); icon && _typeSpriteHolder)
    icon->sprite = _typeSpriteHolder->GetIconSprite(setting.unit_type);
  ApplyCurrentData(card);
}

void CharaEnhanceView::ApplyCurrentData(const CardParameterData& card) {
  // Level and status panels are not refreshed here because they need a preview beside the current
  // card; OnChangeAppliedExpItemCount serves them.
  if (CardRankUi* rank = _commonCardRankUi.Get()) rank->SetRank(card.Rank());
  if (CharaEnhanceRankUi* rank = RankUi.Get()) rank->UpdateView(card);
  if (CharaEnhanceLeaderSkillUi* leader = LeaderSkillUi.Get()) leader->UpdateView(card);
  if (CharaEnhanceSkillUi* skill = SkillUi.Get()) skill->UpdateView(card);
}

void CharaEnhanceView::OnChangeAppliedExpItemCount(const CardParameterData& before, const CardParameterData& after,
                                                   bool isApplied, const CharaEnhanceLevelModel::CountDic& counts) {
  if (CharaEnhanceLevelUi* level = LevelUi.Get()) level->UpdateView(before, after, isApplied, counts);
  // Applied exp items change the previewed parameters as well as the level, so both panels get the
  // same pair of cards.
  if (CharaEnhanceStatusUi* status = StatusUi.Get()) status->UpdateView(before, after);
}

void CharaEnhanceView::OnUpdateCardRankDiff(const CardParameterData& current, const CardParameterData& after) {
  ApplyCurrentData(current);
  if (CharaEnhanceStatusUi* status = StatusUi.Get()) status->UpdateView(current, after);
}

void CharaEnhanceView::OnChangeCardIdListCount(int count) {
  // With one card or none there is nowhere to move to, so the arrows go away together with their
  // dummy images.
  const bool shown = count > 1;
  WidgetParts::SetShown(_prevCharaButtonDummyImage, shown);
  WidgetParts::SetShown(PrevCharaButton, shown);
  WidgetParts::SetShown(_nextCharaButtonDummyImage, shown);
  WidgetParts::SetShown(NextCharaButton, shown);
}

void CharaEnhanceView::OnChangeCategory(CharaEnhanceTabCategory category) {
  ShowSelectedCagegoryUi(category);
  UpdateFocusedTab(category);
}

void CharaEnhanceView::ShowSelectedCagegoryUi(CharaEnhanceTabCategory category) {
  WidgetParts::SetShown(LevelUi, category == CharaEnhanceTabCategory::Level);
  WidgetParts::SetShown(SkillUi, category == CharaEnhanceTabCategory::Skill);
  WidgetParts::SetShown(LeaderSkillUi, category == CharaEnhanceTabCategory::LeaderSkill);
  WidgetParts::SetShown(RankUi, category == CharaEnhanceTabCategory::Rank);
  // The status panel accompanies the two tabs whose step can change the parameters shown, so it is
  // visible beside the level or the rank panel.
  WidgetParts::SetShown(StatusUi,
                        category == CharaEnhanceTabCategory::Level || category == CharaEnhanceTabCategory::Rank);
}

void CharaEnhanceView::UpdateFocusedTab(CharaEnhanceTabCategory category) {
  const std::pair<engine::Ref<SelectableTab>*, CharaEnhanceTabCategory> tabs[] = {
      {&_changeCategoryLevelTab, CharaEnhanceTabCategory::Level},
      {&_changeCategorySkillTab, CharaEnhanceTabCategory::Skill},
      {&_changeCategoryLeaderSkillTab, CharaEnhanceTabCategory::LeaderSkill},
      {&_changeCategoryRankUpTab, CharaEnhanceTabCategory::Rank},
  };
  // The focus is set on every tab, not just the chosen one, so that the former one loses it.
  for (const auto& [tab, which] : tabs)
    if (SelectableTab* t = tab->Get()) t->SetFocus(which == category);
}

// ---- the presenter ----

void CharaEnhancePresenter::Init() {
  CharaEnhanceModel& model = *GetModel();
  CharaEnhanceView& view = *GetView();
  // Has to come first: the next line dereferences the current card, which needs an owned one.
  if (model.LeaveIfCardNotOwned()) return;
  const CardParameterData current = *model.CurrentCardParameter();
  view.ShowSelectedCagegoryUi(model.CurrentTabCategory());
  // Passing the same card twice gives a preview without a change: equal levels and no difference
  // in the status rows.
  view.OnChangeAppliedExpItemCount(current, current, model.LevelModel.IsAppliedExpItem(),
                                   model.LevelModel.AppliedExpItemCountDic());
  view.InitCardData(current);
  view.OnChangeCardIdListCount(model.CardIdListCount());
}

void CharaEnhancePresenter::SubscribeModel() {
  engine::Ref<CharaEnhanceView> view = View_;
  engine::Ref<CharaEnhanceModel> model = Model_;
  CharaEnhanceModel& m = *GetModel();
  m.LevelModel.OnChangeAppliedExpItemCount = [view, model](const CardParameterData& before,
                                                           const CardParameterData& after) {
    // The model is captured too, because the event carries only the two cards; the applied flag
    // and the counts are read from it when the event fires.
    if (view && model)
      view->OnChangeAppliedExpItemCount(before, after, model->LevelModel.IsAppliedExpItem(),
                                        model->LevelModel.AppliedExpItemCountDic());
  };
  // One handler serves three sub-models: after each of these level changes the rank, leader skill
  // and skill panels are redrawn together.
  auto apply = [view](const CardParameterData& card) {
    if (view) view->ApplyCurrentData(card);
  };
  m.LevelModel.OnChangeLevel = apply;
  m.SkillModel.OnChangeLevel = apply;
  m.LeaderSkillModel.OnChangeLevel = apply;
  m.RankModel.OnUpdateCardRankDiff = [view](const CardParameterData& current, const CardParameterData& after) {
    if (view) view->OnUpdateCardRankDiff(current, after);
  };
  m.OnChangeCategory = [view](CharaEnhanceTabCategory category) {
    if (view) view->OnChangeCategory(category);
  };
}

void CharaEnhancePresenter::SubscribeView() {
  engine::Ref<CharaEnhanceModel> model = Model_;
  CharaEnhanceView& view = *GetView();
  // Skips a button that isn't set and adapts an action without arguments to the pointer event
  // signature. The action is moved into the stored closure, so nothing refers to this local helper
  // later.
  auto click = [](const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
    if (BlockMultiTouchButton* b = button.Get())
      b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
  };
  click(view.BackButton, [model] {
    if (model) model->TransitionToCharaEnhanceSelect();
  });
  click(view.DetailButton, [model] {
    if (model) model->AddDetailScene();
  });
  click(view.PrevCharaButton, [model] {
    if (model) model->TransitionToPrevChara();
  });
  click(view.NextCharaButton, [model] {
    if (model) model->TransitionToNextChara();
  });
  // The same pairs as in UpdateFocusedTab; a new tab has to be added in both tables and in
  // ShowSelectedCagegoryUi.
  const std::pair<engine::Ref<SelectableTab>*, CharaEnhanceTabCategory> tabs[] = {
      {&view._changeCategoryLevelTab, CharaEnhanceTabCategory::Level},
      {&view._changeCategorySkillTab, CharaEnhanceTabCategory::Skill},
      {&view._changeCategoryLeaderSkillTab, CharaEnhanceTabCategory::LeaderSkill},
      {&view._changeCategoryRankUpTab, CharaEnhanceTabCategory::Rank},
  };
  for (const auto& [tab, category] : tabs) {
    if (SelectableTab* t = tab->Get())
      click(t->Button, [model, category = category] {
        if (model) model->ChangeCategory(category);
      });
  }
  auto showItemDetail = [model](ItemType type, int32_t id) {
    if (model) model->ShowItemDetail(type, id);
  };
  if (CharaEnhanceLevelUi* level = view.LevelUi.Get()) {
    click(level->UseExpItemButton, [model] {
      if (model) model->LevelModel.UseExpItem();
    });
    // Receives each step of a held press, not just one call per press.
    level->OnClickChangeAppliedExpItemButton = [model](ExpItemId id, bool isIncreased) {
      if (model) model->LevelModel.ChangeAppliedExpItemCount(id, isIncreased);
    };
    level->ShowItemDetail = showItemDetail;
  }
  // No item detail is wired here, as the skill step uses duplicate cards and has no item slots.
  if (CharaEnhanceSkillUi* skill = view.SkillUi.Get()) click(skill->LevelUpButton, [model] {
      if (model) model->SkillModel.LevelUp();
    });
  if (CharaEnhanceLeaderSkillUi* leader = view.LeaderSkillUi.Get()) {
    click(leader->LevelUpButton, [model] {
      if (model) model->LeaderSkillModel.LevelUp();
    });
    leader->ShowItemDetail = showItemDetail;
  }
  if (CharaEnhanceRankUi* rank = view.RankUi.Get()) {
    click(rank->RankUpButton, [model] {
      if (model) model->RankModel.RankUp();
    });
    rank->ShowItemDetail = showItemDetail;
  }
}

}  // namespace Vantor
