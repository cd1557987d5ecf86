// Whether the player can afford something, and the way to the mall if not.
#include "client/game.h"
#include "client/ibshop/windows.h"
#include "client/player/player.h"
#include "client/share/windows.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/share/share.h"
#include "core/view.h"

namespace perlan::client {
namespace {

bool OfferMall(Ui& ui, const char* text, IbShopPage page, Callback shopClosed) {
  const IbShopArgs mall{.nPage = page, .fnCallback = std::move(shopClosed)};
  ui.Confirm("支付失败", text, {page == IBSHOP_MONEY1 ? "获取现金" : "获取钻石", "确定"},
             [&ui, mall] { ui.OpenWindow(UI_IBSHOP, mall); });
  return false;
}

}  // namespace

bool Player::CheckMoney(Number cash, Number diamonds, Callback shopClosed) {
  const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
  if (base.nMoney1 < cash)
    return OfferMall(game.Get<Ui>(), "您的现金不足，无法完成本次支付！", IBSHOP_MONEY1, shopClosed);
  if (base.Diamonds() < diamonds)
    return OfferMall(game.Get<Ui>(), "您的钻石不足，无法完成本次支付！", IBSHOP_MONEY2, shopClosed);
  return true;
}

bool Player::CheckMoney3(Number paid, Callback shopClosed) {
  if (core.Get<core::Me>().GetBaseAttrib().nMoney3 >= paid) return true;
  return OfferMall(game.Get<Ui>(), "您的付费钻石不足，无法完成本次支付！", IBSHOP_MONEY2, std::move(shopClosed));
}

bool Player::CheckEnergy(Number energy) {
  if (core.Get<core::Me>().GetBaseAttrib().nEnergy >= energy) return true;

  const TimeStamp now = game.Now();
  MsgBoxOption option{.nType = MB_OKCANCEL,
                      .tbLabel = {"获取体力", "确定"},
                      .nTime = core.Get<core::Me>().CalcRecoverTime(now).nEnergyTime};
  // At the limit nothing is recovering, so no point can be promised.
  std::string text =
      option.nTime ? "体力点不足无法完成此次操作，%time后将自动恢复1点体力。" : "体力点不足无法完成此次操作。";
  const core::ShareRewardSetting* reward =
      core.Get<core::Share>().GetNextDailyReward(core::SHARE_DAILY_REWARD_SHARE, now);
  const bool sharingHelps = reward && reward->reward_energy > 0;
  if (sharingHelps) {
    text += "提示：每日分享能获得体力奖励。";
    option.nType = MB_YESNOCANCEL;
    option.tbLabel = {"获取体力", "去分享", "确定"};
  }
  option.fnCallback = [this, sharingHelps](int button) {
    if (button == 1) game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_ENERGY});
    if (button == 2 && sharingHelps) game.Get<Ui>().OpenWindow(UI_SHARE);
  };
  game.Get<Ui>().MsgBox("体力不足", std::move(text), std::move(option));
  return false;
}

}  // namespace perlan::client
