/*
 * Writes deck, stage, stamina and ticket data into the deck screen's widgets and passes the
 * player's edits and held presses back through callbacks. InitWithStageId picks the layout for a
 * stage or for no stage, and OnReloadDeck then fills the name, the power, the members and the
 * items from the deck being edited. References are tested before use, so a widget that is not set
 * is skipped. The ticket counter repeats its step by a task that lives only while a button is
 * held. Counts of items and tickets come from UserData at the time of each update.
 */
#include "decks/DeckSelectView.h"

#include <cstdio>

#include "audio/AudioManager.h"
#include "cards/CardIconUi.h"
#include "data/CardSettingData.h"
#include "data/ItemLookup.h"
#include "data/RequireRecord.h"
#include "decks/DeckSelectRoutes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/TutorialRoad.h"
#include "framework/TutorialStep.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

using Status = DeckSelectSkipTicketAvailableStatus;
using WidgetParts::SetShown;
using WidgetParts::SetText;

constexpr engine::Vector2 kCardPictureSize{160, 160};

// Uses the button's own transform as the place to point at, with the guide on its right.
void BindInTutorial(BlockMultiTouchButton& button) {
  TutorialStep::Bind(button, button.transform(), TutorialLayer::GuidePosition::Right, TutorialRoad::CoverAlpha);
}

}  // namespace

// Two separate tests decide the look: the face needs a master record, the add mark only needs the
// id to be absent. An empty slot is blank with the mark, a card without a record is blank without
// it.
void DeckSelectMember::Init(std::optional<int32_t> cardId, bool isLeader) {
  // A card the master data lacks has no face to show: the slot shows blank, still taken.
  const bool known = cardId && FindRecord<CharacterCardSettingData>(*cardId);
  if (SmallCardIconUi* card = _cardUi.Get()) {
    card->Init(known ? cardId : std::nullopt, isLeader);
    // The picture comes at its own size; the slot shows it within the frame.
    if (engine::Image* picture = card->_cardImage.Get()) picture->transform().sizeDelta = kCardPictureSize;
  }
  SetShown(_addableImage, !cardId);
}

// Asks the deck for every slot, filled or not, so that a card taken out of the deck is also
// cleared from the screen.
void DeckSelectMemberUi::Reload(const DeckData& deck) {
  for (std::size_t i = 0; i < _memberList.size(); ++i)
    if (DeckSelectMember* member = _memberList[i].Get()) member->Init(deck.MemberAt(static_cast<int>(i)), i == 0);
}

// The third member is index 2; with fewer slots, or without a button there, nothing is bound.
void DeckSelectMemberUi::BindThirdMemberButtonInTutorial() {
  if (_memberList.size() < 3 || !_memberList[2]) return;
  if (BlockMultiTouchButton* button = _memberList[2]->SelectButton.Get()) BindInTutorial(*button);
}

void DeckSelectItemIconUi::Init(std::optional<int32_t> itemId) {
  SetShown(_addableImage, !itemId);
  // The member has the same name as its class, so the type must be written with its namespace
  // here.
  Vantor::ItemIconUi* icon = ItemIconUi.Get();
  if (!icon) return;
  if (!itemId) {
    icon->Init(std::optional<ItemIconUiData>(), false);
    return;
  }
  const ItemSettingData* item = FindRecord<ItemSettingData>(*itemId);
  // An id without a master record gets the same blank icon as an empty slot, but its add mark
  // stays hidden because the slot is taken.
  if (!item) {
    icon->Init(std::optional<ItemIconUiData>(), false);
    return;
  }
  const int32_t held = UserData::Instance().ItemData.GetCount(*itemId);
  // Shows what can really be taken into battle: with a limit of 3, a player holding 10 sees 3 and
  // one holding 2 sees 2.
  const int32_t count = std::min(item->bringable_count_in_battle, held);
  icon->Init(*itemId, count, false, false, RewardOriginType::NONE);
}

void DeckSelectItemListUi::Reload(const DeckData& deck) {
  for (std::size_t i = 0; i < _itemSlotList.size(); ++i)
    if (DeckSelectItemIconUi* slot = _itemSlotList[i].Get()) slot->Init(deck.ItemAt(static_cast<int>(i)));
}

void DeckSelectItemListUi::BindDeckItemButtonInTutorial() {
  if (_itemSlotList.empty() || !_itemSlotList[0] || !_itemSlotList[0]->ItemIconUi) return;
  if (BlockMultiTouchButton* button = _itemSlotList[0]->ItemIconUi->Button.Get()) BindInTutorial(*button);
}

