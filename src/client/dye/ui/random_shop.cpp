// The workshop's random shop: six goods drawn by the server, with prices, limits and rare tags, a countdown to the
// next draw, and the refresh by ticket or diamonds.
#include "client/avatar/avatar.h"
#include "client/dye/ui/screens.h"
#include "client/dye/windows.h"
#include "client/item/exchange_window.h"
#include "client/item/item.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/runtime/client.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/avatar/avatar.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/shop/shop.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// Shows the shop record held by core::Shop and sends the server what the player or the clock asks
// for. Opening either draws the record at once or first posts a request, and the answer then comes
// in through OnRandomShop and draws it. The first draw, both paid refreshes, the timed refresh and
// purchases all leave through RandomShop. The record is looked up anew at each use and never kept,
// since a refresh may replace it between two calls. Once the slots are filled, a timer drives the
// countdown and sends the timed refresh.
constexpr char TITLE[] = "提示";
constexpr int SLOTS = 6;

class RandomShopScreen final : public Window, public RandomShopApi {
 public:
  using Window::Window;

  // There are three ways in: no record yet asks for the first draw, a record whose period has run
  // out asks for a new one, and a record still in its period is drawn directly. In the first two
  // cases nothing is filled in here; the answer does that through FillAll, which also starts the
  // timer.
  void OnOpen() {
    CloseOn("BtnClose");
    OnClick("BtnRefreshShop", [this] { Refresh(); });
    for (int i = 1; i <= SLOTS; ++i) OnClick(Text("btnItemKuang", i), [this, i] { Buy(i); });
    const core::RandomShopRecord* shop = core.Get<core::Shop>().GetRandomShopInfo();
    if (!shop) {
      RandomShop({.ntype = core::RANDOM_SHOP_INIT});
      return;
    }
    if (PeriodOver(*shop)) {
      RandomShop({.ntype = core::RANDOM_SHOP_OPEN_REFRESH});
      return;
    }
    FillAll();
  }

  // Posts one request and tells the caller whether it went out. Tick and Send depend on the
  // result: after a false, Tick may try again and Send reports no purchase.
  bool RandomShop(const core::RandomShopRequest& request) override {
    if (!game.Get<Client>().PostSync(core::action::RANDOM_SHOP, request, Send::Now)) {
      game.Get<Ui>().Notice(TITLE, "操作失败，请重试！");
      return false;
    }
    game.Get<Ui>().ShowWaiting();
    return true;
  }

  // A purchase falls to the default branch, because Send has already redrawn the slots by then.
  // The two opening answers go through FillAll, as the timer may not be running yet; a refresh
  // comes while the screen is filled and needs only the redraw.
  void OnRandomShop(const core::RandomShopAnswer& answer) override {
    switch (answer.ntype) {
      case core::RANDOM_SHOP_INIT:
      case core::RANDOM_SHOP_OPEN_REFRESH:
        return FillAll();
      case core::RANDOM_SHOP_REFRESH:
        // Cleared before the redraw, so that the next tick counts down the new period and can send
        // again when it ends.
        timedRefreshSent_ = false;
        return RefreshInit();
      case core::RANDOM_SHOP_SELF_REFRESH:
        return Close();
      default:
        return;
    }
  }

 private:
  // The rule's own test: six hours or more since the period began.
  bool PeriodOver(const core::RandomShopRecord& shop) const {
    // A record without a start time is never over: OnOpen then draws it as it is, the countdown
    // reads 00:00:00 and no timed refresh goes out.
    return shop.tbTimeSpan &&
           core::Zone8Stamp::Of(game.Now()).SecondsSince(*shop.tbTimeSpan) >= core::RANDOM_SHOP_PERIOD;
  }

  void FillAll() {
    RefreshInit();
    // The guard keeps a second fill from starting a second timer beside the first.
    if (!timer_) timer_ = SetTimer(1, [this] { return Tick(); });
  }

  void RefreshInit() {
    const core::RandomShopRecord* shop = core.Get<core::Shop>().GetRandomShopInfo();
    if (!shop) return;
    ShowCountdown(*shop);
    SetTxt("txtRefreshItem", "刷新道具");
    // A missing ticket count is shown as 0, the same reading Refresh uses when it chooses between
    // ticket and diamonds.
    SetTxt("txtRefreshItemCount", core.Get<core::Shop>().GetLeftRefreshItemCount().value_or(0));
    SetImage("imgRefreshItemSize3", core.Get<core::Shop>().GetLeftRefreshItemPic());
    for (int i = 1; i <= SLOTS; ++i) RefreshRandomShopCell(i);
  }

