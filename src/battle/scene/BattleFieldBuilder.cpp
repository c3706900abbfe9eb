/*
 * Builds the object tree of the battle field in code and hands references to its parts to the
 * components that drive it. BuildBattleFieldUi lays out scenery, scroll surface, bastions and unit
 * lines from back to front, then makes the unit templates from the two prefab functions. A prefab
 * here is a function that builds its tree under the parent it is given, so nothing of a unit
 * exists until the template is made. Sizes and sprite names must agree with BattleFieldUi, which
 * later moves, resizes and looks up these parts.
 */
#include "battle/scene/BattleFieldBuilder.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/scene/BattleChangedHpText.h"
#include "battle/scene/BattleFieldUi.h"
#include "battle/scene/BattleGaugeSpriteHolder.h"
#include "battle/scene/BattleNormalUnit.h"
#include "battle/scene/BattleSpecialUnit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/ScrollZoomInputUI.h"
#include "framework/WidgetParts.h"

namespace Vantor {

namespace {

using WidgetParts::BuiltinSprite;
using WidgetParts::Child;
using WidgetParts::ChildImage;
using WidgetParts::ChildLabel;

// With the pivot at the bottom centre, which both unit prefabs set, a unit's position is where its
// feet stand and the 210 extends upward.
constexpr engine::Vector2 UnitSize{120, 210};
// Height of the scroll content. Vertical offsets subtract half of it to count from the bottom
// edge: the ground, 360 high, sits at 180 - 450 = -270.
constexpr float FieldHeight = 900;
// The lines' heights over the lane, back to front: a later line draws over an earlier one.
constexpr float LineOffsets[] = {40, 20, 0};
// The atlas holds sprites for ids 1 to 3; a stage naming another bastion image id finds no sprite
// in it.
constexpr int BastionImageIds = 3;

// Unit bodies are built without skeleton data, while effects pass the shared one. Raycasts are off
// so that the graphic does not take touches meant for the scroll surface beneath it.
engine::SkeletonGraphic& ChildSkeleton(const std::string& name, engine::GameObject& parent,
                                       std::shared_ptr<const engine::SkeletonData> data = nullptr,
                                       engine::Vector2 position = {}) {
  auto& graphic = Child(name, parent, {160, 160}, position).AddComponent<engine::SkeletonGraphic>();
  graphic.skeletonDataAsset = std::move(data);
  graphic.raycastTarget = false;
  return graphic;
}

// An effect player on the shared effect skeleton; which animation it shows is chosen by name when
// it is played. The default position lifts it 100 above the parent's origin, about mid-body for a
// unit whose origin is at its feet.
engine::Ref<engine::SkeletonGraphic> Effect(const std::string& name, engine::GameObject& parent,
                                            engine::Vector2 position = {0, 100}) {
  return ChildSkeleton(name, parent, BattleEffectSkeleton(), position);
}

// Has the shape of a prefab function, so that MakeTemplate can take it directly in
// BattleNormalUnitPrefab.
engine::GameObject& BuildChangedHpText(engine::GameObject& parent) {
  auto& object = Child("ChangedHpText", parent, {200, 90});
  auto& text = object.AddComponent<BattleChangedHpText>();
  // Tall enough for the critical size.
  text._animatingText = ChildLabel("Text", object, {200, 90}, {}, BattleChangedHpText::NormalFontSize);
  auto& critical = ChildImage("CriticalMark", object, {120, 36}, {0, 40});
  critical.sprite = BuiltinSprite("battle_critical_mark", {120, 36});
  critical.raycastTarget = false;
  text._criticalText = critical.gameObject();
  return object;
}

// A rectangle whose width covers the right part of a gauge.
engine::RectTransform& RightAlignedCover(const std::string& name, engine::GameObject& gauge, float width) {
  // The height comes from the gauge's sizeDelta, so the gauge must have its size before the cover
  // is made.
  auto& cover = ChildImage(name, gauge, {width, gauge.transform().sizeDelta.y});
  cover.color = engine::Color::FromBytes(40, 40, 40);
  cover.raycastTarget = false;
  engine::RectTransform& rect = cover.transform();
  // Anchors and pivot on the right edge keep that edge in place: when OnChangeBastionHp widens the
  // cover, it grows leftward over the gauge.
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 0.5f};
  return rect;
}

// What BuildBastion hands back, so that one routine serves both sides and the caller copies the
// references into the player or enemy fields.
struct BastionParts {
  engine::Ref<engine::RectTransform> root;
  engine::Ref<engine::Image> defaultImage;
  engine::Ref<engine::Image> collapsedImage;
  engine::Ref<engine::RectTransform> hpCover;
  engine::Ref<engine::SkeletonGraphic> hitEffect;
};

BastionParts BuildBastion(const std::string& name, engine::GameObject& content) {
  // The foot of the bastion stands 150 above the field's bottom edge, and half its height of 400
  // is added to reach the centre: 150 - 450 + 200 = -100. The x stays 0 until InitScrollField
  // knows the field's width.
  auto& root = Child(name, content, {300, 400}, {0, 150 - FieldHeight / 2 + 200});
  BastionParts parts;
  parts.root = root.transform();
  parts.defaultImage = ChildImage("Default", root, {300, 400});
  parts.collapsedImage = ChildImage("Collapsed", root, {300, 400});
  // The gauge is 301 wide, the same as BastionHpGaugeCoverWidthMax, so a cover at its maximum
  // hides all of it. Change the two together.
  auto& gauge = ChildImage("HpGauge", root, {301, 24}, {0, 230});
  gauge.sprite = BuiltinSprite("battle_bastion_hp_gauge", {301, 24});
  gauge.raycastTarget = false;
  // No HP notice comes before a bastion's first hit: the cover starts at full HP.
  parts.hpCover = RightAlignedCover("Cover", gauge.gameObject(), BattleFieldUi::BastionHpGaugeCoverWidthMin);
  parts.hitEffect = Effect("HitEffect", root, {0, 60});
  return parts;
}

// Makes 3 ids x 2 sides x 2 states = 12 sprites.
engine::SpriteAtlasPtr BastionSpriteAtlas() {
  std::vector<engine::SpritePtr> sprites;
  for (int id = 1; id <= BastionImageIds; ++id) {
    for (const char* side : {"player", "enemy"}) {
      for (const char* state : {"default", "collapse"}) {
        // Gives names such as "player_bastion_default_1". InitBastionImage looks sprites up by the
        // same pattern, so a change here must be made there too.
        const std::string spriteName = std::string(side) + "_bastion_" + state + "_" + std::to_string(id);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = spriteName;
        sprite->size = {300, 400};
        sprite->texture = "battle_bastion";
        sprites.push_back(std::move(sprite));
      }
    }
  }
  return std::make_shared<engine::SpriteAtlas>("battle_bastion", engine::Vector2{2048, 2048}, std::move(sprites));
}

}  // namespace