// Sets the same pair of handlers on both counter buttons, differing only in direction. The
// handlers keep an engine::Ref and test it on each event instead of relying on a bare this.
void DeckSelectBattleInfoUi::Init() {
  engine::Ref<DeckSelectBattleInfoUi> self(this);
  const auto wire = [self](const engine::Ref<BlockMultiTouchButton>& ref, bool isIncreased) {
    BlockMultiTouchButton* button = ref.Get();
    if (!button) return;
    // The press plays its own sound once; the repeated steps play none.
    button->_seType = ButtonSeType::None;
    button->OnPointerDownCallback = [self, isIncreased](engine::PointerEventData&) {
      if (self) self->StartRepeat(isIncreased);
    };
    button->OnPointerUpCallback = [self](engine::PointerEventData&) {
      if (self) self->StopRepeat();
    };
  };
  wire(_incrementAppliedSkipTicketCountButton, true);
  wire(_decrementAppliedSkipTicketCountButton, false);
}

void DeckSelectBattleInfoUi::StartRepeat(bool isIncreased) {
  // Only one repeat may run: pressing minus while plus is still held ends the plus repeat first.
  StopRepeat();
  if (AudioManager* audio = AudioManager::Instance()) {
    if (isIncreased) audio->PlayOkButtonSe();
    else audio->PlayCancelButtonSe();
  }
  _repeat.emplace(UpdateAppliedSkipTicketRoutine(isIncreased));
}

// Steps once for the press, waits the longer delay, then steps at the short interval. The loop has
// no end of its own; it ends when StopRepeat destroys the task. The callback is tested at each
// step, as it may be unset.
engine::Task<> DeckSelectBattleInfoUi::UpdateAppliedSkipTicketRoutine(bool isIncreased) {
  if (ChangeAppliedSkipTicketCount) ChangeAppliedSkipTicketCount(isIncreased);
  co_await engine::Delay(UpdateAppliedSkipTicketCountDelay);
  for (;;) {
    if (ChangeAppliedSkipTicketCount) ChangeAppliedSkipTicketCount(isIncreased);
    co_await engine::Delay(UpdateAppliedSkipTicketCountInterval);
  }
}

// Ends the repeat once no finger is down, so that a hold whose pointer-up never reaches the button
// does not go on counting.
void DeckSelectBattleInfoUi::Update() {
  if (_repeat && engine::Input::TouchCount() == 0) StopRepeat();
}

void DeckSelectBattleInfoUi::OnChangeAppliedTicketCount(int32_t appliedCount, DeckSelectSkipTicketAvailableStatus status,
                                                        bool isUpperLimit, bool isLowerLimit) {
  // Without a stage the whole panel is hidden, so there is nothing to refresh.
  if (status == Status::NotAvailableWithoutStageId) return;
  SetShown(_skipInvalidCover, status != Status::Available);
  if (status == Status::ChallengeClearRequired) SetText(_invalidReasonText, LocalizedString::Get("de_skip_invalid"));
  if (status == Status::NotAvailableWithRankingEvent)
    SetText(_invalidReasonText, LocalizedString::Get("de_skip_invalid_ranking"));
  const int32_t held = UserData::Instance().SkipTicketCount;
  SetText(_possessedSkipTicketCountText, std::to_string(held));
  // With 12 tickets held and 3 applied the row reads 12, 9 and x3, and the button offers the skip.
  // Nothing is spent here; the lower count is a preview.
  SetText(_afterSkipTicketCountText, std::to_string(held - appliedCount));
  if (engine::Label* after = _afterSkipTicketCountText.Get()) {
    const engine::Label* heldText = _possessedSkipTicketCountText.Get();
    // Tints the remaining count while tickets are applied. At zero it takes the held count's
    // colour back, which undoes an earlier tint.
    after->color = appliedCount >= 1 ? engine::Color(237 / 255.0f, 75 / 255.0f, 33 / 255.0f, 1)
                                     : (heldText ? heldText->color : after->color);
  }
  SetText(_appliedSkipTicketCountText, "x" + std::to_string(appliedCount));
  SetText(_battleStartOrSkipButtonText, LocalizedString::Get(appliedCount >= 1 ? "de_battle_skip" : "de_battle_start"));
  const bool available = status == Status::Available;
  // Each button goes off at its own limit, and both go off when skipping is not available.
  if (BlockMultiTouchButton* plus = _incrementAppliedSkipTicketCountButton.Get())
    plus->SetEnabledAsCommonButton(available && !isUpperLimit);
  if (BlockMultiTouchButton* minus = _decrementAppliedSkipTicketCountButton.Get())
    minus->SetEnabledAsCommonButton(available && !isLowerLimit);
}

