/*
 * Supplies the shared half of a bonus card popup. The scroller asks the view for the number,
 * height and content of its cells, and the view passes count and content on to the CellCount and
 * FillCell of a derived class. BuildList creates the widgets and stores them in the view's fields;
 * that has to happen before Init, which reads those fields to set the delegate, hide the row
 * template and bind the back button. ReloadList is for the time when the rows behind CellCount
 * have changed.
 */
#include "exchange/EventBonusCardListView.h"

#include <utility>

#include "data/LocalizeUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "records/ItemIconUiData.h"
#include "util/Format.h"

namespace Vantor {

void SetBonusCard(ItemIconUi* icon, engine::Label* nameText, int32_t cardId) {
  if (nameText) nameText->SetText(LocalizeUtil::GetCardName(cardId));
  if (icon)
    icon->Init(ItemIconUiData(ItemType::CharacterCard, cardId, std::nullopt, RewardOriginType::NONE, false, false,
                              std::nullopt),
               false);
}

void SetBonusTexts(const std::vector<engine::Ref<engine::Label>>& texts, const std::array<int32_t, 5>* values,
                   const std::string& format) {
  // The labels set the length of the loop: three labels take the first three values and drop the
  // other two. A label without a value is set to an empty string, so a reused row keeps no text
  // from the card it showed before.
  for (std::size_t j = 0; j < texts.size(); ++j) {
    const bool filled = values && j < values->size();
    WidgetParts::SetText(texts[j], filled ? Format::Composite(format, (*values)[j]) : std::string());
  }
}

void EventBonusCardListView::Init() {
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->SetDelegate(*this);
  WidgetParts::SetShown(_cellTemplate, false);
  engine::Ref<EventBonusCardListView> self(this);
  // OnClose is looked up when the popup closes, not now, so it may be assigned after Init.
  MenuParts::BindPopupClose(_popupRoot.Get(), _backButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
}

void EventBonusCardListView::ReloadList() {
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->ReloadData();
}

int EventBonusCardListView::GetNumberOfCells(engine::RecyclingScroller&) { return CellCount(); }

// Rows share the height of the template, whatever their index; without a template it is 0.
float EventBonusCardListView::GetCellViewSize(engine::RecyclingScroller&, int) {
  return _cellTemplate ? _cellTemplate->transform().rect().height : 0;
}

engine::ScrollerCellView& EventBonusCardListView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  engine::ScrollerCellView& cell = scroller.GetCellView(*_cellTemplate);
  // Init hides the template the cell comes from, so the cell is switched on here.
  cell.gameObject().SetActive(true);
  // Set before FillCell, so an override can already read the index from the cell.
  cell.dataIndex = dataIndex;
  FillCell(cell, dataIndex);
  return cell;
}

namespace EventBonusCardListParts {

void BuildList(engine::GameObject& canvas, EventBonusCardListView& view, const engine::Prefab& cell) {
  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {1000, 1600}, view._popupRoot);
  view._titleText = MenuParts::Label("TitleText", panel, {920, 70}, {0, 740}, 44);
  engine::GameObject& list = WidgetParts::Child("CardList", panel, {kRowWidth + 20, 1300}, {0, 10});
  list.AddComponent<engine::Image>().color = engine::Color(0.90f, 0.89f, 0.85f, 1);
  list.AddComponent<engine::RectMask2D>();
  auto& scroller = list.AddComponent<engine::RecyclingScroller>();
  scroller.spacing = 12;
  view._scroller = scroller;
  // The prefab must put a ScrollerCellView on its object, since that component is what the view
  // keeps as template.
  view._cellTemplate = engine::MakeTemplate(cell, list).GetComponent<engine::ScrollerCellView>();
  view._backButton = MenuParts::Button(panel, "BackButton", "es_close", {0, -715}, {320, 110}, true);
  view._backButton->_seType = ButtonSeType::Cancel;
}

void BuildCard(engine::GameObject& row, engine::Ref<ItemIconUi>& icon, engine::Ref<engine::Label>& name, float height) {
  engine::GameObject& iconObject = BuildItemIconUi(row);
  iconObject.transform().anchoredPosition = {-kRowWidth / 2 + 100, 0};
  icon = iconObject.GetComponent<ItemIconUi>();
  engine::Label& label = MenuParts::Label("CardNameText", row, {700, 50}, {100, height / 2 - 40}, 32);
  label.alignment = engine::Label::Alignment::Left;
  name = label;
}

std::vector<engine::Ref<engine::Label>> BuildBonusTexts(engine::GameObject& parent, float x, float y) {
  std::vector<engine::Ref<engine::Label>> texts;
  for (int j = 0; j < 5; ++j) {
    // Labels are 110 wide at a step of 118, which leaves a gap of 8: from x = -210 they stand at
    // -210, -92, 26, 144 and 262.
    engine::Label& text = MenuParts::Label("BonusText" + std::to_string(j), parent, {110, 50},
                                           {x + 118.0f * static_cast<float>(j), y}, 28);
    texts.emplace_back(text);
  }
  return texts;
}

}  // namespace EventBonusCardListParts

}  // namespace Vantor
