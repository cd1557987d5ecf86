// Asks the player to accept a large download, or the full package. The only other way out is to leave the app.
#include "client/ui/screen.h"
#include "client/update/ui/screens.h"
#include "client/update/windows.h"
#include "host/app.h"

namespace perlan::client {
namespace {

constexpr Number KILO = 1024;

std::string SizeText(Number bytes) {
  if (bytes < KILO) return "1KB";
  const Number kilobytes = bytes / KILO;
  return kilobytes < KILO ? Format("%.2fKB", kilobytes) : Format("%.2fMB", kilobytes / KILO);
}

class UpgradeConfirm final : public Window {
 public:
  using Window::Window;

  void OnOpen(const UpgradeConfirmArgs& args) {
    if (args.nSize) {
      SetTxt("TxtMsg",
             Text("珀岚学院更新啦亲~是否现在就下载最新版本呢？请确保网络畅通哦~\n文件大小：", SizeText(*args.nSize)));
    } else {
      SetTxt("TxtMsg", "要继续游戏需要更新完整资源包，更新后有更多的精彩内容。不更新没法继续游戏哦~点击立即更新！");
    }
    OnClick("BtnOk", [this, accept = args.fnCallback] {
      if (accept) accept();
      Close();
    });
    OnClick("BtnExit", [this] { game.host.app.ForceQuit(); });
  }
};

}  // namespace

void RegisterUpgradeConfirm(Ui& ui) { ui.AddClass<UpgradeConfirm>(UI_UPGRADE_CONFIRM); }

}  // namespace perlan::client
