// Editing the own address, signature and birthday, saved together, and the portrait, which goes to the server at once:
// picked among the album's photos, or taken with the camera and uploaded into an empty album.
#include "client/chat/chat.h"
#include "client/lbs/lbs.h"
#include "client/lbs/ui/screens.h"
#include "client/lbs/windows.h"
#include "client/player/player.h"
#include "client/shared/date_picker.h"
#include "client/shared/input_box.h"
#include "client/shared/portrait_loader.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/http.h"
#include "host/phone.h"

namespace perlan::client {
namespace {

// The screen has one wait at a time. Text and date answers come through callbacks that compare
// wait_ with their own value, while OnRefresh polls for the rest. Starting a new wait replaces the
// old one, whose answer is then no longer looked at.
enum Wait {
  WAIT_NONE,
  STATUS_MI_GETPHOTOURL,
  STATUS_MI_GETEDITTXT,
  STATUS_MI_GETDATE,
  STATUS_MI_GETPORTRAITURL,
  STATUS_PV_TAKEPHOTO,
  STATUS_PV_UPPHOTO,
  STATUS_PV_UPPHOTOOVER,
};

constexpr int ADDRESS_MAX_CHARS = 7;
constexpr int SIGNATURE_MAX_CHARS = 36;
constexpr std::string_view DEFAULT_PORTRAIT = "image/ui/player/base_pic_size_2";

// Held twice, as the values at opening and the values after editing. Comparing the two decides
// whether there is anything to save and which fields to send.
struct Editable {
  std::optional<std::string> address;
  std::optional<core::Birthday> birthday;
  std::optional<std::string> signature;
};

class ModifyInfo final : public Window {
 public:
  using Window::Window;

  void OnOpen(const ModifyInfoArgs& args) {
    // Kept until OnClose, which runs it if callbackDue_ was set in the meantime.
    callback_ = args.fnCallback;
    opening_ = {args.tbProfile.address, args.tbProfile.birthday, args.tbProfile.signature};
    edit_ = opening_;
    if (args.sPortrait) {
      ShowPortraitOf(*args.sPortrait);
    } else {
      RefreshPortrait({});
    }
    const int rank = core.Get<core::Me>().GetBaseAttrib().nRank;
    SetImage("ImgRankFrame", Text("image/ui/player/round_rank_", rank, "_size_2"));
    SetImage("ImgRank", Text("image/ui/player/player_rank_", rank, "_size_1"));
    const std::optional<std::string> frame =
        game.Get<Player>().GetPhotoFramePic(core.Get<core::Me>().GetPhotoFrame().nWear, 2);
    // A player who wears no frame gets no picture path, so the frame image is hidden rather than
    // left with what the layout holds.
    SetVisible("ImgPhotoFrame", frame.has_value());
    if (frame) SetImage("ImgPhotoFrame", *frame);
    SetTxt("TxtAddressEdit", edit_.address.value_or(""));
    SetTxt("TxtSignatureEdit", edit_.signature.value_or(""));
    SetTxt("TxtBirthdayEdit", edit_.birthday ? BirthdayText(*edit_.birthday) : "");
    // The field is handed over by reference and written when the input ends. It has to be a
    // member, since the answer comes after this handler has returned.
    OnClick("BtnAddress", [this] { EditText("TxtAddressEdit", edit_.address, ADDRESS_MAX_CHARS); });
    OnClick("BtnSignature", [this] { EditText("TxtSignatureEdit", edit_.signature, SIGNATURE_MAX_CHARS); });
    OnClick("BtnBirthday", [this] { EditBirthday(); });
    OnClick("BtnPortrait", [this] { AskAlbum(); });
    OnClick("BtnSave", [this] { Save(); });
    OnClick("BtnClose", [this] { AskClose(); });
  }

 private:
  // The waiting box may belong to another screen, so it is closed here only while this screen's
  // own upload runs. The opener hears of the closing only if something may have changed.
  void OnClose() override {
    if (game.Get<Ui>().WindowVisible(UI_WAITING) && uploading_) game.Get<Ui>().CloseWaiting();
    if (callbackDue_ && callback_) callback_();
  }

