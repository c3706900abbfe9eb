/*
 * Builds the deck screen in code: a canvas for the widgets, and a separate root object that
 * carries the model, the view and the presenter. Each Build function makes one horizontal band of
 * the screen and stores its widgets in the view's references, which the view later reads to fill
 * in texts and to show or hide parts. Texts written here are fixed captions; labels that get no
 * text here are filled at run time. The backgrounds are made before the bands so that the bands
 * lie over them.
 */
#include <string>

#include "cards/CardIconUi.h"
#include "cards/CardSpriteHolders.h"
#include "decks/DeckSelectModel.h"
#include "decks/DeckSelectPresenter.h"
#include "decks/DeckSelectView.h"
#include "decks/UseSkipTicketConfirmPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SharedBars.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "text/LocalizedText.h"
#include "util/Constant.h"

namespace Vantor {
namespace {

// Light panels with dark text, so that every label reads on its background.
constexpr engine::Color kPanelColor{0.93f, 0.91f, 0.86f, 1};
// A darker shade that sets the member, item and ticket areas apart from the panels around them.
constexpr engine::Color kSubPanelColor{0.85f, 0.82f, 0.75f, 1};
constexpr engine::Color kTextColor{0.12f, 0.11f, 0.10f, 1};
// The size of the card icon; the frame behind it is 10 larger each way, which leaves a border of 5
// on every side.
constexpr engine::Vector2 kSlotSize{180, 180};
// The distance between the centres of neighbouring slots, not the space between them: two 190 wide
// member frames at this pitch stand 110 apart.
constexpr float kSlotGap = 300;

// Goes through WidgetParts and then sets the colour, so callers that give none get the common
// light panel.
engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                     engine::Vector2 position = {}, engine::Color color = kPanelColor) {
  engine::Image& image = WidgetParts::ChildImage(name, parent, size, position);
  image.color = color;
  return image;
}

engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                    engine::Vector2 position = {}, float fontSize = 30) {
  engine::Label& label = WidgetParts::ChildLabel(name, parent, size, position, fontSize);
  label.color = kTextColor;
  return label;
}

// The image made here is both the button's face and its targetGraphic. The label is a child named
// "Text", 20 narrower and 10 lower than the button, and ButtonText finds it by that name. With
// isKey the text is a key handed to a LocalizedText component; otherwise it is shown as given.
BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& text, bool isKey = false,
                              float fontSize = 30) {
  engine::Image& image = Panel(name, parent, size, position, BlockMultiTouchButton::CommonButtonOnColor);
  auto& button = image.gameObject().AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  engine::Label& label = Text("Text", image.gameObject(), {size.x - 20, size.y - 10}, {}, fontSize);
  if (isKey) label.gameObject().AddComponent<LocalizedText>()._textKey = text;
  else label.SetText(text);
  return button;
}

// Works only on a button with a direct "Text" child holding a label, as Button makes it; the
// result of the search is dereferenced without a test, so rename the child in both places.
engine::Label& ButtonText(BlockMultiTouchButton& button) {
  return *button.gameObject().FindChild("Text")->GetComponent<engine::Label>();
}

// The add mark over an empty slot; presses go through it to the slot.
engine::GameObject& AddMark(engine::GameObject& slot) {
  engine::Image& mark = Panel("AddableImage", slot, {70, 70}, {}, {0.20f, 0.33f, 0.55f, 0.85f});
  mark.raycastTarget = false;
  engine::Label& plus = Text("Plus", mark.gameObject(), {70, 70}, {}, 48);
  plus.color = engine::Color::White();
  plus.SetText("+");
  return mark.gameObject();
}

