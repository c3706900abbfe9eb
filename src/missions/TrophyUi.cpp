/*
 * Shows a trophy as a badge in one of two forms: a general one made of frame, icon and name, or a
 * single special image. BuildTrophyUi creates the parts for both forms once, and Init then picks
 * one by the trophy's record, so the same badge can be filled again for another trophy.
 */
#include "missions/TrophyUi.h"

#include <string>

#include "assets/AssetBundleSpriteAtlasManager.h"
#include "assets/AssetBundleSpriteLoader.h"
#include "data/LocalizeUtil.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/WidgetParts.h"
#include "util/ColorUtil.h"

namespace Vantor {
namespace {

using WidgetParts::SetShown;

constexpr engine::Vector2 kBadgeSize{400, 96};

}  // namespace

// Gives the top colour first and the bottom one second. A rarity outside 1 to 4 gives black for
// both, a flat colour.
std::pair<engine::Color, engine::Color> TrophyUi::NameGradient(int32_t generalRarity) {
  switch (generalRarity) {
    case 1: return {ColorUtil::CreateColorWithByte(255, 255, 255), ColorUtil::CreateColorWithByte(209, 89, 31)};
    case 2: return {ColorUtil::CreateColorWithByte(255, 255, 255), ColorUtil::CreateColorWithByte(164, 164, 164)};
    case 3: return {ColorUtil::CreateColorWithByte(225, 114, 25), ColorUtil::CreateColorWithByte(255, 210, 67)};
    case 4: return {ColorUtil::CreateColorWithByte(225, 252, 255), ColorUtil::CreateColorWithByte(8, 153, 255)};
    default: return {engine::Color::Black(), engine::Color::Black()};
  }
}

void TrophyUi::Init(int32_t trophyId, bool isGrayedOut) {
  // Both forms are hidden before the lookup, so an unknown id leaves neither showing, rather than
  // the previous trophy's.
  SetShown(_generalFrameImage, false);
  SetShown(_specialImage, false);
  for (auto& overlay : _grayOutObjectList) {
    if (overlay) overlay->SetActive(isGrayedOut);
  }
  const TrophySettingData* trophy = FindRecord<TrophySettingData>(trophyId);
  if (!trophy) return;

  if (trophy->type == static_cast<int32_t>(TrophyType::General)) {
    SetShown(_generalFrameImage, true);
    const int32_t rarity = trophy->general_rarity;
    if (_generalFrameImage) _generalFrameImage->sprite = WidgetParts::SpriteFromOne(_generalFrameSpriteList, rarity);
    if (_generalIconImage) {
      _generalIconImage->sprite = AssetBundleSpriteAtlasManager::GetTrophyGeneralIconSprite(trophy->general_icon_id);
    }
    if (_generalNameText) {
      _generalNameText->SetText(LocalizeUtil::GetTrophyName(trophyId));
      auto [top, bottom] = NameGradient(rarity);
      // The corners go top pair first, then bottom pair, so the colour changes only from top to
      // bottom.
      _generalNameText->colorGradient = {top, top, bottom, bottom};
    }
    return;
  }
  // Any type other than General lands here; trophy 12 loads trophy_special_12.
  SetShown(_specialImage, true);
  if (_specialImage) AssetBundleSpriteLoader::ReplaceSprite(*_specialImage, "trophy_special_" + std::to_string(trophyId));
}

TrophyUi& BuildTrophyUi(engine::GameObject& parent, engine::Vector2 position) {
  auto& root = WidgetParts::Child("TrophyUi", parent, kBadgeSize, position);
  auto& ui = root.AddComponent<TrophyUi>();

  engine::Image& frame = WidgetParts::ChildImage("GeneralFrame", root, kBadgeSize);
  ui._generalFrameImage = frame;
  // Rarities start at 1 and list slots at 0, so the frame of rarity 3 goes into slot 2.
  for (int rarity = 1; rarity <= TrophyUi::RarityCount; ++rarity) {
    ui._generalFrameSpriteList[static_cast<std::size_t>(rarity - 1)] =
        WidgetParts::BuiltinSprite("trophy_frame_general_" + std::to_string(rarity), kBadgeSize);
  }
  // Icon and name are children of the frame, which is why Init switches only the frame on and off.
  ui._generalIconImage = WidgetParts::ChildImage("GeneralIcon", frame.gameObject(), {72, 72}, {-150, 0});
  auto& name = WidgetParts::Child("GeneralName", frame.gameObject(), {300, 72}, {40, 0});
  auto& label = name.AddComponent<engine::Label>();
  // Needed for the colorGradient that Init sets to take effect.
  label.enableVertexGradient = true;
  label.raycastTarget = false;
  ui._generalNameText = label;
  ui._specialImage = WidgetParts::ChildImage("SpecialImage", root, kBadgeSize);

  // Created after the frame and the special image so that it covers whichever one is showing; it
  // takes no raycasts, so it doesn't catch clicks.
  engine::Image& gray = WidgetParts::ChildImage("GrayOut", root, kBadgeSize);
  gray.color = engine::Color(0, 0, 0, 0.5f);
  gray.raycastTarget = false;
  ui._grayOutObjectList.push_back(gray.gameObject());
  return ui;
}

}  // namespace Vantor