  // Without an image the default picture and the tip appear. The loading sign goes away in both
  // cases, so whoever wants it visible must show it after this call.
  void RefreshPortrait(const std::optional<std::string>& image) const {
    Hide("ImgLoading");
    SetVisible("ImgTipBg", !image);
    const std::string shown = image.value_or(std::string(DEFAULT_PORTRAIT));
    portrait_.SetImages({shown, shown, shown, shown});
  }

  // The address doubles as the loader's key. If the picture is not at hand yet, the portrait stays
  // as it is and OnPicture draws it once the loader reports success.
  void ShowPortraitOf(const std::string& address) {
    if (const std::optional<std::string> image = pictures_.Get(address, address)) RefreshPortrait(*image);
  }

  void EditText(std::string_view control, std::optional<std::string>& field, int maxChars) {
    // The callback outlives this call, so it gets its own copy of the control's name instead of
    // the view.
    const std::string label(control);
    const bool opened = input_.Ask(
        field.value_or(""), maxChars,
        [this, label, &field](const std::string& text) {
          if (wait_ != STATUS_MI_GETEDITTXT) return;
          // The filter applies to the label alone. The field keeps the text as typed, and that is
          // what CheckModify compares and Save sends.
          SetTxt(label, game.Get<Chat>().FilterText(text));
          field = text;
          wait_ = WAIT_NONE;
        },
        [this] {
          if (wait_ == STATUS_MI_GETEDITTXT) wait_ = WAIT_NONE;
        });
    // Set after Ask has succeeded, so a refused input leaves the current wait untouched. The
    // callbacks check for this value and ignore an answer that comes when another wait has taken
    // over.
    if (opened) wait_ = STATUS_MI_GETEDITTXT;
  }

  void EditBirthday() {
    std::optional<host::PickedDate> initial;
    // A birthday is stored as year, month, day, in that order; the answer below is packed back the
    // same way. Without one the picker gets no initial date.
    if (edit_.birthday) initial = host::PickedDate{(*edit_.birthday)[0], (*edit_.birthday)[1], (*edit_.birthday)[2]};
    const bool opened = picker_.Ask(initial, [this](const host::PickedDate& date) {
      if (wait_ != STATUS_MI_GETDATE) return;
      edit_.birthday = core::Birthday{date.year, date.month, date.day};
      SetTxt("TxtBirthdayEdit", BirthdayText(*edit_.birthday));
      wait_ = WAIT_NONE;
    });
    if (opened) wait_ = STATUS_MI_GETDATE;
  }

  // Slots count from 0, so an album of 4 places asks for 0 to 3. TakeAlbum picks up the answer on
  // a later refresh.
  void AskAlbum() {
    game.Get<Lbs>().DownloadPhoto(0, core.Get<core::Me>().GetAlbumCount() - 1);
    wait_ = STATUS_MI_GETPHOTOURL;
  }

  void OnRefresh() override {
    switch (wait_) {
      case STATUS_MI_GETPHOTOURL:
        return TakeAlbum();
      case STATUS_PV_TAKEPHOTO:
        return TakePhoto();
      case STATUS_PV_UPPHOTO:
        return TakeCertificate();
      case STATUS_PV_UPPHOTOOVER:
        return TakeUpload();
      case STATUS_MI_GETPORTRAITURL:
        return TakePortrait();
      // The text and date waits land here, as their callbacks finish them without polling.
      default:
        return;
    }
  }