// Fills the view's back button, the two deck arrows, the deck number and the name field. The back
// button hangs on the canvas above the bar, so it is not part of the bar's own layout.
void BuildDeckBar(engine::GameObject& canvas, DeckSelectView& view) {
  BlockMultiTouchButton& back = Button("BackButton", canvas, {180, 90}, {-430, 730}, "Back");
  // Leaving the screen sounds like a cancel.
  back._seType = ButtonSeType::Cancel;
  view.BackButton = back;

  engine::GameObject& bar = Panel("DeckBar", canvas, {1040, 110}, {0, 620}).gameObject();
  view.PrevDeckButton = Button("PrevDeckButton", bar, {110, 90}, {-455, 0}, "<", false, 40);
  view.NextDeckButton = Button("NextDeckButton", bar, {110, 90}, {455, 0}, ">", false, 40);
  Text("DeckLabel", bar, {110, 80}, {-330, 0}, 28).SetText("Deck");
  view._editingDeckIdText = Text("EditingDeckIdText", bar, {70, 80}, {-250, 0}, 36);

  // White, unlike the panels, to mark it as a place to type. It spans x from -210 to 350 in the
  // bar and so ends short of the next-deck button, whose left edge is at 400.
  engine::Image& fieldImage = Panel("DeckNameInputField", bar, {560, 86}, {70, 0}, {1, 1, 1, 1});
  engine::Label& name = Text("Text", fieldImage.gameObject(), {530, 76}, {}, 34);
  name.alignment = engine::Label::Alignment::Left;
  // A deck name stays on one line, since the field is only one line high.
  name.wrap = false;
  auto& field = fieldImage.gameObject().AddComponent<engine::InputField>();
  field.targetGraphic = fieldImage;
  field.textComponent = name;
  // The longest name, in characters, that the field accepts from typing.
  field.characterLimit = 16;
  view._deckNameInputField = field;
}

// Makes two versions of the power display in the same place: one with the stage's recommended
// power beside the deck's own, one with the deck's power alone. DeckSelectView::InitWithStageId
// shows exactly one of them, so their overlapping positions don't matter.
void BuildPowerRow(engine::GameObject& canvas, DeckSelectView& view) {
  engine::GameObject& row = Panel("PowerRow", canvas, {1040, 100}, {0, 505}).gameObject();
  engine::GameObject& withRecommended = WidgetParts::Child("TotalPowerWithRecommendedRoot", row, {1040, 100});
  Text("PowerLabel", withRecommended, {160, 70}, {-430, 0}, 28).SetText("Power");
  view._totalPowerTextWithRecommended = Text("TotalPowerText", withRecommended, {150, 70}, {-290, 0}, 34);
  Text("RecommendedLabel", withRecommended, {200, 70}, {-120, 0}, 28).SetText("Advised");
  view._recommendedPowerText = Text("RecommendedPowerText", withRecommended, {140, 70}, {30, 0}, 34);
  view._totalPowerWithRecommendedRoot = withRecommended;

  engine::GameObject& only = WidgetParts::Child("TotalPowerOnlyRoot", row, {1040, 100});
  Text("PowerLabel", only, {160, 70}, {-430, 0}, 28).SetText("Power");
  view._totalPowerTextWithoutRecommended = Text("TotalPowerText", only, {200, 70}, {-260, 0}, 34);
  view._totalPowerOnlyRoot = only;

  // These two buttons belong to the row and not to either version, so switching between the
  // versions leaves them alone.
  view.ConfirmStageConditionButton = Button("ConfirmStageConditionButton", row, {170, 80}, {225, 0}, "Terms");
  view.SetRecommendedMemberButton = Button("SetRecommendedMemberButton", row, {190, 80}, {420, 0}, "Auto");
}

