#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/VoiceType.h"
#include "data/BattleEventData.h"
#include "data/BattleStageSettingData.h"
#include "decks/DeckData.h"
#include "engine/async/Task.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/SceneName.h"
#include "framework/TutorialStep.h"
#include "network/ApiResponseSchema.h"
#include "records/RankingEventData.h"

namespace Vantor {

enum class DeckSelectSkipTicketAvailableStatus : int32_t {
  Available = 0,
  ChallengeClearRequired = 1,
  NotAvailableWithRankingEvent = 2,
  NotAvailableWithoutStageId = 3,
};

// The deck screen ("DeckSelect"): ten decks to page through, edit, rename or fill with a
// recommendation; opened for a stage, the battle start or the skip with tickets.
class DeckSelectModel : public Model {
 public:
  using Deck = Network::ApiResponseSchema::Definition::Deck;
  static constexpr double CurrentStaminaUpdateInterval = 0.5;
  // The battle-item slots the screen shows.
  static constexpr int ItemSlotCount = 3;

  // Before Init: the stage (none from the character list), the battle event whose list opened
  // the screen, the decks and the ranking event whose list opened it.
  void InitInfo(std::optional<int32_t> stageId, std::optional<BattleEventData> eventData, std::vector<Deck> remoteDeckInfo,
                std::optional<RankingEventData> rankingEventData);
  void Init() override;
  void OnBeforeUnloadChildScene(bool isTopScene) override;
  void OnAfterUnloadChildScene(bool isTopScene) override;

  std::optional<int32_t> StageId;
  std::optional<BattleEventData> EventData;
  std::vector<Deck> RemoteDeckInfo;
  std::optional<RankingEventData> RankingEvent;
  // Set by the scene: the skip-ticket confirmation.
  engine::Prefab _useSkipTicketConfirmPopupTemplate;

  // Set by the presenter.
  std::function<void(const EditingDeckInfo&)> OnReloadDeck;
  std::function<void(int32_t appliedCount, DeckSelectSkipTicketAvailableStatus status, bool isUpperLimit,
                     bool isLowerLimit)>
      OnChangeAppliedSkipTicketCount;
  std::function<void(const EditingDeckInfo&)> OnReturnToScene;
  std::function<void()> BindThirdMemberButtonInTutorial;
  std::function<void()> BindDeckItemButtonInTutorial;
  // onOk none: the conditions shown only.
  std::function<void(int32_t stageId, const EditingDeckInfo&, std::function<void()> onOk)> OnConfirmStageCondition;
  std::function<void(int32_t currentStamina, int32_t requiredStamina)> OnUpdateStaminaInfo;

  // Plays a card's voice; the audio manager's when unset.
  static inline std::function<void(int32_t cardId, VoiceType voiceType)> PlayVoiceHook;

  const EditingDeckInfo& GetEditingDeckInfo() const { return _editingDeckInfo; }
  int32_t AppliedSkipTicketCount() const { return _appliedSkipTicketCount; }
  DeckSelectSkipTicketAvailableStatus SkipTicketAvailableStatus() const { return _skipTicketAvailableStatus; }
  bool IsStaminaRoutineRunning() const { return _staminaRoutine.has_value(); }
  // Null without a stage or when the stage has no record.
  const BattleStageSettingData* StageSetting() const;
  std::optional<int32_t> RequiredStaminaPerOnce() const;
  // Per run, times the applied count (none applied counts as one run).
  std::optional<int32_t> RequiredStamina() const;
  // The most tickets the player may apply now; 0 unless skipping is available.
  int32_t SkipTicketBound() const;

  static DeckSelectSkipTicketAvailableStatus GetDeckSelectSkipTicketAvailableStatus(
      std::optional<int32_t> stageId, const std::optional<RankingEventData>& rankingEventData);

  // The view's operations.
  void ChangeToNextDeck();
  void ChangeToPrevDeck();
  void EditDeckName(const std::string& deckName);
  void OpenConfirmRecommendedDeck();
  void SetRecommendedDeckMember();
  void TransitionToMemberSelect(int indexInDeck);
  void TransitionToItemSelect(int indexInDeck);
  void OnChangeMemberCardIdList(int32_t deckId, const DeckSlotList& memberCardIdList);
  void OnChangeBattleItemIdList(int32_t deckId, const DeckSlotList& battleItemIdList);
  void ShowMemberDetail(int indexInDeck);
  void ShowItemDetailInDeck(int indexInDeck);
  void OnClickConfirmStageConditionButton();
  void OnClickBattleStartOrSkipButton();
  void ChangeAppliedSkipTicketCount(bool isIncreased);
  void CloseScene();
  void OnAfterSceneInit();

  void ValidateAppliedSkipTicketCount();
  void UpdateStaminaInfo();
  void StageStartAfterValidation(int32_t stageId);
  void SendApiStageStart(int32_t stageId);
  void SendApiStageSkip();
  void CheckIsRemainingEventStagePlayableCount();
  void ForceTransitionInTutorial(TutorialMoment moment);

 private:
  void ReloadDeck();
  void ChangeDeck(int step);
  void InitDeckInfoWithServerData(const std::vector<Deck>& decks);
  void PlayBattleStartVoice();
  void SendApiDeckBuild();
  void TransitionToDummyFirstBattle();
  engine::Task<> UpdateStaminaRoutine();

  EditingDeckInfo _editingDeckInfo;
  int32_t _appliedSkipTicketCount = 0;
  DeckSelectSkipTicketAvailableStatus _skipTicketAvailableStatus = DeckSelectSkipTicketAvailableStatus::ChallengeClearRequired;
  std::optional<engine::Task<>> _staminaRoutine;
  TutorialStep tutorialStep_{*this, SceneName::DeckSelect};
};

void BuildDeckSelectScene(engine::Scene& scene);

}  // namespace Vantor
