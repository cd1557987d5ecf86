// Album photos one at a time, at the largest size. On the own album a photo can become the portrait or be deleted; the
// opener reloads the album when the viewer closes after a change.
#include "client/lbs/lbs.h"
#include "client/lbs/ui/screens.h"
#include "client/lbs/windows.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Pages through a list of photos held in a table with one cell per photo. index_ counts from 1 and
// drives the counter, the arrows and both edit buttons, while list_, the table and the album slots
// count from 0. Setting a portrait or deleting a photo posts a request to Lbs and notes it in
// wait_; OnRefresh later carries the outcome over into list_ and the buttons. Pictures come in
// separately through the loader, whose callback redraws the table.
enum Wait { WAIT_NONE, STATUS_DOWNLOAD, STATUS_DELETE, STATUS_SETPORTRAIT };

class PhotoView final : public Window {
 public:
  using Window::Window;

  // An empty list is turned down before anything else: the clamp below needs an upper bound of at
  // least 1, and CheckPhotoNow reads list_[index_ - 1].
  bool OnOpen(const PhotoViewArgs& args) {
    if (args.tbList.empty()) return false;
    list_ = args.tbList;
    // With 4 photos a requested 9 opens photo 4, and 0 opens photo 1.
    index_ = std::clamp(args.nIndex, 1, Count(list_));
    callback_ = args.fnCallback;
    if (!args.bEdit) Hide("BtnSetPortrait", "BtnDeletePicture");
    for (const PhotoViewEntry& entry : list_) pictures_.Get(entry.sUrl, entry.sUrl);
    wait_ = STATUS_DOWNLOAD;
    // Tested right away, because with no picture loading there may be no loader callback to end
    // the wait.
    EndDownloadWait();
    ShowCounter();
    pictures_table_.Fill(Count(list_), [this](const Cell& cell, int index) { UpdateCell(cell, index); });
    pictures_table_.ScrollTo(index_ - 1);
    CheckPhotoNow();
    OnClick("BtnBack", [this] { Close(); });
    OnClick("BtnPreView", [this] { Move(-1); });
    OnClick("BtnNext", [this] { Move(1); });
    OnClick("BtnSetPortrait", [this] { SetPortrait(); });
    OnClick("BtnDeletePicture", [this] { AskDelete(); });
    return true;
  }

 private:
  // callbackDue_ is set when the player confirms, not when the answer arrives, so closing early
  // still tells the opener to reload.
  void OnClose() override {
    if (callbackDue_ && callback_) callback_();
  }

  // Layer 2 is the loading picture and layer 3 the photo. A cell may have been drawn before its
  // photo arrived, so layer 2 has to be removed once layer 3 is set.
  void UpdateCell(const Cell& cell, int index) {
    cell.SetImageObj(1, "image/ui/player/large_pic_base");
    const std::string& url = list_[index].sUrl;
    if (pictures_.State(url) == PORTRAIT_SUCCEEDED) {
      cell.SetImageObj(3, *pictures_.Get(url, url));
      cell.RemoveObj(2);
    } else {
      cell.SetImageObj(2, "image/ui/common/network_connect_size_1");
    }
  }

  void OnPicture() {
    pictures_table_.ReloadData();
    EndDownloadWait();
  }

  // Touches no state but STATUS_DOWNLOAD, so a picture that arrives late can't cancel the wait for
  // a deletion or a new portrait.
  void EndDownloadWait() {
    if (wait_ == STATUS_DOWNLOAD && !pictures_.IsLoading()) wait_ = WAIT_NONE;
  }

  void ShowCounter() const { SetTxt("TxtNum", Text(index_, "/", Count(list_))); }

  // Has to follow a change of index_ or of the list, as the arrows and the portrait button depend
  // on both.
  void CheckPhotoNow() const {
    SetVisible("BtnPreView", index_ > 1);
    SetVisible("BtnNext", index_ < Count(list_));
    const bool portrait = list_[index_ - 1].bPortrait;
    setPortrait_.SetEnabled(!portrait);
    setPortrait_.SetLabel(portrait ? "当前头像" : "设为头像");
  }