  std::optional<std::string> CheckRefreshTime(std::optional<core::Zone8Stamp> start) const {
    if (!start) return std::nullopt;
    const Number left = core::RANDOM_SHOP_PERIOD - core::Zone8Stamp::Of(game.Now()).SecondsSince(*start);
    // Rounds down and stops at zero, so an overdue period never shows a negative time. With 3725.8
    // seconds left, whole is 3725: 3725 / 3600 gives 1, 62 % 60 gives 2 and 3725 % 60 gives 5,
    // which reads 01:02:05.
    const int whole = std::max(0, FloorToInt(left));
    return Format("%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
  }

  void ShowCountdown(const core::RandomShopRecord& shop) {
    const std::string text = Text("刷新倒计时：", CheckRefreshTime(shop.tbTimeSpan).value_or("00:00:00"));
    // Ticks that yield the same text leave the label alone.
    if (text == shownCountdown_) return;
    shownCountdown_ = text;
    SetTxt("txtRefreshTime", text);
  }

  // The text rounds down and reads zero a second early; the refresh goes once, when the rule will take it. Until its
  // answer the text stays at zero: the client's own run of the rule has begun the next period already.
  bool Tick() {
    const core::RandomShopRecord* shop = core.Get<core::Shop>().GetRandomShopInfo();
    if (!shop || timedRefreshSent_) return true;
    ShowCountdown(*shop);
    if (PeriodOver(*shop) && !timedRefreshSent_) {
      // The flag takes the result of the post: if it fails, the flag stays false and the next tick
      // tries again.
      timedRefreshSent_ = RandomShop({.ntype = core::RANDOM_SHOP_REFRESH, .vFresh = true});
    }
    return true;
  }

  // Redraws one slot from scratch, with i counted from 1. The parts that depend on the goods are
  // hidden first and shown again only when these goods have them, so nothing of the former goods,
  // such as a rare tag or a limit, stays behind.
  void RefreshRandomShopCell(int i) const {
    const core::RandomShopRecord* shop = core.Get<core::Shop>().GetRandomShopInfo();
    const core::RandomShopGoods* goods = shop ? Nth(shop->tbSellItems, i) : nullptr;
    Hide(Text("imgSell", i), Text("avtSell", i), Text("imgRareTag", i), Text("ImgLimitBuyCount", i),
         Text("txtLimitBuyCount", i));
    Show(Text("imgItemMoney", i), Text("txtSellItemName", i), Text("txtItemCostMoney", i), Text("btnItemKuang", i));
    if (!goods) return;
    // Goods that carry a costume are drawn as a costume even if an item id is set too; Buy decides
    // in the same order.
    if (goods->costume) {
      const AvatarView icon = Bind<AvatarView>("avtSell", i);
      icon.SetClipped(FitCostumeIcon(game, *goods->costume, SQUARE_CELL));
      icon.Show();
      SetTxt(Text("txtSellItemName", i), CostumeName(game, *goods->costume));
    } else if (goods->item_id) {
      SetImage(Text("imgSell", i), game.Get<Item>().GetItemIcon(*goods->item_id, 2));
      Show(Text("imgSell", i));
      SetTxt(Text("txtSellItemName", i), Text(ItemName(game, *goods->item_id), "x", goods->item_count.value_or(1)));
    }
    if (const std::optional<core::Price> price = core::Shop::GetRandomShopPrice(*goods, 1)) {
      // The presence of money1 picks the currency, not its amount: goods with money1 set to 0
      // still show the cash picture and a price of 0.
      const bool cash = goods->money1.has_value();
      SetImage(Text("imgItemMoney", i), cash ? "image/ui/player/money1_size_2" : "image/ui/player/money2_size_2");
      SetTxt(Text("txtItemCostMoney", i), cash ? price->cash : price->diamonds);
    }
    SetVisible(Text("imgRareTag", i), !goods->rare_tag.IsNull());
    // Goods without a limit skip this and keep both limit controls hidden. A limit of 0 is a
    // different case and reads as sold out.
    if (goods->single_limit_count) ShowLimit(i, *goods->single_limit_count);
  }

  // A left of 3 reads "限购3次" in white, and 0 reads as sold out in red. Both branches set the
  // colour, because the same label may have been red for the goods before.
  void ShowLimit(int i, int left) const {
    Show(Text("ImgLimitBuyCount", i), Text("txtLimitBuyCount", i));
    const Label limit = Bind<Label>("txtLimitBuyCount", i);
    if (left == 0) {
      limit.SetTxt("已售罄");
      limit.SetColor("#FF0000");
    } else {
      limit.SetTxt(Text("限购", left, "次"));
      limit.SetColor("#FFFFFF");
    }
  }

  // Tickets go first: while one is held, the player is not offered diamonds.
  void Refresh() {
    if (core.Get<core::Shop>().GetLeftRefreshItemCount().value_or(0) > 0) {
      return game.Get<Ui>().Confirm("使用刷新劵", "是否使用一张刷新券进行一次刷新？", Keep([this] {
                                      RandomShop({.ntype = core::RANDOM_SHOP_REFRESH, .vTicket = true});
                                    }));
    }
    const Number price = core.Get<core::Shop>().GetRandomShopRefreshPrice();
    if (!game.Get<Player>().CheckMoney(0, price)) return;
    // The price is captured, so the request carries the very amount the player was asked about,
    // even if the current price has changed by the time of the answer.
    game.Get<Ui>().Confirm("使用钻石", Text("是否消耗", price, "钻石进行一次刷新？"), Keep([this, price] {
                             RandomShop({.ntype = core::RANDOM_SHOP_REFRESH, .nDiamond = price});
                           }));
  }

  void Buy(int i) {
    const core::RandomShopRecord* shop = core.Get<core::Shop>().GetRandomShopInfo();
    const core::RandomShopGoods* slot = shop ? Nth(shop->tbSellItems, i) : nullptr;
    if (!slot || (!slot->costume && !slot->item_id)) return;
    // An absent limit does not compare equal to 0, so goods without a limit pass this test.
    if (slot->single_limit_count == 0) return game.Get<Ui>().Notice(TITLE, "操作失败，已达到单次购买上限！");
    // A copy, because the callbacks below run later, when the record behind slot may have been
    // replaced. The request then holds the goods the player saw.
    const core::RandomShopGoods goods = *slot;
    if (goods.costume) {
      game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE,
                                {.goods = {core::GoodsKind::Costume, *goods.costume},
                                 .terms = Exchange<TYPE_RANDOM_SHOP_COSTUME>{
                                     .price = {.price1 = goods.money1.value_or(0), .price2 = goods.money2.value_or(0)},
                                     .fnCallback = Keep([this, i, goods](int) { BuyCostume(i, goods); })}});
      return;
    }
    // The item window gets one currency: with money1 set, money2 is passed as 0. The costume
    // window above gets both prices.
    const bool cash = goods.money1.has_value();
    game.Get<Ui>().OpenWindow(
        UI_ITEM_EXCHANGE,
        {.goods = {core::GoodsKind::Item, *goods.item_id},
         .terms = Exchange<TYPE_GARDEN_SHOP>{
             .price = {.price1 = cash ? *goods.money1 : 0, .price2 = cash ? 0 : goods.money2.value_or(0)},
             .single_limit_count = goods.single_limit_count,
             .fnCallback = Keep([this, i, goods](int count) { BuyItem(i, goods, count); })}});
  }

