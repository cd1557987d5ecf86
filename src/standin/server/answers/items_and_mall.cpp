// Rolls what random boxes hold and what cut-up duplicates yield; opens recharge bills, pays them on the platform's
// screen, and takes the maker's orders, whose pay page takes the money at once, each to the role that opened the bill;
// gives the free orders of a free-order event; answers each scene effect bought, and hands one bought as a gift to its
// receiver.
#include <string>

#include "base/lists.h"
#include "core/activity/protocol.h"
#include "core/avatar/avatar.h"
#include "core/core.h"
#include "core/ibshop/ibshop.h"
#include "core/item/item.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/scene_effect/protocol.h"
#include "standin/host/phone.h"
#include "standin/server/answers.h"
#include "standin/server/answers/social.h"

namespace perlan::standin {
namespace {

// The first row whose cumulative chance reaches the draw.
template <class Row>
const Row* Roll(GameServer& server, std::span<const Row> rows) {
  const Number draw = server.random.Random();
  for (const Row& row : rows) {
    if (draw <= row.channce) return &row;
  }
  return rows.empty() ? nullptr : &rows.back();
}

RandomBoxReward OpenBoxes(GameServer& server, const ItemUse& use) {
  RandomBoxReward reward{.time = server.Now()};
  const ItemSetting* box = server.core.Get<core::Item>().GetItemSetting(use.item_id);
  if (!box) return reward;
  for (int unit = 0; unit < use.item_count; ++unit) {
    const RandomBoxDropRow* row = Roll<RandomBoxDropRow>(server, box->random);
    if (!row) continue;
    if (row->item_id) reward.item.push_back({*row->item_id, row->item_count});
    if (row->costume_id) reward.costume.push_back(*row->costume_id);
    if (row->money1 > 0) reward.money1 = reward.money1.value_or(0) + row->money1;
    if (row->money2 > 0) reward.money2 = reward.money2.value_or(0) + row->money2;
    if (row->energy > 0) reward.energy = reward.energy.value_or(0) + row->energy;
    if (row->rid && row->sure_count > 0) reward.sure_item_list.push_back(*row->rid);
  }
  return reward;
}

// Every cut gives the common stuff of its family by grade, and one rolled row of its own. A duplicate that no row
// cuts up is handed back whole.
std::vector<ItemStack> CutUp(GameServer& server, const ItemUse& use) {
  const ItemSetting* duplicate = server.core.Get<core::Item>().GetItemSetting(use.item_id);
  const CostumeSetting* costume = duplicate && duplicate->costume
                                      ? server.core.Get<core::Avatar>().GetCostumeSetting(*duplicate->costume)
                                      : nullptr;
  const std::span<const CostumeSplitRow> rows =
      costume ? server.core.Get<core::Item>().GetSplitCostumeItemSetting(duplicate->splite_type, costume->level,
                                                                         costume->price2 > 0 ? 2 : 1)
              : std::span<const CostumeSplitRow>();
  if (rows.empty()) return {{use.item_id, use.item_count}};
  std::vector<ItemStack> pieces{{rows.front().common_item, rows.front().common_item_count * use.item_count}};
  for (int unit = 0; unit < use.item_count; ++unit) {
    const CostumeSplitRow* row = Roll<CostumeSplitRow>(server, rows);
    if (row && row->item1_id) pieces.push_back({*row->item1_id, row->item1_count});
    if (row && row->item2_id) pieces.push_back({*row->item2_id, row->item2_count});
  }
  return pieces;
}

// A bill opened and not yet paid: the role that opened it, and what it buys.
struct OpenBill {
  std::string account;
  int goods_id = 0;

  void Describe(auto& io) {
    io.Required("account", account);
    io.Required("goods_id", goods_id);
  }
};

// The bills of every role, kept with the server's tables, so that a payment finds its bill from any phone and after a
// restart: the number of the last one opened, and those still to pay by number.
struct Bills {
  int last = 0;
  TextMap<OpenBill> open;

