// The base of every screen class. An instance is made for each opening, with its layout loaded already, and is kept
// alive while it handles anything, so a handler may close or reopen its own window and go on.
//
// A screen adds a public `OnOpen` that takes its id's arguments, or nothing; if it returns false the opening is
// refused.
#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

#include "client/group.h"
#include "client/runtime/callbacks.h"
#include "client/runtime/handles.h"
#include "client/ui/cells.h"
#include "client/ui/controls.h"

namespace perlan::client {

class Window : public GamePart, public std::enable_shared_from_this<Window> {
 public:
  Window(Game& owner, std::shared_ptr<Frame> frame);
  virtual ~Window();

  const WindowKey UIGROUP;

  // Both are about this instance, not a later opening of the same window.
  bool IsOpen() const;
  void Close(Callback then = {});

  // The pieces make the name: Bind<Image>("ImgStar", i).
  template <class Kind = Control, class... Pieces>
  Kind Bind(const Pieces&... name) const {
    return Kind(frame_, Text(name...));
  }

  // Short forms, for controls that aren't worth a member.
  void OnClick(std::string_view button, Callback click) const;
  void CloseOn(std::string_view button);
  void SetTxt(std::string_view label, TextPiece text) const;
  void SetImage(std::string_view control, std::string_view image) const;
  void SetVisible(std::string_view control, bool visible) const;
  template <class... Names>
  void Show(const Names&... controls) const {
    (SetVisible(controls, true), ...);
  }
  template <class... Names>
  void Hide(const Names&... controls) const {
    (SetVisible(controls, false), ...);
  }

  // For a callback that leaves the window (to a box, another window, a request): it keeps the instance alive, and
  // still runs after the window has closed.
  template <class Function>
  auto Keep(Function function) {
    return KeepAlive(shared_from_this(), std::move(function));
  }

  // As those of Timer, but these end when the window closes.
  template <class Function>
  TimerId SetTimer(Number interval, Function function) {
    return AddTimer(interval, AsTick(std::move(function)));
  }
  void EndTimer(TimerId& timer);

  // For a screen's helpers: runs before its OnRefresh, for as long as the window is open.
  void EachFrame(Callback refresh);

  void PlaySfx(std::string_view path) const;
  Game& owner() const { return game; }

 protected:
  // Also after a refused opening. The controls still work.
  virtual void OnClose() {}
  virtual void OnRefresh() {}
  // The app ends with the window open: let go of what its own members hold of it, as its closing does.
  virtual void OnEnd() {}

 private:
  friend class Ui;

  TimerId AddTimer(Number interval, std::function<bool()> tick);
  void RunFrame();
  void Release();

  const std::shared_ptr<Frame> frame_;
  std::set<int> timers_;
  std::vector<Callback> eachFrame_;
  bool closing_ = false;
};

}  // namespace perlan::client
