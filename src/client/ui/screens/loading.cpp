#include "client/runtime/client.h"
#include "client/ui/screen.h"
#include "client/ui/screens/screens.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/scenes.h"

namespace perlan::client {
namespace {

constexpr Number TIPS_HEIGHT = 0.046875;

class Loading final : public Window {
 public:
  using Window::Window;

  void OnOpen(const LoadingArgs& args) {
    game.host.scenes.OverlayFadeOut();
    game.Get<Ui>().CloseOtherWindow({UI_LOADING});
    Bind("ImgTipsBg").SetSize({game.Get<Ui>().GetWidthFactor(), TIPS_HEIGHT});
    const std::span<const std::string> tips = Tips(args.bLogin);
    if (!tips.empty()) SetTxt("TxtTips", tips[game.random.Random(Count(tips)) - 1]);
    if (args.bLogin) {
      Show("ImgLoadingBg", "ImgLoadingCd", "TxtStatus");
      step_ = Step::Connect;
    }
    const auto picture = Bind<Image>("ImgLoading");
    if (const char* image = ChoosePicture()) picture.SetImage(image);
    picture.SetScale(game.Get<Ui>().GetSize(true).scale);
  }

 private:
  enum class Step { None, Connect, Enter };

  void OnRefresh() override {
    if (step_ == Step::Connect) {
      SetTxt("TxtStatus", "正在连接服务器");
      step_ = Step::Enter;
    } else if (step_ == Step::Enter && game.Get<Ui>().IsInGame()) {
      SetTxt("TxtStatus", "正在进入游戏世界");
      step_ = Step::None;
    }
  }

  std::span<const std::string> Tips(bool login) const {
    if (login) return game.Get<Ui>().GetLoadingTips(LoadingTips::Login);
    return game.Get<Ui>().GetLoadingTips(
        core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE ? LoadingTips::Female : LoadingTips::Male);
  }

  // Null leaves the layout's own.
  const char* ChoosePicture() const {
    const Number draw = game.random.Random();
    if (game.Get<Client>().IsNixaAudit()) {
      const std::string oem = game.Get<Client>().GetOem();
      if (game.Get<Client>().IsNixaOem()) return "image/ui/loading/img_loading_4";
      if (oem == OEM_BRIVANE) return "image/ui/login/img_first_login_bg_2";
      if (oem == "brivane.starter") return "image/ui/login/img_first_login_bg_1";
      if (game.Get<Client>().IsIOSPerlanOem()) return "image/ui/loading/img_loading_3";
    }
    return draw <= 0.5 ? "image/ui/loading/img_loading_2" : nullptr;
  }

  Step step_ = Step::None;
};

}  // namespace

void RegisterLoading(Ui& ui) { ui.AddClass<Loading>(UI_LOADING); }

}  // namespace perlan::client