  void TakeAlbum() {
    const std::vector<core::AlbumPhoto>* album = game.Get<Lbs>().GetAlbumDown();
    // No list means that the answer is still to come, so the wait goes on. An empty list is an
    // answer, and leads to the camera.
    if (!album) return;
    wait_ = WAIT_NONE;
    if (album->empty()) {
      if (game.host.phone.AsyncCapturePhoto("image/jpeg")) wait_ = STATUS_PV_TAKEPHOTO;
      return;
    }
    // The view counts photos from 1: a portrait in slot 2 gives index 3, and an album without a
    // portrait opens at its first photo.
    PhotoViewArgs view{.bEdit = true, .nIndex = 1};
    for (int slot = 0; slot < Count(*album); ++slot) {
      const core::AlbumPhoto& photo = (*album)[slot];
      view.tbList.push_back({.sUrl = photo.url, .bPortrait = photo.portrait, .bAudit = photo.audit});
      if (photo.portrait) view.nIndex = slot + 1;
    }
    // The photo view can outlast this screen, so the callback first makes sure that the screen is
    // still open. The portrait is then asked for anew, as it may have been changed there.
    view.fnCallback = Keep([this] {
      if (!IsOpen()) return;
      AskPortrait();
    });
    game.Get<Ui>().OpenWindow(UI_PHOTOVIEW, std::move(view));
  }

  void AskPortrait() {
    game.Get<Lbs>().QueryPortrait(core.Get<core::Me>().GetAccount());
    Show("ImgLoading");
    // Set before the answer is in, so that closing the screen early still makes the opener
    // refresh.
    callbackDue_ = true;
    wait_ = STATUS_MI_GETPORTRAITURL;
  }

  void TakePhoto() {
    const host::Poll taken = game.host.phone.GetCapturePhotoResult();
    if (taken == host::Poll::Pending) return;
    wait_ = WAIT_NONE;
    if (taken == host::Poll::Cancelled) return;
    // The box opens before the request because FailUpload closes it again if the request is
    // refused.
    game.Get<Ui>().OpenWindow(UI_WAITING, {.sText = "上传中……"});
    uploading_ = true;
    if (!game.Get<Lbs>().UploadPhoto(1)) return FailUpload();
    wait_ = STATUS_PV_UPPHOTO;
  }

  // A refused request, an empty list, an error or the time-out end the upload as well.
  void TakeCertificate() {
    const std::vector<core::UploadCertificate>* certificates = game.Get<Lbs>().GetAlbumUp();
    if (!certificates) {
      // No certificates while the request runs means waiting on; none after it has ended means
      // failure.
      if (!game.Get<Lbs>().IsGettingAlbumUp()) FailUpload();
      return;
    }
    if (certificates->empty()) return FailUpload();
    Record fields = certificates->front();
    const std::string* url = fields["_url_"].AsText();
    const std::string* file = fields["_file_"].AsText();
    if (!url || !file) return FailUpload();
    // The two texts are copied before their entries are removed, because the pointers refer to
    // values inside the record. The remaining fields go with the photo as they are.
    const std::string address = *url;
    const std::string part = *file;
    fields.Set("_url_", std::nullopt);
    fields.Set("_file_", std::nullopt);
    if (!game.host.phone.AsyncUploadPhoto(address, part, fields)) return FailUpload();
    wait_ = STATUS_PV_UPPHOTOOVER;
  }

  void EndUpload() {
    wait_ = WAIT_NONE;
    // Cleared together with the box, so that OnClose does not later close a waiting box opened by
    // someone else.
    uploading_ = false;
    game.Get<Ui>().CloseWaiting();
  }

  // An upload that can't be made at all, for want of a certificate or of the phone's upload, says so, rather than
  // leaving the portrait as it was without a word. A certificate refused with an error has its own box, which names
  // the error and stays.
  void FailUpload() {
    EndUpload();
    if (game.Get<Ui>().WindowVisible(UI_MSGBOX)) return;
    game.Get<Ui>().Notice("照片信息", "上传照片功能不可用。");
  }

