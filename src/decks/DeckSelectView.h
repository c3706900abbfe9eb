/*
 * Declares the deck screen's view and the components for its parts: member slots, item slots and
 * the battle panel. DeckSelectView holds references to the parts and hands each reload down to
 * them, and each list passes its slots their entry of the deck by index. The references are public
 * because the scene builder fills them from outside; they must be set before the Init calls that
 * wire handlers. Input goes the other way, through std::function members that are tested before
 * they are called.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "decks/DeckData.h"
#include "decks/DeckSelectModel.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/View.h"

namespace engine {
// Declarations are enough here, since the header only names these types inside engine::Ref; code
// that uses the widgets includes the full headers.
class GameObject;
class Image;
class InputField;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;
class SmallCardIconUi;

// One member slot: the card (blank when empty) and the add mark of an empty slot.
class DeckSelectMember : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> SelectButton;
  engine::Ref<SmallCardIconUi> _cardUi;
  // Follows the id alone, so a slot whose card cannot be shown still counts as taken.
  engine::Ref<engine::GameObject> _addableImage;

  // Takes no id for an empty slot. Safe to repeat, since it sets the card and the mark each time.
  void Init(std::optional<int32_t> cardId, bool isLeader);
};

// The six member slots; index 0 is the leader.
class DeckSelectMemberUi : public engine::Component {
 public:
  // Filled in slot order by the scene builder; the index is passed straight to DeckData::MemberAt.
  std::vector<engine::Ref<DeckSelectMember>> _memberList;
  const std::vector<engine::Ref<DeckSelectMember>>& MemberList() const { return _memberList; }

  void Init() {}
  void Reload(const DeckData& deck);
  void BindThirdMemberButtonInTutorial();
};

// One battle-item slot.
class DeckSelectItemIconUi : public engine::Component {
 public:
  // The leading :: keeps the type apart from this member, which has the same name.
  engine::Ref<::Vantor::ItemIconUi> ItemIconUi;
  engine::Ref<engine::GameObject> _addableImage;

  void Init(std::optional<int32_t> itemId);
};

// The row of item slots. Like the member list, it matches slots to the deck by position and has no
// state beyond them.
class DeckSelectItemListUi : public engine::Component {
 public:
  std::vector<engine::Ref<DeckSelectItemIconUi>> _itemSlotList;
  const std::vector<engine::Ref<DeckSelectItemIconUi>>& ItemSlotList() const { return _itemSlotList; }

  void Reload(const DeckData& deck);
  void BindDeckItemButtonInTutorial();
};

// Stamina, skip tickets and the start or skip button; shown only for a stage.
class DeckSelectBattleInfoUi : public engine::Component {
 public:
  // The wait before the repeat is six times the later interval, so a short tap changes the count
  // by one while a long press runs quickly.
  static constexpr double UpdateAppliedSkipTicketCountDelay = 0.3;
  static constexpr double UpdateAppliedSkipTicketCountInterval = 0.05;
  // Red, green and blue as hex digits without the #, which UpdateStaminaInfo puts in front.
  static constexpr const char* OverStaminaColor = "D20102";
  static constexpr const char* EnoughStaminaColor = "064F3F";

  engine::Ref<BlockMultiTouchButton> BattleStartOrSkipButton;
  engine::Ref<engine::Label> _battleStartOrSkipButtonText;
  engine::Ref<engine::GameObject> _skipInvalidCover;
  engine::Ref<engine::Label> _invalidReasonText;
  engine::Ref<BlockMultiTouchButton> _decrementAppliedSkipTicketCountButton;
  engine::Ref<BlockMultiTouchButton> _incrementAppliedSkipTicketCountButton;
  engine::Ref<engine::Label> _consumedStaminaText;
  engine::Ref<engine::Label> _possessedSkipTicketCountText;
  engine::Ref<engine::Label> _afterSkipTicketCountText;
  engine::Ref<engine::Label> _appliedSkipTicketCountText;
  engine::Ref<engine::Label> _currentStaminaText;
  engine::Ref<engine::Label> _afterStaminaText;
  engine::Ref<engine::Label> _requiredTimeForNextStaminaRecoverText;
  // Raised with true to add a ticket, false to take one off.
  std::function<void(bool isIncreased)> ChangeAppliedSkipTicketCount;

  // Wires the held counters.
  void Init();
  // Expects a count already kept within its limits; the two flags only decide which counter button
  // is enabled.
  void OnChangeAppliedTicketCount(int32_t appliedCount, DeckSelectSkipTicketAvailableStatus status, bool isUpperLimit,
                                  bool isLowerLimit);
  // Shows the stamina left after the battle and enables the start button only if that is not
  // negative.
  void UpdateStaminaInfo(int32_t currentStamina, int32_t requiredStamina);
  bool IsRepeating() const { return _repeat.has_value(); }
  // Destroying the task is what stops the repeat; with none running this does nothing.
  void StopRepeat() { _repeat.reset(); }

  void Update() override;

 private:
  void StartRepeat(bool isIncreased);
  engine::Task<> UpdateAppliedSkipTicketRoutine(bool isIncreased);

  // Has a value only from press to release. It is owned here, so it goes away together with the
  // component.
  std::optional<engine::Task<>> _repeat;
};

// The top of the screen's widgets. InitWithStageId chooses what is visible, OnReloadDeck fills in
// the deck, and neither changes the deck itself.
class DeckSelectView : public View {
 public:
  engine::Ref<DeckSelectMemberUi> MemberUi;
  engine::Ref<DeckSelectItemListUi> ItemUi;
  engine::Ref<BlockMultiTouchButton> BackButton;
  engine::Ref<DeckSelectBattleInfoUi> BattleInfoUi;
  engine::Ref<BlockMultiTouchButton> NextDeckButton;
  engine::Ref<BlockMultiTouchButton> PrevDeckButton;
  engine::Ref<BlockMultiTouchButton> SetRecommendedMemberButton;
  engine::Ref<BlockMultiTouchButton> ConfirmStageConditionButton;
  // This root and the next share one place on the screen; exactly one is shown, depending on
  // whether there is a stage.
  engine::Ref<engine::GameObject> _totalPowerWithRecommendedRoot;
  engine::Ref<engine::GameObject> _totalPowerOnlyRoot;
  engine::Ref<engine::Label> _totalPowerTextWithoutRecommended;
  engine::Ref<engine::Label> _totalPowerTextWithRecommended;
  engine::Ref<engine::Label> _recommendedPowerText;
  engine::Ref<engine::Label> _editingDeckIdText;
  engine::Ref<engine::InputField> _deckNameInputField;
  engine::Ref<engine::GameObject> _backgroundFromCharaEnhanceSelect;
  engine::Ref<engine::GameObject> _backgroundFromStageSelect;
  // Receives the name as typed once editing ends; while unset, the edit is dropped.
  std::function<void(const std::string&)> OnEditDeckNameCallback;

  void Init() override;
  void InitWithStageId(std::optional<int32_t> stageId);
  void OnReloadDeck(const EditingDeckInfo& deckInfo);
  // Lighter than OnReloadDeck: only the item slots are read again.
  void OnReturnToScene(const EditingDeckInfo& deckInfo);
  // Passes onOk on to the popup; an empty one makes the popup information only.
  void ConfirmStageCondition(int32_t stageId, const EditingDeckInfo& deckInfo, std::function<void()> onOk);
  void OnEditDeckName(const std::string& name);
};

}  // namespace Vantor
