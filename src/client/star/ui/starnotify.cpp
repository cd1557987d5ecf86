// The banner that slides in when a star becomes a contact, shows its name for a while and slides out again. Touching
// it opens the contact book.
#include "client/star/star.h"
#include "client/star/ui/screens.h"
#include "client/star/windows.h"
#include "client/ui/screen.h"
#include "core/npc/npc.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Opening fills in the star's texts and starts a chain of callbacks: the slide in ends by setting
// a timer, the timer starts the slide out, and the end of that slide closes the window. A touch
// can close the window at any point of the chain, so the steps that follow have to cope with that.
constexpr Point SHOWN{1.0, 0.0};
constexpr Point HIDDEN{1.415625, 0.0};
constexpr Number SLIDE_SECONDS = 0.5;
constexpr Number SHOW_SECONDS = 3;
enum Move { MOVE_IN = 1, MOVE_OUT = 2 };

class StarNotify final : public Window {
 public:
  using Window::Window;

  void OnOpen(const StarNotifyArgs& args) {
    const int starId = args.tbStatus.nStarId;
    const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(starId);
    if (star && star->special) SetTxt("TxtTitle", "新的名人关系");
    SetTxt("TxtName", core.Get<core::Star>().GetStarNpc(starId).name);
    for (const char* button : {"BtnNotify", "BtnPhone", "BtnThings"}) OnClick(button, [this] { OpenContacts(); });
    Slide(MOVE_IN, SHOWN);
  }

 private:
  void OnClose() override {
    EndTimer(timer_);
    game.Get<Star>().CloseShow();
  }

  void Slide(Move move, Point to) {
    panel_.MoveTo(to, SLIDE_SECONDS, Keep([this, move] { OnMoveToEnd(move); }));
  }

  void OnMoveToEnd(Move move) {
    // A touch may have closed the window during the slide; no timer must start then.
    if (!IsOpen()) return;
    if (move == MOVE_OUT) return Close();
    timer_ = SetTimer(SHOW_SECONDS, [this] {
      // The timer has fired, so its id is dropped before OnClose could end it.
      timer_ = {};
      Slide(MOVE_OUT, HIDDEN);
    });
  }

  void OpenContacts() {
    game.Get<Ui>().OpenWindow(UI_STARCONTACT);
    Close();
  }

  Control panel_ = Bind("ImgBg");
  TimerId timer_;
};

}  // namespace

void RegisterStarNotify(Ui& ui) { ui.AddClass<StarNotify>(UI_STARNOTIFY); }

}  // namespace perlan::client
