#include "missions/TrophyUi.h"

#include <string>

#include "assets/AssetBundleSpriteAtlasManager.h"
#include "assets/AssetBundleSpriteLoader.h"
#include "data/RequireRecord.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "text/LocalizeUtil.h"
#include "util/ColorUtil.h"

namespace Vantor {
namespace {

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject().SetActive(shown);
}

engine::Image& AddImage(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
  auto& object = engine::GameObject::Create(name, &parent);
  object.transform().anchoredPosition = position;
  object.transform().sizeDelta = size;
  return object.AddComponent<engine::Image>();
}

constexpr engine::Vector2 kBadgeSize{400, 96};

}  // namespace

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
    if (_generalFrameImage) {
      _generalFrameImage->sprite =
          rarity >= 1 && rarity <= RarityCount ? _generalFrameSpriteList[static_cast<std::size_t>(rarity - 1)] : nullptr;
    }
    if (_generalIconImage) {
      _generalIconImage->sprite = AssetBundleSpriteAtlasManager::GetTrophyGeneralIconSprite(trophy->general_icon_id);
    }
    if (_generalNameText) {
      _generalNameText->SetText(LocalizeUtil::GetTrophyName(trophyId));
      auto [top, bottom] = NameGradient(rarity);
      _generalNameText->colorGradient = {top, top, bottom, bottom};
    }
    return;
  }
  SetShown(_specialImage, true);
  if (_specialImage) AssetBundleSpriteLoader::ReplaceSprite(*_specialImage, "trophy_special_" + std::to_string(trophyId));
}

TrophyUi& BuildTrophyUi(engine::GameObject& parent, engine::Vector2 position) {
  auto& root = engine::GameObject::Create("TrophyUi", &parent);
  root.transform().anchoredPosition = position;
  root.transform().sizeDelta = kBadgeSize;
  auto& ui = root.AddComponent<TrophyUi>();

  engine::Image& frame = AddImage(root, "GeneralFrame", {0, 0}, kBadgeSize);
  ui._generalFrameImage = frame;
  for (int rarity = 1; rarity <= TrophyUi::RarityCount; ++rarity) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "trophy_frame_general_" + std::to_string(rarity);
    sprite->size = kBadgeSize;
    sprite->texture = "BuiltinTextures";
    ui._generalFrameSpriteList[static_cast<std::size_t>(rarity - 1)] = std::move(sprite);
  }
  ui._generalIconImage = AddImage(frame.gameObject(), "GeneralIcon", {-150, 0}, {72, 72});
  auto& name = engine::GameObject::Create("GeneralName", &frame.gameObject());
  name.transform().anchoredPosition = {40, 0};
  name.transform().sizeDelta = {300, 72};
  auto& label = name.AddComponent<engine::Label>();
  label.enableVertexGradient = true;
  label.raycastTarget = false;
  ui._generalNameText = label;
  ui._specialImage = AddImage(root, "SpecialImage", {0, 0}, kBadgeSize);

  engine::Image& gray = AddImage(root, "GrayOut", {0, 0}, kBadgeSize);
  gray.color = engine::Color(0, 0, 0, 0.5f);
  gray.raycastTarget = false;
  ui._grayOutObjectList.push_back(gray.gameObject());
  return ui;
}

}  // namespace Vantor