// Mask and fill are both pinned to the left edge. Narrowing the mask therefore cuts the fill off
// from the right, while the fill keeps its full size and is clipped, not squeezed.
engine::RectTransform& BuildHpGaugeMask(engine::GameObject& gauge) {
  const engine::Vector2 size = gauge.transform().sizeDelta;
  auto& mask = Child("Mask", gauge, size);
  mask.transform().anchorMin = mask.transform().anchorMax = mask.transform().pivot = {0, 0.5f};
  mask.AddComponent<engine::RectMask2D>();
  auto& fill = ChildImage("Fill", mask, size);
  fill.transform().anchorMin = fill.transform().anchorMax = fill.transform().pivot = {0, 0.5f};
  fill.color = engine::Color::FromBytes(230, 40, 40);
  fill.raycastTarget = false;
  return mask.transform();
}

std::shared_ptr<const engine::SkeletonData> BattleEffectSkeleton() {
  // Built on the first call and then shared by each effect graphic; the static initialiser runs
  // once even if several threads arrive together. The data is const, so no user can change it for
  // the others.
  static const std::shared_ptr<const engine::SkeletonData> data = [] {
    auto effects = std::make_shared<engine::SkeletonData>();
    effects->SetName("battle_effect");
    effects->SetBounds({-80, 0, 160, 160});
    // Animations are found by these names; "hit" is the one BattleFieldUi plays on a bastion, so
    // renaming an entry breaks its players.
    for (const char* name : {"hit", "critical_hit", "fixed_damage", "knock_back"}) effects->AddAnimation(name, 0.4f);
    for (const char* name : {"heal", "support", "freeze"}) effects->AddAnimation(name, 0.5f);
    // Each kind gives a pair, for example "buff_attack" and "debuff_attack".
    for (const char* kind : {"attack", "defense", "move_speed", "action_interval"}) {
      effects->AddAnimation(std::string("buff_") + kind, 0.6f);
      effects->AddAnimation(std::string("debuff_") + kind, 0.6f);
    }
    // These kinds have a buff form only, named like "buff_heal_by_attack".
    for (const char* kind : {"critical", "freeze", "knock_back", "heal", "resource"}) {
      effects->AddAnimation(std::string("buff_") + kind + "_by_attack", 0.6f);
    }
    return effects;
  }();
  return data;
}

