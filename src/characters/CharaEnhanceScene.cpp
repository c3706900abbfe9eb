/*
 * Builds the card enhancement screen in code: a canvas with header, paging buttons, tabs and five
 * panels, and a separate root object that holds the model, view and presenter. Each panel builder
 * creates its widgets under the shared panels object, stores references to them in its own UI
 * component and returns that component, which the scene builder then hangs on the view. No card
 * data is filled in here, and panels or texts that share an area are all created without hiding
 * one. The colour passes over the panels come after the last builder, and the highlight colours
 * after those passes.
 */
#include <string>

#include "cards/CardIconUi.h"
#include "cards/CardParameterUi.h"
#include "cards/CardRarityAndRankUi.h"
#include "cards/CardSkillUi.h"
#include "cards/CardSpriteHolders.h"
#include "characters/CardListingControls.h"
#include "characters/CharaEnhanceModel.h"
#include "characters/CharaEnhanceView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "items/RequiredItemUi.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

using CharacterWidgets::Button;
using CharacterWidgets::Text;
using WidgetParts::Child;

// Both material lists get this many slots, so a level or rank that needs a fourth material has no
// slot to show it in.
constexpr int kRequiredItemSlots = 3;

engine::Label& KeyText(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                       engine::Vector2 position, const char* key, float fontSize = 32) {
  engine::Label& label = Text(name, parent, size, position, fontSize);
  label.gameObject().AddComponent<LocalizedText>()._textKey = key;
  return label;
}

// "before -> after" of a level, the arrow between.
void BuildBeforeAfter(engine::GameObject& parent, engine::Vector2 position, engine::Ref<engine::Label>& before,
                      engine::Ref<engine::Label>& after) {
  // The out-references are the calling panel's own fields. Around x 0 the two 160-wide labels sit
  // at -120 and 120, so their inner edges at -40 and 40 leave exactly the arrow's 80.
  before = Text("BeforeLevelText", parent, {160, 70}, {position.x - 120, position.y}, 48);
  Text("Arrow", parent, {80, 70}, position, 48).SetText(">");
  after = Text("AfterLevelText", parent, {160, 70}, {position.x + 120, position.y}, 48);
  after->color = engine::Color::FromBytes(214, 92, 0);
}

// Centres come to -200, 0 and 200, and the vector keeps that left-to-right order. The component
// lookup is dereferenced unchecked, so BuildRequiredItemUi must leave a RequiredItemUi on the
// object it returns.
std::vector<engine::Ref<RequiredItemUi>> BuildRequiredItems(engine::GameObject& parent) {
  std::vector<engine::Ref<RequiredItemUi>> slots;
  for (int i = 0; i < kRequiredItemSlots; ++i) {
    engine::GameObject& slot = BuildRequiredItemUi(parent);
    slot.SetName("RequiredItemUi" + std::to_string(i + 1));
    slot.transform().anchoredPosition = {-200.0f + 200.0f * static_cast<float>(i), 0};
    slots.emplace_back(*slot.GetComponent<RequiredItemUi>());
  }
  return slots;
}

