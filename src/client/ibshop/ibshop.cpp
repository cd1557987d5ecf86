/*
 * Sells shop goods for diamonds and takes a recharge from the request to the start of payment.
 * Recharge posts the chosen goods and remembers their id in RechargeGoodsId, and the server's
 * reply brings a bill to OnRecharge. ChooseRoute then picks whom to ask for the way to pay, and
 * OnPackageList reads the answer and starts one of two payments. The remembered id ties these
 * steps together, since the later ones look up price and product text by it. The waiting screen
 * opened at the start has to be closed on each path that ends without a payment.
 */
#include "client/ibshop/ibshop.h"

#include <variant>

#include "base/text.h"
#include "client/game.h"
#include "client/ibshop/ui/screens.h"
#include "client/login/login.h"
#include "client/player/player.h"
#include "client/runtime/client.h"
#include "client/runtime/protocol.h"
#include "client/runtime/web.h"
#include "client/ui/ui.h"
#include "core/ibshop/ibshop.h"
#include "core/me/me.h"
#include "core/view.h"
#include "host/channel.h"
#include "host/config.h"

namespace perlan::client {
namespace {

// The pay service's package number of an edition, and its channel number of a branch.
struct Numbered {
  std::string_view key;
  int number;
};
constexpr Numbered PACKAGE_LIST[] = {
    {"brivane", 0}, {"brivane.starter", 1}, {"ravu", 2}, {"tovasknet", 1}, {"developer", 3}};
constexpr Numbered CHANNEL_ID[] = {{"pelio", 0}, {"tovask", 4}, {"trunk", 0}};
// The fallbacks of route 2, for a platform or edition that the tables do not list.
constexpr int UNLISTED_CHANNEL = 2;
constexpr int UNLISTED_PACKAGE = 3;
constexpr int MAKER_CHANNEL = 2;

// Keys must match exactly. An empty result leaves the choice to the caller: route 2 puts in a
// fallback number, while route 3 is not taken at all.
std::optional<int> Lookup(std::span<const Numbered> table, std::string_view key) {
  for (const Numbered& row : table) {
    if (row.key == key) return row.number;
  }
  return std::nullopt;
}

}  // namespace

void IbShop::Register() {
  game.Get<Client>().entries.SetOnRechargeCallback([this] { OnRechargeCallback(); });
  game.Get<Protocol>().Add(core::message::RECHARGE, this, &IbShop::OnRecharge);
  RegisterIbShopScreens(game.Get<Ui>());
}

bool IbShop::BuyIbGoods(int goodsId, int amount) {
  const core::IbGoods* goods = core.Get<core::IbShop>().GetIbGoodsSetting(goodsId);
  // The whole amount is checked before anything is posted: 3 pieces at a price2 of 30 need 90.
  // Unknown goods, too little money and a failed post all give false.
  if (!goods || !game.Get<Player>().CheckMoney(0, goods->price2 * amount)) return false;
  return game.Get<Client>().PostSync(core::action::BUY_IBGOODS, {.id = goodsId, .num = amount});
}

TodayBuyInfo IbShop::GetTodayBuyMoney1Info() const {
  return {core.Get<core::IbShop>().GetBoughtToday(core::IBSHOP_BUY_MONEY1, game.Now()),
          core.Get<core::IbShop>().GetDailyLimit(core::IBSHOP_BUY_MONEY1)};
}

TodayBuyInfo IbShop::GetTodayBuyEnergyInfo() const {
  return {core.Get<core::IbShop>().GetBoughtToday(core::IBSHOP_BUY_ENERGY, game.Now()),
          core.Get<core::IbShop>().GetDailyLimit(core::IBSHOP_BUY_ENERGY)};
}

void IbShop::Recharge(int goodsId) {
  if (!game.Get<Client>().PostSync(core::action::RECHARGE, {.goods_id = goodsId}, Send::Now)) return;
  // Remembered only once the post was accepted. OnRecharge needs it, as a reply without a
  // remembered id only closes the waiting screen.
  RechargeGoodsId = goodsId;
  game.Get<Ui>().ShowWaiting();
}

void IbShop::OnRechargeCallback() { game.Get<Ui>().CloseWaiting(); }

std::string IbShop::ProductText(int goodsId) const {
  const core::RechargeGoods* goods = core.Get<core::IbShop>().GetRechargeSetting(goodsId);
  // Worked out for a quantity of 1 at the current time. Unknown goods or a missing result give an
  // empty text.
  const std::optional<core::RechargeResult> result =
      core.Get<core::IbShop>().CalcRechargeReward(goodsId, 1, game.Now());
  if (!goods || !result) return "";
  if (goods->IsMonthCard()) return Text("月卡＆钻石", result->nMoney3, "＋", result->nMoney2, "个");
  // Ids from 900 on have a fixed text that does not use the computed reward. Month cards are
  // handled before this, whatever their id. For other goods, an nMoney3 of 60 and an nMoney2 of 6
  // read "钻石60＋6个".
  if (goodsId >= 900) return "钻石10个";
  return Text("钻石", result->nMoney3, "＋", result->nMoney2, "个");
}

// The order matters, as the first match wins. A Nixa package takes route 1 even if a later
// condition holds too, and what matches nothing gets the default PayRoute.
PayRoute IbShop::ChooseRoute() const {
  const std::string oem = game.Get<Client>().GetOem();
  if (game.Get<Login>().IsNixaPackage()) return {.route = 1, .channel = MAKER_CHANNEL, .package = 2};
  // For example, "brivane" on a platform missing from CHANNEL_ID gets channel 2 and package 0.
  if (game.Get<Client>().IsRavuOldPkg() || oem == "brivane") {
    return {.route = 2,
            .channel = Lookup(CHANNEL_ID, core.CURRENT_PLATFORM).value_or(UNLISTED_CHANNEL),
            .package = Lookup(PACKAGE_LIST, oem).value_or(UNLISTED_PACKAGE)};
  }
  if (core.CURRENT_PLATFORM == core::PLATFORM_NIXA) {
    // Only listed editions take this route: "ravu" gets package 2, and an unlisted one falls
    // through to the default.
    if (const std::optional<int> package = Lookup(PACKAGE_LIST, oem)) {
      return {.route = 3, .channel = MAKER_CHANNEL, .package = *package};
    }
  }
  return {};
}

void IbShop::OnRecharge(const core::RechargeBill& reply) {
  if (!RechargeGoodsId) return game.Get<Ui>().CloseWaiting();
  // The bill is either a text, which is the bill number, or an int, which is an error code. With
  // neither, the notice shows no code.
  const std::string* bill = reply.bill ? std::get_if<std::string>(&*reply.bill) : nullptr;
  if (!bill) {
    game.Get<Ui>().CloseWaiting();
    const int* code = reply.bill ? std::get_if<int>(&*reply.bill) : nullptr;
    game.Get<Ui>().Notice("错误", code ? Text("服务器错误：", *code, "。请稍后重试！") : "服务器错误。请稍后重试！");
    // The failed attempt is forgotten, so another reply without a new Recharge shows no second
    // notice.
    RechargeGoodsId.reset();
    return;
  }
  const PayRoute route = ChooseRoute();
  if (route.route == 4) {
    PayOnPlatform(*bill);
    // Cleared only after PayOnPlatform, which looks up the goods by this id.
    RechargeGoodsId.reset();
    return;
  }
  // Copied for the callback, which may run after `reply` is gone.
  const std::string number = *bill;
  HttpCallback answered = [this, number, route](const HttpAnswer& answer) { OnPackageList(number, route, answer); };
  bool sent = false;
  // Route 3 builds its own request to the maker's pay address, while the other routes ask through
  // Login. Both answers end in OnPackageList with the same bill and route.
  if (route.route == 3) {
    const std::string url = MakeOrderedUrl(
        game.host.codecs, game.host.config.edition.MAKER_PAY_URL,
        {{"api", "pkg_list"}, {"channel_id", route.channel}, {"package_id", route.package}, {"gameId", 1}});
    sent = game.Get<Client>().RequestGet(url, std::move(answered), {.timeout = 10000});
  } else {
    sent = game.Get<Login>().QueryPackageList(std::move(answered), route.channel, route.package).has_value();
  }
  // A request that was not sent brings no answer to close the waiting screen, so it is closed
  // here.
  if (!sent) game.Get<Ui>().CloseWaiting();
}

void IbShop::OnPackageList(const std::string& bill, const PayRoute& route, const HttpAnswer& answer) {
  if (!answer.ok()) {
    game.Get<Ui>().CloseWaiting();
    return game.Get<Login>().ErrorMsgBox(Text("网络错误，请稍后重试。错误码：", answer.status));
  }
  const Value reply = game.Get<Client>().ParseJson(answer.body);
  // An unreadable answer or a `ret` other than 0 ends the attempt without a message, unlike the
  // HTTP error above.
  if (reply.IsNull() || reply["ret"] != Value(0)) return game.Get<Ui>().CloseWaiting();
  const Value& way = reply["pay_way"];
  // pay_way may come as text or as a number, so "1" and 1 count the same. Text that is no number
  // leaves this empty, which leads to PayOnPlatform.
  std::optional<Number> number = way.AsText() ? ToNumber(*way.AsText()) : std::nullopt;
  if (const Number* plain = way.AsNumber()) number = *plain;
  if (number == 1) {
    game.Get<Ui>().CloseWaiting();
    const core::RechargeGoods* goods =
        RechargeGoodsId ? core.Get<core::IbShop>().GetRechargeSetting(*RechargeGoodsId) : nullptr;
    // Without remembered goods there is no price to pay, so nothing starts. The waiting screen is
    // closed by then.
    if (!goods) return;
    game.Get<Client>().RechargeBrivane(bill, goods->price, ProductText(goods->id), route.channel, route.package);
    return;
  }
  PayOnPlatform(bill);
}

void IbShop::PayOnPlatform(const std::string& bill) {
  const core::RechargeGoods* goods =
      RechargeGoodsId ? core.Get<core::IbShop>().GetRechargeSetting(*RechargeGoodsId) : nullptr;
  // Price and product text come from the shop's settings, not from the server's reply. Missing
  // goods count as not started.
  const bool started = goods && game.host.channel.Recharge({.bill = bill,
                                                            .account = core.Get<core::Me>().GetAccount(),
                                                            .goodsId = goods->id,
                                                            .quantity = 1,
                                                            .price = goods->price,
                                                            .product = ProductText(goods->id)});
  // Once the payment has started the waiting screen stays up, and OnRechargeCallback closes it.
  if (!started) game.Get<Ui>().CloseWaiting();
}

}  // namespace perlan::client
