/*
 * Builds the small, middle and large card icons and fills them with a card's data. The Build
 * functions create the child objects and store them in the component's refs; Init or SetCard later
 * writes sprites and texts through those refs. The middle and large icons share CardIconUiBase,
 * where InitCardInfo draws the face and ShowSorted picks the one value to show. Their stat, cost
 * and rank widgets sit at the same spot, so filling one means emptying or hiding the others.
 */
#include "cards/CardIconUi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/AssetBundleSpriteLoader.h"
#include "cards/CardRarityAndRankUi.h"
#include "cards/CardWidgetTexts.h"
#include "data/RequireRecord.h"
#include "data/SettingDataUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/WidgetParts.h"

namespace Vantor {
namespace {

using WidgetParts::SetShown;
using WidgetParts::SetText;

// A null sprite is assigned too, so a missing holder clears the image instead of leaving the
// former card's sprite on it.
void SetSprite(const engine::Ref<engine::Image>& image, engine::SpritePtr sprite) {
  if (engine::Image* i = image.Get()) i->sprite = std::move(sprite);
}

engine::SpritePtr TypeIcon(const engine::Ref<CardTypeSpriteHolder>& holder, int32_t unitType) {
  return holder ? holder->GetIconSprite(unitType) : nullptr;
}

// Gives the stat behind a sort type. Both Rank and the sorts that fall back to the cost yield
// nullopt, so ShowSorted has to tell those two cases apart itself.
std::optional<ParameterType> SortedStat(CardSortType sortType) {
  switch (sortType) {
    case CardSortType::Hp:
      return ParameterType::Hp;
    case CardSortType::Atk:
      return ParameterType::Atk;
    case CardSortType::Def:
      return ParameterType::Def;
    default:
      return std::nullopt;
  }
}

}  // namespace

void SmallCardIconUi::Init(std::optional<int32_t> cardId, bool isShowLeaderMark) {
  SetShown(_blankRoot, !cardId);
  SetShown(_cardRoot, cardId.has_value());
  if (!cardId) return;
  // An icon can be filled again with another card, so the marks and masks of the former one are
  // reset here. Callers must therefore set a downed state, a cooldown or unavailability after
  // Init, not before.
  SetAvailability(true);
  SetRemainCooldownRate(0);
  SetShown(_leaderMark, isShowLeaderMark);
  SetIsDowned(false);
  const auto& card = RequireRecord<CharacterCardSettingData>(*cardId);
  SetSprite(_rarityFrame, _frameSpriteHolder ? _frameSpriteHolder->GetSmallFrameSprite(card.rarity) : nullptr);
  // This is the default cost from the card's record; a later UpdateCost replaces it.
  UpdateCost(SettingDataUtil::GetDefaultCost(card));
  SetSprite(_typeIconImage, TypeIcon(_typeSpriteHolder, card.unit_type));
  if (engine::Image* image = _cardImage.Get()) AssetBundleSpriteLoader::ReplaceCardListSprite(*image, *cardId);
}

void SmallCardIconUi::UpdateCost(std::optional<int32_t> cost) { SetText(_costText, CardWidgetTexts::CostText(cost)); }

void SmallCardIconUi::SetIsDowned(bool isDowned) { SetShown(_downedImage, isDowned); }

void SmallCardIconUi::SetAvailability(bool isAvailable) { SetShown(_unavailableMask, !isAvailable); }

void SmallCardIconUi::SetRemainCooldownRate(float rate) {
  // Values outside the range are cut off: 1.3 fills the whole mask and -0.2 none of it.
  if (engine::Image* mask = _cooldownMask.Get()) mask->fillAmount = std::clamp(rate, 0.0f, 1.0f);
}

// Leaves the stat texts, the cost and the rank as they are, so a caller has to set or clear those
// itself, as ShowSorted and SetCard do.
void CardIconUiBase::InitCardInfo(const CardParameterData& cardParameter, engine::SpritePtr cardSprite) {
  const auto& card = cardParameter.CardSetting();
  SetSprite(_rarityFrame, _frameSpriteHolder ? _frameSpriteHolder->GetLargeFrameSprite(card.rarity) : nullptr);
  SetText(_levelText, CardWidgetTexts::LevelText(cardParameter.Level()));
  SetSprite(_typeIconImage, TypeIcon(_typeSpriteHolder, card.unit_type));
  engine::Image* image = _cardImage.Get();
  if (!image) return;
  // Only a sprite that was passed in makes the image take its native size here; otherwise the
  // loader is given the image and the card's id.
  if (cardSprite) {
    image->sprite = std::move(cardSprite);
    image->SetNativeSize();
  } else {
    AssetBundleSpriteLoader::ReplaceCardListSprite(*image, cardParameter.CardId());
  }
}

void CardIconUiBase::SetCostText(const CardParameterData& cardParameter) {
  SetText(_costText, CardWidgetTexts::CostText(SettingDataUtil::GetDefaultCost(cardParameter.CardSetting())));
}

void CardIconUiBase::ClearValueTexts() {
  // The list holds pointers to the refs, so the refs themselves are not copied.
  for (const auto* label : {&_hpText, &_atkText, &_defText, &_costText}) SetText(*label, "");
}

// Clears the four value texts first, then fills at most one. For Atk, only _atkText is written and
// the rank is hidden. For Rank, stat is empty and the cost branch is skipped, so the texts stay
// blank and the rank shows. Any sort that is neither Rank nor a stat shows the cost.
void CardIconUiBase::ShowSorted(const CardParameterData& cardParameter, CardSortType sortType,
                                engine::SpritePtr cardSprite) {
  InitCardInfo(cardParameter, std::move(cardSprite));
  ClearValueTexts();
  const std::optional<ParameterType> stat = SortedStat(sortType);
  if (stat) {
    // The last arm stands for Def, because SortedStat returns no stat but these three. A fourth
    // stat added there would end up in _defText unless this choice grows with it.
    const auto& label = *stat == ParameterType::Hp ? _hpText : *stat == ParameterType::Atk ? _atkText : _defText;
    SetText(label, CardWidgetTexts::StatText(*stat, cardParameter.GetParameter(*stat)));
  } else if (sortType != CardSortType::Rank) {
    SetCostText(cardParameter);
  }
  const bool showsRank = sortType == CardSortType::Rank;
  SetShown(_rankUi, showsRank);
  if (showsRank && _rankUi) _rankUi->SetRank(cardParameter.Rank());
}

void LargeCardIconUi::SetCard(const CardParameterData& cardParameter) {
  InitCardInfo(cardParameter);
  // The other overload may have left a stat or the rank on this icon, so both are removed. The
  // cost needs no clearing because SetCostText overwrites it.
  for (const auto* label : {&_hpText, &_atkText, &_defText}) SetText(*label, "");
  SetCostText(cardParameter);
  SetShown(_rankUi, false);
}

void LargeCardIconUi::SetCard(const CardParameterData& cardParameter, CardSortType sortType,
                              engine::SpritePtr cardSprite) {
  ShowSorted(cardParameter, sortType, std::move(cardSprite));
}

void MiddleCardIconUi::SetCard(const CardParameterData& cardParameter, CardSortType sortType) {
  // No sprite is handed on, so the middle icon's picture comes from the loader.
  ShowSorted(cardParameter, sortType, nullptr);
}

namespace {

// The frame, picture and unit-type badge that every card icon shows.
struct CardIconFace {
  engine::Image& frame;
  engine::Image& picture;
  engine::Image& typeIcon;
};

CardIconFace BuildFace(engine::GameObject& root, engine::Vector2 size) {
  engine::Image& picture = WidgetParts::ChildImage("CardImage", root, size);
  engine::Image& frame = WidgetParts::ChildImage("RarityFrame", root, size);
  // The badge's centre lies 28 units in from the left and top edges. On a 160 by 160 icon that is
  // (-52, 52), and with a half width of 24 it leaves a margin of 4.
  engine::Image& typeIcon =
      WidgetParts::ChildImage("TypeIcon", root, {48, 48}, {-size.x / 2 + 28, size.y / 2 - 28});
  return {frame, picture, typeIcon};
}

// What the cost texts show before the cost: the cost mark, or the mark of no cost.
std::vector<engine::SpritePtr> CostSprites() {
  return {WidgetParts::BuiltinSprite("card_cost_icon", {28, 28}), WidgetParts::BuiltinSprite("card_cost_none_icon", {28, 28})};
}

// Icon must have the fields of CardIconUiBase. SmallCardIconUi lacks the level, stat and rank
// fields, so it has a builder of its own.
template <class Icon>
engine::GameObject& BuildSortedIcon(const char* name, engine::GameObject& parent, const CardSpriteHolders& holders,
                                    engine::Vector2 size) {
  auto& root = WidgetParts::Child(name, parent, size);
  root.AddComponent<engine::Image>().color = engine::Color::Clear();
  auto& ui = root.AddComponent<Icon>();
  ui._typeSpriteHolder = holders.types;
  ui._frameSpriteHolder = holders.frames;
  const CardIconFace face = BuildFace(root, size);
  ui._rarityFrame = face.frame;
  ui._cardImage = face.picture;
  ui._typeIconImage = face.typeIcon;
  const float bottom = -size.y / 2;
  ui._levelText = WidgetParts::ChildLabel("LevelText", root, {size.x, 36}, {0, size.y / 2 - 24}, 24);
  // The three stats, the cost and the rank share this position; they stay readable because only
  // one of them is filled at a time. On an icon 300 high, bottom is -150 and they are centred at
  // -126, while the level sits at 126.
  ui._hpText = WidgetParts::ChildLabel("HpText", root, {size.x, 36}, {0, bottom + 24}, 24);
  ui._atkText = WidgetParts::ChildLabel("AtkText", root, {size.x, 36}, {0, bottom + 24}, 24);
  ui._defText = WidgetParts::ChildLabel("DefText", root, {size.x, 36}, {0, bottom + 24}, 24);
  ui._costText = WidgetParts::ChildLabel("CostText", root, {size.x, 36}, {0, bottom + 24}, 24);
  ui._costText->inlineSprites = CostSprites();
  auto& rank = BuildCardRankUi(root);
  rank.transform().anchoredPosition = {0, bottom + 24};
  // Stays hidden until ShowSorted is called with the Rank sort.
  rank.SetActive(false);
  ui._rankUi = rank.GetComponent<CardRankUi>();
  return root;
}

}  // namespace

engine::GameObject& BuildSmallCardIconUi(engine::GameObject& parent, const CardSpriteHolders& holders) {
  constexpr engine::Vector2 kSize{160, 160};
  auto& root = WidgetParts::Child("SmallCardIconUi", parent, kSize);
  auto& ui = root.AddComponent<SmallCardIconUi>();
  ui._typeSpriteHolder = holders.types;
  ui._frameSpriteHolder = holders.frames;
  // The card's parts hang under this object and the blank picture under its sibling, so Init swaps
  // the whole slot by toggling the two roots.
  auto& card = WidgetParts::Child("CardRoot", root, kSize);
  ui._cardRoot = card;
  const CardIconFace face = BuildFace(card, kSize);
  ui._rarityFrame = face.frame;
  ui._cardImage = face.picture;
  ui._typeIconImage = face.typeIcon;
  ui._costText = WidgetParts::ChildLabel("CostText", card, {kSize.x, 36}, {0, -kSize.y / 2 + 20}, 24);
  ui._costText->inlineSprites = CostSprites();
  ui._leaderMark = WidgetParts::ChildImage("LeaderMark", card, {48, 48}, {52, 52}).gameObject();
  ui._leaderMark->GetComponent<engine::Image>()->sprite = WidgetParts::BuiltinSprite("card_leader_mark", {48, 48});
  // The downed image and the unavailable mask are not hidden here; Init with a card does that.
  ui._downedImage = WidgetParts::ChildImage("DownedImage", card, kSize);
  ui._downedImage->color = engine::Color(0, 0, 0, 0.6f);
  ui._unavailableMask = WidgetParts::ChildImage("UnavailableMask", card, kSize).gameObject();
  ui._unavailableMask->GetComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.4f);
  ui._cooldownMask = WidgetParts::ChildImage("CooldownMask", card, kSize);
  // fillAmount takes effect only on a Filled image. It starts at 0, so no cooldown shows before
  // SetRemainCooldownRate is called.
  ui._cooldownMask->type = engine::Image::Type::Filled;
  ui._cooldownMask->color = engine::Color(0, 0, 0, 0.5f);
  ui._cooldownMask->fillAmount = 0;
  auto& blank = WidgetParts::ChildImage("BlankRoot", root, kSize);
  blank.sprite = WidgetParts::BuiltinSprite("card_blank_s", kSize);
  ui._blankRoot = blank.gameObject();
  return root;
}

engine::GameObject& BuildLargeCardIconUi(engine::GameObject& parent, const CardSpriteHolders& holders) {
  return BuildSortedIcon<LargeCardIconUi>("LargeCardIconUi", parent, holders, {220, 300});
}

engine::GameObject& BuildMiddleCardIconUi(engine::GameObject& parent, const CardSpriteHolders& holders) {
  return BuildSortedIcon<MiddleCardIconUi>("MiddleCardIconUi", parent, holders, {180, 240});
}

}  // namespace Vantor
