#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "records/ItemIconUiData.h"
#include "records/ItemType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// The one square icon of every item, gem, card, trophy and unlock: a frame by kind and rarity,
// the picture, a count, a badge for where a reward comes from, a lock with its level and a
// gray-out overlay that can fill partially. Every Init redraws all it sets.
class ItemIconUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> Button;  // the icon's tap target
  engine::Ref<engine::CanvasGroup> _rootCanvasGroup;
  engine::Ref<engine::GameObject> _iconRoot;
  engine::Ref<engine::GameObject> _blankRoot;
  engine::Ref<engine::Image> _grayOutImage;
  engine::Ref<engine::Image> _frameImage;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Label> _countText;
  engine::Ref<engine::GameObject> _lockedRoot;
  engine::Ref<engine::Label> _unlockedLevelText;
  // By rarity 1..4; the item list frames trophies as well. A rarity outside a list gives no sprite.
  std::vector<engine::SpritePtr> _itemRarityFrameSpriteArray;
  std::vector<engine::SpritePtr> _cardRarityFrameSpriteArray;
  engine::SpritePtr _gemFrameSprite;
  engine::SpritePtr _gemIconSprite;
  engine::SpritePtr _trophyIconSprite;
  engine::SpritePtr _facilityUnlockedIconSprite;
  engine::SpritePtr _storyUnlockedIconSprite;
  engine::SpritePtr _otherFrameSprite;
  engine::Ref<engine::GameObject> _infoBase;
  engine::Ref<engine::GameObject> _fixedRewardRoot;
  engine::Ref<engine::GameObject> _challengeRewardIcon1;
  engine::Ref<engine::GameObject> _challengeRewardIcon2;
  engine::Ref<engine::GameObject> _challengeRewardIcon3;
  engine::Ref<engine::GameObject> _bonusBase;
  engine::Ref<engine::GameObject> _rankingEventTotalScoreBase;

  // An item, its type from its record, no unlock level, the count visible.
  void Init(int32_t itemId, std::optional<int32_t> count, bool withGrayedOut, bool isLocked,
            RewardOriginType rewardOriginType);
  // No record shows the blank state and leaves the rest as it was, hidden under it.
  void Init(const std::optional<ItemIconUiData>& iconUiData, bool forceInvisibleCount);
  void SetCount(std::optional<int32_t> count, bool forceInvisibleCount);
  // How much of the gray-out overlay is filled, 0..1 (the battle's item cooldown).
  void SetGrayedOutRate(float rate);
  engine::CanvasGroup* RootCanvasGroup() const { return _rootCanvasGroup.Get(); }

 private:
  void ShowFrame(const ItemIconUiData& data);
  void ShowPicture(const ItemIconUiData& data);
  void ShowOriginBadges(RewardOriginType rewardOriginType);
};

// The icon as the scenes place it, with the built-in frames, pictures and badges.
engine::GameObject& BuildItemIconUi(engine::GameObject& parent);

}  // namespace Vantor
