// The travel screen, and the black screen of flashbacks, weddings and growing up.
#include "client/scene/windows.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

constexpr char GROW_UP_VERSE[] =
    "还记得初见的那一天\n你那么小，那么软\n睡在我的臂弯里\n第一次对我笑\n第一次叫妈妈\n第一次扶着墙站起来\n"
    "摇摇晃晃迈出第一步\n时光悄悄溜走\n一转眼你已经长大\n笑着向我跑来\n张开双手说：妈妈，抱抱\n";

class FullScreen : public Window {
 public:
  using Window::Window;

 protected:
  void CoverEverything() {
    game.host.scenes.OverlayFadeOut();
    game.Get<Ui>().CloseOtherWindow({UIGROUP});
    Bind("ImgLoadingBg").SetSize({game.Get<Ui>().GetWidthFactor(), 1});
  }
};

class LoadingFlight final : public FullScreen {
 public:
  using FullScreen::FullScreen;

  void OnOpen(const LoadingFlightArgs& args) {
    arrived_ = args.arrived;
    const auto line = Bind<Image>("ImgLoadingAirline");
    // Any other vehicle keeps the image of the layout.
    if (args.flight.vehicle == BY_TRAIN) line.SetImage("image/ui/loading/img_loading_trainline");
    line.PlayOnce([this] { Arrive(); });
    CoverEverything();
    FadeInLater("TextStart", args.flight.origin, 0.5);
    FadeInLater("TextEnd", args.flight.destination, 1.5);
    PlaySfx("audio/sound/sound_fly");
  }

 private:
  // Closing before the line is drawn counts as an arrival too, so whoever waits for the callback
  // is not left hanging.
  void OnClose() override { Arrive(); }

  void FadeInLater(const char* label, const std::string& text, Number delay) {
    // The text is copied because the window's arguments may be gone when the timer fires. The
    // label is kept as a bare pointer, so it must be a string literal.
    SetTimer(delay, [this, label, text] {
      SetTxt(label, text);
      Bind(label).FadeIn(1.5);
    });
  }

  void Arrive() {
    // arrived_ is emptied before the call, so the callback runs once even if it closes the window
    // itself and OnClose comes back here.
    if (const Callback arrived = std::exchange(arrived_, {})) arrived();
  }

  Callback arrived_;
};

class LoadingRecall final : public FullScreen {
 public:
  using FullScreen::FullScreen;

  void OnOpen(const LoadingRecallArgs& args) {
    CoverEverything();
    SetTxt("TextDesc", args.text);
    // Without growUp the given text is all there is; with it, the verse on its moving cover takes
    // the place of that text.
    if (!args.growUp) return;
    SetTxt("TextDesc2", GROW_UP_VERSE);
    Show("ImgCoverBg");
    Bind("ImgCoverBg").MoveTo({0.5, -0.5}, 25);
    Hide("TextDesc");
  }
};

}  // namespace

void RegisterLoadingWindows(Ui& ui) {
  ui.AddClass<LoadingFlight>(UI_LOADINGFLIGHT);
  ui.AddClass<LoadingRecall>(UI_LOADINGRECALL);
}

}  // namespace perlan::client
