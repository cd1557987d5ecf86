// A saved photo of the album in its frame, with its name; from here it is edited again under its lock.
#include "client/bestie/bestie.h"
#include "client/bestie/ui/photo_figures.h"
#include "client/bestie/ui/screens.h"
#include "client/ui/screen.h"
#include "core/bestie/bestie.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The photo's height in the frame, against the preview's whole window.
constexpr Number PHOTO_HEIGHT = 0.6328125;

class BestieView final : public Window {
 public:
  using Window::Window;

  bool OnOpen(const BestiePhotoArgs& args) {
    if (!args.photo) return false;
    photo_ = args.photo;
    SetTxt("TxtTitle", photo_->name.value_or(""));
    ShowImg();
    game.Get<Ui>().CloseWindow(UI_BESTIE_PHOTO);
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_BESTIE_PHOTO);
    });
    OnClick("BtnEdit", [this] { game.Get<Bestie>().UpdateBestiePhoto({.pos = photo_->pos, .busy = true}, photo_); });
    OnClick("BtnShare", [this] { game.Get<Ui>().Notice("提示", "暂未开放"); });
    return true;
  }

 private:
  void OnClose() override { figures_.Hide(); }

  void ShowImg() {
    const core::BestiePhotoBgSetting* background =
        photo_->bg ? core.Get<core::Bestie>().GetBestiePhotoBgSetting(*photo_->bg) : nullptr;
    const Image picture = Bind<Image>("ImgAdd");
    picture.SetImage(background ? background->img : std::string());
    const Number height = picture.GetSize().height;
    if (height > 0) picture.SetScale(PHOTO_HEIGHT / height);
    figures_.Show(photo_->person_list, Bind("ImgPhotoBg").GetSize().height);
  }

  BestiePhotoRef photo_;
  PhotoFigures figures_{*this};
};

}  // namespace

void RegisterBestieView(Ui& ui) { ui.AddClass<BestieView>(UI_BESTIE_VIEW); }

}  // namespace perlan::client