// Lays the members out in rows of three. Each slot's frame is also its button, with the card icon
// and the add mark as children on top of it.
void BuildMembers(engine::GameObject& canvas, DeckSelectView& view, const CardSpriteHolders& holders) {
  engine::GameObject& panel = Panel("MemberUi", canvas, {1040, 440}, {0, 225}, kSubPanelColor).gameObject();
  auto& members = panel.AddComponent<DeckSelectMemberUi>();
  for (int i = 0; i < Constant::Battle::DeckCardSlotCount; ++i) {
    // The column is i % 3 and the row changes at i = 3: slot 0 stands at (-300, 105), slot 2 at
    // (300, 105) and slot 4 at (0, -105).
    const engine::Vector2 position{(i % 3 - 1) * kSlotGap, i < 3 ? 105.0f : -105.0f};
    engine::Image& base = Panel("Member" + std::to_string(i), panel, kSlotSize + engine::Vector2{10, 10}, position,
                                {0.62f, 0.58f, 0.52f, 1});
    auto& member = base.gameObject().AddComponent<DeckSelectMember>();
    auto& button = base.gameObject().AddComponent<BlockMultiTouchButton>();
    button.targetGraphic = base;
    member.SelectButton = button;
    engine::GameObject& icon = BuildSmallCardIconUi(base.gameObject(), holders);
    icon.transform().sizeDelta = kSlotSize;
    // The icon covers nearly the whole frame, so its graphics must let presses through or the
    // button beneath would not get them. The true argument takes in inactive children too, which
    // may be shown later.
    for (engine::Graphic* graphic : icon.GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;
    member._cardUi = icon.GetComponent<SmallCardIconUi>();
    // The cost text shows the cost mark before the cost.
    member._cardUi->_costText->inlineSprites = {WidgetParts::BuiltinSprite("card_cost_icon", {28, 28}),
                                                WidgetParts::BuiltinSprite("card_cost_none_icon", {28, 28})};
    // Made after the icon so that it lies over the blank card; DeckSelectMember::Init hides it
    // once the slot has a card.
    member._addableImage = AddMark(base.gameObject());
    // The position in this list is the deck's member index, so the order of the pushes decides
    // which slot shows the leader.
    members._memberList.push_back(member);
  }
  view.MemberUi = members;
}

// Lays the item slots out in one row. A slot has no button of its own here: the tutorial binding
// in the view uses the one that belongs to the item icon.
void BuildItems(engine::GameObject& canvas, DeckSelectView& view) {
  engine::GameObject& panel = Panel("ItemUi", canvas, {1040, 230}, {0, -110}, kSubPanelColor).gameObject();
  auto& items = panel.AddComponent<DeckSelectItemListUi>();
  Text("ItemLabel", panel, {160, 60}, {-440, 80}, 26).SetText("Items");
  for (int i = 0; i < DeckSelectModel::ItemSlotCount; ++i) {
    // Centres the second slot: slots 0, 1 and 2 get x = -300, 0 and 300. The row sits 10 below the
    // middle to leave room for the caption.
    engine::GameObject& slotObject = WidgetParts::Child("ItemSlot" + std::to_string(i), panel, {170, 170},
                                                        {(i - 1) * kSlotGap, -10});
    auto& slot = slotObject.AddComponent<DeckSelectItemIconUi>();
    slot.ItemIconUi = BuildItemIconUi(slotObject).GetComponent<ItemIconUi>();
    // Room for a line of the count's font.
    slot.ItemIconUi->_countText->transform().sizeDelta = {150, 48};
    slot._addableImage = AddMark(slotObject);
    // As with the members, the place in the list is the item index that Reload asks the deck for.
    items._itemSlotList.push_back(slot);
  }
  view.ItemUi = items;
}

// Builds the part that only matters when a stage is chosen: stamina before and after, the skip
// ticket counter and the start button. The whole panel is one object, so the view can hide it with
// a single call.
void BuildBattleInfo(engine::GameObject& canvas, DeckSelectView& view) {
  engine::GameObject& panel = Panel("BattleInfoUi", canvas, {1040, 500}, {0, -490}).gameObject();
  auto& info = panel.AddComponent<DeckSelectBattleInfoUi>();
  Text("StaminaLabel", panel, {220, 60}, {-380, 200}, 28).SetText("Stamina");
  info._currentStaminaText = Text("CurrentStaminaText", panel, {140, 60}, {-200, 200}, 34);
  Text("StaminaArrow", panel, {50, 60}, {-105, 200}, 34).SetText(">");
  info._afterStaminaText = Text("AfterStaminaText", panel, {140, 60}, {-10, 200}, 34);
  Text("NextLabel", panel, {160, 60}, {210, 200}, 28).SetText("Next");
  info._requiredTimeForNextStaminaRecoverText = Text("RequiredTimeForNextStaminaRecoverText", panel, {150, 60},
                                                     {380, 200}, 32);
  Text("CostLabel", panel, {220, 60}, {-380, 130}, 28).SetText("Cost");
  info._consumedStaminaText = Text("ConsumedStaminaText", panel, {140, 60}, {-200, 130}, 34);

  engine::GameObject& tickets = Panel("SkipTicketRow", panel, {1000, 130}, {0, 15}, kSubPanelColor).gameObject();
  Text("SkipTicketLabel", tickets, {220, 60}, {-380, 0}, 28).SetText("Tickets");
  info._possessedSkipTicketCountText = Text("PossessedSkipTicketCountText", tickets, {120, 60}, {-210, 0}, 34);
  Text("TicketArrow", tickets, {50, 60}, {-125, 0}, 34).SetText(">");
  info._afterSkipTicketCountText = Text("AfterSkipTicketCountText", tickets, {120, 60}, {-40, 0}, 34);
  info._decrementAppliedSkipTicketCountButton =
      Button("DecrementAppliedSkipTicketCountButton", tickets, {100, 100}, {140, 0}, "-", false, 44);
  info._appliedSkipTicketCountText = Text("AppliedSkipTicketCountText", tickets, {130, 60}, {265, 0}, 36);
  info._incrementAppliedSkipTicketCountButton =
      Button("IncrementAppliedSkipTicketCountButton", tickets, {100, 100}, {390, 0}, "+", false, 44);
  // Made after the row's other children and of the row's own size, so it lies over the counter and
  // its buttons. It is slightly see-through, and the reason text is its child, so both appear and
  // vanish together.
  engine::Image& cover = Panel("SkipInvalidCover", tickets, {1000, 130}, {}, {0.55f, 0.55f, 0.55f, 0.92f});
  info._skipInvalidCover = cover.gameObject();
  info._invalidReasonText = Text("InvalidReasonText", cover.gameObject(), {960, 110}, {}, 28);

  // The caption starts empty because it depends on the tickets applied; OnChangeAppliedTicketCount
  // writes start or skip into it.
  BlockMultiTouchButton& start = Button("BattleStartOrSkipButton", panel, {520, 120}, {0, -165}, "", false, 38);
  start._seType = ButtonSeType::Ok;
  info.BattleStartOrSkipButton = start;
  info._battleStartOrSkipButtonText = ButtonText(start);
  view.BattleInfoUi = info;
}

}  // namespace

