/*
 * Shows the draw rates as text lines and as rarity blocks with card rows, and handles closing the
 * popup. The presenter passes the model's two maps to InitRateDetail, which runs Fill for each;
 * Fill copies the block template once per rarity, and each block copies the cell template once per
 * card. Layout runs from the inside out: rows, block, block root, then the whole content, because
 * each level reads the finished heights of the level below. Changing a height later therefore
 * means stacking its parents again.
 */
#include "gacha/GachaRateDetailView.h"

#include <algorithm>
#include <string>

#include "cards/CardRarityAndRankUi.h"
#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

// Height allowed for one line of rate text when Fill sizes the label.
constexpr float kLineHeight = 48;

// Stacks the shown children from the top, each by its height, and sizes the object to them.
float Stack(engine::GameObject& object, float spacing) {
  // Example with heights 70 and 192 and spacing 8: the children land at 0 and -78, y ends at 278
  // and the result is 270.
  float y = 0;
  for (const auto& child : object.children()) {
    // Hidden children take no space, which is how hidden templates and unused sections drop out of
    // the layout.
    if (!child->activeSelf()) continue;
    engine::RectTransform& rect = child->transform();
    // With both anchors on one point, sizeDelta is the real size and not an offset from the
    // parent's, so its y can be added up as a height.
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {rect.anchoredPosition.x, -y};
    y += rect.sizeDelta.y + spacing;
  }
  // Takes off the spacing after the last child; with no shown child the difference would be
  // negative, so it is raised to 0.
  return std::max(0.0f, y - spacing);
}

}  // namespace

void GachaRateDetailCardCell::Init(const GachaRateDetailCardCellData& data) {
  // Indices start at 0, so the first row of each block gets the even sprite.
  const engine::SpritePtr& sprite = data.IndexInRarityGroup % 2 != 0 ? _oddRowSprite : _evenRowSprite;
  for (const auto& base : _baseImageList)
    if (engine::Image* image = base.Get()) image->sprite = sprite;
  WidgetParts::SetText(_nameText, LocalizeUtil::GetCardName(data.CardId));
  WidgetParts::SetText(_typeText, LocalizeUtil::GetCardTypeText(data.CardId));
  WidgetParts::SetText(_rateText, data.Rate + "%");
  WidgetParts::SetShown(_pickupMark, data.IsPickedUp);
}

// Appends a row for each card without removing earlier ones, so it is meant to run once per block;
// Fill gives it a fresh copy each time.
void GachaRateDetailCardRarityGroupUi::Init(const GachaRateDetailRarityData& data) {
  if (CardRarityIconUi* icon = _rarityIconUi.Get()) icon->SetRarity(data.Rarity);
  WidgetParts::SetText(_titleText,
                       LocalizedString::ReplaceWithKey("grd_rarity_title", "rarity", LocalizeUtil::GetRarityText(data.Rarity)));
  if (GachaRateDetailCardCell* cell = _cellTemplate.Get()) cell->gameObject().SetActive(false);
  engine::GameObject* root = _cellRoot.Get();
  if (!root || !_cellTemplate) return;
  for (const GachaRateDetailCardCellData& cellData : data.CardCellDataList) {
    GachaRateDetailCardCell& cell = engine::InstantiateTemplate(*_cellTemplate, *root);
    cell.gameObject().SetActive(true);
    cell.Init(cellData);
    _cells.emplace_back(&cell);
  }
  // The row root must get its height before the block is stacked. Three rows of 64 give 192, and
  // with the 70 header and 8 spacing the block becomes 270 high.
  const float cells = Stack(*root, 0);
  root->transform().sizeDelta.y = cells;
  transform().sizeDelta.y = Stack(gameObject(), 8);
}

void GachaRateDetailView::Init() {
  WidgetParts::SetShown(_singleBlockTemplate, false);
  WidgetParts::SetShown(_lastBlockTemplate, false);
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  // The callbacks hold a checked reference instead of a bare this, as they may run after the view
  // is gone.
  engine::Ref<GachaRateDetailView> self(this);
  if (BlockMultiTouchButton* back = _backButton.Get())
    back->OnPointerClickCallback = [self](engine::PointerEventData&) {
      // A second tap during the hide animation is ignored, so OnClose is not called twice.
      if (!self || self->_closing) return;
      self->_closing = true;
      auto close = [self] {
        if (self && self->OnClose) self->OnClose();
      };
      // Closing waits for the hide animation when there is a popup root to animate, and otherwise
      // happens at once.
      if (engine::CanvasGroup* root = self->_popupRoot.Get()) AnimationUtil::PlayPopupHideAnimation(*root, close);
      else close();
    };
}

