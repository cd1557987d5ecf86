#include "client/ui/screen.h"
#include "client/ui/screens/screens.h"

namespace perlan::client {
namespace {

class Waiting final : public Window {
 public:
  using Window::Window;

  void OnOpen(const WaitingArgs& args) {
    Bind("ImgLoadingBg").SetSize({game.Get<Ui>().GetWidthFactor(), 1});
    if (args.sText) SetTxt("TxtDesc", *args.sText);
  }
};

}  // namespace

void RegisterWaiting(Ui& ui) { ui.AddClass<Waiting>(UI_WAITING); }

}  // namespace perlan::client
