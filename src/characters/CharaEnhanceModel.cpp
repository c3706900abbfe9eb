/*
 * Drives the card enhancement screen: which card is shown, whether it can gain a level, skill
 * level, leader skill level or rank, and the server calls that do it. Four sub-models share one
 * parent, which finds the current card in the user data on each request. An upgrade checks its
 * conditions, asks for confirmation except for experience items, and sends its call. The answer
 * updates the user data first and the screen second, since the refresh reads the card back from
 * there. Moving to another card or screen goes through the scene loader.
 */
#include "characters/CharaEnhanceModel.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "api/ApiRequestSchema.h"
#include "audio/AudioManager.h"
#include "characters/CharaDetailModel.h"
#include "characters/CharaEnhanceSelectModel.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "engine/core/Exceptions.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneLoader.h"
#include "framework/SceneName.h"
#include "player/UserData.h"
#include "records/AdditionalTutorial.h"
#include "text/LocalizedString.h"
#include "util/Constant.h"
#include "util/DataUtil.h"

namespace Vantor {
namespace {

namespace Request = Network::ApiRequestSchema;
namespace Response = Network::ApiResponseSchema;

// At these caps the requirement lookups below return nothing and the upgrades are refused.
constexpr int32_t kSkillLevelMax = 5;
constexpr int32_t kLeaderSkillLevelMax = 5;
constexpr int32_t kRankMax = 5;

// The answer of a call that succeeded; none, reported, when its body does not read.
template <class T>
std::optional<T> ReadAnswer(const ApiRequest& request, const char* call) {
  // There are two layers to test: the outer one fails when the body cannot be read, the inner one
  // is empty when it held no answer. Each gives its own reason in the report.
  auto read = request.DeserializeResponse<T>();
  if (read && *read) return std::move(**read);
  const std::string reason = read ? std::string("empty answer") : read.error().Message();
  engine::ReportException(std::make_exception_ptr(std::runtime_error(std::string(call) + ": " + reason)),
                          "character enhancement");
  return std::nullopt;
}

// The entry of a master list at an index counted from 0; none past its end.
std::optional<int32_t> EntryAt(const std::vector<int32_t>& list, int32_t index) {
  // Callers pass a level minus 1, so a level of 0 asks for index -1 and gets none.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

void ShowSuccess(const char* textKey) {
  GlobalCanvas::OpenMessagePopup("", LocalizedString::Get(textKey), "");
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCharaEnhanceSe();
}

// The card id is the whole body for skill, leader skill and rank; the level call adds its item
// counts.
Request::MapBody CardBody(int32_t cardId) {
  Request::MapBody body;
  body.Set("character_card_id", cardId);
  return body;
}

// The confirmation of an enhancement; its OK runs send on the screen's model while it lives.
template <class Send>
void ConfirmThen(CharaEnhanceModel* model, const char* confirmKey, Send send) {
  engine::Ref<CharaEnhanceModel> parent(model);
  GlobalCanvas::OpenConfirmPopup("", LocalizedString::Get(confirmKey), "", std::nullopt, std::nullopt, {},
                                 [parent, send] {
                                   if (parent) send(*parent);
                                 });
}

// An enhancement of the card on screen: the call, then the player's new state from its answer
// (update), its mission progress, and, while the card is still owned, the screen's refresh and
// the success message.
template <class Answer, class Update, class Refresh>
void SendEnhancement(CharaEnhanceModel& model, ApiType call, const char* callName, const Request::MapBody& body,
                     Update update, Refresh refresh, const char* successKey) {
  engine::Ref<CharaEnhanceModel> parent(&model);
  // The functions are captured by value because the answer can arrive after this function has
  // returned.
  model.SendApi(call, body, [parent, callName, update, refresh, successKey](const ApiRequest& request) {
    auto answer = ReadAnswer<Answer>(request, callName);
    if (!answer) return;
    // The user data is updated before the screen is tested, so the result is kept even when the
    // player has already left the screen.
    update(UserData::Instance(), *answer);
    GlobalCanvas::EnqueueMissionProgressNotifications(answer->updated_missions, answer->updated_trophy_missions);
    // Once this test is passed the current card exists, which is why the refresh functions use
    // CurrentCardParameter without a null test.
    if (!parent || parent->LeaveIfCardNotOwned()) return;
    refresh(*parent);
    ShowSuccess(successKey);
  });
}

}  // namespace

// ---- level ----

int32_t CharaEnhanceLevelModel::AppliedCount(ExpItemId id) const {
  // An item that was never touched has no entry and counts as 0.
  auto it = _appliedExpItemCountDic.find(id);
  return it == _appliedExpItemCountDic.end() ? 0 : it->second;
}

bool CharaEnhanceLevelModel::IsAppliedExpItem() const {
  int64_t sum = 0;
  // An item added and then taken back keeps an entry with count 0, so the sum is tested and not
  // whether the map is empty.
  for (const auto& [id, count] : _appliedExpItemCountDic) sum += count;
  return sum != 0;
}

int64_t CharaEnhanceLevelModel::AppliedTotalExpByExpItem() const {
  int64_t total = 0;
  // The product is widened to 64 bits before multiplying. For example, 3 items worth 100 and 2
  // worth 500 give 300 + 1000 = 1300.
  for (const auto& [id, count] : _appliedExpItemCountDic)
    total += static_cast<int64_t>(RequireRecord<ExpItemSettingData>(static_cast<int32_t>(id)).exp_amount) * count;
  return total;
}

// Makes a preview of the card with the chosen items added to its experience and its rank and skill
// levels unchanged. Nothing is stored or sent. A sum of 2,200,000,000 is cut to 2,147,483,647 so
// that the cast below keeps its value. There is no preview without an owned current card.
std::optional<CardParameterData> CharaEnhanceLevelModel::CreateCardParameterWithAppliedExpItem() const {
  const CardParameterData* current = _parentModel ? _parentModel->CurrentCardParameter() : nullptr;
  if (!current) return std::nullopt;
  // Counts held by the thousand would pass the wire's 32 bits; the level stops at max anyway.
  const int64_t exp = std::min<int64_t>(static_cast<int64_t>(current->TotalExp()) + AppliedTotalExpByExpItem(),
                                        std::numeric_limits<int32_t>::max());
  return CardParameterData(current->CardId(), static_cast<int32_t>(exp), current->Rank(), current->LeaderSkillLevel(),
                           current->SkillLevel());
}

void CharaEnhanceLevelModel::ChangeAppliedExpItemCount(ExpItemId expItemId, bool isIncreased) {
  const std::optional<CardParameterData> before = CreateCardParameterWithAppliedExpItem();
  if (!before) return;
  // The level tested includes the items already chosen, so adding stops as soon as they reach the
  // maximum. Taking items back is still allowed.
  if (isIncreased && before->IsMaxLevel()) return;
  const int32_t count = AppliedCount(expItemId) + (isIncreased ? 1 : -1);
  // The count stays between 0 and the number owned: with 3 owned and 3 chosen, one more would be 4
  // and is refused, as is going from 0 to -1. A refused step changes nothing and calls no
  // listener.
  if (count < 0 || count > UserData::Instance().ItemData.GetCount(static_cast<int32_t>(expItemId))) return;
  _appliedExpItemCountDic[expItemId] = count;
  const std::optional<CardParameterData> preview = CreateCardParameterWithAppliedExpItem();
  // A preview exists only when the parent and its card do, so the dereference needs no test of its
  // own.
  if (OnChangeAppliedExpItemCount && preview) OnChangeAppliedExpItemCount(*_parentModel->CurrentCardParameter(), *preview);
}

void CharaEnhanceLevelModel::ResetAppliedExpItems() {
  _appliedExpItemCountDic.clear();
  const CardParameterData* current = _parentModel ? _parentModel->CurrentCardParameter() : nullptr;
  // Passing the card as both current and preview tells listeners that no gain is pending.
  if (OnChangeAppliedExpItemCount && current) OnChangeAppliedExpItemCount(*current, *current);
}

void CharaEnhanceLevelModel::UseExpItem() {
  // Keeps a request with no items from being sent.
  if (!IsAppliedExpItem()) return;
  SendApiCharacterBuildUpExp();
}

void CharaEnhanceLevelModel::SendApiCharacterBuildUpExp() {
  if (!_parentModel) return;
  const std::optional<int32_t> cardId = _parentModel->CardId();
  if (!cardId) return;
  Request::MapBody body = CardBody(*cardId);
  // All three counts are sent each time, with 0 for a size that was not chosen.
  body.Set("small_item_count", AppliedCount(ExpItemId::Small));
  body.Set("middle_item_count", AppliedCount(ExpItemId::Middle));
  body.Set("large_item_count", AppliedCount(ExpItemId::Big));
  SendEnhancement<Response::CharacterBuildUpExpApi>(
      *_parentModel, ApiType::CharacterBuildUpExp, "CharacterBuildUpExp", body,
      [](UserData& user, const Response::CharacterBuildUpExpApi& answer) {
        user.ItemData.UpdateFromServer(answer.items);
        user.CharacterCardData.UpdatePossessedCardListFromServer(answer.character_card_statuses);
      },
      [](CharaEnhanceModel& parent) {
        // Level listeners run before the reset and can still read the counts just spent. The reset
        // then clears them and reports the card with its new experience.
        CharaEnhanceLevelModel& level = parent.LevelModel;
        if (level.OnChangeLevel) level.OnChangeLevel(*parent.CurrentCardParameter());
        level.ResetAppliedExpItems();
      },
      "ce_exp_success");
}

// ---- skill ----

std::optional<int32_t> CharaEnhanceSkillModel::RequiredDuplicateCount(const CardParameterData& card) {
  if (card.SkillLevel() >= kSkillLevelMax) return std::nullopt;
  auto general = MasterData::Instance().General();
  if (!general) return std::nullopt;
  // The list starts with the step from level 1: level 1 reads index 0 and level 4, the last that
  // can rise, reads index 3.
  return EntryAt(general->required_next_character_skill_up_counts, card.SkillLevel() - 1);
}

bool CharaEnhanceSkillModel::CanLevelUp(const CardParameterData& card) {
  const std::optional<int32_t> required = RequiredDuplicateCount(card);
  // An unknown requirement counts as not met, so a missing setting or a short list blocks the
  // upgrade instead of making it free.
  return required && UserData::Instance().CharacterCardData.DuplicatedCardCount(card.CardId()) >= *required;
}

void CharaEnhanceSkillModel::LevelUp() {
  const CardParameterData* card = _parentModel ? _parentModel->CurrentCardParameter() : nullptr;
  if (!card || !CanLevelUp(*card)) return;
  // Nothing is sent until the player confirms. The function gets the parent as an argument and
  // captures nothing, so it does not hold this sub-model while the popup is open.
  ConfirmThen(_parentModel, "ce_skill_confirm", [](CharaEnhanceModel& parent) { parent.SkillModel.SendApiSkillLevelUp(); });
}

void CharaEnhanceSkillModel::SendApiSkillLevelUp() {
  if (!_parentModel) return;
  const std::optional<int32_t> cardId = _parentModel->CardId();
  if (!cardId) return;
  SendEnhancement<Response::CharacterSkillUpApi>(
      *_parentModel, ApiType::CharacterSkillUp, "CharacterSkillUp", CardBody(*cardId),
      [](UserData& user, const Response::CharacterSkillUpApi& answer) {
        // This upgrade is paid in duplicate cards, not items, so the duplicate list is renewed
        // along with the card. Both must be in place before the refresh, as the next requirement
        // is checked against them.
        user.CharacterCardData.UpdatePossessedCardListFromServer(answer.character_card_statuses);
        user.CharacterCardData.UpdateDuplicatedCardListFromServer(answer.duplicated_cards);
      },
      [](CharaEnhanceModel& parent) {
        if (parent.SkillModel.OnChangeLevel) parent.SkillModel.OnChangeLevel(*parent.CurrentCardParameter());
      },
      "ce_skill_success");
}

// ---- leader skill ----

std::vector<ItemData> CharaEnhanceLeaderSkillModel::RequiredItems(const CardParameterData& card) {
  if (card.LeaderSkillLevel() >= kLeaderSkillLevelMax) return {};
  // Costs are looked up by the level to be reached: a card at level 3 asks for the cost of level
  // 4.
  const int32_t target = card.LeaderSkillLevel() + 1;
  const CharacterCardSettingData& setting = card.CardSetting();
  return ItemData::CreateList(SettingDataUtil::GetRequiredItemIdListForLeaderSkillLevelUp(setting, target),
                              SettingDataUtil::GetRequiredItemCountListForLeaderSkillLevelUp(setting, target));
}

bool CharaEnhanceLeaderSkillModel::CanLevelUp(const CardParameterData& card) {
  // The cap needs its own test, because at the maximum the required list is empty and cannot be
  // told from an upgrade that costs nothing.
  return card.LeaderSkillLevel() < kLeaderSkillLevelMax &&
         UserData::Instance().ItemData.HasEnoughCount(RequiredItems(card));
}

void CharaEnhanceLeaderSkillModel::LevelUp() {
  const CardParameterData* card = _parentModel ? _parentModel->CurrentCardParameter() : nullptr;
  if (!card || !CanLevelUp(*card)) return;
  ConfirmThen(_parentModel, "ce_leader_skill_confirm",
              [](CharaEnhanceModel& parent) { parent.LeaderSkillModel.SendApiLeaderSkillLevelUp(); });
}

void CharaEnhanceLeaderSkillModel::SendApiLeaderSkillLevelUp() {
  if (!_parentModel) return;
  const std::optional<int32_t> cardId = _parentModel->CardId();
  if (!cardId) return;
  // Paid in items, so the answer brings new item counts as well as the new card state.
  SendEnhancement<Response::CharacterLeaderSkillUpApi>(
      *_parentModel, ApiType::CharacterLeaderSkillUp, "CharacterLeaderSkillUp", CardBody(*cardId),
      [](UserData& user, const Response::CharacterLeaderSkillUpApi& answer) {
        user.ItemData.UpdateFromServer(answer.items);
        user.CharacterCardData.UpdatePossessedCardListFromServer(answer.character_card_statuses);
      },
      [](CharaEnhanceModel& parent) {
        if (parent.LeaderSkillModel.OnChangeLevel)
          parent.LeaderSkillModel.OnChangeLevel(*parent.CurrentCardParameter());
      },
      "ce_leader_skill_success");
}

// ---- rank ----

std::vector<ItemData> CharaEnhanceRankModel::RequiredItems(const CardParameterData& card) {
  if (card.Rank() >= kRankMax) return {};
  // As with the leader skill, costs are looked up by the rank to be reached.
  const int32_t target = card.Rank() + 1;
  const CharacterCardSettingData& setting = card.CardSetting();
  return ItemData::CreateList(SettingDataUtil::GetRequiredItemIdListForRankUp(setting, target),
                              SettingDataUtil::GetRequiredItemCountListForRankUp(setting, target));
}

std::optional<int32_t> CharaEnhanceRankModel::RequiredLevel(const CardParameterData& card) {
  if (card.Rank() >= kRankMax) return std::nullopt;
  // Index 0 is the level needed to leave rank 1. With a list of 20, 30, a card at rank 2 needs
  // level 30.
  return EntryAt(card.RaritySetting().unlocked_rank_up_required_lv, card.Rank() - 1);
}

bool CharaEnhanceRankModel::CanRankUp(const CardParameterData& card) {
  const std::optional<int32_t> level = RequiredLevel(card);
  // No separate cap test is needed: at the top rank RequiredLevel is empty, which already refuses
  // the rank up.
  return level && card.Level() >= *level && UserData::Instance().ItemData.HasEnoughCount(RequiredItems(card));
}

std::vector<int32_t> CharaEnhanceRankModel::NewlyUnlockedSkills(const CardParameterData& current,
                                                                const CardParameterData& next) {
  std::vector<int32_t> skills;
  // Gives the numbers of the skills gained between the two states: going from 2 unlocked to 4
  // gives 3 and 4, and equal counts give an empty list.
  for (int32_t n = current.UnlockedSkillCount() + 1; n <= next.UnlockedSkillCount(); ++n) skills.push_back(n);
  return skills;
}

void CharaEnhanceRankModel::UpdateCardRankDiff() {
  const CardParameterData* current = _parentModel ? _parentModel->CurrentCardParameter() : nullptr;
  if (!current) return;
  // At the top rank both sides are the same card, so listeners see no difference. Below it, the
  // second is a copy one rank higher and the owned card is untouched.
  const CardParameterData after =
      current->Rank() != kRankMax ? current->CreateCardParameterDataWithAnotherRank(current->Rank() + 1) : *current;
  if (OnUpdateCardRankDiff) OnUpdateCardRankDiff(*current, after);
}

void CharaEnhanceRankModel::RankUp() {
  const CardParameterData* card = _parentModel ? _parentModel->CurrentCardParameter() : nullptr;
  if (!card || !CanRankUp(*card)) return;
  ConfirmThen(_parentModel, "ce_rank_confirm", [](CharaEnhanceModel& parent) { parent.RankModel.SendApiCharacterRankUp(); });
}

void CharaEnhanceRankModel::SendApiCharacterRankUp() {
  if (!_parentModel) return;
  const std::optional<int32_t> cardId = _parentModel->CardId();
  if (!cardId) return;
  // After a success the comparison is rebuilt from the new state: a card that went from 2 to 3 is
  // then shown as 3 against 4.
  SendEnhancement<Response::CharacterRankUpApi>(
      *_parentModel, ApiType::CharacterRankUp, "CharacterRankUp", CardBody(*cardId),
      [](UserData& user, const Response::CharacterRankUpApi& answer) {
        user.ItemData.UpdateFromServer(answer.items);
        user.CharacterCardData.UpdatePossessedCardListFromServer(answer.character_card_statuses);
      },
      [](CharaEnhanceModel& parent) { parent.RankModel.UpdateCardRankDiff(); }, "ce_rank_success");
}

// ---- the screen's model ----

void CharaEnhanceModel::InitInfo(std::vector<int32_t> cardIdList, int indexInCardList, float savedScrollPosition) {
  // The index is stored as given; CardId checks it against the list on each read.
  _cardIdList = std::move(cardIdList);
  _indexInCardList = indexInCardList;
  _savedScrollPosition = savedScrollPosition;
}

void CharaEnhanceModel::Init() {
  // Each sub-model is handed this model, through which it finds the current card and sends its
  // calls.
  LevelModel.Init(*this);
  SkillModel.Init(*this);
  LeaderSkillModel.Init(*this);
  RankModel.Init(*this);
  GlobalCanvas::ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type::Enhance);
}

std::optional<int32_t> CharaEnhanceModel::CardId() const {
  if (_indexInCardList < 0 || static_cast<std::size_t>(_indexInCardList) >= _cardIdList.size()) return std::nullopt;
  return _cardIdList[static_cast<std::size_t>(_indexInCardList)];
}

// Looks the card up anew on each call, so an update from the server is seen at once. It is null
// for an index outside the list or a card the player does not own; fetch it again after an update
// instead of holding the pointer.
const CardParameterData* CharaEnhanceModel::CurrentCardParameter() const {
  const std::optional<int32_t> cardId = CardId();
  return cardId ? UserData::Instance().CharacterCardData.GetCardParameter(*cardId) : nullptr;
}

bool CharaEnhanceModel::LeaveIfCardNotOwned() {
  if (CurrentCardParameter()) return false;
  // The flag lets repeated calls ask for the transition once, while each still tells its caller to
  // stop.
  if (!_isLeaving) {
    _isLeaving = true;
    TransitionToCharaEnhanceSelect();
  }
  return true;
}

void CharaEnhanceModel::ChangeCategory(CharaEnhanceTabCategory category) {
  if (category == _currentTabCategory) return;
  _currentTabCategory = category;
  // The page's contents are renewed before listeners hear of the change. Items chosen on the level
  // page remain when the player leaves it and are cleared on the way back in.
  if (category == CharaEnhanceTabCategory::Rank) RankModel.UpdateCardRankDiff();
  if (category == CharaEnhanceTabCategory::Level) LevelModel.ResetAppliedExpItems();
  if (OnChangeCategory) OnChangeCategory(category);
}

void CharaEnhanceModel::TransitionToCharaEnhanceSelect() {
  // Copied out so that the callback does not need this model, which belongs to the screen being
  // left.
  const float position = _savedScrollPosition;
  SceneLoader::Instance().TransitionScene(SceneName::CharaEnhanceSelect, [position](Model& model) {
    if (auto* list = dynamic_cast<CharaEnhanceSelectModel*>(&model)) list->InitialScrollPosition = position;
  });
}

void CharaEnhanceModel::AddDetailScene() {
  const std::optional<int32_t> cardId = CardId();
  if (!cardId) return;
  // The id is captured and not the card pointer, so the parameters are read when the new scene's
  // model is ready. If the card is gone by then, the detail gets none and closes itself.
  const int32_t id = *cardId;
  SceneLoader::Instance().TransitionScene(
      SceneName::CharaDetail,
      [id](Model& model) {
        auto* detail = dynamic_cast<CharaDetailModel*>(&model);
        if (!detail) return;
        if (const CardParameterData* card = UserData::Instance().CharacterCardData.GetCardParameter(id))
          detail->InitCardParameter(*card, false);
      },
      engine::LoadSceneMode::Additive);
}

void CharaEnhanceModel::TransitionToPrevChara() {
  if (_cardIdList.empty()) return;
  // The index wraps round: in a list of 3, going back from 0 gives 2, and going forward from 2
  // gives 0. The empty list is refused first, as it has no index to give.
  ChangeCharacter(DataUtil::GetPrevIndexCircularly(_cardIdList, _indexInCardList));
}

void CharaEnhanceModel::TransitionToNextChara() {
  if (_cardIdList.empty()) return;
  ChangeCharacter(DataUtil::GetNextIndexCircularly(_cardIdList, _indexInCardList));
}

// Loads the same scene again for the other card instead of changing the index here. The id list,
// new index and scroll position are passed on; the open tab and the chosen items are not.
void CharaEnhanceModel::ChangeCharacter(int nextIndexInCardList) {
  SceneLoader::Instance().TransitionScene(
      SceneName::CharaEnhance, [ids = _cardIdList, nextIndexInCardList, position = _savedScrollPosition](Model& model) {
        if (auto* enhance = dynamic_cast<CharaEnhanceModel*>(&model)) enhance->InitInfo(ids, nextIndexInCardList, position);
      });
}

}  // namespace Vantor
