// One opening of a window on the host: the way to its widgets, and who listens to them. The controls share it, so
// they may outlive their window; once it is released they find no widget and nothing is reported.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "client/ui/window_id.h"
#include "host/log.h"
#include "host/widget_event.h"
#include "host/windows.h"

namespace perlan::client {

class Frame {
 public:
  using Handler = std::function<void(const host::WidgetEvent&)>;

  Frame(host::Windows& windows, host::Log& log, WindowKey id) : windows_(&windows), log_(log), id_(id) {}

  WindowKey id() const { return id_; }
  bool IsOpen() const { return windows_ != nullptr; }
  void Release();
  void Warn(std::string_view line) const { log_.Warning(line); }

  // Null once released. A control that the layout lacks, or has as another kind, is a programming error. The host
  // keeps a widget until the unload, so each is looked up once an opening.
  host::Widget* Find(std::string_view control) const;
  template <class Kind>
  Kind* As(std::string_view control) const {
    host::Widget* widget = Find(control);
    auto* kind = dynamic_cast<Kind*>(widget);
    if (widget && !kind) FailKind(control);
    return kind;
  }

  // Replaces the control's handler of that message.
  void On(const std::string& control, host::WidgetMessage message, Handler handler);
  // The id under which to start something timed, so that its end calls `done`.
  int Await(const std::string& control, Callback done);
  void StopAwaiting(std::string_view control);

  void OnCellButton(const std::string& control, int cell, int tag, Callback click);
  void ForgetCell(const std::string& control, int cell);

  void Dispatch(const host::WidgetEvent& event);

 private:
  struct Awaited {
    std::string control;
    Callback done;
  };

  [[noreturn]] void FailKind(std::string_view control) const;
  Handler TakeHandler(const host::WidgetEvent& event);

  host::Windows* windows_;
  host::Log& log_;
  WindowKey id_;
  struct ControlHash {
    using is_transparent = void;
    size_t operator()(std::string_view control) const { return std::hash<std::string_view>{}(control); }
  };

  // By control, then message: every event looks its control's name up as it has it, without a copy.
  std::unordered_map<std::string, std::map<host::WidgetMessage, Handler>, ControlHash, std::equal_to<>> handlers_;
  mutable std::unordered_map<std::string, host::Widget*, ControlHash, std::equal_to<>> widgets_;
  std::map<std::pair<std::string, int>, std::map<int, Callback>> cellButtons_;
  std::map<int, Awaited> awaited_;
  int lastId_ = 0;
};

}  // namespace perlan::client