void GachaRateDetailView::Fill(const GachaRateDetailModel::RateMap& map, engine::Label* rateText,
                               GachaRateDetailCardRarityGroupUi* tmpl, engine::GameObject* root) {
  std::string lines;
  int count = 0;
  for (const auto& [rarity, block] : map) {
    std::string line = LocalizedString::ReplaceWithKey("grd_rarity_rate", "rarity", LocalizeUtil::GetRarityText(rarity));
    lines += LocalizedString::Replace(line, "percent", block.Rate) + "\n";
    ++count;
    // The text line is already added at this point, so the rates still appear when the template or
    // the root is absent.
    if (!tmpl || !root) continue;
    GachaRateDetailCardRarityGroupUi& group = engine::InstantiateTemplate(*tmpl, *root);
    group.gameObject().SetActive(true);
    group.Init(block);
  }
  if (rateText) {
    rateText->SetText(lines);
    // Each line ends with a line break, so one extra line is counted: three rarities give 48 * 4 =
    // 192.
    rateText->transform().sizeDelta.y = kLineHeight * static_cast<float>(count + 1);
  }
  if (root) root->transform().sizeDelta.y = Stack(*root, 24);
}

void GachaRateDetailView::InitRateDetail(int32_t gachaId, const GachaRateDetailModel::RateMap& single,
                                         const GachaRateDetailModel::RateMap& last) {
  WidgetParts::SetText(_gachaNameText, LocalizeUtil::GetGachaName(gachaId));
  WidgetParts::SetText(_singleRateText, "");
  Fill(single, _singleRateText.Get(), _singleBlockTemplate.Get(), _singleBlockRoot.Get());
  // An empty map means there are no separate last-draw rates, and both of its sections are hidden
  // so that Relayout closes the gap.
  const bool withLast = !last.empty();
  WidgetParts::SetShown(_lastRateObject, withLast);
  WidgetParts::SetShown(_lastCardRateObject, withLast);
  if (withLast) {
    WidgetParts::SetText(_lastRateText, "");
    Fill(last, _lastRateText.Get(), _lastBlockTemplate.Get(), _lastBlockRoot.Get());
    // Both sections need their final heights before Relayout, which reads them to place everything
    // in the content.
    if (engine::GameObject* object = _lastRateObject.Get()) object->transform().sizeDelta.y = Stack(*object, 8);
    if (engine::GameObject* object = _lastCardRateObject.Get()) object->transform().sizeDelta.y = Stack(*object, 0);
  }
  Relayout();
}

// Reads the blocks from the object tree, so the result follows the order on screen and skips
// hidden children.
std::vector<GachaRateDetailCardRarityGroupUi*> GachaRateDetailView::Blocks(bool last) const {
  std::vector<GachaRateDetailCardRarityGroupUi*> blocks;
  engine::GameObject* root = (last ? _lastBlockRoot : _singleBlockRoot).Get();
  if (!root) return blocks;
  for (const auto& child : root->children())
    if (child->activeSelf())
      if (auto* block = child->GetComponent<GachaRateDetailCardRarityGroupUi>()) blocks.push_back(block);
  return blocks;
}

void GachaRateDetailView::Relayout() {
  if (engine::RectTransform* content = _content.Get()) content->sizeDelta.y = Stack(content->gameObject(), 24);
}

// The rates are read once here and no model change is subscribed to, so InitList must have filled
// the model beforehand.
void GachaRateDetailPresenter::Init() {
  GachaRateDetailModel& model = *GetModel();
  engine::Ref<GachaRateDetailModel> ref(&model);
  // The view only reports the close; unloading the scene is done through the model, if it still
  // exists.
  GetView()->OnClose = [ref] {
    if (ref) ref->UnloadScene();
  };
  GetView()->InitRateDetail(model.GachaId, model.SingleGachaRateDetailDic, model.LastGachaRateDetailDic);
}

}  // namespace Vantor