CharaEnhanceStatusUi& BuildStatusUi(engine::GameObject& parent) {
  engine::GameObject& root = CharacterWidgets::Panel("StatusUi", parent, {1000, 340}, {0, -130}).gameObject();
  auto& ui = root.AddComponent<CharaEnhanceStatusUi>();
  // Table order decides the place on screen: the first three entries fill the left column, the
  // last three the right. The pointers let the loop write straight into the component's fields.
  const std::pair<engine::Ref<CardParameterUi>*, const char*> rows[] = {
      {&ui._hpUi, "HpUi"},
      {&ui._atkUi, "AtkUi"},
      {&ui._defUi, "DefUi"},
      {&ui._moveSpeedUi, "MoveSpeedUi"},
      {&ui._actionIntervalUi, "ActionIntervalUi"},
      {&ui._knockBackCountUi, "KnockBackCountUi"},
  };
  // The count must match the table. Entry 4, ActionIntervalUi, gets x 250 and y 120 - 56 * (4 % 3)
  // = 64, level with AtkUi at entry 1.
  for (int i = 0; i < 6; ++i) {
    engine::GameObject& row = BuildCardParameterUi(root);
    row.SetName(rows[i].second);
    row.transform().anchoredPosition = {i < 3 ? -250.0f : 250.0f, 120.0f - 56.0f * static_cast<float>(i % 3)};
    *rows[i].first = row.GetComponent<CardParameterUi>();
  }
  CharacterWidgets::AddParameterTitles(root);
  ui._miscTitleText = Text("MiscTitleText", root, {900, 44}, {0, -60}, 28);
  ui._supportEffectText = Text("SupportEffectText", root, {900, 90}, {0, -120}, 24);
  ui._attackCountTypeText = Text("AttackCountTypeText", root, {900, 44}, {0, -110}, 26);
  return ui;
}

