/*
 * Connects a screen's drawing functions to the host's table and grid widgets. Fill registers
 * handlers with the frame and then gives the widget its size; when the host asks for a cell, the
 * refresh handler wraps it in a Cell, empties it and calls the screen's function. Cell turns each
 * setter into one host object under a tag. Calls that find no widget do nothing.
 */
#include "client/ui/cells.h"

#include "client/ui/frame.h"
#include "host/widgets.h"

namespace perlan::client {

using host::CellsWidget;
using host::GridWidget;
using host::TableWidget;
using host::WidgetEvent;

CellsWidget* Cell::Widget() const {
  // Asked before the cached pointer is used, since a Cell can outlive the window and its widget.
  if (!frame_->IsOpen()) return nullptr;
  if (!widget_) widget_ = frame_->As<CellsWidget>(list_);
  return widget_;
}

void Cell::Set(int tag, const host::CellObject& object, const Placement& placement) const {
  if (auto* list = Widget()) list->SetObj(index_, tag, object, placement);
}

void Cell::SetImageObj(int tag, std::string_view image, const Placement& placement) const {
  Set(tag, host::CellImage{std::string(image)}, placement);
}

void Cell::SetImageObj(int tag, ImageStack stack, const Placement& placement) const {
  Set(tag, std::move(stack), placement);
}

void Cell::SetTextObj(int tag, TextPiece text, const TextStyle& style, const Placement& placement) const {
  Set(tag, host::CellText{Text(text), style}, placement);
}

void Cell::SetBtnObj(int tag, const ButtonImages& images, TextPiece label, Callback click,
                     const Placement& placement) const {
  // The host's button holds only images and a label, so the click is left with the frame under
  // list, index and tag.
  frame_->OnCellButton(list_, index_, tag, std::move(click));
  Set(tag, host::CellButton{images, Text(label)}, placement);
}

void Cell::SetProgressObj(int tag, std::string_view image, Number fraction, const Placement& placement) const {
  Set(tag, host::CellProgress{std::string(image), fraction}, placement);
}

void Cell::SetAvatarObj(int tag, const AvatarPartList& parts, const Placement& placement) const {
  Set(tag, parts, placement);
}

void Cell::RemoveObj(int tag) const {
  if (auto* list = Widget()) list->RemoveObj(index_, tag);
}

void Cell::ClearObj() const {
  // The frame and the widget each keep something of a cell, so both are told. The frame comes
  // first and is told even when the window is closed.
  frame_->ForgetCell(list_, index_);
  if (auto* list = Widget()) list->ClearObj(index_);
}

void CellList::OnTouch(std::function<void(int)> touched) const {
  // Registers for the table's and the grid's message alike, because this base does not know which
  // of the two its widget is.
  for (const auto message : {host::HOST_MSG_TBV_CELL_TOUCHED, host::HOST_MSG_GRD_TOUCHED}) {
    frame_->On(name_, message, [touched](const WidgetEvent& event) { touched(event.id); });
  }
}

void CellList::OnCellButton(std::function<void(int, int)> touched) const {
  for (const auto message : {host::HOST_MSG_TBV_CELL_BTN_TOUCHED, host::HOST_MSG_GRD_BTN_TOUCHED}) {
    frame_->On(name_, message, [touched](const WidgetEvent& event) { touched(event.id, event.tag); });
  }
}

void CellList::ReloadData() const {
  if (auto* list = frame_->As<CellsWidget>(name_)) list->ReloadData();
}

void CellList::ScrollTo(int index) const {
  if (auto* list = frame_->As<CellsWidget>(name_)) list->ScrollTo(index);
}

// The widget is found once: the handler lasts no longer than the window is open, and the widget no shorter. The
// handler is copied for each cell it draws, so what it holds is shared.
void CellList::DrawWith(int count, DrawCell draw) const {
  struct Drawing {
    CellList list;
    CellsWidget* widget;
    int count;
    DrawCell draw;
  };
  // The count is fixed here, so ReloadData draws with the one from the last Fill. Whatever draw
  // refers to must stay valid until the next Fill or until the window closes.
  const auto drawing =
      std::make_shared<const Drawing>(Drawing{*this, frame_->As<CellsWidget>(name_), count, std::move(draw)});
  const auto refresh = [drawing](const WidgetEvent& event) {
    const Cell cell(drawing->list.frame_, drawing->list.name_, event.id, drawing->widget);
    // Emptied before the range check, so a cell past the count loses what it showed before. With a
    // count of 0 draw is not called, which is why Clear can pass an empty one.
    cell.ClearObj();
    if (event.id >= 0 && event.id < drawing->count) drawing->draw(cell, event.id);
  };
  for (const auto message : {host::HOST_MSG_TBV_CELL_REFRESH, host::HOST_MSG_GRD_REFRESH}) {
    frame_->On(name_, message, refresh);
  }
}

Table::Table(std::shared_ptr<Frame> frame, std::string name) : CellList(std::move(frame), std::move(name)) {
  frame_->As<TableWidget>(name_);
}

void Table::Fill(int count, DrawCell draw, std::function<Number(int)> height) const {
  DrawWith(count, std::move(draw));
  const auto measure = [frame = frame_, count, height = std::move(height)](const WidgetEvent& event) {
    // Without a height function no size is set, and the row keeps the one from the layout.
    if (!height || event.id < 0 || event.id >= count) return;
    const Size size{0, height(event.id)};
    if (auto* table = frame->As<TableWidget>(event.control)) table->SetCellSize(event.id, size);
  };
  frame_->On(name_, host::HOST_MSG_TBV_CELL_SIZE_UPDATE, measure);
  // Comes last, so that the handlers are in place when the table learns its count and asks for
  // cells.
  if (auto* table = frame_->As<TableWidget>(name_)) table->SetDynCellCount(count);
}

void Table::ShowMoreCell(bool shown) const {
  if (auto* table = frame_->As<TableWidget>(name_)) table->ShowMoreCell(shown);
}

void Table::OnMoreTouched(std::function<void(int, bool)> touched) const {
  frame_->On(name_, host::HOST_MSG_TBV_CELL_MORE_TOUCHED,
             [touched = std::move(touched)](const WidgetEvent& event) { touched(event.id, event.load); });
}

Grid::Grid(std::shared_ptr<Frame> frame, std::string name) : CellList(std::move(frame), std::move(name)) {
  frame_->As<GridWidget>(name_);
}

void Grid::Fill(int count, int columns, DrawCell draw) const {
  // Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows, and 6 cells give 8 / 3 = 2. No columns
  // means no rows, which avoids dividing by zero.
  FillRows(count, columns > 0 ? (count + columns - 1) / columns : 0, columns, std::move(draw));
}

void Grid::FillRows(int count, int rows, int columns, DrawCell draw) const {
  DrawWith(count, std::move(draw));
  // The grid may have more places than count. With 7 cells in 3 rows of 3, indexes 7 and 8 are
  // only emptied by the refresh handler.
  if (auto* grid = frame_->As<GridWidget>(name_)) grid->SetGridSize(rows, columns);
}

}  // namespace perlan::client