engine::Prefab BattleNormalUnitPrefab(engine::Ref<BattleGaugeSpriteHolder> gaugeSprites) {
  // The holder reference is captured by value, because the function may run after
  // BattleNormalUnitPrefab has returned.
  return [gaugeSprites](engine::GameObject& parent) -> engine::GameObject& {
    auto& object = Child("NormalUnit", parent, UnitSize);
    object.transform().pivot = {0.5f, 0};
    auto& unit = object.AddComponent<BattleNormalUnit>();
    unit._skeletonGraphic = ChildSkeleton("Skeleton", object);
    auto& buff = ChildImage("BuffIcon", object, {40, 40}, {-30, 230});
    buff.sprite = BuiltinSprite("battle_buff_icon", {40, 40});
    unit._buffIcon = buff.gameObject();
    auto& debuff = ChildImage("DebuffIcon", object, {40, 40}, {30, 230});
    debuff.sprite = BuiltinSprite("battle_debuff_icon", {40, 40});
    unit._debuffIcon = debuff.gameObject();

    auto& status = Child("EnemyStatus", object, {100, 16});
    unit._enemyStatusRoot = status;
    auto& gaugeBase = Child("GaugeBase", status, {100, 12});
    unit._enemyHpGaugeBase = gaugeBase.transform();
    // The mask copies the base's 100 x 12 size, so the base must be created with its size first.
    unit._enemyHpGaugeMask = BuildHpGaugeMask(gaugeBase);
    // Added after the mask so that it draws over the fill; at 104 x 16 it leaves a border of 2 on
    // each side.
    unit._enemyHpFrameImage = ChildImage("Frame", gaugeBase, {104, 16});
    unit._gaugeSpriteHolder = gaugeSprites;

    unit._hitEffect = Effect("HitEffect", object);
    unit._fixedDamageEffect = Effect("FixedDamageEffect", object);
    unit._healEffect = Effect("HealEffect", object);
    unit._knockBackEffect = Effect("KnockBackEffect", object);
    unit._freezeEffect = Effect("FreezeEffect", object);
    unit._supportEffect = Effect("SupportEffect", object);
    unit._queuedEffect = Effect("QueuedEffect", object);

    auto& textRoot = Child("ChangedHpTextRoot", object, {200, 300}, {0, 150});
    unit._changedHpTextRoot = textRoot;
    // A template inside the template: the unit view gets its own text template under its own root,
    // from which the damage and healing numbers can be made.
    unit._changedHpTextTemplate =
        engine::MakeTemplate(BuildChangedHpText, textRoot).GetComponent<BattleChangedHpText>();
    return object;
  };
}

// A special unit gets a skeleton alone: no HP gauge, condition icons, effects or number texts.
engine::Prefab BattleSpecialUnitPrefab() {
  return [](engine::GameObject& parent) -> engine::GameObject& {
    auto& object = Child("SpecialUnit", parent, UnitSize);
    object.transform().pivot = {0.5f, 0};
    auto& unit = object.AddComponent<BattleSpecialUnit>();
    unit._skeletonGraphic = ChildSkeleton("Skeleton", object);
    return object;
  };
}