CharaEnhanceLevelUi& BuildLevelUi(engine::GameObject& parent) {
  engine::GameObject& root = CharacterWidgets::Panel("LevelUi", parent, {1000, 600}, {0, -640}).gameObject();
  auto& ui = root.AddComponent<CharaEnhanceLevelUi>();

  engine::GameObject& texts = Child("LevelTextUi", root, {1000, 80}, {0, 250});
  auto& levelText = texts.AddComponent<CharaEnhanceLevelTextUi>();
  engine::GameObject& diff = Child("LevelDiffRoot", texts, {1000, 80});
  levelText._levelDiffRoot = diff;
  KeyText("LevelTitle", diff, {200, 70}, {-380, 0}, "co_pa_lv");
  levelText._beforeText = Text("BeforeText", diff, {120, 70}, {-220, 0}, 48);
  engine::Image& diffImage = WidgetParts::ChildImage("DiffImage", diff, {50, 50}, {-120, 0});
  diffImage.sprite = WidgetParts::BuiltinSprite("card_param_arrow_up", {40, 40});
  levelText._diffImage = diffImage;
  // This arrow has the same place as DiffImage, and the two after-texts share theirs, so only one
  // of each pair can show without overlap.
  engine::Image& noDiffImage = WidgetParts::ChildImage("NoDiffImage", diff, {50, 50}, {-120, 0});
  noDiffImage.sprite = WidgetParts::BuiltinSprite("card_param_arrow", {40, 40});
  levelText._noDiffImage = noDiffImage;
  levelText._diffAfterText = Text("DiffAfterText", diff, {120, 70}, {-20, 0}, 48);
  levelText._diffAfterText->color = engine::Color::FromBytes(214, 92, 0);
  levelText._noDiffAfterText = Text("NoDiffAfterText", diff, {120, 70}, {-20, 0}, 48);
  levelText._maxLevelText = Text("MaxLevelText", diff, {300, 60}, {220, 0}, 32);
  levelText._alreadyMaxLevelText = Text("AlreadyMaxLevelText", texts, {400, 70}, {0, 0}, 48);
  ui._levelTextUi = levelText;

  engine::Image& gauge = WidgetParts::ChildImage("ExpGauge", root, {CharaEnhanceLevelUi::ExpGaugeWidthMax, 28}, {0, 190});
  gauge.color = engine::Color::FromBytes(120, 100, 90);
  // Makes one gauge fill: a clipping mask with a full-width image inside, so widening the mask
  // uncovers more of the image instead of stretching it.
  auto fill = [&gauge](const char* name, engine::Color color) -> engine::RectTransform& {
    engine::GameObject& mask = Child(name, gauge.gameObject(), {0, 0});
    engine::RectTransform& rect = mask.transform();
    // Anchored along the gauge's whole left edge with a left pivot, the mask takes the gauge's
    // height and grows to the right. Its width is sizeDelta.x, so it starts out empty.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 1};
    rect.pivot = {0, 0.5f};
    rect.sizeDelta = {0, 0};
    mask.AddComponent<engine::RectMask2D>();
    engine::Image& image = WidgetParts::ChildImage("Fill", mask, {CharaEnhanceLevelUi::ExpGaugeWidthMax, 28});
    // Both anchors collapse to the middle of the mask's left edge, so the image keeps its full
    // size whatever the mask's width.
    image.transform().anchorMin = image.transform().anchorMax = {0, 0.5f};
    image.transform().pivot = {0, 0.5f};
    image.color = color;
    image.raycastTarget = false;
    return rect;
  };
  // The after fill goes in first so that the before fill, a later sibling, covers it. With masks
  // 300 and 200 wide, green shows up to 200 and amber from there to 300.
  ui._expGaugeAfterImageMask = fill("ExpGaugeAfterImageMask", engine::Color::FromBytes(255, 196, 80));
  ui._expGaugeBeforeImageMask = fill("ExpGaugeBeforeImageMask", engine::Color::FromBytes(94, 200, 120));

  engine::GameObject& items = Child("ExpItemRoot", root, {1000, 420}, {0, -70});
  ui._expItemRoot = items;
  // Same order as ExpItemIds. The loop number is also the index in _counters, so names and
  // counters have to be reordered together.
  const char* names[] = {"Small", "Middle", "Big"};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& row = Child(std::string(names[i]) + "ExpItem", items, {960, 120},
                                    {0, 150.0f - 115.0f * static_cast<float>(i)});
    CharaEnhanceLevelUi::Counter& counter = ui._counters[static_cast<std::size_t>(i)];
    engine::GameObject& icon = BuildItemIconUi(row);
    icon.transform().localScale = {0.7f, 0.7f, 1};
    icon.transform().anchoredPosition = {-400, 0};
    counter.iconUi = icon.GetComponent<ItemIconUi>();
    KeyText("PossessedTitle", row, {140, 50}, {-250, 20}, "co_possessed", 24);
    counter.possessedCountText = Text("PossessedCountText", row, {140, 50}, {-250, -24}, 30);
    counter.decreaseButton = Button(std::string("Decrease") + names[i] + "ExpItemButton", row, {110, 100}, {-40, 0});
    // The sign goes straight into the button's label, as no text key was given. The lookup is
    // dereferenced unchecked, so the child must be named Text.
    counter.decreaseButton->gameObject().FindChild("Text")->GetComponent<engine::Label>()->SetText("-");
    counter.appliedCountText = Text("AppliedCountText", row, {140, 80}, {100, 0}, 44);
    counter.increaseButton = Button(std::string("Increase") + names[i] + "ExpItemButton", row, {110, 100}, {240, 0});
    counter.increaseButton->gameObject().FindChild("Text")->GetComponent<engine::Label>()->SetText("+");
  }
  // Beside the last row, clear of its + button.
  ui.UseExpItemButton = Button("UseExpItemButton", items, {170, 100}, {405, -80}, "ce_use");

  engine::GameObject& max = Child("LevelMaxRoot", root, {1000, 300}, {0, -40});
  KeyText("Text", max, {900, 80}, {}, "ce_level_max", 40);
  ui._levelMaxRoot = max;
  return ui;
}

