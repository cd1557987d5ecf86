// The stage on which a screen shows the selected player: light, stage, name plate with the name and VIP badge, and the
// figure, with up to two children beside it. The card, the friend screen and the leaderboards share it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/avatar/constants.h"
#include "core/constants.h"

namespace perlan::client {

class FigurePainter;
class Window;

struct PodiumControls {
  std::string_view light = "ImgLight";
  std::string_view nameBase = "ImgNameBase";
  std::string_view name = "TxtName";
  std::string_view vip = "ImgVip";
  std::string_view step = "ImgStep";
  std::string_view middle = "AvtFriend";
  std::string_view left = "";  // without a child view the adult stands alone
  std::string_view right = "";
};

struct PodiumFigure {
  core::Sex sex = core::PLAYER_FEMALE;
  core::WornList wearing;  // the underwear of its sex and age is added
};

class Podium {
 public:
  explicit Podium(Window& window, const PodiumControls& controls = {});
  ~Podium();
  Podium(const Podium&) = delete;
  Podium& operator=(const Podium&) = delete;

  // `name` as shown. With one child the adult stands left and the child right; with two the adult stands in the
  // middle and the daughter, or else the first child, to the left.
  void Show(std::string_view name, int vip, const PodiumFigure& adult, const std::vector<PodiumFigure>& children = {});
  // Empties the name as well.
  void Hide();
  bool IsShown() const { return shown_; }

 private:
  Window& window_;
  PodiumControls controls_;
  std::vector<std::unique_ptr<FigurePainter>> painters_;  // middle, left, right
  bool shown_ = false;
};

}  // namespace perlan::client
