#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InterfaceRef.h"
#include "engine/ui/RecyclingScroller.h"

namespace Vantor {

// Base of every grid cell of the screens.
class MultiCellScrollListSubCell : public engine::Component {
 public:
  // The index of the item it shows.
  int SubCellIndex = 0;
};

// A row of a grid: copies of the sub-cell template side by side.
class MultiCellScrollListParentCell : public engine::ScrollerCellView {
 public:
  // Replaces the row's children with count active copies of the template, each one sub-cell
  // further right (vertical list) or further down (horizontal list).
  void Init(bool isVertical, int count, const MultiCellScrollListSubCell& subCellTemplate);
  float Size() const { return _subCellSize * static_cast<float>(_subCellList.size()); }
  MultiCellScrollListSubCell& GetSubCell(int indexInParent) const { return *_subCellList.at(indexInParent); }
  int SubCellCount() const { return static_cast<int>(_subCellList.size()); }

 private:
  std::vector<engine::Ref<MultiCellScrollListSubCell>> _subCellList;
  float _subCellSize = 0;
};

// What a grid asks of the screen that owns it.
class IMultiCellScrollListDelegate {
 public:
  virtual ~IMultiCellScrollListDelegate() = default;
  virtual int NumberOfTotalSubCells() = 0;
  // At least 1.
  virtual int NumberOfSubCellsPerParentCell() = 0;
  // Fills the cell for the item at its SubCellIndex.
  virtual void UpdateSubCell(MultiCellScrollListSubCell& subCell) = 0;
  virtual void SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) = 0;
};

// The grid behind the card, item, trophy and shop lists: rows of a recycling scroller on the
// same object, each holding several cells. A cell whose fill throws is reported and hidden.
class MultiCellScrollList : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  // Set by the scene's builder.
  engine::Ref<MultiCellScrollListSubCell> _subCellTemplate;  // a template object (engine/ui/Template.h)
  bool _isVertical = true;

  // Set by the owning screen before the first reload.
  engine::InterfaceRef<IMultiCellScrollListDelegate> MultiCellDelegate;

  engine::RecyclingScroller& Scroller() const { return *_scroller; }
  // Rebuilds the grid, at the current normalized position when withKeepPosition, else from the start.
  void ReloadData(bool withKeepPosition);

  void Awake() override;
  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;

 private:
  int SubCellsPerRow() const;
  MultiCellScrollListParentCell& ParentCell();

  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<MultiCellScrollListParentCell> _parentCell;
};

}  // namespace Vantor