  // A step past either end is ignored: on photo 1, a step of -1 gives 0 and returns with nothing
  // changed.
  void Move(int step) {
    const int next = index_ + step;
    if (next < 1 || next > Count(list_)) return;
    index_ = next;
    ShowCounter();
    pictures_table_.ScrollTo(index_ - 1);
    CheckPhotoNow();
  }

  void SetPortrait() {
    const PhotoViewEntry& shown = list_[index_ - 1];
    if (shown.bPortrait) return;
    if (core.Get<core::Me>().IsAuditor() && !shown.bAudit) return game.Get<Ui>().Notice("个人设置", "照片正在审核中");
    // Fixed before the notice opens, so the callback doesn't depend on where index_ stands by
    // then.
    const int slot = index_ - 1;
    game.Get<Ui>().Notice("个人设置", "设置头像成功", Keep([this, slot] {
                            if (!IsOpen()) return;
                            callbackDue_ = true;
                            game.Get<Lbs>().PostPortrait(slot);
                            portraitSlot_ = slot;
                            wait_ = STATUS_SETPORTRAIT;
                          }));
  }

  // The photo asked about is the one deleted, whichever is shown when the answer comes.
  void AskDelete() {
    const std::string url = list_[index_ - 1].sUrl;
    // The slot names the photo to Lbs, and the url finds its entry in list_ once the deletion is
    // reported.
    const int slot = index_ - 1;
    game.Get<Ui>().Confirm("个人设置", Text("是否要删除第", index_, "张图片？"), Keep([this, url, slot] {
                             if (!IsOpen()) return;
                             callbackDue_ = true;
                             if (!game.Get<Lbs>().DeletePhoto(slot)) return;
                             deleting_ = url;
                             wait_ = STATUS_DELETE;
                           }));
  }

  void OnRefresh() override {
    if (wait_ == STATUS_DELETE) return TakeDelete();
    if (wait_ == STATUS_SETPORTRAIT) {
      // Rewrites the flag of every entry, so the former portrait loses it in the same pass.
      for (int index = 0; index < Count(list_); ++index) list_[index].bPortrait = index == portraitSlot_;
      setPortrait_.SetEnabled(false);
      setPortrait_.SetLabel("当前头像");
      wait_ = WAIT_NONE;
    }
  }

  void TakeDelete() {
    // Any other status leaves wait_ as it is, and the next refresh asks again.
    if (game.Get<Lbs>().GetAlbumDelete() != core::KV_HTTP_OK) return;
    wait_ = WAIT_NONE;
    const auto deleted =
        std::find_if(list_.begin(), list_.end(), [&](const PhotoViewEntry& entry) { return entry.sUrl == deleting_; });
    if (deleted == list_.end()) return;
    // Read before the erase, which invalidates the iterator.
    const bool wasPortrait = deleted->bPortrait;
    // The size still includes the deleted photo: with 2 photos one remains and slot 0 becomes the
    // portrait, with 1 there is nothing left to choose.
    if (wasPortrait && list_.size() > 1) game.Get<Lbs>().PostPortrait(0);
    list_.erase(deleted);
    // Must come before CheckPhotoNow, which would read list_[0] of an empty list.
    if (list_.empty()) return Close();
    index_ = 1;
    if (wasPortrait) list_[0].bPortrait = true;
    pictures_table_.Fill(Count(list_), [this](const Cell& cell, int index) { UpdateCell(cell, index); });
    pictures_table_.ScrollTo(0);
    ShowCounter();
    CheckPhotoNow();
  }

  Table pictures_table_ = Bind<Table>("TbvPictureList");
  Button setPortrait_ = Bind<Button>("BtnSetPortrait");
  PortraitLoader pictures_{*this, game.Get<Ui>().PHOTO_SIZE_RAW, [this](const std::string&) { OnPicture(); }};

  std::vector<PhotoViewEntry> list_;
  int index_ = 1;
  Callback callback_;
  bool callbackDue_ = false;
  Wait wait_ = WAIT_NONE;
  std::string deleting_;
  int portraitSlot_ = 0;
};

}  // namespace

void RegisterPhotoView(Ui& ui) { ui.AddClass<PhotoView>(UI_PHOTOVIEW); }

}  // namespace perlan::client
