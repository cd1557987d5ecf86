// Taking a photo in an album slot whose edit lock the player holds: the background, who stands where, the name; then
// save or delete. Every way out gives the lock back.
#include "client/bestie/bestie.h"
#include "client/bestie/ui/photo_figures.h"
#include "client/bestie/ui/screens.h"
#include "client/guild/windows.h"
#include "client/ui/screen.h"
#include "core/bestie/bestie.h"
#include "core/view.h"

namespace perlan::client {

namespace {

// The window works on a draft: work_ holds place, background and name, persons_ the figures, and
// Save joins the two into one photo for UpdateBestiePhoto. opened_ stays as the reference for what
// the album has; its bg being set is what marks a saved photo in Rename and Delete.
class BestiePreview final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const BestiePhotoArgs& args) {
    // Leaves before locked_ is set, so closing after this sends no release.
    if (!args.photo) return false;
    opened_ = args.photo;
    // An empty slot starts with background 1, which Save still checks for ownership. The name may
    // stay unset; ShownName then supplies one.
    work_ = {.pos = opened_->pos, .bg = opened_->bg.value_or(1), .name = opened_->name};
    // A saved photo is staged on its album entry's own persons, which the member window changes in place.
    persons_ = opened_->person_list.empty() ? std::make_shared<std::vector<core::PhotoPerson>>()
                                            : BestiePersonList(opened_, &opened_->person_list);
    locked_ = true;
    FitScreen();
    OnClick("BtnPause", [this] { OpenMembers(); });
    OnClick("BtnUseItem", [this] { ChooseBackground(); });
    OnClick("ImgNameBg", [this] { Rename(); });
    OnClick("BtnSure", [this] { Save(); });
    OnClick("BtnDelete", [this] { Delete(); });
    OnClick("BtnBack", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_BESTIE_PHOTO);
    });
    ShowName();
    ShowImg();
    return true;
  }

 private:
  void OnClose() override {
    figures_.Hide();
    // Sends the release for the slot only if OnOpen got as far as taking charge of the lock.
    if (locked_) game.Get<Bestie>().UpdateBestiePhoto({.pos = work_.pos, .no_busy = true});
  }

  void FitScreen() const {
    const Number k = game.Get<Ui>().GetWidthFactor();
    const Control top = Bind("ImgTopBg");
    top.SetSize({k, top.GetSize().height});
    // Follows the left edge as the window widens: with k at 1.5, x is 0.54 - 0.75 = -0.21, or
    // -0.17 on a wide screen.
    const Number x = 0.54 - k / 2 + (game.Get<Ui>().IsWideScreen() ? 0.04 : 0);
    Bind("BtnPause").SetPosition({x, 0.58});
    Bind("BtnUseItem").SetPosition({x, 0.42});
    Bind("BtnBack").SetPosition({k - 0.3, 0.95229});
  }

  // Null when no background is set or when the lookup finds none; callers must test for it.
  const core::BestiePhotoBgSetting* Background() const {
    return work_.bg ? core.Get<core::Bestie>().GetBestiePhotoBgSetting(*work_.bg) : nullptr;
  }

  // Without a name of its own the photo goes by its background's, so the shown name changes with
  // the background until the player types one.
  std::string ShownName() const {
    if (work_.name) return *work_.name;
    const core::BestiePhotoBgSetting* background = Background();
    return background ? background->name : std::string();
  }

  void ShowName() const { SetTxt("TxtName", ShownName()); }

  // The picture fills the window's height.
  void ShowBg() const {
    const core::BestiePhotoBgSetting* background = Background();
    const Image picture = Bind<Image>("ImgAdd");
    picture.SetImage(background && background->show_img ? *background->show_img : std::string());
    const Number height = picture.GetSize().height;
    // Scales the height to 1: a picture 1.25 high gets 0.8. The test keeps a height of 0 out of
    // the division.
    if (height > 0) picture.SetScale(1 / height);
  }

  void ShowImg() {
    ShowBg();
    // Fills the list behind the pointer instead of replacing the pointer, so the member window is
    // later handed these same persons.
    if (persons_->empty()) *persons_ = NewPhotoPersons(game);
    figures_.Show(*persons_);
  }

  void OpenMembers() {
    game.Get<Ui>().OpenWindow(UI_BESTIE_MEMBER,
                              {.person_list = persons_, .fnCallback = Keep([this](const BestiePersonList& list) {
                                                          // A null list keeps the present one. The figures are
                                                          // redrawn either way, since persons may have been
                                                          // changed in place.
                                                          if (list) persons_ = list;
                                                          figures_.Show(*persons_);
                                                        })});
  }

  void ChooseBackground() {
    game.Get<Ui>().OpenWindow(UI_BESTIE_PHOTO_BG, {.fnCallback = Keep([this](int background) {
                                                     work_.bg = background;
                                                     ShowBg();
                                                     // The name is refreshed too, because an unnamed
                                                     // photo shows the background's.
                                                     ShowName();
                                                     game.Get<Ui>().Notice("提示", "更换背景成功！");
                                                   })});
  }

  // A saved photo is renamed at once; a new one takes its name with the save.
  void Rename() {
    game.Get<Ui>().OpenWindow(
        UI_GUILD_CHANGENAME,
        {.nType = TYPE_BESTIE_PHOTO, .fnCallback = Keep([this](const std::string& name, int) {
                                       work_.name = name;
                                       // A photo not yet saved has no background in its album
                                       // entry, so nothing is sent and the name waits in work_.
                                       if (opened_->bg)
                                         game.Get<Bestie>().UpdateBestiePhoto({.pos = work_.pos, .name = name});
                                       ShowName();
                                     })});
  }

  void Save() {
    // Any background can be on the stage, including the default 1, so ownership is settled here,
    // before anything is sent.
    if (!work_.bg || !game.Get<Bestie>().GetBestiePhotoBg(*work_.bg)) {
      game.Get<Ui>().Ask("提示", "您的背景尚未解锁，请先解锁背景", {"去解锁", "不了"}, Keep([this](int button) {
                           if (button == 1) ChooseBackground();
                         }));
      return;
    }
    // The fallback name goes into the copy only. work_.name stays unset, so the title goes on
    // following the background if the window remains open.
    core::BestiePhoto copy = work_;
    copy.person_list = *persons_;
    if (!copy.name) copy.name = ShownName();
    game.Get<Bestie>().UpdateBestiePhoto({.info = std::move(copy)});
  }

  void Delete() {
    if (!opened_->bg) return game.Get<Ui>().Notice("提示", "当前位置尚未拍照，无须删除！");
    game.Get<Ui>().Ask("提示", Text("您是否确定删除照片“", ShownName(), "”"), {"删除", "不了"},
                       Keep([this](int button) {
                         // Button 1 is the first label, the one that deletes; any other answer
                         // changes nothing.
                         if (button == 1) game.Get<Bestie>().UpdateBestiePhoto({.pos = work_.pos, .remove = true});
                       }));
  }

  BestiePhotoRef opened_;
  core::BestiePhoto work_;
  // For a saved photo this points at the list inside the album entry and shares ownership of the
  // whole entry, which keeps the list alive. For a new photo it owns a separate list.
  BestiePersonList persons_;
  bool locked_ = false;
  PhotoFigures figures_{*this};
};

}  // namespace

void RegisterBestiePreview(Ui& ui) { ui.AddClass<BestiePreview>(UI_BESTIE_PREVIEW); }

}  // namespace perlan::client