// At 960 tall around -470 this panel runs from 10 down to -950, over the status panel (40 to -300)
// and the level panel (-340 to -940), so it cannot be shown together with them. The leader-skill
// panel takes the same frame.
CharaEnhanceSkillUi& BuildSkillUi(engine::GameObject& parent, const CardSpriteHolders& holders) {
  engine::GameObject& root = CharacterWidgets::Panel("SkillUi", parent, {1000, 960}, {0, -470}).gameObject();
  auto& ui = root.AddComponent<CharaEnhanceSkillUi>();
  engine::GameObject& skills = BuildCardSkillUi(root);
  skills.transform().anchoredPosition = {0, 200};
  ui._skillInfoUi = skills.GetComponent<CardSkillUi>();
  engine::GameObject& card = BuildLargeCardIconUi(root, holders);
  card.transform().localScale = {0.7f, 0.7f, 1};
  card.transform().anchoredPosition = {-360, -260};
  ui._cardUi = card.GetComponent<LargeCardIconUi>();
  KeyText("CardCountTitle", root, {220, 50}, {-360, -390}, "co_possessed", 26);
  ui._cardCountText = Text("CardCountText", root, {220, 50}, {-360, -430}, 32);
  // LevelUpRoot and LevelMaxRoot share one frame, so one stands in for the other. Widgets that
  // only make sense below the top level, the button included, belong under LevelUpRoot.
  engine::GameObject& up = Child("LevelUpRoot", root, {600, 300}, {160, -300});
  ui._levelUpRoot = up;
  KeyText("Title", up, {560, 50}, {0, 110}, "ce_skill_level", 30);
  BuildBeforeAfter(up, {0, 40}, ui._beforeLevelText, ui._afterLevelText);
  ui.LevelUpButton = Button("LevelUpButton", up, {360, 100}, {0, -90}, "ce_level_up");
  engine::GameObject& max = Child("LevelMaxRoot", root, {600, 300}, {160, -300});
  KeyText("Text", max, {560, 80}, {}, "ce_skill_max", 36);
  ui._levelMaxRoot = max;
  return ui;
}

CharaEnhanceLeaderSkillUi& BuildLeaderSkillUi(engine::GameObject& parent) {
  engine::GameObject& root = CharacterWidgets::Panel("LeaderSkillUi", parent, {1000, 960}, {0, -470}).gameObject();
  auto& ui = root.AddComponent<CharaEnhanceLeaderSkillUi>();
  KeyText("Title", root, {900, 60}, {0, 420}, "ce_leader_skill", 34);
  engine::GameObject& info = BuildCardLeaderSkillUi(root);
  info.transform().anchoredPosition = {0, 300};
  ui._leaderSkillInfoUi = info.GetComponent<CardLeaderSkillUi>();
  engine::GameObject& up = Child("LevelUpRoot", root, {1000, 600}, {0, -120});
  ui._levelUpRoot = up;
  BuildBeforeAfter(up, {0, 220}, ui._beforeLevelText, ui._afterLevelText);
  engine::GameObject& list = Child("RequiredItemList", up, {700, 220}, {0, 20});
  ui._requiredItemUiList = BuildRequiredItems(list);
  ui.LevelUpButton = Button("LevelUpButton", up, {360, 100}, {0, -200}, "ce_level_up");
  engine::GameObject& max = Child("LevelMaxRoot", root, {900, 300}, {0, -120});
  KeyText("Text", max, {900, 80}, {}, "ce_leader_skill_max", 36);
  ui._levelMaxRoot = max;
  return ui;
}