// Call once per scene. The canvas must exist before the parts built on it, and the view before the
// Build functions that fill it.
void BuildDeckSelectScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::DeckSelect);
  auto& model = root.AddComponent<DeckSelectModel>();
  // Passes the builder function, not a finished popup, so no confirm popup exists in the scene
  // until this function is called.
  model._useSkipTicketConfirmPopupTemplate = BuildUseSkipTicketConfirmPopup;
  DeckSelectView& view = root.AddComponent<DeckSelectView>();
  // The view's references are still empty at this point; the rest of this function fills them.
  root.AddComponent<DeckSelectPresenter>();

  // Makes a full-screen image. Both are made, and InitWithStageId picks the one that fits the way
  // the screen was opened.
  const auto background = [&](const char* name, engine::Color color) -> engine::GameObject& {
    engine::Image& image = WidgetParts::ChildImage(name, canvas);
    image.transform().Stretch();
    image.color = color;
    return image.gameObject();
  };
  view._backgroundFromCharaEnhanceSelect = background("BackgroundFromCharaEnhanceSelect", {0.40f, 0.34f, 0.46f, 1});
  view._backgroundFromStageSelect = background("BackgroundFromStageSelect", {0.36f, 0.42f, 0.50f, 1});

  // Built once and shared by all the member icons, so it has to come before BuildMembers.
  const CardSpriteHolders holders = BuildCardSpriteHolders(canvas);
  BuildDeckBar(canvas, view);
  BuildPowerRow(canvas, view);
  BuildMembers(canvas, view, holders);
  BuildItems(canvas, view);
  BuildBattleInfo(canvas, view);

  // Only anchors are made here, each with the component that marks its place for the shared bar.
  view._playerInfoUiRoot = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
}

}  // namespace Vantor