void DeckSelectBattleInfoUi::UpdateStaminaInfo(int32_t currentStamina, int32_t requiredStamina) {
  // Widened to 64 bits before the subtraction, so the difference cannot overflow. It may be
  // negative: 10 stamina against a need of 15 shows -5 in the warning colour and disables the
  // start button, while exactly 0 still allows a start.
  const int64_t after = int64_t{currentStamina} - requiredStamina;
  SetText(_currentStaminaText, std::to_string(currentStamina));
  SetText(_afterStaminaText, std::string("<color=#") + (after < 0 ? OverStaminaColor : EnoughStaminaColor) + ">" +
                                 std::to_string(after));
  SetText(_consumedStaminaText, std::to_string(requiredStamina));
  if (BlockMultiTouchButton* start = BattleStartOrSkipButton.Get()) start->SetEnabledAsCommonButton(after >= 0);
  const auto seconds = UserData::Instance().StaminaData.GetRequiredSecForNext();
  // No time is given, so a placeholder of the same shape is shown.
  if (!seconds) {
    SetText(_requiredTimeForNextStaminaRecoverText, "--:--");
    return;
  }
  char text[32];
  // Minutes and seconds, each at least two digits: 125 seconds gives 02:05, and 6000 gives 100:00,
  // as the minutes are not cut.
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(*seconds / 60),
                static_cast<long long>(*seconds % 60));
  SetText(_requiredTimeForNextStaminaRecoverText, text);
}

void DeckSelectView::Init() {
  if (DeckSelectBattleInfoUi* battle = BattleInfoUi.Get()) battle->Init();
  engine::Ref<DeckSelectView> self(this);
  // The name is reported when editing ends, not on each typed character.
  if (engine::InputField* field = _deckNameInputField.Get())
    field->onEndEdit.AddListener([self](const std::string& name) {
      if (self) self->OnEditDeckName(name);
    });
}

void DeckSelectView::OnEditDeckName(const std::string& name) {
  if (OnEditDeckNameCallback) OnEditDeckNameCallback(name);
}

// Switches between two layouts, so every part is set in both directions and the call can be
// repeated with another id.
void DeckSelectView::InitWithStageId(std::optional<int32_t> stageId) {
  const bool withStage = stageId.has_value();
  SetShown(BattleInfoUi, withStage);
  SetShown(_backgroundFromStageSelect, withStage);
  SetShown(_totalPowerWithRecommendedRoot, withStage);
  SetShown(_backgroundFromCharaEnhanceSelect, !withStage);
  SetShown(_totalPowerOnlyRoot, !withStage);
  // An id without a record still gets the stage layout, but the recommended power keeps its former
  // text and the condition button is hidden.
  const BattleStageSettingData* stage = withStage ? FindRecord<BattleStageSettingData>(*stageId) : nullptr;
  if (stage) SetText(_recommendedPowerText, std::to_string(stage->recommended_power));
  // The button appears if the stage has either conditions or effects to show.
  SetShown(ConfirmStageConditionButton,
           stage && (!stage->required_condition_ids.empty() || !stage->effect_ids.empty()));
}

void DeckSelectView::OnReloadDeck(const EditingDeckInfo& deckInfo) {
  const DeckData deck = deckInfo.CurrentDeckOrEmpty();
  // Written without notice, so that showing a deck's stored name is not taken for an edit by the
  // player.
  if (engine::InputField* field = _deckNameInputField.Get()) field->SetTextWithoutNotify(deck.Name);
  SetText(_editingDeckIdText, std::to_string(deckInfo.CurrentDeckId));
  const std::string power = std::to_string(deck.TotalPower());
  // Both labels get the value although only one is visible, so this need not know which layout is
  // active.
  SetText(_totalPowerTextWithoutRecommended, power);
  SetText(_totalPowerTextWithRecommended, power);
  if (DeckSelectMemberUi* members = MemberUi.Get()) members->Reload(deck);
  if (DeckSelectItemListUi* items = ItemUi.Get()) items->Reload(deck);
}

// Refreshes only the items, whose shown counts depend on what the player holds now; the name,
// power and members stay as they are.
void DeckSelectView::OnReturnToScene(const EditingDeckInfo& deckInfo) {
  if (DeckSelectItemListUi* items = ItemUi.Get()) items->Reload(deckInfo.CurrentDeckOrEmpty());
}

void DeckSelectView::ConfirmStageCondition(int32_t stageId, const EditingDeckInfo& deckInfo, std::function<void()> onOk) {
  const DeckData deck = deckInfo.CurrentDeckOrEmpty();
  // Left without a value for an empty deck, which the popup can tell apart from a list. The routes
  // must be installed by now, or Current throws.
  std::optional<std::vector<int32_t>> cards;
  if (!deck.HasNoMember()) cards = deck.MemberCardIds();
  DeckSelectRoutes::Current().OpenStageConditionPopup(stageId, std::move(onOk), std::move(cards));
}

}  // namespace Vantor
