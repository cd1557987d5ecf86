// A screen that does whatever a test tells it to, in the place of a real one.
#pragma once

#include "client/ui/window_list.h"
#include "support/client/journey.h"

namespace perlan::client {

struct ProbeArgs {
  std::function<void(Window&)> opened;
  Callback closed;
  bool accept = true;
};

class Probe : public Window {
 public:
  using Window::Window;

  bool OnOpen(const ProbeArgs& args) {
    closed_ = args.closed;
    if (args.opened) args.opened(*this);
    return args.accept;
  }
  // In the place of a window that the game itself opens.
  void OnOpen() {}
  void OnOpen(const auto& /*args*/) {}

 private:
  void OnClose() override {
    if (closed_) closed_();
  }

  Callback closed_;
};

// After the app has started.
template <class Screen = Probe, class Args, class Api>
void Replace(standin::Host& host, WindowId<Args, Api> id, std::string layout = "[]") {
  host.world.services.settings.Override(Text("/client/ui/", GetWindowRow(id.name).ClassName, ".json"),
                                        std::move(layout));
  host.game().Get<Ui>().AddClass<Screen>(WindowId<Args>(id.name));
}

}  // namespace perlan::client
