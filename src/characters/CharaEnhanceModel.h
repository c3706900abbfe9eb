#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/CardParameterData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "records/CardTypes.h"
#include "records/ItemData.h"

namespace Vantor {

enum class CharaEnhanceTabCategory { Level = 0, Skill = 1, LeaderSkill = 2, Rank = 3 };

inline constexpr ExpItemId ExpItemIds[] = {ExpItemId::Small, ExpItemId::Middle, ExpItemId::Big};

class CharaEnhanceModel;

// The exp items put on the scale and the level-up they buy.
class CharaEnhanceLevelModel {
 public:
  using CountDic = std::map<ExpItemId, int32_t>;
  std::function<void(const CardParameterData& current, const CardParameterData& preview)> OnChangeAppliedExpItemCount;
  std::function<void(const CardParameterData& current)> OnChangeLevel;

  void Init(CharaEnhanceModel& parentModel) { _parentModel = &parentModel; }
  const CountDic& AppliedExpItemCountDic() const { return _appliedExpItemCountDic; }
  int32_t AppliedCount(ExpItemId id) const;
  bool IsAppliedExpItem() const;
  int64_t AppliedTotalExpByExpItem() const;

  // Refused without a word past the rules: no increase once the preview is at max level, never
  // below 0 nor above the count held.
  void ChangeAppliedExpItemCount(ExpItemId expItemId, bool isIncreased);
  void ResetAppliedExpItems();
  // None while the shown card is not owned.
  std::optional<CardParameterData> CreateCardParameterWithAppliedExpItem() const;
  void UseExpItem();
  void SendApiCharacterBuildUpExp();

 private:
  CharaEnhanceModel* _parentModel = nullptr;
  CountDic _appliedExpItemCountDic;
};

// Skill levels bought with duplicates of the card.
class CharaEnhanceSkillModel {
 public:
  std::function<void(const CardParameterData& current)> OnChangeLevel;

  void Init(CharaEnhanceModel& parentModel) { _parentModel = &parentModel; }
  // The duplicates the next skill level needs; none at the top level or when the master list has
  // no entry for the card's skill level.
  static std::optional<int32_t> RequiredDuplicateCount(const CardParameterData& card);
  static bool CanLevelUp(const CardParameterData& card);
  void LevelUp();
  void SendApiSkillLevelUp();

 private:
  CharaEnhanceModel* _parentModel = nullptr;
};

// Leader-skill levels bought with materials.
class CharaEnhanceLeaderSkillModel {
 public:
  std::function<void(const CardParameterData& current)> OnChangeLevel;

  void Init(CharaEnhanceModel& parentModel) { _parentModel = &parentModel; }
  // The materials of the next level; empty at the top level.
  static std::vector<ItemData> RequiredItems(const CardParameterData& card);
  static bool CanLevelUp(const CardParameterData& card);
  void LevelUp();
  void SendApiLeaderSkillLevelUp();

 private:
  CharaEnhanceModel* _parentModel = nullptr;
};

// Ranks bought with materials once the card is at its rarity's rank-up level.
class CharaEnhanceRankModel {
 public:
  std::function<void(const CardParameterData& current, const CardParameterData& after)> OnUpdateCardRankDiff;

  void Init(CharaEnhanceModel& parentModel) { _parentModel = &parentModel; }
  static std::vector<ItemData> RequiredItems(const CardParameterData& card);
  // The level the next rank needs; none at the top rank or when the rarity's list has no entry
  // for the card's rank.
  static std::optional<int32_t> RequiredLevel(const CardParameterData& card);
  static bool CanRankUp(const CardParameterData& card);
  // The skill numbers the next rank unlocks.
  static std::vector<int32_t> NewlyUnlockedSkills(const CardParameterData& current, const CardParameterData& next);
  void UpdateCardRankDiff();
  void RankUp();
  void SendApiCharacterRankUp();

 private:
  CharaEnhanceModel* _parentModel = nullptr;
};

// The enhancement screen's model: one card of the list it came from, paged in turn.
class CharaEnhanceModel : public Model {
 public:
  CharaEnhanceLevelModel LevelModel;
  CharaEnhanceSkillModel SkillModel;
  CharaEnhanceLeaderSkillModel LeaderSkillModel;
  CharaEnhanceRankModel RankModel;
  std::function<void(CharaEnhanceTabCategory)> OnChangeCategory;

  // Set by the opener before Init.
  void InitInfo(std::vector<int32_t> cardIdList, int indexInCardList, float savedScrollPosition);
  void Init() override;

  CharaEnhanceTabCategory CurrentTabCategory() const { return _currentTabCategory; }
  int CardIdListCount() const { return static_cast<int>(_cardIdList.size()); }
  int IndexInCardList() const { return _indexInCardList; }
  const std::vector<int32_t>& CardIdList() const { return _cardIdList; }
  float SavedScrollPosition() const { return _savedScrollPosition; }
  // None when the list is empty.
  std::optional<int32_t> CardId() const;
  // The player's card as the server last reported it; null once it is no longer owned.
  const CardParameterData* CurrentCardParameter() const;
  // Back to the list when the shown card is not owned; true when it went.
  bool LeaveIfCardNotOwned();

  void ChangeCategory(CharaEnhanceTabCategory category);
  void TransitionToCharaEnhanceSelect();
  void AddDetailScene();
  void TransitionToPrevChara();
  void TransitionToNextChara();
  void ChangeCharacter(int nextIndexInCardList);

 private:
  float _savedScrollPosition = 0;
  int _indexInCardList = 0;
  std::vector<int32_t> _cardIdList;
  CharaEnhanceTabCategory _currentTabCategory = CharaEnhanceTabCategory::Level;
  bool _isLeaving = false;
};

void BuildCharaEnhanceScene(engine::Scene& scene);

}  // namespace Vantor
