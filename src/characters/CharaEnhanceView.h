/*
 * Declares the enhancement screen of a single card: one component per panel, the view that owns
 * references to them, and the presenter that ties them to the model. The panels expose UpdateView
 * for drawing and public buttons or callbacks for the presenter to fill. They don't call the model
 * directly, so what a click does is decided in CharaEnhancePresenter::SubscribeView. Most widget
 * references are tested before use, so an unset one is usually just left out of the drawing.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "characters/CharaEnhanceModel.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "records/ItemType.h"

namespace engine {
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class CardLeaderSkillUi;
class CardParameterUi;
class CardRankUi;
class CardRarityIconUi;
class CardSkillUi;
class CardTypeSpriteHolder;
class ItemIconUi;
class LargeCardIconUi;
class RequiredItemUi;
class SelectableTab;

using ShowItemDetailCallback = std::function<void(ItemType, int32_t)>;

// The level before and after the exp items put on.
class CharaEnhanceLevelTextUi : public engine::Component {
 public:
  // Hidden at the level cap, where _alreadyMaxLevelText takes its place.
  engine::Ref<engine::GameObject> _levelDiffRoot;
  engine::Ref<engine::Label> _beforeText;
  // This and _noDiffAfterText show the same number in two looks; at most one has text at a time.
  engine::Ref<engine::Label> _diffAfterText;
  engine::Ref<engine::Label> _noDiffAfterText;
  engine::Ref<engine::Image> _diffImage;
  engine::Ref<engine::Image> _noDiffImage;
  engine::Ref<engine::Label> _maxLevelText;
  engine::Ref<engine::Label> _alreadyMaxLevelText;

  void UpdateView(const CardParameterData& current, const CardParameterData& preview);
};

// The level tab: three exp item counters, the gauge and the use button.
class CharaEnhanceLevelUi : public engine::Component {
 public:
  // Width of a full gauge; the masks are set to a part of it, from the rate within the level.
  static constexpr float ExpGaugeWidthMax = 405.0f;
  // Seconds of game time from the first step of a held button to the second; the interval below
  // separates those after it. Both follow the time scale.
  static constexpr double AutoAppliedDelay = 0.3;
  static constexpr double AutoAppliedInterval = 0.05;

  // By Small, Middle, Big.
  struct Counter {
    engine::Ref<BlockMultiTouchButton> increaseButton;
    engine::Ref<BlockMultiTouchButton> decreaseButton;
    engine::Ref<engine::Label> appliedCountText;
    engine::Ref<engine::Label> possessedCountText;
    engine::Ref<ItemIconUi> iconUi;
  };

  engine::Ref<BlockMultiTouchButton> UseExpItemButton;
  // Entry i belongs to ExpItemIds[i], so reordering one without the other would show and spend the
  // wrong item.
  std::array<Counter, 3> _counters;
  engine::Ref<engine::GameObject> _expItemRoot;
  engine::Ref<engine::GameObject> _levelMaxRoot;
  engine::Ref<CharaEnhanceLevelTextUi> _levelTextUi;
  engine::Ref<engine::RectTransform> _expGaugeBeforeImageMask;
  engine::Ref<engine::RectTransform> _expGaugeAfterImageMask;
  ShowItemDetailCallback ShowItemDetail;
  // The bool is true for an increase. It is called for the first step and for every repeat, and
  // the receiver keeps the count within its limits.
  std::function<void(ExpItemId, bool)> OnClickChangeAppliedExpItemButton;

  // Called from CharaEnhanceView::Init to wire the icons and the plus and minus buttons.
  void Init();
  void UpdateView(const CardParameterData& current, const CardParameterData& preview, bool isApplied,
                  const CharaEnhanceLevelModel::CountDic& counts);
  bool IsRepeating() const { return _repeat.has_value(); }
  // Plays the sound once and replaces any repeat in progress. The repeat then runs until
  // StopAutoChangeAppliedExpItemCount, or until Update sees no touch left.
  void BeginAutoChangeAppliedExpItemCount(ExpItemId id, bool isIncreased);
  void StopAutoChangeAppliedExpItemCount() { _repeat.reset(); }
  void Update() override;

 private:
  engine::Task<> AutoUpdateRoutine(ExpItemId id, bool isIncreased);
  // The running repeat, empty while no button is held. At most one exists, whichever button
  // started it.
  std::optional<engine::Task<>> _repeat;
};

// The parameters of the card and their change by the preview.
class CharaEnhanceStatusUi : public engine::Component {
 public:
  engine::Ref<CardParameterUi> _hpUi;
  engine::Ref<CardParameterUi> _atkUi;
  engine::Ref<CardParameterUi> _defUi;
  engine::Ref<CardParameterUi> _moveSpeedUi;
  engine::Ref<CardParameterUi> _actionIntervalUi;
  engine::Ref<CardParameterUi> _knockBackCountUi;
  // Title of the last row, whose meaning changes with the unit type. Only one of the two texts
  // below is visible with it.
  engine::Ref<engine::Label> _miscTitleText;
  engine::Ref<engine::Label> _supportEffectText;
  engine::Ref<engine::Label> _attackCountTypeText;

  void UpdateView(const CardParameterData& current, const CardParameterData& after);
};

// The skill tab: raises the skill level by spending duplicates of the card, and shows held against
// required copies until the top level is reached.
class CharaEnhanceSkillUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> LevelUpButton;
  engine::Ref<CardSkillUi> _skillInfoUi;
  engine::Ref<engine::GameObject> _levelUpRoot;
  engine::Ref<engine::GameObject> _levelMaxRoot;
  engine::Ref<engine::Label> _beforeLevelText;
  engine::Ref<engine::Label> _afterLevelText;
  engine::Ref<engine::Label> _cardCountText;
  engine::Ref<LargeCardIconUi> _cardUi;
  // Used when there are enough duplicates and at the top level; a shortage turns the count red.
  engine::Color CountTextDefaultColor = engine::Color::FromBytes(75, 32, 10);

  void UpdateView(const CardParameterData& card);
};

// The materials of a step, slot by slot; a click or a long press on one opens its detail.
void ShowRequiredItems(std::vector<engine::Ref<RequiredItemUi>>& slots, const std::vector<ItemData>& items,
                       const ShowItemDetailCallback& showItemDetail);

// The leader skill tab: shows the present and the next level with the items the step takes, or
// only the top-level display once there is no next level.
class CharaEnhanceLeaderSkillUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> LevelUpButton;
  // The number of slots bounds how many materials can be seen; unused ones are hidden.
  std::vector<engine::Ref<RequiredItemUi>> _requiredItemUiList;
  engine::Ref<CardLeaderSkillUi> _leaderSkillInfoUi;
  engine::Ref<engine::GameObject> _levelUpRoot;
  engine::Ref<engine::GameObject> _levelMaxRoot;
  engine::Ref<engine::Label> _beforeLevelText;
  engine::Ref<engine::Label> _afterLevelText;
  // Copied into the slots at each UpdateView, so it should be set before the first drawing. The
  // same holds for the rank panel's callback.
  ShowItemDetailCallback ShowItemDetail;

  void UpdateView(const CardParameterData& card);
};

// The rank tab: shows one of three states, namely top rank, card level too low, or rank-up
// display. The last may still have its button off when items are short.
class CharaEnhanceRankUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> RankUpButton;
  std::vector<engine::Ref<RequiredItemUi>> _requiredItemUiList;
  // The two places of _rankDiffRoot, chosen by whether the next rank unlocks a skill and the text
  // about it needs room.
  engine::Vector2 _rankDiffRootPosWhenUnlockSkill;
  engine::Vector2 _rankDiffRootPosWhenNotUnlockSkill;
  engine::Ref<engine::RectTransform> _rankDiffRoot;
  engine::Ref<engine::GameObject> _requiredItemListRoot;
  engine::Ref<engine::GameObject> _rankUpRoot;
  engine::Ref<engine::GameObject> _rankMaxRoot;
  engine::Ref<engine::GameObject> _requiredMoreLevelRoot;
  engine::Ref<engine::Label> _requiredMoreLevelText;
  engine::Ref<CardRankUi> _beforeRankUi;
  engine::Ref<CardRankUi> _afterRankUi;
  engine::Ref<engine::Label> _willUnlockSkillText;
  ShowItemDetailCallback ShowItemDetail;

  void UpdateView(const CardParameterData& card);
  // Part of UpdateView; next must be the same card one rank higher, since the two are compared.
  void UpdateWillUnlockSkillCount(const CardParameterData& current, const CardParameterData& next);
};

// Passes card data on to the panels and switches them by tab. It stores no card and no selected
// tab, so both come in with each call.
class CharaEnhanceView : public View {
 public:
  engine::Ref<CardTypeSpriteHolder> _typeSpriteHolder;
  engine::Ref<BlockMultiTouchButton> BackButton;
  engine::Ref<BlockMultiTouchButton> DetailButton;
  engine::Ref<BlockMultiTouchButton> PrevCharaButton;
  engine::Ref<BlockMultiTouchButton> NextCharaButton;
  engine::Ref<engine::GameObject> _prevCharaButtonDummyImage;
  engine::Ref<engine::GameObject> _nextCharaButtonDummyImage;
  engine::Ref<engine::Label> _cardNameText;
  // The tabs are public because the presenter attaches their clicks, while the view itself sets
  // their focus.
  engine::Ref<SelectableTab> _changeCategoryLevelTab;
  engine::Ref<SelectableTab> _changeCategorySkillTab;
  engine::Ref<SelectableTab> _changeCategoryLeaderSkillTab;
  engine::Ref<SelectableTab> _changeCategoryRankUpTab;
  engine::Ref<CardRankUi> _commonCardRankUi;
  engine::Ref<engine::Image> _fullImage;
  engine::Ref<engine::Image> _typeIconImage;
  engine::Ref<CardRarityIconUi> _commonCardRarityIcon;
  engine::Ref<CharaEnhanceStatusUi> StatusUi;
  engine::Ref<CharaEnhanceLevelUi> LevelUi;
  engine::Ref<CharaEnhanceSkillUi> SkillUi;
  engine::Ref<CharaEnhanceLeaderSkillUi> LeaderSkillUi;
  engine::Ref<CharaEnhanceRankUi> RankUi;

  void Init() override;
  // Sets what belongs to the card itself, such as picture, name, rarity and type, and ends with
  // ApplyCurrentData. After a mere level or rank change ApplyCurrentData is enough.
  void InitCardData(const CardParameterData& card);
  void ApplyCurrentData(const CardParameterData& card);
  // The before card is the present state and after is the preview; passing the same card twice
  // shows no change.
  void OnChangeAppliedExpItemCount(const CardParameterData& before, const CardParameterData& after, bool isApplied,
                                   const CharaEnhanceLevelModel::CountDic& counts);
  void OnUpdateCardRankDiff(const CardParameterData& current, const CardParameterData& after);
  void OnChangeCardIdListCount(int count);
  void OnChangeCategory(CharaEnhanceTabCategory category);
  void ShowSelectedCagegoryUi(CharaEnhanceTabCategory category);
  void UpdateFocusedTab(CharaEnhanceTabCategory category);
};

// Init needs a model whose current card is owned and stops early otherwise, leaving the view
// undrawn.
class CharaEnhancePresenter : public Presenter<CharaEnhanceModel, CharaEnhanceView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
