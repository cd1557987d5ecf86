// The guide's arrow over a scrolling scene: when the thing to touch has stayed out of view for a while, it shows
// which way to drag, and a tip pulses beside it until the view is back in range.
#include "client/game.h"
#include "client/guide/ui/screens.h"
#include "client/guide/windows.h"
#include "client/ui/screen.h"
#include "host/scenes.h"

namespace perlan::client {
namespace {

constexpr Number FADE_TIME = 1.32;
constexpr Number WAIT_TIME = 3;

// The left arrow points the other way from its picture's name.
constexpr std::string_view LEFT_ARROW_IMAGE = "image/ui/guide/guide_light_right";
constexpr std::string_view RIGHT_ARROW_IMAGE = "image/ui/guide/guide_light_left";

class GuideArrow final : public Window {
 public:
  using Window::Window;

  void OnOpen(const GuideArrowArgs& args) {
    layer_ = args.nLayerId;
    left_ = args.nLeftOffset;
    right_ = args.nRightOffset;
    // The tip only shows while it pulses.
    tip_.SetOpacity(0);
  }

 protected:
  void OnRefresh() override {
    if (!OutOnLeft() && !OutOnRight()) {
      EndTimer(wait_);
      wanted_ = false;
      return;
    }
    // A wait that has fired stays held, so the next one starts only after the view has been in range again.
    if (!wait_) {
      wait_ = SetTimer(WAIT_TIME, [this] {
        wanted_ = true;
        UpdateArrow();
      });
    }
  }

  void OnClose() override { EndTimer(wait_); }

 private:
  host::LayerView View() const { return game.host.scenes.GetLayerView(layer_); }
  bool OutOnLeft() const { return left_ && View().offset > *left_; }
  bool OutOnRight() const {
    const host::LayerView view = View();
    return right_ && view.offset + view.visible.width < *right_;
  }
  // On a side that has an offset; with both given, one of them is enough.
  bool BackInRange() const {
    const host::LayerView view = View();
    return (left_ && view.offset <= *left_) || (right_ && view.offset + view.visible.width >= *right_);
  }

  void UpdateArrow() {
    if (!wanted_) return;
    if (OutOnLeft()) {
      PointWith(leftArrow_, LEFT_ARROW_IMAGE);
    } else if (OutOnRight()) {
      PointWith(rightArrow_, RIGHT_ARROW_IMAGE);
    }
  }

  void PointWith(const Image& arrow, std::string_view image) {
    PulseTip();
    if (arrowPlaying_) return;
    Play(arrow, image);
  }

  void Play(const Image& arrow, std::string_view image) {
    arrowPlaying_ = true;
    arrow.SetImage(image);
    arrow.Show();
    arrow.PlayOnce([this, arrow] { Played(arrow); });
  }

  void Played(const Image& arrow) {
    if (wanted_ && OutOnLeft()) {
      Play(leftArrow_, LEFT_ARROW_IMAGE);
      rightArrow_.Hide();
      PulseTip();
    } else if (wanted_ && OutOnRight()) {
      Play(rightArrow_, RIGHT_ARROW_IMAGE);
      leftArrow_.Hide();
      PulseTip();
    } else {
      arrow.Hide();
      arrowPlaying_ = false;
    }
  }

  void PulseTip() {
    if (tipFading_) return;
    tipFading_ = true;
    FadeTipIn();
  }

  void FadeTipIn() {
    tip_.FadeIn(FADE_TIME, [this] { tip_.FadeOut(FADE_TIME, [this] { TipFadedOut(); }); });
  }

  // The tip finishes its pulse before it stops.
  void TipFadedOut() {
    if (BackInRange() || !wanted_) {
      tipFading_ = false;
      return;
    }
    FadeTipIn();
    if (!arrowPlaying_) UpdateArrow();
  }

  Image leftArrow_ = Bind<Image>("ImgLeftArrow");
  Image rightArrow_ = Bind<Image>("ImgRightArrow");
  Image tip_ = Bind<Image>("ImgTip");
  int layer_ = 0;
  std::optional<Number> left_;
  std::optional<Number> right_;
  bool wanted_ = false;
  bool tipFading_ = false;
  bool arrowPlaying_ = false;
  TimerId wait_;
};

}  // namespace

void RegisterGuideArrow(Ui& ui) { ui.AddClass<GuideArrow>(UI_GUIDEARROW); }

}  // namespace perlan::client
