#pragma once

#include <cstdint>
#include <optional>

#include "cards/CardSpriteHolders.h"
#include "data/CardParameterData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "records/CardTypes.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class CardRankUi;

// The small card icon of deck slots, the battle's card buttons and the battle's result screens.
class SmallCardIconUi : public engine::Component {
 public:
  engine::Ref<CardTypeSpriteHolder> _typeSpriteHolder;
  engine::Ref<CardFrameSpriteHolder> _frameSpriteHolder;
  engine::Ref<engine::Image> _rarityFrame;
  engine::Ref<engine::GameObject> _cardRoot;
  engine::Ref<engine::GameObject> _blankRoot;
  engine::Ref<engine::Image> _cardImage;
  engine::Ref<engine::Image> _downedImage;
  engine::Ref<engine::Label> _costText;
  engine::Ref<engine::Image> _typeIconImage;
  engine::Ref<engine::GameObject> _leaderMark;
  engine::Ref<engine::GameObject> _unavailableMask;
  engine::Ref<engine::Image> _cooldownMask;

  // Without a card only the blank slot shows; what the card parts showed stays under it.
  void Init(std::optional<int32_t> cardId, bool isShowLeaderMark);
  void UpdateCost(std::optional<int32_t> cost);
  void SetIsDowned(bool isDowned);
  void SetAvailability(bool isAvailable);
  // The part of the cooldown still to run, 0..1.
  void SetRemainCooldownRate(float rate);
};

// The parts that the large and the middle card icons share.
class CardIconUiBase : public engine::Component {
 public:
  engine::Ref<CardTypeSpriteHolder> _typeSpriteHolder;
  engine::Ref<CardFrameSpriteHolder> _frameSpriteHolder;
  engine::Ref<engine::Image> _rarityFrame;
  engine::Ref<engine::Image> _cardImage;
  engine::Ref<engine::Label> _levelText;
  engine::Ref<engine::Label> _hpText;
  engine::Ref<engine::Label> _atkText;
  engine::Ref<engine::Label> _defText;
  engine::Ref<engine::Label> _costText;
  engine::Ref<CardRankUi> _rankUi;
  engine::Ref<engine::Image> _typeIconImage;

  // Frame, level, unit type and picture: the given sprite at its size, else the card's list
  // image.
  void InitCardInfo(const CardParameterData& cardParameter, engine::SpritePtr cardSprite = nullptr);
  void SetCostText(const CardParameterData& cardParameter);

 protected:
  // One value by the list's sort: the stars for Rank, the stat for Hp, Atk and Def, else the
  // cost.
  void ShowSorted(const CardParameterData& cardParameter, CardSortType sortType, engine::SpritePtr cardSprite);
  void ClearValueTexts();
};

// The card of the character list.
class LargeCardIconUi : public CardIconUiBase {
 public:
  // The cost alone, no stars.
  void SetCard(const CardParameterData& cardParameter);
  void SetCard(const CardParameterData& cardParameter, CardSortType sortType, engine::SpritePtr cardSprite = nullptr);
};

// The card of the deck member picker and the favourite-card editor.
class MiddleCardIconUi : public CardIconUiBase {
 public:
  void SetCard(const CardParameterData& cardParameter, CardSortType sortType);
};

engine::GameObject& BuildSmallCardIconUi(engine::GameObject& parent, const CardSpriteHolders& holders);
engine::GameObject& BuildLargeCardIconUi(engine::GameObject& parent, const CardSpriteHolders& holders);
engine::GameObject& BuildMiddleCardIconUi(engine::GameObject& parent, const CardSpriteHolders& holders);

}  // namespace Vantor