CharaEnhanceRankUi& BuildRankUi(engine::GameObject& parent) {
  engine::GameObject& root = CharacterWidgets::Panel("RankUi", parent, {1000, 600}, {0, -640}).gameObject();
  auto& ui = root.AddComponent<CharaEnhanceRankUi>();
  engine::GameObject& up = Child("RankUpRoot", root, {1000, 200}, {0, 190});
  ui._rankUpRoot = up;
  // The rank row moves up to make room for the unlock note. At rest the 80-high row ends at -40,
  // while the note begins at -25; raised by 30 the row ends at -10 and clears it.
  ui._rankDiffRootPosWhenUnlockSkill = {0, 30};
  ui._rankDiffRootPosWhenNotUnlockSkill = {0, 0};
  engine::GameObject& diff = Child("RankDiffRoot", up, {700, 80});
  ui._rankDiffRoot = diff.transform();
  engine::GameObject& before = BuildCardRankUi(diff);
  before.SetName("BeforeRankUi");
  before.transform().anchoredPosition = {-200, 0};
  ui._beforeRankUi = before.GetComponent<CardRankUi>();
  Text("Arrow", diff, {80, 60}, {}, 44).SetText(">");
  engine::GameObject& after = BuildCardRankUi(diff);
  after.SetName("AfterRankUi");
  after.transform().anchoredPosition = {200, 0};
  ui._afterRankUi = after.GetComponent<CardRankUi>();
  ui._willUnlockSkillText = Text("WillUnlockSkillText", up, {900, 50}, {0, -50}, 28);
  engine::GameObject& more = Child("RequiredMoreLevelRoot", root, {1000, 200}, {0, 190});
  ui._requiredMoreLevelRoot = more;
  ui._requiredMoreLevelText = Text("RequiredMoreLevelText", more, {900, 80}, {}, 34);
  ui._requiredMoreLevelText->color = engine::Color(1, 0, 0, 1);
  engine::GameObject& list = Child("RequiredItemListRoot", root, {700, 220}, {0, -30});
  ui._requiredItemListRoot = list;
  ui._requiredItemUiList = BuildRequiredItems(list);
  // The button is a child of the material list, so hiding the list hides it too.
  ui.RankUpButton = Button("RankUpButton", list, {360, 100}, {0, -190}, "ce_rank_up");
  engine::GameObject& max = Child("RankMaxRoot", root, {900, 300});
  KeyText("Text", max, {900, 80}, {}, "ce_rank_max", 36);
  ui._rankMaxRoot = max;
  return ui;
}

}  // namespace

