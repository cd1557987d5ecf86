// The first screen of every start: the version, what the update is doing, and how far it has got.
#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "client/update/ui/screens.h"
#include "client/update/update.h"
#include "client/update/windows.h"

namespace perlan::client {
namespace {

// By UpdateStatus.
constexpr std::string_view STATUS_TEXTS[] = {
    "正在初始化自动更新……",       "正在解压服饰资源包……",     "正在检查客户端是否正确……",
    "正在检查资源是否需要更新……", "资源更新处理中……",         "正在解包更新文件……",
    "正在替换资源，请耐心等待……", "正在初始化游戏，请稍候……", ""};

// From here on the bar lies under the percentage.
constexpr Number DARK_TEXT_FROM = 0.9;

// Follows the update by polling: each refresh compares the status with the one last shown and
// reads the progress that belongs to it. The update steps never call this window beyond opening
// it.
class Updating final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    SetTxt("TxtVersion", game.Get<Update>().GetVersionString());
    const Image picture = Bind<Image>("ImgLoading");
    picture.SetScale(game.Get<Ui>().GetSize(true).scale);
    if (game.Get<Client>().IsNixaAudit()) {
      picture.SetImage(game.Get<Client>().GetOem() == OEM_BRIVANE ? "image/ui/login/img_first_login_bg_2"
                                                                  : "image/ui/loading/img_loading_4");
    }
    ShowStatus(game.Get<Update>().GetStatus());
  }

 private:
  void OnRefresh() override {
    // Once an absent status has been shown, the screen stops following until it is opened again.
    if (!status_) return;
    const Update& update = game.Get<Update>();
    // Comes before the progress lines, so that a new stage resets `shown_` and its first progress
    // is measured against 0.
    if (update.GetStatus() != status_) ShowStatus(update.GetStatus());
    if (status_ == STATUS_UPDATING) ShowProgress(update.GetDownloadProgress());
    if (status_ == STATUS_UNCOMPRESS) ShowProgress(update.GetUnCompressProgress());
    if (status_ == STATUS_REPLACING) ShowProgress(update.GetReplaceProgress());
  }

  void ShowStatus(std::optional<UpdateStatus> status) {
    status_ = status;
    shown_ = 0;
    // The status is the index into the texts, so the table needs one for each value of
    // UpdateStatus, in the same order.
    SetTxt("TxtStatus", status ? STATUS_TEXTS[*status] : "");
  }

  void ShowProgress(UpdateProgress progress) {
    // Skips a count that is already shown. It also keeps the division below from running while
    // nothing is done, when the total may still be 0.
    if (std::exchange(shown_, progress.done) == progress.done) return;
    // With 19 of 20 files the label reads "95.00%" and takes the dark colour, as the ratio is not
    // below 0.9.
    const Number ratio = progress.done / progress.total;
    SetTxt("TxtProgress", Format("%.2f%%", ratio * 100));
    Bind<Label>("TxtProgress").SetColor(ratio >= DARK_TEXT_FROM ? "#995617" : "#FFFFFF");
    Bind<Progress>("PrgLoading").SetProgress(ratio);
    Show("TxtProgress", "ImgPrgBg", "PrgLoading");
  }

  std::optional<UpdateStatus> status_;
  Number shown_ = 0;
};

}  // namespace

void RegisterUpdating(Ui& ui) { ui.AddClass<Updating>(UI_UPDATING); }

}  // namespace perlan::client
