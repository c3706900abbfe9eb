/*
 * Runs the filter tabs, sort button and order button of a card list, wires the clickable card
 * cells and supplies the widget helpers of the character screens. A click on the controls only
 * calls a callback; the texts and the focused tab change in ShowCondition, which also remembers
 * the sort type that the popup opens with. BuildCardListingControls fills the references, so it
 * comes before Init and ShowCondition. Tabs are matched by position, so each list of six here must
 * keep the same order.
 */
#include "characters/CardListingControls.h"

#include <cmath>

#include "cards/CardSkillUi.h"
#include "cards/SelectCardSortTypePopup.h"
#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Template.h"
#include "framework/MultiCellScrollList.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/ScreenWidgets.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

// Entry i is the type of the tab at position i in Tabs(). Reordering one without the other makes a
// tab filter by the wrong type.
constexpr BattleUnitType kTabTypes[] = {BattleUnitType::All,       BattleUnitType::ShortRange, BattleUnitType::Guard,
                                        BattleUnitType::LongRange, BattleUnitType::Assault,    BattleUnitType::Support};

}  // namespace

// Returns the addresses of the fields, not copies, so the result is good only while this component
// exists.
std::array<engine::Ref<SelectableTab>*, 6> CardListingControls::Tabs() {
  return {&_filterTypeAllButton,       &_filterTypeShortRangeButton, &_filterTypeGuardButton,
          &_filterTypeLongRangeButton, &_filterTypeAssaultButton,    &_filterTypeSupportButton};
}

void CardListingControls::Init() {
  // The callbacks capture this reference and test it, because a click can arrive when the
  // component is gone.
  engine::Ref<CardListingControls> self(this);
  const auto tabs = Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    SelectableTab* tab = tabs[i]->Get();
    // A tab without its button is passed over and the remaining ones are still wired.
    if (!tab || !tab->Button) continue;
    const BattleUnitType type = kTabTypes[i];
    tab->Button->SetOnPointerClickCallback([self, type](engine::PointerEventData&) {
      // The callback is looked up at the click, so it may be assigned or replaced after Init;
      // while it is unset, a click does nothing.
      if (self && self->OnChangeFilterType) self->OnChangeFilterType(type);
    });
  }
  if (BlockMultiTouchButton* sort = SelectSortTypeButton.Get()) {
    sort->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (!self) return;
      auto& popup = GlobalCanvas::AddPopupToForefrontInScene<SelectCardSortTypePopup>(BuildSelectCardSortTypePopup);
      // The popup starts on the sort type shown last. Its answer comes later still, so the inner
      // callback captures the reference again and repeats the test.
      popup.Init(self->_shownSortType, [self](CardSortType chosen) {
        if (self && self->OnDecideSortType) self->OnDecideSortType(chosen);
      });
    });
  }
  if (BlockMultiTouchButton* order = SwitchOrderButton.Get()) {
    order->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self && self->OnSwitchOrder) self->OnSwitchOrder();
    });
  }
}

void CardListingControls::ShowCondition(const CardListingConditionData& condition) {
  // Kept for the sort button, which hands it to the popup as the current choice.
  _shownSortType = condition.SortType;
  WidgetParts::SetText(_orderTypeText, LocalizedString::Get(condition.IsAscending ? "co_order_a" : "co_order_d"));
  WidgetParts::SetText(_sortTypeText, LocalizeUtil::GetCardSortTypeText(condition.SortType));
  const auto tabs = Tabs();
  // Each tab is set, not just the new one, so the earlier tab loses its focus. For the Guard
  // filter, index 2 gets it and the other five do not.
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (SelectableTab* tab = tabs[i]->Get()) tab->SetFocus(kTabTypes[i] == condition.FilteredUnitType);
}

void PressableCardSubCell::Start() {
  BlockMultiTouchButton* button = Button.Get();
  if (!button) return;
  engine::Ref<PressableCardSubCell> self(this);
  button->SetOnPointerClickCallback([self](engine::PointerEventData&) {
    // The index is read at the moment of the click, so a cell given another index after Start
    // reports the new one.
    if (self && self->OnClick) self->OnClick(self->SubCellIndex);
  });
  button->OnLongPressCallback = [self] {
    if (self && self->OnLongPress) self->OnLongPress(self->SubCellIndex);
  };
}

namespace CharacterWidgets {

engine::Image& Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                     engine::Vector2 position) {
  return ScreenWidgets::Panel(name, parent, size, position);
}

engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                    float fontSize) {
  return ScreenWidgets::Text(name, parent, size, position, fontSize, CharacterTextColor);
}

BlockMultiTouchButton& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& textKey) {
  return ScreenWidgets::Button(name, parent, size, position, textKey, CharacterTextColor);
}

SelectableTab& Tab(const std::string& name, engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position,
                   const std::string& textKey) {
  return ScreenWidgets::Tab(name, parent, size, position, textKey, CharacterTextColor);
}

