// Tables and grids. A screen says how many cells there are and how to draw one; the host asks for those in view.
#pragma once

#include "client/ui/controls.h"

namespace perlan::host {
class CellsWidget;
}

namespace perlan::client {

using host::Align;
using host::Placement;
using host::TextStyle;

// Objects are drawn in the order of their tags. A tag that is set again replaces its object.
class Cell {
 public:
  // `widget` is the list's own, where the caller has found it already.
  Cell(std::shared_ptr<Frame> frame, std::string list, int index, host::CellsWidget* widget = nullptr)
      : frame_(std::move(frame)), list_(std::move(list)), index_(index), widget_(widget) {}

  void SetImageObj(int tag, std::string_view image, const Placement& placement = {}) const;
  void SetImageObj(int tag, ImageStack stack, const Placement& placement = {}) const;
  void SetTextObj(int tag, TextPiece text, const TextStyle& style = {}, const Placement& placement = {}) const;
  // Without `click` a touch goes to the list's OnCellButton.
  void SetBtnObj(int tag, const ButtonImages& images, TextPiece label = "", Callback click = {},
                 const Placement& placement = {}) const;
  void SetProgressObj(int tag, std::string_view image, Number fraction, const Placement& placement = {}) const;
  void SetAvatarObj(int tag, const AvatarPartList& parts, const Placement& placement = {}) const;
  void RemoveObj(int tag) const;
  void ClearObj() const;

 private:
  void Set(int tag, const host::CellObject& object, const Placement& placement) const;
  // Found once, since a cell sets several objects; none once the window is closed.
  host::CellsWidget* Widget() const;

  std::shared_ptr<Frame> frame_;
  std::string list_;
  int index_;
  mutable host::CellsWidget* widget_;
};

// Is handed an empty cell, and only indexes from 0 to below the count last given to Fill.
using DrawCell = std::function<void(const Cell& cell, int index)>;

// What tables and grids share. Cells count from 0.
class CellList : public Control {
 public:
  // A cell with nothing in it reports no touch.
  void OnTouch(std::function<void(int index)> touched) const;
  void OnCellButton(std::function<void(int index, int tag)> touched) const;

  // Draws the cells again; after a change of their number, Fill instead.
  void ReloadData() const;
  void ScrollTo(int index) const;
  // For changing a cell that is drawn already.
  Cell At(int index) const { return {frame_, name_, index}; }

 protected:
  using Control::Control;

  void DrawWith(int count, DrawCell draw) const;
};

class Table : public CellList {
 public:
  Table(std::shared_ptr<Frame> frame, std::string name);

  // Without `height` the rows have that of the layout.
  void Fill(int count, DrawCell draw, std::function<Number(int index)> height = {}) const;
  void Clear() const { Fill(0, {}); }

  // The load-more cell after the last row.
  void ShowMoreCell(bool shown) const;
  void OnMoreTouched(std::function<void(int index, bool load)> touched) const;
};

class Grid : public CellList {
 public:
  Grid(std::shared_ptr<Frame> frame, std::string name);

  // Row by row, in as many rows as it takes: an index is column + row * columns.
  void Fill(int count, int columns, DrawCell draw) const;
  // The same in a fixed number of rows, whatever the count: the cells past it stay empty.
  void FillRows(int count, int rows, int columns, DrawCell draw) const;
  void Clear() const { Fill(0, 1, {}); }
};

}  // namespace perlan::client
