// The covers of the new-player guide: the screen dimmed but for what the player is to touch, with a tip beside it.
#include <array>

#include "client/guide/ui/screens.h"
#include "client/guide/windows.h"
#include "client/ui/screen.h"

namespace perlan::client {
namespace {

struct TipFrame {
  GuideCoverFrame type;
  std::string_view frame;
  std::string_view text;
};

constexpr std::array<TipFrame, 6> TIP_FRAMES{{
    {GUIDECOVER_LEFT, "ImgFrameLeft", "TxtTipLeft"},
    {GUIDECOVER_RIGHT, "ImgFrameRight", "TxtTipRight"},
    {GUIDECOVER_LEFTTOP, "ImgFrameTopLeft", "TxtTipTopLeft"},
    {GUIDECOVER_RIGHTTOP, "ImgFrameTopRight", "TxtTipTopRight"},
    {GUIDECOVER_LEFTBOTTOM, "ImgFrameBottomLeft", "TxtTipBottomLeft"},
    {GUIDECOVER_RIGHTBOTTOM, "ImgFrameBottomRight", "TxtTipBottomRight"},
}};

// The first takes a touch of the highlighted cut-out; the second, with no ring, any tap.
template <bool RINGED>
class GuideCover final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GuideCoverArgs& args) {
    callback_ = args.fnCallback;
    for (const TipFrame& frame : TIP_FRAMES) {
      if (frame.type != args.nFrameType) continue;
      Bind(frame.frame).Show();
      Bind(frame.frame).SetPosition(args.tbFramePos);
      SetTxt(frame.text, args.sTip);
    }
    // Wide enough for any screen, whatever its shape.
    const Size whole{game.Get<Ui>().GetWidthFactor(), 1.0};
    cover_.SetSize(whole);
    if constexpr (RINGED) {
      Bind("ImgFlacker").SetPosition({args.tbCutOut.x, args.tbCutOut.y});
      cover_.SetCover(args.tbCutOut, [this] { Touched(); });
    } else {
      cover_.SetCover(args.tbCutOut);
      Bind("BtnCover").SetSize(whole);
      OnClick("BtnCover", [this] { Touched(); });
    }
  }

 private:
  // The cover stays: the callback closes it when the guide moves on.
  void Touched() {
    if (callback_) callback_();
  }

  Image cover_ = Bind<Image>("ImgCover");
  Callback callback_;
};

}  // namespace

void RegisterGuideCovers(Ui& ui) {
  ui.AddClass<GuideCover<true>>(UI_GUIDECOVER);
  ui.AddClass<GuideCover<false>>(UI_GUIDECOVER2);
}

}  // namespace perlan::client
