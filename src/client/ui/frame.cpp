/*
 * Keeps the widgets and listeners of one window opening and leads each host event to at most one
 * of them. Ends of timed work are matched by the id from Await, cell buttons by control, cell and
 * tag, and whatever finds no callback there by control and message. Release empties all of it,
 * after which lookups give null and new listeners are refused.
 */
#include "client/ui/frame.h"

#include "base/error.h"
#include "base/lists.h"
#include "base/text.h"

namespace perlan::client {
namespace {

// Relies on the order of the enumerators: a message added between these two counts as a timed end,
// and its id is looked up among the awaited ones.
bool IsTimedEnd(host::WidgetMessage message) {
  return message >= host::HOST_MSG_WND_MOVETO_END && message <= host::HOST_MSG_STAR_OVER;
}

bool IsCellButton(host::WidgetMessage message) {
  return message == host::HOST_MSG_TBV_CELL_BTN_TOUCHED || message == host::HOST_MSG_GRD_BTN_TOUCHED;
}

}  // namespace

// Clearing also breaks rings of ownership: a callback may hold a control, which in turn holds this
// frame.
void Frame::Release() {
  windows_ = nullptr;
  widgets_.clear();
  handlers_.clear();
  cellButtons_.clear();
  awaited_.clear();
}

host::Widget* Frame::Find(std::string_view control) const {
  if (!IsOpen()) return nullptr;
  if (const auto found = widgets_.find(control); found != widgets_.end()) return found->second;
  host::Widget* widget = windows_->FindWidget(id_.name, control);
  if (!widget) Fail(Text(id_.name, ": the layout has no control ", control));
  // Fail does not return, so a null widget is never cached.
  widgets_.emplace(control, widget);
  return widget;
}

void Frame::FailKind(std::string_view control) const {
  Fail(Text(id_.name, ": the layout has ", control, " as another kind of control"));
}

void Frame::On(const std::string& control, host::WidgetMessage message, Handler handler) {
  // A handler accepted after Release would stay, as nothing clears it again.
  if (IsOpen()) handlers_[control][message] = std::move(handler);
}

int Frame::Await(const std::string& control, Callback done) {
  // The id is used up even without a callback, so ids within an opening stay distinct: the first
  // is 1, the next 2.
  ++lastId_;
  if (IsOpen() && done) awaited_[lastId_] = {control, std::move(done)};
  return lastId_;
}

void Frame::StopAwaiting(std::string_view control) {
  std::erase_if(awaited_, [&](const auto& entry) { return entry.second.control == control; });
}

void Frame::OnCellButton(const std::string& control, int cell, int tag, Callback click) {
  if (IsOpen()) cellButtons_[{control, cell}][tag] = std::move(click);
}

void Frame::ForgetCell(const std::string& control, int cell) {
  // The test for empty avoids building a key string when no cell has buttons.
  if (!cellButtons_.empty()) cellButtons_.erase({control, cell});
}

// The handler runs as a copy: it may replace itself, or close the window.
void Frame::Dispatch(const host::WidgetEvent& event) {
  if (const Handler handler = TakeHandler(event)) handler(event);
}

Frame::Handler Frame::TakeHandler(const host::WidgetEvent& event) {
  Callback callback;
  if (IsTimedEnd(event.message)) {
    // Taking the entry out before the call makes it run once, and lets `done` start new work on
    // the same control.
    if (auto entry = awaited_.extract(event.id)) callback = std::move(entry.mapped().done);
  } else if (IsCellButton(event.message)) {
    const auto* buttons = perlan::Find(cellButtons_, std::pair(event.control, event.id));
    if (buttons) callback = FindOr(*buttons, event.tag);
  }
  if (callback) return [callback](const host::WidgetEvent&) { callback(); };
  const auto* byMessage = perlan::Find(handlers_, event.control);
  return byMessage ? FindOr(*byMessage, event.message) : Handler();
}

}  // namespace perlan::client
