/*
 * Assembles the battle's HUD and result widgets in code: the builders create child objects under a
 * given parent, add the component that drives them and fill in its references. ImageButton makes
 * the parts that take touches, Decoration the pictures that must let them through. The sprite
 * holders have to exist before the condition icons and deck cards, which are handed references to
 * them. Later siblings are drawn over earlier ones, so masks, covers and texts are made after what
 * they lie on. Sizes, positions and sprites set here are starting values that the components can
 * change afterwards.
 */
#include "battle/scene/BattleHudBuilder.h"

#include <memory>
#include <string>

#include "battle/scene/BattleCardButtonUi.h"
#include "battle/scene/BattleExpGauge.h"
#include "battle/scene/BattleGaugeSpriteHolder.h"
#include "battle/scene/BattleHudCutIn.h"
#include "battle/scene/BattleHudItemUi.h"
#include "battle/scene/BattleHudOptionUi.h"
#include "battle/scene/BattleHudUi.h"
#include "battle/scene/BattlePausePopup.h"
#include "battle/scene/BattleRewardListUi.h"
#include "battle/scene/BattleUnitConditionUi.h"
#include "battle/scene/BattleWinUi.h"
#include "cards/CardIconUi.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Timeline.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "text/LocalizedText.h"
#include "util/Constant.h"

