#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vantor {

// The persistent object that keeps the three most used sprite atlases (item icons, card
// thumbnails, exploration places) once they were first asked for, and the gacha-ticket icons
// that ship with the application.
class PersistentCacheManager : public engine::Component {
 public:
  static constexpr std::string_view GachaTicketIconPrefix = "common_icon_gacha_ticket_";

  // Content, set by the builder before the object wakes.
  std::vector<engine::SpritePtr> _gachaTicketIconList;

  // The one instance; null while there is none.
  static PersistentCacheManager* Instance() { return s_instance.Get(); }

  // The sprite of that id from its persistent atlas; null when the atlas bundle or the sprite is
  // missing (a missing bundle is looked for again at the next call).
  engine::SpritePtr GetItemIcon(int32_t itemId);
  engine::SpritePtr GetCardIcon(int32_t cardId);
  engine::SpritePtr GetExplorationDetail(int32_t placeId);
  // The first configured ticket icon named GachaTicketIconPrefix + name; null when none.
  engine::SpritePtr GetGachaTicketIcon(std::string_view name) const;
  // Null as well for a gacha the master data lacks.
  engine::SpritePtr GetGachaTicketIconByGachaId(int32_t gachaId) const;
  // Forgets the three atlases and unloads their bundles: the next call opens the bundles that are
  // recorded now (a download run may have replaced them).
  void Clear();

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::SpritePtr Get(engine::SpriteAtlasPtr& atlas, std::string_view bundleName,
                               std::string_view spritePrefix, int32_t id);

  static inline engine::Ref<PersistentCacheManager> s_instance;
  engine::SpriteAtlasPtr _itemIconAtlas;
  engine::SpriteAtlasPtr _cardIconAtlas;
  engine::SpriteAtlasPtr _explorationDetailAtlas;
};

// Builds the persistent cache with the built-in gacha-ticket icons and keeps it across scene
// loads.
PersistentCacheManager& CreatePersistentCacheManager();

}  // namespace Vantor
