/*
 * Shows a grid as rows of a recycling scroller. The scroller asks for the number of rows, their
 * size and the rows to show, and the answers are worked out from the delegate's item total and
 * cells per row. The row template is built once, on first need; showing a row renumbers its cells
 * and has the delegate fill them. Awake must run before a reload, since it finds or adds the
 * scroller and registers this object with it.
 */
#include "framework/MultiCellScrollList.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"

namespace Vantor {

void MultiCellScrollListParentCell::Init(bool isVertical, int count, const MultiCellScrollListSubCell& subCellTemplate) {
  engine::Vector2 size = subCellTemplate.transform().size();
  _subCellSize = isVertical ? size.x : size.y;
  // The children are collected before any is destroyed, so that the loop does not walk a list that
  // the destruction changes.
  std::vector<engine::Ref<engine::GameObject>> old;
  for (auto& child : gameObject().children()) old.emplace_back(*child);
  for (auto& child : old)
    if (child) engine::DestroyImmediate(*child);
  _subCellList.clear();
  for (int i = 0; i < count; ++i) {
    auto& copy = engine::InstantiateTemplate(subCellTemplate, gameObject());
    copy.gameObject().SetActive(true);
    // With a cell size of 100 the third copy (i = 2) stands at x = 200 in a vertical list and at y
    // = -200 in a horizontal one.
    float along = _subCellSize * static_cast<float>(i);
    copy.transform().SetLocalPosition(isVertical ? engine::Vector3(along, 0) : engine::Vector3(0, -along));
    _subCellList.emplace_back(copy);
  }
}

void MultiCellScrollList::Awake() {
  auto* scroller = GetComponent<engine::RecyclingScroller>();
  if (!scroller) scroller = &gameObject().AddComponent<engine::RecyclingScroller>();
  _scroller = scroller;
  scroller->scrollDirection = _isVertical ? engine::ScrollDirection::Vertical : engine::ScrollDirection::Horizontal;
  scroller->SetDelegate(*this);
  if (_subCellTemplate) _subCellTemplate->gameObject().SetActive(false);
}

void MultiCellScrollList::ReloadData(bool withKeepPosition) {
  _scroller->ReloadData(withKeepPosition ? _scroller->NormalizedScrollPosition() : 0);
}

// A delegate answering less than one cell a row gets one, rather than a division by zero.
int MultiCellScrollList::SubCellsPerRow() const {
  IMultiCellScrollListDelegate* d = MultiCellDelegate.Get();
  return d ? std::max(1, d->NumberOfSubCellsPerParentCell()) : 1;
}

MultiCellScrollListParentCell& MultiCellScrollList::ParentCell() {
  if (!_parentCell) {
    // Direction and cells per row are captured once, when the template is made. Without a delegate
    // at that moment the rows get a single cell, so it has to be set before the first reload.
    engine::Prefab row = [subCell = _subCellTemplate, vertical = _isVertical,
                          count = SubCellsPerRow()](engine::GameObject& parent) -> engine::GameObject& {
      auto& g = engine::GameObject::Create("ParentCell", &parent);
      auto& cell = g.AddComponent<MultiCellScrollListParentCell>();
      if (subCell) {
        g.transform().sizeDelta = subCell->transform().size();
        cell.Init(vertical, count, *subCell);
      }
      return g;
    };
    _parentCell = engine::MakeTemplate(row, gameObject()).GetComponent<MultiCellScrollListParentCell>();
  }
  return *_parentCell;
}

int MultiCellScrollList::GetNumberOfCells(engine::RecyclingScroller&) {
  IMultiCellScrollListDelegate* d = MultiCellDelegate.Get();
  if (!d) return 0;
  int total = std::max(0, d->NumberOfTotalSubCells());
  int perRow = SubCellsPerRow();
  // Rounds up, so that a last row that is only partly filled still counts: 10 items at 4 a row
  // give 13 / 4 = 3 rows, and no items give 3 / 4 = 0.
  return (total + perRow - 1) / perRow;
}

float MultiCellScrollList::GetCellViewSize(engine::RecyclingScroller&, int) {
  engine::Vector2 size = ParentCell().transform().size();
  return _isVertical ? size.y : size.x;
}

engine::ScrollerCellView& MultiCellScrollList::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  auto& row = scroller.GetCellView(ParentCell());
  row.gameObject().SetActive(true);
  IMultiCellScrollListDelegate* d = MultiCellDelegate.Get();
  if (!d) return row;
  int total = d->NumberOfTotalSubCells();
  int perRow = SubCellsPerRow();
  for (int i = 0; i < row.SubCellCount(); ++i) {
    MultiCellScrollListSubCell& subCell = row.GetSubCell(i);
    // At 4 cells a row, row 2 holds the indices 8 to 11; with 10 items, 8 and 9 are shown and 10
    // and 11 hidden.
    subCell.SubCellIndex = i + dataIndex * perRow;
    const bool visible = subCell.SubCellIndex < total;
    // A cell whose item throws is hidden alone; its row and the other cells still show.
    bool filled = engine::Guarded("grid cell", [&] {
      // Told for shown and hidden cells alike, because a recycled row may bring a cell back in the
      // other state.
      d->SetSubCellVisibility(subCell, visible);
      if (visible) d->UpdateSubCell(subCell);
    });
    // Hiding goes through the delegate first; the cell's object is switched off directly only when
    // that throws as well.
    if (!filled && !engine::Guarded("grid cell", [&] { d->SetSubCellVisibility(subCell, false); }))
      subCell.gameObject().SetActive(false);
  }
  return row;
}

}  // namespace Vantor