  void Describe(auto& io) {
    io.Optional("last", last);
    io.Optional("open", open);
  }
};

constexpr std::string_view BILLS = "bills";

Bills ReadBills(const GameServer& server) {
  return Decode<std::optional<Bills>>(server.ReadTable(BILLS)).value_or(Bills());
}

// What a payment must bear out of its bill: the role that opened it, its goods, one unit at the goods' price. Empty
// when it does.
std::string Mismatch(const GameServer& server, const OpenBill& open, const host::Payment& payment) {
  const RechargeGoods* goods = server.core.Get<core::IbShop>().GetRechargeSetting(open.goods_id);
  if (payment.account != open.account) return Text("it was opened by ", open.account, ", not by ", payment.account);
  if (payment.goodsId != open.goods_id) return Text("it buys goods ", open.goods_id, ", not ", payment.goodsId);
  if (payment.quantity != 1) return Text("it buys one unit, not ", payment.quantity);
  if (!goods) return Text("its goods are no longer sold");
  if (payment.price != goods->price) return Text("its goods cost ", goods->price, ", not ", payment.price);
  return "";
}

// A payment credits the role that opened its bill, whoever plays on the phone now: at once where she is online, else
// at her next login. A payment of a bill that isn't open, because nobody opened it or it was paid already, or one that
// its bill doesn't bear out, pays nothing and is logged; the bill stays open for its own payment.
bool Pay(GameServer& server, const host::Payment& payment) {
  Bills bills = ReadBills(server);
  const auto open = bills.open.find(payment.bill);
  const std::string mismatch =
      open == bills.open.end() ? "no such bill is open" : Mismatch(server, open->second, payment);
  if (!mismatch.empty()) {
    server.log.Warning(Text("the payment of bill ", payment.bill, " pays nothing: ", mismatch));
    return false;
  }
  const OpenBill paid = open->second;
  bills.open.erase(open);
  server.WriteTable(BILLS, Encode(bills));
  server.SendTo(paid.account, message::PAID,
                {.list = {{.id = paid.goods_id, .bill = payment.bill}}, .time = server.Now()});
  return true;
}

// While a free-order event runs for a goods, the server draws which of its orders will be free and tells the client
// with the bill before, so that the mall marks it.
std::optional<FreeOrderInfo> NextFreeOrder(const GameServer& server, int goods) {
  const std::optional<FreeOrder> next = server.core.Get<core::RechargeBonus>().GetNextRechargeFree(goods, server.Now());
  if (!next) return std::nullopt;
  return FreeOrderInfo{.goods_id = goods, .active_id = next->active_id, .next_free = next->number};
}

// That order opens no bill to pay: it is paid at once, free, with the number of the next free one.
bool PayFreeOrder(GameServer& server, int goods, const std::string& bill) {
  const RechargeBonus& bonus = server.core.Get<core::RechargeBonus>();
  const std::optional<RechargeFreeInfo> free = bonus.GetRechargeFreeInfo(goods, server.Now());
  if (!free || !free->IsNextFree()) return false;
  const std::optional<FreeOrder> next = bonus.GetNextRechargeFree(goods, server.Now(), 1);
  server.Send(message::PAID, {.list = {{.id = goods,
                                        .bill = bill,
                                        .is_free = true,
                                        .active_id = free->event->id,
                                        .next_free = next ? next->number : 0}},
                              .time = server.Now()});
  return true;
}

}  // namespace

void AnswerItemsAndMall(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::OPEN_RANDOM_BOX,
            [&server](const ItemUse& use) { server.Send(message::OPEN_RANDOM_BOX, OpenBoxes(server, use)); });
  server.On(action::SPLIT_COSTUME_ITEM,
            [&server](const ItemUse& use) { server.Send(message::SPLIT_COSTUME_ITEM, CutUp(server, use)); });

  // A gift goes to a player the server knows who hasn't black-listed the buyer, else it is refused unsold; the answer
  // names her as the server has her: what the order says of her is the buyer's word. It tells the buyer whether the
  // receiver is her friend, which is what the friendship points go by, and the gift reaches its receiver now or at her
  // next login, running from the moment it was given.
  Lobby& lobby = server.lobby();
  server.Verify(
      action::BUY_SCENE_EFFECT,
      [&server, &lobby](const SceneEffectOrder& order) {
        return !order.account || (lobby.Exists(*order.account) && !BlockedBy(server, *order.account));
      },
      [](const SceneEffectOrder&) {});
  server.On(action::BUY_SCENE_EFFECT, [&server, &lobby](const SceneEffectOrder& order) {
    const std::optional<PlayerFace> receiver = order.account ? lobby.Face(*order.account) : std::nullopt;
    server.Send(message::BUY_SCENE_EFFECT,
                {.is_friend = receiver && lobby.ReadSocial(server.account()).friends.contains(receiver->account),
                 .id = order.id,
                 .account = receiver ? receiver->account : "",
                 .recv_name = receiver ? receiver->name : ""});
    if (receiver) {
      server.SendTo(receiver->account, message::RECV_SCENE_EFFECT,
                    {.id = order.id, .time = server.Now(), .account = server.account()});
    }
  });

  server.On(action::RECHARGE, [&server](const RechargeOrder& order) {
    Bills bills = ReadBills(server);
    const std::string bill = Text("B", ++bills.last);
    const bool free = PayFreeOrder(server, order.goods_id, bill);
    if (!free) bills.open[bill] = {.account = server.account(), .goods_id = order.goods_id};
    server.WriteTable(BILLS, Encode(bills));
    if (!free) server.Send(message::RECHARGE, {.bill = bill, .info = NextFreeOrder(server, order.goods_id)});
  });
  backend.channel.onPaid = [&server](const host::Payment& payment) { Pay(server, payment); };

  // The maker's page takes the fee that the order names, which must be the price of the bill's goods; the bill's own
  // role is paid, whoever asked for the page.
  Web& web = backend.web;
  const std::string& payService = backend.config.edition.MAKER_PAY_URL;
  web.Route(payService, "order", [&web, &server](const WebRequest& request) {
    const std::string bill = request.TextAt("channel_bill");
    const Bills bills = ReadBills(server);
    const OpenBill* open = Find(bills.open, bill);
    const host::Payment payment{.bill = bill,
                                .account = open ? open->account : "",
                                .goodsId = open ? open->goods_id : 0,
                                .price = ToNumber(request.TextAt("fee")).value_or(-1),
                                .product = request.TextAt("product")};
    if (!Pay(server, payment)) return web.Json(Record{{"ret", 1}, {"msg", "订单不存在"}});
    return web.Json(Record{{"ret", 0}, {"error", Text("https://pay.example/", bill)}});
  });
}

}  // namespace perlan::standin