// Recolours the skill rows' labels too, so KeepSkillRowsLight has to run after it. Labels added
// later are not touched.
void TintLabels(engine::GameObject& root) {
  for (engine::Label* label : root.GetComponentsInChildren<engine::Label>(true)) label->color = CharacterTextColor;
}

// Goes from each skill row to the labels below it, and leaves labels outside the rows as they are.
// Run before TintLabels, its effect would be lost.
void KeepSkillRowsLight(engine::GameObject& root) {
  for (CardSkillInfo* row : root.GetComponentsInChildren<CardSkillInfo>(true))
    for (engine::Label* label : row->gameObject().GetComponentsInChildren<engine::Label>(true))
      label->color = engine::Color::White();
}

void FitLabelFonts(engine::GameObject& root) {
  for (engine::Label* label : root.GetComponentsInChildren<engine::Label>(true)) {
    // A line is allowed 60 percent of the height, rounded down: a label 40 high gets at most 24,
    // so a font of 32 shrinks to 24 and one of 20 stays. Width and text length play no part.
    const float fits = std::floor(label->transform().sizeDelta.y * 0.6f);
    // A height of zero or less gives no usable size, so such a label keeps its font.
    if (fits > 0 && label->fontSize > fits) label->fontSize = fits;
  }
}

void AddParameterTitles(engine::GameObject& root) {
  // The first of each pair must equal the name of the row object under root; a row that is not
  // found gets no title.
  const std::pair<const char*, const char*> rows[] = {
      {"HpUi", "co_pa_hp"},           {"AtkUi", "co_pa_atk"},
      {"DefUi", "co_pa_def"},         {"MoveSpeedUi", "co_pa_move_speed"},
      {"ActionIntervalUi", "co_pa_action_interval"}, {"KnockBackCountUi", "co_pa_knock_back"},
  };
  for (const auto& [name, key] : rows) {
    engine::GameObject* row = root.FindChild(name);
    if (!row) continue;
    // Nothing looks for an earlier title, so call this once for a root.
    engine::Label& title = Text("Title", *row, {200, 48}, {-130, 0}, 26);
    title.alignment = engine::Label::Alignment::Left;
    // Only the key is set here; the LocalizedText component supplies the title's words from it.
    title.gameObject().AddComponent<LocalizedText>()._textKey = key;
  }
}

// A scroll list of cells under parent, filling it from top below to bottom above the edges.
MultiCellScrollList& BuildCardGrid(engine::GameObject& parent, float top, float bottom, float width,
                                   const engine::Prefab& cell) {
  return ScreenWidgets::Grid("MemberScrollList", parent, top, bottom, width, cell, engine::Color::Clear());
}

CardListingControls& BuildCardListingControls(engine::GameObject& parent, engine::Vector2 position) {
  engine::GameObject& root = WidgetParts::Child("CardListingControls", parent, {1000, 200}, position);
  auto& controls = root.AddComponent<CardListingControls>();
  // Names, keys and fields are read with one index, so entry i of all three must mean the same
  // tab, in the order of kTabTypes.
  const char* names[] = {"FilterTypeAllButton",       "FilterTypeShortRangeButton", "FilterTypeGuardButton",
                         "FilterTypeLongRangeButton", "FilterTypeAssaultButton",    "FilterTypeSupportButton"};
  const char* keys[] = {"cs_filter_all", "card_type_1", "card_type_2", "card_type_3", "card_type_4", "card_type_5"};
  engine::Ref<SelectableTab>* fields[] = {&controls._filterTypeAllButton,       &controls._filterTypeShortRangeButton,
                                          &controls._filterTypeGuardButton,     &controls._filterTypeLongRangeButton,
                                          &controls._filterTypeAssaultButton,   &controls._filterTypeSupportButton};
  for (int i = 0; i < 6; ++i) {
    // The tabs are centred at x -420, -252, -84, 84, 252 and 420. At 160 wide they leave gaps of
    // 8, and the outer edges meet the root's width of 1000.
    SelectableTab& tab = Tab(names[i], root, {160, 80}, {-420.0f + 168.0f * static_cast<float>(i), 50}, keys[i]);
    // Relies on the tab having a child named Text that carries the label.
    tab.gameObject().FindChild("Text")->GetComponent<engine::Label>()->fontSize = 24;
    *fields[i] = tab;
  }
  // Made without a text key, as is the order button: their labels are stored in the controls and
  // get their words from ShowCondition.
  BlockMultiTouchButton& sort = Button("SelectSortTypeButton", root, {280, 80}, {150, -50});
  controls.SelectSortTypeButton = sort;
  controls._sortTypeText = sort.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  BlockMultiTouchButton& order = Button("SwitchOrderButton", root, {200, 80}, {400, -50});
  controls.SwitchOrderButton = order;
  controls._orderTypeText = order.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  // Nothing is wired yet: the buttons react only after the caller has run Init.
  return controls;
}

}  // namespace CharacterWidgets

}  // namespace Vantor