  // The photo was sent. One that the picture service turns down gives back the place it took, the first of the empty
  // album; one lost on its way leaves the album as it was. Either way the screen stays as it is.
  void TakeUpload() {
    const std::optional<int> status = game.host.phone.GetUploadPhotoResult();
    // No status yet, so the upload is polled again on the next refresh.
    if (!status) return;
    EndUpload();
    // Set for every outcome, a failed one included, so the opener reloads its album in any case.
    callbackDue_ = true;
    if (*status == host::KV_HTTP_INVALID) return void(game.Get<Lbs>().DeletePhoto(0));
    if (*status != host::KV_HTTP_OK) return;
    // The upload starts from an empty album, so the new photo is in slot 0. It is made the
    // portrait before AskPortrait queries which one is current.
    game.Get<Lbs>().PostPortrait(0);
    AskPortrait();
  }

  void TakePortrait() {
    const std::optional<std::string> address = game.Get<Lbs>().GetQueryPortrait();
    if (!address) {
      if (!game.Get<Lbs>().IsGettingQueryPortrait()) wait_ = WAIT_NONE;
      return;
    }
    wait_ = WAIT_NONE;
    // An empty address is a valid answer and means that there is no portrait, unlike a missing
    // one, which means that the query has not delivered.
    if (address->empty()) return RefreshPortrait({});
    ShowPortraitOf(*address);
  }

  // A missing text counts as an empty one, so opening the input and confirming nothing is no
  // change.
  bool CheckModify() const {
    return edit_.address.value_or("") != opening_.address.value_or("") ||
           edit_.signature.value_or("") != opening_.signature.value_or("") || edit_.birthday != opening_.birthday;
  }

  // Only what was edited goes back: the texts came masked, and an unedited one would overwrite the real one.
  core::ProfileEdit Edited() const {
    core::ProfileEdit edited;
    // A text that was cleared is sent as an empty string, while an untouched one stays unset.
    // Going from "abc" to "" therefore sends "", and going from unset to "" sends nothing.
    if (edit_.address.value_or("") != opening_.address.value_or("")) edited.address = edit_.address.value_or("");
    if (edit_.signature.value_or("") != opening_.signature.value_or("")) {
      edited.signature = edit_.signature.value_or("");
    }
    if (edit_.birthday != opening_.birthday) edited.birthday = edit_.birthday;
    return edited;
  }

  void Save() {
    // With nothing edited the screen closes without a request. A refused request leaves it open
    // with the edits in place.
    if (!CheckModify()) return Close();
    if (!game.Get<Lbs>().UpdateProfile(Edited())) return game.Get<Ui>().Notice("修改资料", "操作繁忙，请重试！");
    callbackDue_ = true;
    game.Get<Ui>().MsgBox("修改资料", "修改资料成功", {.bNoSfx = true, .fnCallback = Keep([this](int) { Close(); })});
  }

  void AskClose() {
    if (!CheckModify()) return Close();
    game.Get<Ui>().Ask("修改资料", "您已经对个人资料进行了修改，是否保存？", {"是", "否", "取消"},
                       Keep([this](int button) {
                         if (!IsOpen()) return;
                         // Buttons count from 1 in the order given: the first saves, the second
                         // drops the edits, and the third leaves the screen open.
                         if (button == 1) return Save();
                         if (button == 2) Close();
                       }));
  }

  void OnPicture(const std::string& key) {
    if (pictures_.State(key) == PORTRAIT_SUCCEEDED) RefreshPortrait(*pictures_.Get(key, key));
  }

  Button portrait_ = Bind<Button>("BtnPortrait");
  InputBox input_{*this};
  DatePicker picker_{*this};
  PortraitLoader pictures_{*this, game.Get<Ui>().PHOTO_SIZE_LARGE, [this](const std::string& key) { OnPicture(key); }};

  Callback callback_;
  // Never changed after OnOpen; edit_ is measured against it.
  Editable opening_;
  Editable edit_;
  Wait wait_ = WAIT_NONE;
  // Tells OnClose that the profile, album or portrait may differ from what the opener shows.
  bool callbackDue_ = false;
  bool uploading_ = false;
};

}  // namespace

void RegisterModifyInfo(Ui& ui) { ui.AddClass<ModifyInfo>(UI_MODIFYINFO); }

}  // namespace perlan::client
