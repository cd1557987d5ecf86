/*
 * Fills in a recharge prize's page and tests whether the player can pay for a goods line. The page
 * gets its button, tip and callback from the state at the time of filling; the claim itself runs
 * later, inside the callback. That callback notes the gift bodies, claims, opens the reward window
 * and refreshes, and closing the reward window starts the chain of notices about the bodies.
 * Nothing is stored here between calls, so whatever a callback needs later travels in its
 * captures.
 */
#include "client/activity/claims.h"

#include "base/text.h"
#include "client/game.h"
#include "client/ibshop/windows.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/ui/ui.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The bodies of the reward costume's style that come with it and that the player lacks, taken before the claim.
std::vector<std::string> GiftBodyNames(const core::View& core, const core::RechargePrize& prize) {
  std::vector<std::string> names;
  for (const core::Goods& goods : prize.goods) {
    if (goods.kind != core::GoodsKind::Costume) continue;
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(goods.id);
    // A costume adds names only when it is marked as bringing a body and has a style to match
    // bodies by.
    if (!costume || !costume->gift_body || !costume->body_style) continue;
    for (const auto& [id, body] : core.Get<core::Avatar>().GetCostumeSetting()) {
      if (body.classid == 1 && body.body_style == costume->body_style &&
          !core::OwnsGoods(core, {core::GoodsKind::Costume, id}))
        names.push_back(body.name);
    }
  }
  return names;
}

// One box for each, each opening the next when it closes.
void ShowBodies(Game& game, std::vector<std::string> names, size_t next) {
  // Ends the chain, and also covers an empty list. With two names the calls run with 0, 1 and 2,
  // and the last shows nothing.
  if (next >= names.size()) return;
  const std::string text = Text("恭喜你获得了“", names[next], "”，可在化妆间查看。");
  // The text is built beforehand because the list is moved into the callback here.
  game.Get<Ui>().Notice("奖励信息", text,
                        [&game, names = std::move(names), next] { ShowBodies(game, names, next + 1); });
}

// Each kind has one field, so of two goods of the same kind the later one is shown.
RewardRecord PrizeRecord(const core::RechargePrize& prize) {
  RewardRecord reward;
  for (const core::Goods& goods : prize.goods) {
    switch (goods.kind) {
      case core::GoodsKind::Costume:
        reward.nCostumeId = goods.id;
        break;
      case core::GoodsKind::Item:
        reward.nItemId = goods.id;
        break;
      case core::GoodsKind::StarCostume:
        reward.nStarCostumeId = goods.id;
        break;
      case core::GoodsKind::BabyCostume:
        reward.nBabyCostumeId = goods.id;
        break;
    }
  }
  return reward;
}

Number CouponPrice(const core::View& core, Number price, const core::EventGoods& goods) {
  return core.Get<core::Item>().GetRealPriceUseDiscount(price, goods.discount_item).price;
}

}  // namespace

void FillRechargeClaim(Game& game, RechargeRewardPage& page, const core::RechargePrize& prize, Number recharged,
                       std::function<bool()> claim, std::shared_ptr<EventHost> host, Callback refresh) {
  if (prize.IsOwned(game.core)) {
    page.sBtnLable = "已获得";
    page.bBtnEnable = false;
    page.sTip = "[div color=#55AD31]奖励已领取[/div]";
    return;
  }
  page.bBtnEnable = true;
  // Reaching the amount exactly is enough. With 500 required, 320 recharged gives a tip asking for
  // 180 more, while 500 falls through to the claim.
  if (recharged < prize.require_recharge) {
    page.sBtnLable = "去充值";
    page.sTip = Text("再充值[div color=#55AD31]", prize.require_recharge - recharged, "[/div]钻石,即可获得");
    // Returns false because true would mark the reward as claimed. The captured pointer keeps the
    // host alive until the button is pressed.
    page.fnCallback = [&game, host] {
      game.Get<Ui>().OpenWindow(UI_IBSHOP, {.nPage = IBSHOP_MONEY2});
      host->CloseHub();
      return false;
    };
    return;
  }
  page.sBtnLable = "领 取";
  page.bGetReward = true;
  page.sTip = "已达充值金额，点击领取";
  // The prize is captured by value, since the callback can run long after the caller's reference
  // has ended.
  page.fnCallback = [&game, prize, claim = std::move(claim), refresh = std::move(refresh)] {
    // Must come before the claim: a body that the claim grants could count as owned afterwards and
    // drop out of the list.
    std::vector<std::string> bodies = GiftBodyNames(game.core, prize);
    if (!claim()) return false;
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = PrizeRecord(prize),
                                              .fnCallback = [&game, bodies] { ShowBodies(game, bodies, 0); }});
    refresh();
    return true;
  };
}

bool CanBuyGoods(Game& game, const core::EventGoods& goods) {
  const core::View& core = game.core;
  Number cash = 0;
  Number diamonds = 0;
  if (goods.goods.kind == core::GoodsKind::Item) {
    const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.goods.id);
    if (!item || !item->buyable) {
      game.Get<Ui>().Notice("购买信息", "此件物品不允许购买。");
      return false;
    }
    cash = CouponPrice(core, item->buy1, goods);
    diamonds = CouponPrice(core, item->buy2, goods);
  } else {
    const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(core, goods.goods);
    if (!costume) return false;
    // Only a plain costume can have an own-body price. It replaces the diamond price before the
    // coupon is applied, and the cash price stays as listed: with 300 diamonds listed and an
    // own-body price of 200, the coupon works on 200.
    const std::optional<Number> ownBody = goods.goods.kind == core::GoodsKind::Costume
                                              ? core.Get<core::Avatar>().GetOwnBodyPrice(goods.goods.id)
                                              : std::nullopt;
    cash = CouponPrice(core, costume->price1, goods);
    diamonds = CouponPrice(core, ownBody.value_or(costume->price2), goods);
  }
  return game.Get<Player>().CheckMoney(cash, diamonds);
}

}  // namespace perlan::client
