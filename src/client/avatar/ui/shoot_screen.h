// What the wardrobe and the make-up room do alike while they dress the player for a magazine shoot.
#pragma once

#include "client/avatar/ui/screens.h"
#include "client/avatar/windows.h"
#include "core/estimate/record.h"

namespace perlan::client {

// A dress-up screen in one of two modes, fixed at opening: the everyday mode, or the shoot mode (`DoEstimate`), in
// which the child who joins the shoot (`BabyInfo`) stands beside the player and the shoot's best outfit can be put on
// again. `Screen` is the wardrobe's base or the make-up room's, which gives the painters, the try-on outfit and
// `WearBest`: how the screen puts an outfit on and redraws its lists.
template <class Screen>
class ShootScreen : public Screen {
 public:
  using Screen::Screen;

 protected:
  // The player alone in the middle, or beside the child who joins the shoot.
  void DisplayAvatar() override {
    ShowShootFigures(*this, {&this->painter(0), &this->painter(1), &this->painter(2)}, this->WornNow(),
                     DoEstimate ? &BabyInfo : nullptr);
  }

  // "BtnLastBest": the best outfit of the shoot in progress, and the child's outfit that came with it; nothing
  // without one.
  void WearLastBest() {
    const core::EstimateHistory* history = ShootHistory(this->game);
    if (!history || !history->tbCostume) return;
    if (BabyInfo.nSex && history->tbBabyCostume) BabyInfo.tbWearing = history->tbBabyCostume;
    WearBest(*history->tbCostume);
  }

  virtual void WearBest(const core::WornList& outfit) = 0;

  bool DoEstimate = false;
  ShootChild BabyInfo;
};

}  // namespace perlan::client
