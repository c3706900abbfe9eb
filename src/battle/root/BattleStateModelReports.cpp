// The battle's requests to the server and what their answers change.
#include <numeric>
#include <stdexcept>
#include <string>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleMasterData.h"
#include "battle/root/BattleModel.h"
#include "battle/root/BattleStateModel.h"
#include "engine/core/Exceptions.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "network/ApiErrorCode.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"
#include "text/LocalizedString.h"

namespace Vantor {

namespace {

namespace Request = Network::ApiRequestSchema;
namespace Response = Network::ApiResponseSchema;

// The answer of a call that succeeded; none, reported, when its body cannot be read.
template <class T>
std::optional<T> ReadAnswer(const ApiRequest& request, const char* call) {
  // There are two layers to test: a failed read carries its own message, while a good read without
  // a value is reported as "empty answer". Both return none, so a caller has a single case to
  // handle.
  auto read = request.DeserializeResponse<T>();
  if (read && *read) return std::move(**read);
  const std::string reason = read ? std::string("empty answer") : read.error().Message();
  engine::ReportException(std::make_exception_ptr(std::runtime_error(std::string(call) + ": " + reason)),
                          "battle report");
  return std::nullopt;
}

// False when there is no error object at all, so in the callers such a failure takes the same way
// as an unlisted code: the request is sent again.
bool HasCode(const std::optional<Model::ApiError>& error, ApiErrorCode code) {
  return error && error->code == static_cast<int32_t>(code);
}

// What a retry hands the new battle, copied while this one still exists.
struct RetryInfo {
  int32_t stageId = 0;
  std::optional<BattleEventData> eventData;
  int32_t deckId = 0;
  // The slots are copied as they stand, empty ones included, so the new battle gets the same
  // positions.
  std::vector<std::optional<int32_t>> deckCardIdList;
  std::vector<std::optional<int32_t>> deckItemIdList;
  std::optional<RankingEventData> rankingEventData;
};

}  // namespace

// On success the answer goes on to OnReceiveStageFinishResponse; on failure the method calls
// itself with the same values. That chain ends when a send succeeds, when the battle is gone or
// when the server already has its end.
void BattleStateModel::SendStageFinishApi(int32_t clearedSec, std::vector<bool> challengesAchieved,
                                          std::vector<int32_t> usedItemCountList) {
  // Built anew for each try, so a resend reads BattleToken as it is at that moment.
  const Request::StageFinishApi body{BattleToken, clearedSec, challengesAchieved, usedItemCountList};
  // An answer can come after the scene has changed, so both callbacks test this reference before
  // they touch the battle.
  const engine::Ref<BattleModel> battle = parent_.SelfRef();
  parent_.ApiSender().SendApi(
      ApiType::StageFinish, body,
      [battle, clearedSec, challengesAchieved](const ApiRequest& request) {
        if (!battle) return;
        // The server has accepted the finish by now, so an unreadable answer is not sent again. It
        // becomes an empty one, and the player still gets the win, without rewards or updates.
        const auto answer = ReadAnswer<Response::StageFinishApi>(request, "StageFinish").value_or(Response::StageFinishApi{});
        battle->StateModel().OnReceiveStageFinishResponse(clearedSec, challengesAchieved, answer.all_items,
                                                          answer.stage_record, answer.updated_missions,
                                                          answer.updated_trophy_missions, answer.received_rewards,
                                                          std::nullopt);
      },
      [battle, clearedSec, challengesAchieved, usedItemCountList](const std::optional<Model::ApiError>& error) {
        if (!battle) return;
        // The server has this battle's end already: a resend would be refused for ever.
        if (HasCode(error, ApiErrorCode::BattleAlreadyFinished)) {
          battle->TransitionToStageSelect();
          return;
        }
        battle->StateModel().SendStageFinishApi(clearedSec, challengesAchieved, usedItemCountList);
      });
}

// The same flow as SendStageFinishApi with four more counters, which are captured so that a resend
// reports the same figures. The score shown afterwards is put together in the success callback.
void BattleStateModel::SendStageFinishForRankingApi(int32_t clearedSec, std::vector<bool> challengesAchieved,
                                                    std::vector<int32_t> usedItemCountList, int32_t maxDamage,
                                                    int32_t knockedOutCount, int32_t criticalAttackHitCount,
                                                    int32_t leaderSkillCount) {
  const Request::StageFinishForRankingApi body{BattleToken,     clearedSec,       challengesAchieved,
                                               usedItemCountList, maxDamage,      knockedOutCount,
                                               criticalAttackHitCount, leaderSkillCount, std::string()};
  const engine::Ref<BattleModel> battle = parent_.SelfRef();
  parent_.ApiSender().SendApi(
      ApiType::StageFinishForRanking, body,
      [battle, clearedSec, challengesAchieved, usedItemCountList, maxDamage, knockedOutCount, criticalAttackHitCount,
       leaderSkillCount](const ApiRequest& request) {
        if (!battle) return;
        const auto answer = ReadAnswer<Response::StageFinishForRankingApi>(request, "StageFinishForRanking")
                                .value_or(Response::StageFinishForRankingApi{});
        // Counts of 2, 0 and 1 give 3; an empty list gives 0.
        const int32_t usedItemCount =
            std::accumulate(usedItemCountList.begin(), usedItemCountList.end(), int32_t{0},
                            [](int32_t sum, int32_t count) { return BattleArithmetic::Add(sum, count); });
        // The score and its detail come from the server, the other figures from this battle. A
        // missing detail is replaced by a default one.
        RankingEventBattleScoreResultData score(answer.score, battle->StageId, clearedSec, usedItemCount,
                                                answer.score_detail.value_or(Response::Definition::ScoreDetail{}),
                                                maxDamage, knockedOutCount, criticalAttackHitCount, leaderSkillCount);
        battle->StateModel().OnReceiveStageFinishResponse(clearedSec, challengesAchieved, answer.all_items,
                                                          answer.stage_record, answer.updated_missions,
                                                          answer.updated_trophy_missions, answer.received_rewards,
                                                          std::move(score));
      },
      [battle, clearedSec, challengesAchieved, usedItemCountList, maxDamage, knockedOutCount, criticalAttackHitCount,
       leaderSkillCount](const std::optional<Model::ApiError>& error) {
        if (!battle) return;
        // Sending again could not succeed once the event is closed, so the chain stops here. The
        // popup's action leads to the battle top and needs nothing from this battle.
        if (HasCode(error, ApiErrorCode::EventNotHeld)) {
          GlobalCanvas::OpenMessagePopup(LocalizedString::Get("ba_ran_error_not_held_title"),
                                         LocalizedString::Get("ba_ran_error_not_held_body"), "", std::nullopt,
                                         [] { SceneLoader::Instance().TransitionScene(SceneName::BattleTop); });
          return;
        }
        if (HasCode(error, ApiErrorCode::BattleAlreadyFinished)) {
          battle->TransitionToStageSelect();
          return;
        }
        battle->StateModel().SendStageFinishForRankingApi(clearedSec, challengesAchieved, usedItemCountList,
                                                          maxDamage, knockedOutCount, criticalAttackHitCount,
                                                          leaderSkillCount);
      });
}

// The growth shown to the player is the difference between two snapshots of the deck's experience,
// with the server's new data applied between them. That order must be kept: both lists would
// otherwise hold the same values and show no growth.
void BattleStateModel::OnReceiveStageFinishResponse(
    int32_t clearedSec, std::vector<bool> challengesAchieved, const std::optional<AllItem>& allItems,
    const std::optional<StageRecord>& stageRecord, const UpdatedMissions& updatedMissions,
    const UpdatedMissions& updatedTrophyMissions, const ReceivedRewards& receivedRewards,
    std::optional<RankingEventBattleScoreResultData> rankingEventBattleScoreResultData) {
  BattleCardModel& cardModel = parent_.CardModel();
  const auto before = cardModel.CreateCardExpList();
  UserData& user = UserData::Instance();
  // A part the answer lacks leaves the user's own data as it was.
  if (allItems) user.UpdateAllItems(*allItems);
  if (stageRecord) user.StageRecordData.UpdateStageRecordFromServer(*stageRecord);
  if (parent_.EventData) {
    // Empty until the first stages answer: then no count changes.
    for (BattleEventStageData& tried : user.BattleEventData.EventStageTriedInfoList()) {
      if (tried.StageId != parent_.StageId) continue;
      tried.ReducePlayableCount(1);
      break;
    }
  }
  GlobalCanvas::EnqueueMissionProgressNotifications(updatedMissions, updatedTrophyMissions);
  auto after = cardModel.CreateCardExpList();
  // A deck card the answer's card list left out shows no growth rather than losing the win.
  for (std::size_t slot = 0; slot < before.size() && slot < after.size(); ++slot) {
    if (before[slot] && !after[slot]) after[slot] = before[slot];
  }
  // Replaces a result that may already be there. Rewards missing from the answer become an empty
  // list.
  resultData_.emplace(BattleCardModel::CreateCharaStatusList(before, after), receivedRewards.value_or(ReceivedRewards::value_type{}),
                      clearedSec, std::move(challengesAchieved), std::move(rankingEventBattleScoreResultData));
  // Done before OnWin, so its handler finds the enemies already removed.
  parent_.UnitModel().ForceRemoveAllEnemyUnit();
  if (OnWin) OnWin(*resultData_);
}

// The same experience list serves as before and after, so no card shows growth. All three
// challenges count as not achieved, and the user's data stays untouched.
void BattleStateModel::DummyClearStage(int32_t clearedSec) {
  resultData_.emplace(BattleCardModel::CreateCharaStatusList(TutorialConstant::DummyBattleExp(), TutorialConstant::DummyBattleExp()),
                      TutorialConstant::DummyBattleRewardList(), clearedSec, std::vector<bool>{false, false, false},
                      std::nullopt);
  parent_.UnitModel().ForceRemoveAllEnemyUnit();
  if (OnWin) OnWin(*resultData_);
}

engine::Task<bool> BattleStateModel::OnClickContinueButton() {
  // Having exactly the required number is enough: at a price of 10, a player with 9 gems is sent
  // to the shop and one with 10 goes on.
  if (UserData::Instance().ResourceData.TotalGem() < BattleMasterData::General().required_gem_for_continue) {
    parent_.TransitionToIapShopWithConfirmation(std::nullopt);
    co_return false;
  }
  const engine::Ref<BattleModel> battle = parent_.SelfRef();
  // Shared by the callback and this coroutine, because a successful send alone does not prove that
  // the battle went on: the answer may have been unreadable or without a token.
  auto continued = std::make_shared<bool>(false);
  Model::OnSuccess onSuccess = [battle, continued](const ApiRequest& request) {
    if (!battle) return;
    const auto answer = ReadAnswer<Response::StageContinueApi>(request, "StageContinue");
    // Without the new token the battle cannot go on: the next finish would be refused.
    if (!answer || !answer->token) return;
    // The gem count is changed only once a token is known to be there, and only if the answer
    // brings a new count.
    if (answer->vc) UserData::Instance().ResourceData.UpdateGemFromServer(*answer->vc);
    BattleStateModel& state = battle->StateModel();
    // Has to be in place before ContinueBattle, whose OnContinue handler may already build a
    // request with it.
    state.BattleToken = *answer->token;
    state.ContinueBattle();
    *continued = true;
  };
  // Named, not temporaries of the await: g++ 12 destroys those twice.
  const BattleApiRequestBody body = Request::StageContinueApi{BattleToken};
  engine::Task<bool> sending = parent_.ApiSender().SendApiWithResult(ApiType::StageContinue, body, std::move(onSuccess));
  // The flag may be read only after this wait, since the success callback sets it while the
  // request is being handled.
  const bool sent = co_await sending;
  co_return sent && *continued;
}

// Success and "already finished" both lead to the stage selection, as the battle is over for the
// server either way. On other errors the request is sent again with the token of that moment.
void BattleStateModel::SendStageGiveUpApi() {
  const engine::Ref<BattleModel> battle = parent_.SelfRef();
  parent_.ApiSender().SendApi(
      ApiType::StageGiveUp, Request::StageGiveUpApi{BattleToken},
      [battle](const ApiRequest&) {
        if (battle) battle->TransitionToStageSelect();
      },
      [battle](const std::optional<Model::ApiError>& error) {
        if (!battle) return;
        if (HasCode(error, ApiErrorCode::BattleAlreadyFinished)) {
          battle->TransitionToStageSelect();
          return;
        }
        battle->StateModel().SendStageGiveUpApi();
      });
}

// Stamina is tested before storage, and the first hurdle ends the call. Nothing here resumes the
// retry afterwards, so the player has to ask for it again. Stamina equal to the requirement
// passes.
void BattleStateModel::RetryBattle() {
  UserData& user = UserData::Instance();
  if (user.StaminaData.CurrentStamina() < parent_.StageSettingData().required_stamina) {
    // Loaded additively, so the recovery screen opens over this battle's scene instead of
    // replacing it.
    SceneLoader::Instance().TransitionScene(SceneName::StaminaRecover, {}, engine::LoadSceneMode::Additive);
    return;
  }
  if (user.ItemData.IsStorageCapacityOver()) {
    parent_.TransitionToStorageWithConfirmation();
    return;
  }
  SendApiStageStart();
}

// Unlike the finish reports, the callback holds no reference to this battle: all it needs is in
// the copied RetryInfo, so the new battle can start even if this one has gone by then.
void BattleStateModel::SendApiStageStart() {
  const Request::StageStartApi body{parent_.StageId, parent_.StageSettingData().stage_type_id,
                                    parent_.CardModel().DeckId};
  // Filled by position, so the values must keep the order of RetryInfo's fields.
  RetryInfo retry{parent_.StageId,
                  parent_.EventData,
                  parent_.CardModel().DeckId,
                  parent_.CardModel().DeckCardIdList,
                  parent_.ItemModel().DeckItemIdList,
                  parent_.RankingEventData};
  parent_.ApiSender().SendApi(
      ApiType::StageStart, body,
      [retry = std::move(retry)](const ApiRequest& request) {
        const auto answer = ReadAnswer<Response::StageStartApi>(request, "StageStart");
        // Without a token there is no battle to enter, so the scene stays and the stamina is not
        // updated.
        if (!answer || !answer->token) return;
        UserData::Instance().StaminaData.UpdateFromServer(answer->stamina_recovered_at, answer->current_stamina);
        // The token is copied into the initializer, because the answer is a local that ends with
        // this callback while the transition may run later.
        SceneLoader::Instance().TransitionScene(SceneName::Battle, [retry, token = *answer->token](Model& model) {
          // A model of another type is left as it is, and a failed pointer cast gives null rather
          // than throwing.
          if (auto* battle = dynamic_cast<BattleModel*>(&model)) {
            battle->InitBattleInfo(retry.stageId, retry.eventData, token, retry.deckId, retry.deckCardIdList,
                                   retry.deckItemIdList, retry.rankingEventData);
          }
        });
      },
      Model::OnFail{});
}

}  // namespace Vantor
