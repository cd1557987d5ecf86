// What the wardrobe and the make-up room show alike: the share reward, the VIP discount and the shoot's buttons.
#include "client/avatar/avatar.h"
#include "client/avatar/ui/screens.h"
#include "client/avatar/windows.h"
#include "client/baby/baby.h"
#include "client/baby/windows.h"
#include "client/npc/painters.h"
#include "client/ui/screen.h"
#include "core/estimate/record.h"
#include "core/me/me.h"
#include "core/share/share.h"
#include "core/view.h"
#include "core/vip/vip.h"

namespace perlan::client {

// Shows one icon even if the reward has several parts: money1 goes before money2, and energy
// stands for a reward with neither. With no reward left the whole badge is hidden.
void ShowShareReward(const Window& window, bool shown) {
  const Game& game = window.owner();
  const core::ShareRewardSetting* reward =
      game.core.Get<core::Share>().GetNextDailyReward(core::SHARE_DAILY_REWARD_SHARE, game.Now());
  if (!shown || !reward) return window.Hide("ImgShareRewardBg");
  window.SetImage("ImgReward", reward->reward_money1 > 0   ? "image/ui/player/money1_size_2"
                               : reward->reward_money2 > 0 ? "image/ui/player/money2_size_2"
                                                           : "image/ui/player/energy_size_2");
  window.Show("ImgShareRewardBg");
}

void UpdateVipSale(const Window& window) {
  const Number discount = window.owner().core.Get<core::Vip>().GetOwnVipSetting().avatar_discounts;
  window.SetVisible("ImgVipSale", discount != 1);
  // Shows the price in tenths, rounded to a whole percent first: 0.85 gives floor(85.5) / 10 =
  // 8.5, and 0.8 gives 8. A factor of 1 means no discount and hides the badge.
  if (discount != 1) window.SetTxt("TxtVipSale", std::floor(discount * 100 + 0.5) / 10);
}

// Null when no shoot is current, so callers must test the result before reading it.
const core::EstimateHistory* ShootHistory(const Game& game) {
  const core::EstimateShoot* shoot = game.core.Get<core::Me>().GetCurrentEstimate();
  return shoot ? game.core.Get<core::Me>().GetEstimateHistory(shoot->nId) : nullptr;
}

// Also writes to the child: an outfit that is missing is filled in from the baby's current
// wearing, while one already set, such as one tried on earlier in the shoot, is kept. Without a
// sex there is no child, and "BtnChangeBody" stays as the caller left it.
void SetUpShoot(const Window& window, ShootChild& child) {
  const core::EstimateHistory* history = ShootHistory(window.owner());
  window.SetVisible("BtnLastBest", history && history->tbCostume);
  if (!child.nSex) return;
  const std::string image =
      *child.nSex == core::PLAYER_FEMALE ? "image/ui/player/icon_switchgirl_btn" : "image/ui/player/icon_switchboy_btn";
  const auto button = window.Bind<Button>("BtnChangeBody");
  button.SetImages({image, image + "_hl", image + "_hl"});
  button.Show();
  if (!child.tbWearing) child.tbWearing = window.owner().Get<Baby>().GetBabyWearing(*child.nSex);
}

// The painters come in the order of FigureView: middle, left, right. Two figures need a child with
// both a sex and an outfit, the player on the left and the child on the right; otherwise the
// player stands alone in the middle.
void ShowShootFigures(const Window& window, std::array<UiPaintNpc*, 3> painters, const core::WornList& outfit,
                      const ShootChild* child) {
  Avatar& avatar = window.owner().Get<Avatar>();
  const core::Sex sex = window.owner().core.Get<core::Me>().GetPlayerSex();
  const core::WornList player = avatar.WithUnderwear(outfit, sex);
  if (child && child->nSex && child->tbWearing) {
    window.Hide("AvtTry");
    window.Show("AvtTryLeft", "AvtTryRight");
    painters[1]->Show(sex, player, Shadow::None);
    painters[2]->Show(*child->nSex, avatar.WithUnderwear(*child->tbWearing, *child->nSex, core::CHILD), Shadow::None);
    return;
  }
  window.Show("AvtTry");
  window.Hide("AvtTryLeft", "AvtTryRight");
  painters[0]->Show(sex, player, Shadow::None);
}

// Passes both outfits on, along with the key of the window it was opened from, so neither figure's
// choices are lost in the change of screen.
void OpenChildWardrobe(Game& game, const ShootChild& child, const core::WornList& playerOutfit, WindowKey from) {
  if (!child.nSex) return;
  game.Get<Ui>().OpenWindow(UI_BABYAVATAR, {.nSex = *child.nSex,
                                            .bEstimate = true,
                                            .tbBabyWearing = child.tbWearing,
                                            .tbPlayerWearing = playerOutfit,
                                            .sUi = from});
}

}  // namespace perlan::client