namespace Vantor {

using WidgetParts::BuiltinSprite;
using WidgetParts::Child;
using WidgetParts::ChildImage;
using WidgetParts::ChildLabel;

namespace {

// One size for the icon's root, its pictures and the spacing of a row, so neighbouring icons touch
// without overlapping.
constexpr engine::Vector2 kIconSize{48, 48};

// The object's name also selects its built-in sprite: "PauseButton" gets "battle_PauseButton".
// Renaming a button here therefore changes the sprite name it asks for.
BlockMultiTouchButton& ImageButton(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                                   engine::Vector2 position) {
  engine::Image& image = ChildImage(name, parent, size, position);
  // The built-in face of the button until the screen sets its own picture.
  image.sprite = BuiltinSprite("battle_" + name, size);
  auto& button = image.gameObject().AddComponent<BlockMultiTouchButton>();
  // The button tints and reacts through this picture, which is also what receives the touch.
  button.targetGraphic = image;
  return button;
}

// A picture that is only looked at. Many of these lie on top of a button, and with raycasts left
// on they would take the touch meant for it.
engine::Image& Decoration(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                          engine::Vector2 position = {}) {
  engine::Image& image = ChildImage(name, parent, size, position);
  image.raycastTarget = false;
  return image;
}

// Shared by the template and the fixed rows, so both kinds of icon have the same parts and the
// same holder.
engine::GameObject& BuildConditionIcon(engine::GameObject& parent, const engine::Ref<UnitConditionIconSpriteHolder>& holder) {
  engine::GameObject& root = Child("ConditionIcon", parent, kIconSize);
  auto& icon = root.AddComponent<BattleUnitConditionIconUi>();
  // Made before the icon picture so that it lies behind it. The component keeps its game object
  // rather than the image, which lets the base be switched on and off as a whole.
  engine::Image& base = Decoration("SelfSkillBase", root, kIconSize);
  base.sprite = BuiltinSprite("battle_condition_self_skill_base", kIconSize);
  icon._selfSkillBase = base.gameObject();
  icon._icon = Decoration("Icon", root, kIconSize);
  icon._iconSpriteHolder = holder;
  return root;
}

// A timeline of its length over the cut-in's content: shown throughout, sliding in from the right.
std::shared_ptr<engine::TimelineAsset> CutInTimeline(const char* name, double duration) {
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = name;
  engine::TimelineTrack shown;
  shown.name = "Content";
  shown.kind = engine::TimelineTrack::Kind::Activation;
  // The clip spans the whole timeline, and with postPlaybackActive off the content goes inactive
  // when playback ends.
  shown.clips.push_back({0, duration, {}});
  shown.postPlaybackActive = false;
  engine::TimelineTrack slide;
  slide.name = "Slide";
  slide.kind = engine::TimelineTrack::Kind::Animation;
  // Over the first 0.25 seconds x falls evenly from 1080 to 0: at t = 0.125 it is 540. The start
  // offset equals the 1080 width of the cut-in pictures, so they begin a full width to the right.
  slide.clips.push_back({0, 0.25, [](engine::GameObject& target, double t) {
                           target.transform().anchoredPosition.x = static_cast<float>(1080 * (1 - t / 0.25));
                         }});
  // The order matters: CutInPlayer lists its bindings by track, first the one for activation, then
  // the one for the slide.
  asset->tracks = {shown, slide};
  return asset;
}

// The player sits on root while its tracks act on content. Were they the same object, the
// activation track would switch off the object that carries the player.
engine::TimelinePlayer& CutInPlayer(engine::GameObject& root, engine::GameObject& content, const char* name,
                                    double duration) {
  auto& timeline = root.AddComponent<engine::TimelinePlayer>();
  timeline.playableAsset = CutInTimeline(name, duration);
  // One entry for each track of CutInTimeline, in the same order; both tracks drive the same
  // object. A track added there needs a binding here.
  timeline.bindings = {content, content};
  // The battle's time stands still during the leader skill's cut-in.
  timeline.timeUpdateMode = engine::TimeKind::Unscaled;
  return timeline;
}

// Fills its parent, so that children placed by position are laid out against the whole area.
engine::GameObject& StretchedChild(const std::string& name, engine::GameObject& parent) {
  engine::GameObject& child = engine::GameObject::Create(name, &parent);
  child.transform().Stretch();
  return child;
}

}  // namespace

// Puts both holders on one object and returns references to them, which the caller passes on to
// the other builders.
BattleHudSpriteHolders BuildBattleHudSpriteHolders(engine::GameObject& parent) {
  engine::GameObject& root = Child("BattleHudSpriteHolders", parent);
  auto& conditions = root.AddComponent<UnitConditionIconSpriteHolder>();
  // Adds the common prefix and size, so "atk_buff" asks for "battle_condition_atk_buff" at 48 by
  // 48.
  auto sprite = [](const char* name) { return BuiltinSprite(std::string("battle_condition_") + name, kIconSize); };
  conditions._changedAtkBuff = sprite("atk_buff");
  conditions._changedAtkDebuff = sprite("atk_debuff");
  conditions._changedDefBuff = sprite("def_buff");
  conditions._changedDefDebuff = sprite("def_debuff");
  conditions._changedMoveSpeedBuff = sprite("move_speed_buff");
  conditions._changedMoveSpeedDebuff = sprite("move_speed_debuff");
  conditions._changedActionIntervalDecreaseSpeedBuff = sprite("action_interval_buff");
  conditions._changedActionIntervalDecreaseSpeedDebuff = sprite("action_interval_debuff");
  conditions._criticalBuff = sprite("critical_buff");
  conditions._additionalEffectWhenAttack = sprite("additional_effect");
  auto& gauges = root.AddComponent<BattleGaugeSpriteHolder>();
  for (int type = 1; type <= BattleGaugeSpriteHolder::ArraySize; ++type) {
    // Unit types count from 1 and the arrays from 0: type 1 goes to index 0 and type 5 to index 4.
    // The getters of BattleGaugeSpriteHolder look sprites up by the same 1-based number.
    const auto i = static_cast<std::size_t>(type - 1);
    const std::string suffix = std::to_string(type);
    gauges._enemyShortSpriteArray[i] = BuiltinSprite("battle_gauge_enemy_short_" + suffix, {120, 20});
    gauges._enemyLongSpriteArray[i] = BuiltinSprite("battle_gauge_enemy_long_" + suffix, {400, 24});
    gauges._pausePopupSpriteArray[i] = BuiltinSprite("battle_gauge_pause_" + suffix, {248, 24});
  }
  return {conditions, gauges};
}

engine::Ref<BattleUnitConditionIconUi> BuildConditionIconTemplate(engine::GameObject& parent,
                                                                  const engine::Ref<UnitConditionIconSpriteHolder>& holder) {
  // The lambda keeps its own copy of the holder reference, so it doesn't depend on the caller's
  // variable if it is run after this function returns.
  return engine::MakeTemplate([holder](engine::GameObject& p) -> engine::GameObject& { return BuildConditionIcon(p, holder); },
                              parent)
      .GetComponent<BattleUnitConditionIconUi>();
}

BattleUnitConditionUi& BuildBattleUnitConditionUi(engine::GameObject& parent,
                                                  const engine::Ref<UnitConditionIconSpriteHolder>& holder,
                                                  std::size_t iconCount, engine::Vector2 position) {
  engine::GameObject& root = Child("ConditionUi", parent, {kIconSize.x * static_cast<float>(iconCount), kIconSize.y}, position);
  auto& row = root.AddComponent<BattleUnitConditionUi>();
  // With iconCount 0 the body never runs, so the unsigned iconCount - 1 below is not evaluated and
  // can't wrap around.
  for (std::size_t i = 0; i < iconCount; ++i) {
    engine::GameObject& icon = BuildConditionIcon(root, holder);
    // Centres the row on its root: three icons land at x = -48, 0 and 48, two at -24 and 24.
    icon.transform().anchoredPosition = {kIconSize.x * (static_cast<float>(i) - static_cast<float>(iconCount - 1) / 2), 0};
    // Icons start hidden, so a unit without conditions shows an empty row. They are all made up
    // front and only need switching on.
    icon.SetActive(false);
    row._iconUiList.emplace_back(icon.GetComponent<BattleUnitConditionIconUi>());
  }
  return row;
}

BattleCharacterCardUi& BuildBattleCharacterCardUi(engine::GameObject& parent, const BattleHudSpriteHolders& holders,
                                                  const CardSpriteHolders& cardHolders) {
  constexpr int kSlots = Constant::Battle::DeckCardSlotCount;
  // The distance between card centres. Cards are 160 wide, which leaves a gap of 10 between them.
  constexpr float kPitch = 170;
  engine::GameObject& bar = Child("CardUi", parent, {kPitch * kSlots, 320}, {0, -780});
  auto& ui = bar.AddComponent<BattleCharacterCardUi>();
  for (int i = 0; i < kSlots; ++i) {
    // 2.5 is the middle of the indices 0 to 5: card 0 stands at 170 * -2.5 = -425 and card 5 at
    // 425. The tutorial's card guide uses the same -425 to point at the first card.
    BlockMultiTouchButton& button =
        ImageButton("Card" + std::to_string(i), bar, {160, 300}, {kPitch * (static_cast<float>(i) - 2.5f), 0});
    engine::GameObject& root = button.gameObject();
    auto& card = root.AddComponent<BattleCharacterCard>();
    card._button = button;
    // The card's contents hang under this child instead of directly under the button, so they can
    // be shown or hidden together while the button object stays active.
    engine::GameObject& on = Child("OnRoot", root, {160, 300});
    card._onRoot = on;
    engine::GameObject& icon = BuildSmallCardIconUi(on, cardHolders);
    icon.transform().anchoredPosition = {0, 40};
    card._cardIconUi = icon.GetComponent<SmallCardIconUi>();
    // The gauge, its fill and its cover share HpGaugeCoverWidthMax, so a cover at full width hides
    // the fill completely and one of width 0 shows all of it.
    engine::GameObject& gauge = Child("HpGauge", on, {BattleCharacterCard::HpGaugeCoverWidthMax, 16}, {0, -60});
    Decoration("HpGaugeFill", gauge, {BattleCharacterCard::HpGaugeCoverWidthMax, 16});
    // Made after the fill so that it lies on top. The fill itself keeps its width; HP loss is
    // shown by the cover alone.
    engine::Image& cover = Decoration("HpGaugeCover", gauge, {BattleCharacterCard::HpGaugeCoverWidthMax, 16});
    // Anchored at the gauge's right end, it covers what is lost from there.
    cover.transform().anchorMin = cover.transform().anchorMax = cover.transform().pivot = {1, 0.5f};
    cover.color = engine::Color(0.2f, 0.2f, 0.2f, 1);
    card._hpGaugeCoverImage = cover;
    card._tensionText = ChildLabel("TensionText", on, {80, 44}, {50, -100});
    card._conditionUi = BuildBattleUnitConditionUi(on, holders.conditions, 3, {0, 150});
    // Cards are added from left to right, so an index in the list is also the slot's index.
    ui._cardList.emplace_back(card);
  }
  return ui;
}

BattleFuelUi& BuildBattleFuelUi(engine::GameObject& parent) {
  engine::GameObject& root = Child("FuelUi", parent, {360, 160}, {-340, -560});
  auto& ui = root.AddComponent<BattleFuelUi>();
  // Over the dark field, unlike the HUD's panels: light text.
  engine::Label& fuel = ChildLabel("CurrentFuelText", root, {240, 60}, {-60, 30});
  engine::Label& level = ChildLabel("CurrentFuelLevelText", root, {80, 50}, {-60, -40});
  fuel.color = level.color = engine::Color::White();
  // Gives the label a picture it can draw within its text, next to the fuel number.
  fuel.inlineSprites = {BuiltinSprite("battle_fuel_icon", {48, 48})};
  ui._currentFuelText = fuel;
  ui._currentFuelLevelText = level;
  BlockMultiTouchButton& button = ImageButton("FuelLevelUpButton", root, {140, 140}, {110, 0});
  ui.FuelLevelUpButton = button;
  // This label and the mark are children of the button, so they move and hide with it.
  ui._requiredFuelForNextText = ChildLabel("RequiredFuelForNextText", button.gameObject(), {120, 44}, {0, -40});
  ui._markText = ChildLabel("MarkText", button.gameObject(), {120, 50}, {0, 20});
  // Made after both labels, so it darkens them along with the button's face. As a Decoration it
  // doesn't stop touches; whether a press counts has to be decided by the button or its handler.
  engine::Image& mask = Decoration("UnavailableMask", button.gameObject(), {140, 140});
  mask.color = engine::Color(0, 0, 0, 0.5f);
  ui._unavailableMask = mask.gameObject();
  return ui;
}

// Slots are 180 apart and centred like the condition icons: the default three stand at x = -180, 0
// and 180.
BattleItemUi& BuildBattleItemUi(engine::GameObject& parent, std::size_t slotCount) {
  engine::GameObject& root = Child("ItemUi", parent, {180.0f * static_cast<float>(slotCount), 180}, {300, -560});
  auto& ui = root.AddComponent<BattleItemUi>();
  for (std::size_t i = 0; i < slotCount; ++i) {
    engine::GameObject& icon = BuildItemIconUi(root);
    // Named by slot, which tells the otherwise equal icons apart in the object tree.
    icon.SetName("Item" + std::to_string(i));
    icon.transform().anchoredPosition = {180.0f * (static_cast<float>(i) - static_cast<float>(slotCount - 1) / 2), 0};
    ui._battleItemList.emplace_back(icon.GetComponent<ItemIconUi>());
  }
  return ui;
}

BattleLeaderSkillUi& BuildBattleLeaderSkillUi(engine::GameObject& parent) {
  BlockMultiTouchButton& button = ImageButton("LeaderSkillUi", parent, {180, 180}, {420, -380});
  // The component lives on the button's own object, so hiding the widget hides the button as well.
  auto& ui = button.gameObject().AddComponent<BattleLeaderSkillUi>();
  ui.Button = button;
  ui._markImage = Decoration("MarkImage", button.gameObject(), {120, 120});
  engine::Image& cooldown = Decoration("CooldownMask", button.gameObject(), {180, 180});
  // A filled image draws only a share of itself, which lets the mask shrink as the cooldown runs
  // without being resized.
  cooldown.type = engine::Image::Type::Filled;
  cooldown.color = engine::Color(0, 0, 0, 0.6f);
  ui._cooldownMask = cooldown;
  return ui;
}

BattleOptionUi& BuildBattleOptionUi(engine::GameObject& parent) {
  engine::GameObject& root = Child("OptionUi", parent, {480, 140}, {260, 860});
  auto& ui = root.AddComponent<BattleOptionUi>();
  // The three buttons differ only in name and x; being 140 wide at a spacing of 160, they leave
  // gaps of 20.
  auto button = [&](const char* name, float x) -> BlockMultiTouchButton& {
    return ImageButton(name, root, {140, 140}, {x, 0});
  };
  ui.PauseButton = button("PauseButton", 160);
  ui.ChangeSpeedButton = button("ChangeSpeedButton", 0);
  // Lies over the button's face as a separate picture, so it can change without touching the
  // button's target graphic. The auto button below is built the same way.
  ui._changeSpeedButtonDummy = Decoration("Dummy", ui.ChangeSpeedButton->gameObject(), {120, 120});
  ui._changeSpeedButtonDummy->sprite = BuiltinSprite("battle_ChangeSpeedDummy", {120, 120});
  ui.AutoButton = button("AutoButton", -160);
  ui._autoButtonDummy = Decoration("Dummy", ui.AutoButton->gameObject(), {120, 120});
  ui._autoButtonDummy->sprite = BuiltinSprite("battle_AutoDummy", {120, 120});
  // Hands over the builder function, not a finished popup.
  ui._pausePopupTemplate = BuildBattlePausePopup;
  return ui;
}

BattleTutorialUi& BuildBattleTutorialUi(engine::GameObject& parent) {
  engine::GameObject& root = StretchedChild("TutorialUi", parent);
  auto& ui = root.AddComponent<BattleTutorialUi>();
  // Placed just above the first deck card: its x of -425 is that card's x. The second guide shares
  // the leader skill button's x of 420. Moving either widget means moving its guide too.
  ui._cardTutorialGuideImage = Decoration("CardTutorialGuideImage", root, {100, 100}, {-425, -560});
  ui._cardTutorialGuideImage->sprite = BuiltinSprite("battle_tutorial_guide", {100, 100});
  ui._leaderSkillGuideImage = Decoration("LeaderSkillGuideImage", root, {100, 100}, {420, -230});
  ui._leaderSkillGuideImage->sprite = BuiltinSprite("battle_tutorial_guide", {100, 100});
  return ui;
}

BattleLeaderSkillCutIn& BuildBattleLeaderSkillCutIn(engine::GameObject& parent) {
  engine::GameObject& root = StretchedChild("LeaderSkillCutIn", parent);
  auto& cutIn = root.AddComponent<BattleLeaderSkillCutIn>();
  // Everything visible goes under content, because that is the object the timeline shows, slides
  // and hides.
  engine::GameObject& content = StretchedChild("Content", root);
  cutIn._unitTypeBaseImage = Decoration("UnitTypeBaseImage", content, {1080, 600});
  // Filled in the order of the types, since Play looks the sprite up by a number that counts from
  // 1.
  for (int type = 1; type <= 5; ++type)
    cutIn._unitTypeBaseSpriteList.push_back(BuiltinSprite("battle_cutin_base_" + std::to_string(type), {1080, 600}));
  // A root without size that serves as a handle: Play shifts it along x, and moves, scales and
  // turns the picture inside it separately.
  engine::GameObject& pictureRoot = Child("FullCardImageRoot", content, {0, 0});
  cutIn._fullCardImageRoot = pictureRoot.transform();
  cutIn._fullCardImage = Decoration("FullCardImage", pictureRoot, {1024, 1024});
  cutIn._effectText = ChildLabel("EffectText", content, {1000, 240}, {0, -420});
  cutIn._timeLine = CutInPlayer(root, content, "LeaderSkillCutIn", 2.0);
  return cutIn;
}

BattleStrongEnemyCutIn& BuildBattleStrongEnemyCutIn(engine::GameObject& parent) {
  engine::GameObject& root = StretchedChild("StrongEnemyCutIn", parent);
  auto& cutIn = root.AddComponent<BattleStrongEnemyCutIn>();
  engine::GameObject& content = StretchedChild("Content", root);
  // No reference to this image is kept, as the warning looks the same each time and only the
  // timeline is played.
  Decoration("WarningImage", content, {1080, 400}).sprite = BuiltinSprite("battle_strong_enemy_warning", {1080, 400});
  cutIn._timeLine = CutInPlayer(root, content, "StrongEnemyCutIn", 1.5);
  return cutIn;
}

void BuildBattleExpCharaParts(BattleExpCharaUi& chara, const CardSpriteHolders& cardHolders) {
  engine::GameObject& root = chara.gameObject();
  // Sets the size of the caller's object, so BuildBattleWinUi can create it with an empty size
  // first.
  root.transform().sizeDelta = {160, 260};
  engine::GameObject& icon = BuildSmallCardIconUi(root, cardHolders);
  icon.transform().anchoredPosition = {0, 40};
  chara._cardIconUi = icon.GetComponent<SmallCardIconUi>();
  chara._levelText = ChildLabel("LevelText", root, {160, 44}, {0, -60});
  engine::GameObject& gaugeRoot = Child("ExpGaugeRoot", root, {150, 20}, {0, -100});
  Decoration("ExpGaugeBase", gaugeRoot, {150, 20});
  engine::Image& gauge = Decoration("ExpGaugeImage", gaugeRoot, {150, 20});
  gauge.type = engine::Image::Type::Filled;
  // The root is kept beside the fill image so that base and fill can be hidden together.
  chara._expGaugeRoot = gaugeRoot;
  chara._expGaugeImage = gauge;
  engine::Image& effect = Decoration("LevelUpEffect", root, {160, 260});
  effect.sprite = BuiltinSprite("battle_level_up_effect", {160, 260});
  // A canvas group lets the effect be faded through a single alpha value. It is made last and so
  // covers the card, level and gauge.
  chara._levelUpEffect = effect.gameObject().AddComponent<engine::CanvasGroup>();
}

BattleWinUi& BuildBattleWinUi(engine::GameObject& parent, const CardSpriteHolders& cardHolders) {
  engine::GameObject& root = StretchedChild("WinUi", parent);
  auto& ui = root.AddComponent<BattleWinUi>();
  engine::GameObject& time = Child("ClearedTimeRoot", root, {600, 80}, {0, 500});
  ui._clearedTimeRoot = time;
  ui._clearedTimeText = ChildLabel("ClearedTimeText", time, {400, 80}, {100, 0});
  engine::GameObject& marks = Child("ClearedChallengeMarkListRoot", root, {600, 100}, {0, 380});
  ui._clearedChallengeMarkListRoot = marks;
  // The marks stand at x = -150, 0 and 150. Their names count from 1, but the list counts from 0.
  for (int i = 0; i < 3; ++i) {
    engine::Image& mark = Decoration("ClearedChallengeMark" + std::to_string(i + 1), marks, {90, 90},
                                     {150.0f * static_cast<float>(i - 1), 0});
    mark.sprite = BuiltinSprite("battle_challenge_cleared", {90, 90});
    ui._clearedChallengeMarkList.emplace_back(mark.gameObject());
  }
  for (int i = 0; i < 6; ++i) {
    // Uses the deck bar's spacing, from -425 to 425, so each character stands at the x of the card
    // with the same index.
    auto& chara = Child("Chara" + std::to_string(i), root, {}, {170.0f * (static_cast<float>(i) - 2.5f), -40})
                      .AddComponent<BattleWinCharaUi>();
    BuildBattleExpCharaParts(chara, cardHolders);
    auto& figure = Child("SkeletonGraphic", chara.gameObject(), {160, 200}, {0, 160}).AddComponent<engine::SkeletonGraphic>();
    figure.raycastTarget = false;
    chara._skeletonGraphic = figure;
    ui._charaUiList.emplace_back(chara);
  }
  ui.NextButton = AddCaptionedPopupButton(root, "NextButton", {0, -700}, "ba_next_button");
  return ui;
}

BattleWinRewardUi& BuildBattleWinRewardUi(engine::GameObject& parent) {
  engine::GameObject& root = StretchedChild("RewardUi", parent);
  // Dims the whole area behind the window. Unlike a Decoration it isn't taken out of the raycasts,
  // so it can catch touches meant for the widgets below.
  root.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);
  auto& ui = root.AddComponent<BattleWinRewardUi>();
  engine::GameObject& window = Child("Window", root, {960, 1100});
  window.AddComponent<engine::Image>();
  // The group sits on the window and not on root, so the window can be faded without the dimming
  // behind it.
  ui._popupRoot = window.AddComponent<engine::CanvasGroup>();
  engine::Label& title = AddPopupLabel(window, "TitleText", {0, 470}, {900, 100});
  title.raycastTarget = false;
  // The title's text comes from this key, so none is set on the label.
  title.gameObject().AddComponent<LocalizedText>()._textKey = "ba_reward_title";
  engine::GameObject& icons = Child("RewardIconUiRoot", window, {900, 760}, {0, 40});
  ui._rewardIconUiRoot = icons;
  // The template is made under the same root that is meant to hold the reward icons.
  ui._rewardIconUiTemplate = engine::MakeTemplate(BuildItemIconUi, icons).GetComponent<ItemIconUi>();
  ui.OkButton = AddCaptionedPopupButton(window, "OkButton", {200, -440}, "es_ok");
  ui.RetryButton = AddCaptionedPopupButton(window, "RetryButton", {-200, -440}, "ba_retry_button", true);
  return ui;
}

}  // namespace Vantor