// Widgets live under the canvas and the logic sits on the root object; the references stored in
// the view are what tie the two together.
void BuildCharaEnhanceScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& background = Child("Background", canvas);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = engine::Color::FromBytes(236, 226, 206);

  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::CharaEnhance);
  root.AddComponent<CharaEnhanceModel>();
  auto& view = root.AddComponent<CharaEnhanceView>();
  root.AddComponent<CharaEnhancePresenter>();
  const CardSpriteHolders holders = BuildCardSpriteHolders(root);
  view._typeSpriteHolder = holders.types;

  // The header: the card's picture with its name, rarity, type and rank.
  engine::GameObject& header = Child("Header", canvas, {1080, 780}, {0, 570});
  header.AddComponent<engine::Image>().color = engine::Color::FromBytes(60, 44, 36);
  // The picture is 900 tall in a 780-tall header, so this mask cuts 60 off its top and its bottom.
  header.AddComponent<engine::RectMask2D>();
  engine::Image& full = WidgetParts::ChildImage("FullImage", header, {600, 900});
  full.raycastTarget = false;
  view._fullImage = full;
  // Centred at -345 and 90 tall, the strip ends at -390, flush with the header's lower edge. Its
  // 0.85 alpha lets the picture behind it show through.
  engine::Image& nameBase = CharacterWidgets::Panel("NameBase", header, {1080, 90}, {0, -345});
  nameBase.color = engine::Color(1, 1, 1, 0.85f);
  view._cardNameText = Text("CardNameText", nameBase.gameObject(), {560, 80}, {-40, 0}, 40);
  engine::GameObject& rarity = BuildCardRarityIconUi(nameBase.gameObject());
  rarity.transform().anchoredPosition = {-440, 0};
  view._commonCardRarityIcon = rarity.GetComponent<CardRarityIconUi>();
  engine::Image& typeIcon = WidgetParts::ChildImage("TypeIconImage", nameBase.gameObject(), {56, 56}, {290, 0});
  view._typeIconImage = typeIcon;
  engine::GameObject& rank = BuildCardRankUi(nameBase.gameObject());
  rank.transform().anchoredPosition = {420, 0};
  view._commonCardRankUi = rank.GetComponent<CardRankUi>();

  view.BackButton = Button("BackButton", canvas, {220, 90}, {-400, 900}, "ce_back");
  view.BackButton->_seType = ButtonSeType::Cancel;
  view.DetailButton = Button("DetailButton", canvas, {220, 90}, {400, 900}, "cd_btn_detail");
  // Each dummy has the position and size of the paging button created after it, so it lies under
  // that button and keeps the spot filled when the button is hidden.
  engine::Image& prevDummy = WidgetParts::ChildImage("PrevCharaButtonDummyImage", canvas, {100, 160}, {-480, 560});
  prevDummy.color = engine::Color(0, 0, 0, 0.35f);
  view._prevCharaButtonDummyImage = prevDummy.gameObject();
  engine::Image& nextDummy = WidgetParts::ChildImage("NextCharaButtonDummyImage", canvas, {100, 160}, {480, 560});
  nextDummy.color = engine::Color(0, 0, 0, 0.35f);
  view._nextCharaButtonDummyImage = nextDummy.gameObject();
  view.PrevCharaButton = Button("PrevCharaButton", canvas, {100, 160}, {-480, 560});
  view.PrevCharaButton->gameObject().FindChild("Text")->GetComponent<engine::Label>()->SetText("<");
  view.NextCharaButton = Button("NextCharaButton", canvas, {100, 160}, {480, 560});
  view.NextCharaButton->gameObject().FindChild("Text")->GetComponent<engine::Label>()->SetText(">");

  engine::GameObject& tabs = Child("Tabs", canvas, {1000, 100}, {0, 120});
  // Four 240-wide tabs at a pitch of 250 leave gaps of 10 and fill the 1000-wide bar to within 5
  // of either end.
  view._changeCategoryLevelTab = CharacterWidgets::Tab("ChangeCategoryLevelTab", tabs, {240, 90}, {-375, 0}, "co_pa_lv");
  view._changeCategorySkillTab = CharacterWidgets::Tab("ChangeCategorySkillTab", tabs, {240, 90}, {-125, 0}, "ce_tab_skill");
  view._changeCategoryLeaderSkillTab =
      CharacterWidgets::Tab("ChangeCategoryLeaderSkillTab", tabs, {240, 90}, {125, 0}, "ce_tab_leader_skill");
  view._changeCategoryRankUpTab = CharacterWidgets::Tab("ChangeCategoryRankUpTab", tabs, {240, 90}, {375, 0}, "co_rank");
  // Matches the model's initial category, Level; change the two together, or the screen opens with
  // the wrong tab lit.
  view._changeCategoryLevelTab->SetFocus(true);

  engine::GameObject& panels = Child("Panels", canvas, {1080, 1000}, {0, 0});
  view.StatusUi = BuildStatusUi(panels);
  view.LevelUi = BuildLevelUi(panels);
  view.SkillUi = BuildSkillUi(panels, holders);
  view.LeaderSkillUi = BuildLeaderSkillUi(panels);
  view.RankUi = BuildRankUi(panels);
  // These passes take the whole panels object, so they have to wait until all five panels are
  // built; a panel added after them would miss them.
  CharacterWidgets::TintLabels(panels);
  CharacterWidgets::KeepSkillRowsLight(panels);
  CharacterWidgets::FitLabelFonts(panels);
  // The texts that stand out keep their own colours.
  const engine::Color highlight = engine::Color::FromBytes(214, 92, 0);
  // Set again although the builders already coloured these labels, because the tint pass covers
  // them too. A new highlighted label under the panels needs its colour repeated here.
  view.LevelUi->_levelTextUi->_diffAfterText->color = highlight;
  view.SkillUi->_afterLevelText->color = highlight;
  view.LeaderSkillUi->_afterLevelText->color = highlight;
  view.RankUi->_requiredMoreLevelText->color = engine::Color(1, 0, 0, 1);
}

}  // namespace Vantor
