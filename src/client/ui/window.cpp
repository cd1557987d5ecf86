#include "client/ui/window.h"

#include "client/game.h"
#include "client/runtime/timer.h"
#include "client/ui/frame.h"
#include "client/ui/ui.h"
#include "host/sound.h"
#include "host/widgets.h"

namespace perlan::client {

Window::Window(Game& owner, std::shared_ptr<Frame> frame)
    : GamePart(owner), UIGROUP(frame->id()), frame_(std::move(frame)) {}

Window::~Window() = default;

bool Window::IsOpen() const { return frame_->IsOpen(); }

void Window::Close(Callback then) {
  if (IsOpen()) game.Get<Ui>().CloseWindow(UIGROUP, std::move(then));
}

void Window::OnClick(std::string_view button, Callback click) const { Bind<Button>(button).OnClick(std::move(click)); }

void Window::CloseOn(std::string_view button) {
  OnClick(button, [this] { Close(); });
}

// These three find the widget as the control would, without making one.
void Window::SetTxt(std::string_view label, TextPiece text) const {
  if (auto* widget = frame_->As<host::TextWidget>(label)) widget->SetTxt(Text(text));
}

void Window::SetImage(std::string_view control, std::string_view image) const {
  if (auto* widget = frame_->As<host::ImageWidget>(control)) widget->SetImage(image);
}

void Window::SetVisible(std::string_view control, bool visible) const {
  if (auto* widget = frame_->Find(control)) widget->SetVisible(visible);
}

TimerId Window::AddTimer(Number interval, std::function<bool()> tick) {
  if (!IsOpen()) return {};
  const auto timer = std::make_shared<TimerId>();
  *timer = game.Get<Timer>().SetTimer(interval, [self = shared_from_this(), timer, tick = std::move(tick)] {
    const bool again = tick();
    if (!again) self->timers_.erase(timer->id);
    return again;
  });
  timers_.insert(timer->id);
  return *timer;
}

void Window::EndTimer(TimerId& timer) {
  timers_.erase(timer.id);
  game.Get<Timer>().EndTimer(timer);
}

void Window::EachFrame(Callback refresh) {
  if (IsOpen()) eachFrame_.push_back(std::move(refresh));
}

void Window::PlaySfx(std::string_view path) const { game.host.sound.PlaySfx(path); }

void Window::RunFrame() {
  for (size_t i = 0; i < eachFrame_.size(); ++i) {
    const Callback refresh = eachFrame_[i];  // closing the window empties the list
    refresh();
  }
  if (IsOpen()) OnRefresh();
}

void Window::Release() {
  frame_->Release();
  eachFrame_.clear();
  for (const int id : std::exchange(timers_, {})) {
    TimerId timer{id};
    game.Get<Timer>().EndTimer(timer);
  }
}

}  // namespace perlan::client