BattleFieldUi& BuildBattleFieldUi(engine::GameObject& parent, engine::Ref<BattleGaugeSpriteHolder> gaugeSprites) {
  auto& object = Child("Field", parent);
  object.transform().Stretch();
  auto& field = object.AddComponent<BattleFieldUi>();
  // Must be set before BattleFieldUi::Init, which takes the bastion pictures from it.
  field._bastionSpriteAtlas = BastionSpriteAtlas();

  auto& sceneryObject = Child("Scenery", object);
  sceneryObject.transform().Stretch();
  auto& scenery = sceneryObject.AddComponent<BattleSceneryLayer>();
  // Zoom and shift sit on separate nested layers, so UpdateScenery can set the scale and the x
  // position independently.
  auto& sceneryZoom = Child("Zoom", sceneryObject);
  sceneryZoom.transform().Stretch();
  scenery._zoomLayer = sceneryZoom.transform();
  auto& sceneryContent = Child("Content", sceneryZoom, {1280, 720}, {0, 200});
  scenery._contentLayer = sceneryContent.transform();
  field._sceneryLayer = scenery;
  // The picture three times side by side, so that half the field's scroll never shows an edge.
  for (int i = -1; i <= 1; ++i) {
    // The copies stand at x = -1280, 0 and 1280. InitScenery swaps the sprite and size but not
    // these positions, so the pictures join edge to edge at a width of 1280.
    auto& image = ChildImage("Scenery" + std::to_string(i + 1), sceneryContent, {1280, 720}, {1280.0f * i, 0});
    image.raycastTarget = false;
    field._sceneryImageList.emplace_back(image);
  }
  auto& extra = ChildImage("Extra", sceneryContent, {400, 300});
  extra.raycastTarget = false;
  field._sceneryExtraImage = extra;

  auto& surfaceObject = Child("ScrollField", object);
  surfaceObject.transform().Stretch();
  // A fully transparent image gives the surface an area to be touched while the scenery stays
  // visible through it.
  surfaceObject.AddComponent<engine::Image>().color = engine::Color::Clear();
  auto& zoom = Child("ZoomLayer", surfaceObject);
  zoom.transform().Stretch();
  auto& content = Child("Content", zoom, {1080, FieldHeight}, {0, -200});
  auto& surface = surfaceObject.AddComponent<ScrollZoomInputUI>();
  surface._scrollContent = content.transform();
  surface._zoomLayer = zoom.transform();
  field._fieldScrollZoomInput = surface;

  auto& ground = ChildImage("Ground", content, {1280, 360}, {0, 180 - FieldHeight / 2});
  ground.raycastTarget = false;
  field._fieldBgImage = ground;

  const BastionParts player = BuildBastion("PlayerBastion", content);
  const BastionParts enemy = BuildBastion("EnemyBastion", content);
  field._playerBastionRoot = player.root;
  field._playerBastionDefaultImage = player.defaultImage;
  field._playerBastionCollapsedImage = player.collapsedImage;
  field._playerBastionHpCover = player.hpCover;
  field._playerBastionHitEffect = player.hitEffect;
  field._enemyBastionRoot = enemy.root;
  field._enemyBastionDefaultImage = enemy.defaultImage;
  field._enemyBastionCollapsedImage = enemy.collapsedImage;
  field._enemyBastionHpCover = enemy.hpCover;
  field._enemyBastionHitEffect = enemy.hitEffect;

  // A point without size; InitScrollField moves it onto the player's bastion, from where the
  // units' positions count.
  auto& unitRoot = Child("UnitRoot", content, {0, 0});
  field._unitRoot = unitRoot;
  // The number of lines must match LineOffsets here and LineCount in BattleFieldUi.cpp, which
  // picks a line by index.
  for (int line = 0; line < 3; ++line) {
    auto& lineObject = Child("Line" + std::to_string(line), unitRoot, {0, 0}, {0, LineOffsets[line]});
    field._unitRootLineList.emplace_back(lineObject);
  }

  // Spawning copies these two and switches the copy on; the templates themselves stay here under
  // their own parent.
  auto& templates = Child("Templates", object);
  field._normalUnitTemplate =
      engine::MakeTemplate(BattleNormalUnitPrefab(gaugeSprites), templates).GetComponent<BattleNormalUnit>();
  field._specialUnitTemplate = engine::MakeTemplate(BattleSpecialUnitPrefab(), templates).GetComponent<BattleSpecialUnit>();
  return field;
}

}  // namespace Vantor
