/*
 * Draws one ItemIconUiData onto the icon's widgets and builds the object tree that holds them. The
 * Init that takes an item id wraps its arguments in a record and passes it to the other Init,
 * which switches between blank and filled state and then sets overlay, frame, picture, count,
 * badges and lock in turn. What to show is decided in ItemIconSelection; the methods here only map
 * that choice to sprites and visibility. BuildItemIconUi must have wired the references and filled
 * the sprite lists before an Init can show the built-in art.
 */
#include "items/ItemIconUi.h"

#include <algorithm>
#include <string>

#include "assets/PersistentCacheManager.h"
#include "data/ItemLookup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconSelection.h"

namespace Vantor {
namespace {

using WidgetParts::SetShown;
using WidgetParts::SetText;

// Takes the getter as a member pointer so that card and item pictures share one null check. With
// no cache instance the result is a null sprite, which the callers assign, so the old picture does
// not stay.
engine::SpritePtr CachedIcon(engine::SpritePtr (PersistentCacheManager::*get)(int32_t), int32_t id) {
  PersistentCacheManager* cache = PersistentCacheManager::Instance();
  return cache ? (cache->*get)(id) : nullptr;
}

}  // namespace

void ItemIconUi::Init(int32_t itemId, std::optional<int32_t> count, bool withGrayedOut, bool isLocked,
                      RewardOriginType rewardOriginType) {
  // Throws for an unknown item id before any widget has changed.
  const auto type = static_cast<ItemType>(RequireItemSetting(itemId).type);
  Init(ItemIconUiData(type, itemId, count, rewardOriginType, withGrayedOut, isLocked, std::nullopt), false);
}

void ItemIconUi::Init(const std::optional<ItemIconUiData>& iconUiData, bool forceInvisibleCount) {
  // The two roots are always set to opposite states, so blank and filled content never show
  // together.
  SetShown(_blankRoot, !iconUiData);
  SetShown(_iconRoot, iconUiData.has_value());
  if (!iconUiData) return;
  const ItemIconUiData& data = *iconUiData;
  SetShown(_grayOutImage, data.WithGrayedOut());
  ShowFrame(data);
  ShowPicture(data);
  // Kinds that show no count pass on an empty one instead of skipping the call: a trophy with
  // count 3 gets an empty text, which replaces a number left by an earlier Init.
  SetCount(ItemIconSelection::ShowsCount(data.ItemType()) ? data.Count() : std::nullopt, forceInvisibleCount);
  ShowOriginBadges(data.RewardOriginType());
  SetShown(_lockedRoot, data.IsLocked());
  // The label sits under the lock in the built tree, so a level is visible only while the lock is
  // shown as well.
  SetText(_unlockedLevelText, ItemIconSelection::UnlockedLevelText(data.UnLockedLevel()));
}

// Can be called after Init to change the number alone. It doesn't ask ShowsCount, so a count given
// here directly is written for any kind.
void ItemIconUi::SetCount(std::optional<int32_t> count, bool forceInvisibleCount) {
  SetText(_countText, ItemIconSelection::CountText(count, forceInvisibleCount));
}

void ItemIconUi::SetGrayedOutRate(float rate) {
  // Out-of-range rates are cut to the ends: 1.5 fills the overlay fully and -0.2 empties it. Only
  // the fill changes; whether the overlay is visible is up to Init.
  if (engine::Image* grayOut = _grayOutImage.Get()) grayOut->fillAmount = std::clamp(rate, 0.0f, 1.0f);
}

void ItemIconUi::ShowFrame(const ItemIconUiData& data) {
  engine::Image* frame = _frameImage.Get();
  // Leaves before SelectFrame, so an icon without a frame image needs no rarity record.
  if (!frame) return;
  const ItemIconSelection::Frame choice = ItemIconSelection::SelectFrame(data.ItemType(), data.Id());
  switch (choice.kind) {
    case ItemIconSelection::FrameKind::Gem:
      frame->sprite = _gemFrameSprite;
      break;
    case ItemIconSelection::FrameKind::ItemRarity:
      // Rarity counts from one, so rarity 1 takes the first sprite of the list.
      frame->sprite = WidgetParts::SpriteFromOne(_itemRarityFrameSpriteArray, choice.rarity);
      break;
    case ItemIconSelection::FrameKind::CardRarity:
      frame->sprite = WidgetParts::SpriteFromOne(_cardRarityFrameSpriteArray, choice.rarity);
      break;
    case ItemIconSelection::FrameKind::Other:
      frame->sprite = _otherFrameSprite;
      break;
  }
  // Has to follow the switch, because the native size comes from the sprite assigned there.
  frame->SetNativeSize();
}

void ItemIconUi::ShowPicture(const ItemIconUiData& data) {
  engine::Image* icon = _icon.Get();
  if (!icon) return;
  using ItemIconSelection::Picture;
  switch (ItemIconSelection::SelectPicture(data.ItemType())) {
    case Picture::GemIcon:
      icon->sprite = _gemIconSprite;
      break;
    case Picture::GachaTicketIcon:
      // A ticket that no gacha names keeps the picture it had.
      if (const std::optional<int32_t> gachaId = ItemIconSelection::FindGachaIdOfTicket(data.Id())) {
        // This cache entry is looked up by gacha id, not by the ticket's item id, hence the search
        // above.
        PersistentCacheManager* cache = PersistentCacheManager::Instance();
        icon->sprite = cache ? cache->GetGachaTicketIconByGachaId(*gachaId) : nullptr;
      }
      break;
    case Picture::TrophyIcon:
      icon->sprite = _trophyIconSprite;
      break;
    case Picture::StoryUnlockedIcon:
      icon->sprite = _storyUnlockedIconSprite;
      break;
    case Picture::FacilityUnlockedIcon:
      icon->sprite = _facilityUnlockedIconSprite;
      break;
    case Picture::CardIcon:
      icon->sprite = CachedIcon(&PersistentCacheManager::GetCardIcon, data.Id());
      break;
    case Picture::ItemIcon:
      icon->sprite = CachedIcon(&PersistentCacheManager::GetItemIcon, data.Id());
      break;
  }
  icon->SetNativeSize();
}

// Every badge is set, the false ones too, so an icon that is used again drops the badges of its
// previous reward.
void ItemIconUi::ShowOriginBadges(RewardOriginType rewardOriginType) {
  const ItemIconSelection::OriginBadges badges = ItemIconSelection::SelectOriginBadges(rewardOriginType);
  SetShown(_infoBase, badges.infoBase);
  SetShown(_fixedRewardRoot, badges.fixedRewardRoot);
  SetShown(_challengeRewardIcon1, badges.challengeRewardIcon1);
  SetShown(_challengeRewardIcon2, badges.challengeRewardIcon2);
  SetShown(_challengeRewardIcon3, badges.challengeRewardIcon3);
  SetShown(_bonusBase, badges.bonusBase);
  SetShown(_rankingEventTotalScoreBase, badges.rankingEventTotalScoreBase);
}

// Creates the objects under parent, stores references to them in the component and returns the
// root, not the component. Overlay, badges, lock and blank picture start inactive; an Init turns
// on what its data calls for.
engine::GameObject& BuildItemIconUi(engine::GameObject& parent) {
  using WidgetParts::BuiltinSprite;
  constexpr engine::Vector2 kSize{160, 160};
  constexpr engine::Vector2 kPicture{128, 128};
  auto& root = WidgetParts::Child("ItemIconUi", parent, kSize);
  auto& hitArea = root.AddComponent<engine::Image>();
  // Invisible, but it covers the full square and serves as the button's target graphic, so the
  // whole icon is the tap area.
  hitArea.color = engine::Color::Clear();
  auto& ui = root.AddComponent<ItemIconUi>();
  ui._rootCanvasGroup = root.AddComponent<engine::CanvasGroup>();
  auto& button = root.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = hitArea;
  ui.Button = button;

  auto& icon = WidgetParts::Child("IconRoot", root, kSize);
  ui._iconRoot = icon;
  ui._icon = WidgetParts::ChildImage("Icon", icon, kPicture);
  ui._frameImage = WidgetParts::ChildImage("Frame", icon, kSize);
  // Tall enough for the line of the widest fallback font at this size.
  ui._countText = WidgetParts::ChildLabel("CountText", icon, {150, 44}, {0, -56});
  ui._countText->alignment = engine::Label::Alignment::Right;
  ui._grayOutImage = WidgetParts::ChildImage("GrayOut", icon, kSize);
  // The fill amount set by SetGrayedOutRate has an effect only on a filled image.
  ui._grayOutImage->type = engine::Image::Type::Filled;
  ui._grayOutImage->color = engine::Color(0, 0, 0, 0.5f);
  ui._grayOutImage->gameObject().SetActive(false);

  // Returns the badge's object, so that it can be stored as a reference and also act as parent for
  // further badges.
  auto badge = [](const std::string& name, engine::GameObject& parent, const std::string& sprite,
                  engine::Vector2 size, engine::Vector2 position) -> engine::GameObject& {
    auto& image = WidgetParts::ChildImage(name, parent, size, position);
    image.sprite = BuiltinSprite(sprite, size);
    image.gameObject().SetActive(false);
    return image.gameObject();
  };
  auto& info = badge("InfoBase", icon, "item_icon_badge_info_base", {100, 36}, {-30, 62});
  ui._infoBase = info;
  // This badge and the three challenge icons share one spot on the info base, which works because
  // an origin raises only one of them.
  ui._fixedRewardRoot = badge("FixedRewardRoot", info, "item_icon_badge_fixed", {36, 36}, {});
  ui._challengeRewardIcon1 = badge("ChallengeRewardIcon1", info, "item_icon_badge_challenge_1", {36, 36}, {});
  ui._challengeRewardIcon2 = badge("ChallengeRewardIcon2", info, "item_icon_badge_challenge_2", {36, 36}, {});
  ui._challengeRewardIcon3 = badge("ChallengeRewardIcon3", info, "item_icon_badge_challenge_3", {36, 36}, {});
  // Occupies the same place as the info base and the total score badge; SelectOriginBadges raises
  // at most one of these three bases.
  ui._bonusBase = badge("BonusBase", icon, "item_icon_badge_bonus", {100, 36}, {-30, 62});
  ui._rankingEventTotalScoreBase =
      badge("RankingEventTotalScoreBase", icon, "item_icon_badge_total_score", {100, 36}, {-30, 62});

  auto& locked = badge("LockedRoot", icon, "item_icon_locked", kSize, {});
  ui._lockedRoot = locked;
  ui._unlockedLevelText = WidgetParts::ChildLabel("UnlockedLevelText", locked, {150, 40}, {0, -40});

  // A child of the root and not of the icon root, since Init hides the icon root exactly when this
  // picture has to show.
  auto& blank = WidgetParts::ChildImage("BlankRoot", root, kSize);
  blank.sprite = BuiltinSprite("item_icon_blank", kSize);
  blank.gameObject().SetActive(false);
  ui._blankRoot = blank.gameObject();

  // Pushing in ascending order puts rarity 3 at index 2, the order that the one-based lookup in
  // ShowFrame expects. The upper bound also covers the fixed rarity 4 of special trophies.
  for (int rarity = 1; rarity <= 4; ++rarity) {
    ui._itemRarityFrameSpriteArray.push_back(BuiltinSprite("item_icon_frame_rarity_" + std::to_string(rarity), kSize));
    ui._cardRarityFrameSpriteArray.push_back(BuiltinSprite("item_icon_frame_card_" + std::to_string(rarity), kSize));
  }
  ui._gemFrameSprite = BuiltinSprite("item_icon_frame_gem", kSize);
  ui._otherFrameSprite = BuiltinSprite("item_icon_frame_other", kSize);
  ui._gemIconSprite = BuiltinSprite("item_icon_picture_gem", kPicture);
  ui._trophyIconSprite = BuiltinSprite("item_icon_picture_trophy", kPicture);
  ui._facilityUnlockedIconSprite = BuiltinSprite("item_icon_picture_facility_unlocked", kPicture);
  ui._storyUnlockedIconSprite = BuiltinSprite("item_icon_picture_story_unlocked", kPicture);
  return root;
}

}  // namespace Vantor
