// The script on the agent's desk: the topic, and a tap for each of the two lines that the director will ask for.
#include "client/job/ui/screens.h"
#include "client/job/windows.h"
#include "client/task_guide/task_guide.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

constexpr Number WIDE_SCREEN_SHIFT = 0.03;

class JobReadScript final : public Window {
 public:
  using Window::Window;

  void OnOpen(const JobReadScriptArgs& args) {
    shown_ = 0;
    lines_ = {args.sFirst, args.sSecond};
    topic_.SetTxt(args.sTopic);
    topic_.Show();
    sheet_.SetPosition({args.fX + (game.Get<Ui>().IsWideScreen() ? WIDE_SCREEN_SHIFT : 0), args.fY});
    sheet_.OnClick([this] { NextScript(); });
    CloseOn("BtnClose");
  }

 private:
  void NextScript() {
    if (shown_ >= Count(lines_)) return;
    topic_.Hide();
    script_.SetTxt(lines_[shown_++]);
    script_.Show();
    if (shown_ < Count(lines_)) return;
    Show("ImgCloseBg");
    Hide("ImgNext");
    game.Get<TaskGuide>().ClearGuide();
  }

  Label topic_ = Bind<Label>("TxtTopic");
  Label script_ = Bind<Label>("TxtScript");
  Button sheet_ = Bind<Button>("BtnBackground");
  std::vector<std::string> lines_;
  int shown_ = 0;  // 0 while only the topic shows
};

}  // namespace

void RegisterJobReadScript(Ui& ui) { ui.AddClass<JobReadScript>(UI_JOBREADSCRIPT); }

}  // namespace perlan::client