  // Runs once the exchange window confirms. The requirements are tested here, before anything is
  // sent, so a player who falls short gets a notice and no request leaves.
  void BuyCostume(int i, core::RandomShopGoods goods) {
    const core::CostumeSetting* costume = core.Get<core::Avatar>().GetCostumeSetting(*goods.costume);
    if (!costume || !core.Get<core::Shop>().MeetsShopRequirements(*costume)) {
      return game.Get<Ui>().Notice(TITLE, "等级或名望或vip等级不符!");
    }
    goods.buy_count = 1;
    if (!Send(i, goods)) return;
    // The reward opens as soon as the post succeeds, since OnRandomShop does nothing for a
    // purchase.
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nCostumeId = goods.costume}});
  }

  void BuyItem(int i, core::RandomShopGoods goods, int count) {
    goods.buy_count = std::max(count, 1);
    if (!Send(i, goods)) return;
    // The reward shows pieces, not purchases: goods of 5 pieces bought 3 times show 15.
    game.Get<Ui>().OpenWindow(
        UI_RECVREWARD, {.tbReward = {.nItemId = goods.item_id, .nItemCount = goods.item_count.value_or(1) * count}});
  }

  // The client's run of the rule has lowered the limit already, so the slots are drawn at once.
  bool Send(int i, const core::RandomShopGoods& goods) {
    if (!RandomShop({.ntype = core::RANDOM_SHOP_BUY, .nId = i, .tbGoods = goods})) return false;
    // Goods without a limit have no number on their slot that a purchase would change, so they
    // need no redraw.
    if (goods.single_limit_count) {
      for (int slot = 1; slot <= SLOTS; ++slot) RefreshRandomShopCell(slot);
    }
    return true;
  }

  TimerId timer_;
  std::string shownCountdown_;
  // True from an accepted timed request until a refresh answer. Meanwhile Tick neither moves the
  // countdown nor sends.
  bool timedRefreshSent_ = false;
};

}  // namespace

void RegisterRandomShop(Ui& ui) { ui.AddClass<RandomShopScreen>(UI_RANDOM_SHOP); }

// Registers the workshop's windows under their ids, so that OpenWindow can find them. The factory
// takes the whole game, the others just its Ui.
void RegisterDyeScreens(Game& game) {
  RegisterRandomShop(game.Get<Ui>());
  RegisterRanse(game.Get<Ui>());
  RegisterRanseBag(game.Get<Ui>());
  RegisterRanliaoVim(game.Get<Ui>());
  RegisterRanliaoBag(game.Get<Ui>());
  RegisterRanseTujian(game.Get<Ui>());
  RegisterDyeReward(game.Get<Ui>());
  RegisterDyeFactory(game);
}

}  // namespace perlan::client
