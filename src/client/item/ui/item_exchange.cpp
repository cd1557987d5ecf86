// The quantity-and-confirm dialog. What differs between its modes is in one overload set a mode: its bound, its
// cost line and its confirm button.
#include <algorithm>

#include "client/bestie/bestie.h"
#include "client/guild/guild.h"
#include "client/item/exchange_window.h"
#include "client/item/item.h"
#include "client/item/ui/screens.h"
#include "client/player/player.h"
#include "client/shared/count_stepper.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/activity/activity.h"
#include "core/avatar/settings.h"
#include "core/bestie/bestie.h"
#include "core/dress/constants.h"
#include "core/garden/constants.h"
#include "core/guild/guild.h"
#include "core/guild/record.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/star/star.h"
#include "core/view.h"

namespace perlan::client {
namespace {

// The opener passes the goods and a variant of terms, and `std::visit` picks the overload for the
// mode at each stage. Opening loads the goods' settings, applies the daily limit, measures what is
// owned and how many may be chosen, and then starts the stepper. Every change of the count redraws
// the cost and the buttons. Confirming checks the balance again, since the chosen count may cost
// more than the player has. Some modes then call a service directly, while the others hand the
// count to the opener's callback, which does the rest.
constexpr int MOST = CountStepper::MOST;
constexpr Size EXCHANGE_ICON_BOX{0.13671875, 0.260416667};
constexpr char COLOR_COST_SHORT[] = "#F8405F";
constexpr char COLOR_COST[] = "#BE7D17";
constexpr char MONEY1[] = "image/ui/player/money1_size_1";
constexpr char MONEY2[] = "image/ui/player/money2_size_1";
constexpr char GARDEN_COIN[] = "image/ui/garden/garden_money_icon_1_size_3";

// How many a balance pays for; a price of 0 bounds nothing.
int Afford(Number balance, Number price) {
  if (price <= 0) return MOST;
  // Rounded down and never negative: 950 at 300 each gives 3, and an empty balance gives 0.
  return std::clamp(FloorToInt(balance / price), 0, MOST);
}

// A unique goods or a duplicate costume is one; otherwise between 1 and 999.
struct Measure {
  int owned = 0;
  // The largest count that the stepper will allow.
  int bound = 1;
};

// A new mode needs its own `MeasureMode`, `ShowCost` and `Confirm`, or the visits won't compile.
// `LabelButtons` has a template that catches modes without special labels, so a missing overload
// there goes unnoticed.
class ItemExchange final : public Window {
 public:
  using Window::Window;

  // False when the goods don't suit the mode or today's limit is used up. The arguments are stored
  // first because every later step reads them.
  bool OnOpen(const ItemExchangeArgs& args) {
    args_ = args;
    spouseBonus_ = 0;
    // Null for costumes of any kind and for an item without a row, so later code tests it before
    // use.
    item_ = args.goods.kind == core::GoodsKind::Item ? core.Get<core::Item>().GetItemSetting(args.goods.id) : nullptr;
    costume_ = GetGoodsCostume(core, args.goods);
    name_ = GoodsName(game, args.goods);
    CloseOn("BtnReturn");
    // The count is read at the tap, so it is the one on display.
    OnClick("BtnExchange", [this] { Visit([this](const auto& terms) { Confirm(terms, stepper_.count()); }); });
    OnClick("BtnExtra", [this] { Gift(); });
    // The count of a bestie request is fixed: nothing may be typed.
    if (std::holds_alternative<Exchange<TYPE_BUILD_BESTIE>>(args.terms)) OnClick("BtnSellCount", [] {});
    return FillItemInfo();
  }

  // Also the helpers of the modes below.
  int Held(int itemId) const { return core.Get<core::Me>().GetItemCount(itemId); }
  Number Cash() const { return core.Get<core::Me>().GetBaseAttrib().nMoney1; }
  // `PaidQuestion` names this balance as paid diamonds and `Bound` as free ones. Prices in
  // `cost_money3` draw on this one alone.
  Number Paid() const { return core.Get<core::Me>().GetBaseAttrib().nMoney3; }
  Number Bound() const { return core.Get<core::Me>().GetBaseAttrib().nMoney2; }
  // Ordinary diamond prices may be met from both balances: 30 free and 20 paid cover a price of
  // 50.
  Number Diamonds() const { return Bound() + Paid(); }
  bool IsGoods(core::ItemType type) const { return item_ && item_->type == type; }
  bool Unique() const { return item_ && item_->unique; }

  // Slot 0 is "ImgGainType" with "TxtCostTotal"; slots 1 and 2 add their number.
  void ShowTotal(int slot, std::string_view image, Number total, std::optional<Number> holding) const {
    const std::string suffix = slot == 0 ? "" : Text(slot);
    const Image icon = Bind<Image>("ImgGainType", suffix);
    const Label amount = Bind<Label>("TxtCostTotal", suffix);
    icon.SetImage(image);
    icon.Show();
    amount.SetTxt(total);
    // Having exactly the total is enough: 300 against 300 keeps the normal colour, 299 turns to
    // the short one. Without a holding the amount is never marked short, which suits gains.
    amount.SetColor(holding && *holding < total ? COLOR_COST_SHORT : COLOR_COST);
    amount.Show();
  }

  // A shortage box of cash or diamonds leads to the mall; closing the mall closes the dialog too.
  bool CheckMoney(Number cash, Number diamonds) {
    return game.Get<Player>().CheckMoney(cash, diamonds, Keep([this] { Close(); }));
  }
  bool CheckMoney3(Number paid) {
    return game.Get<Player>().CheckMoney3(paid, Keep([this] { Close(); }));
  }

  bool CheckItem(int itemId, int needed, std::string_view title, std::string_view text) {
    // Shows the box itself on a shortage, so callers only have to return.
    if (Held(itemId) >= needed) return true;
    game.Get<Ui>().Notice(std::string(title), std::string(text));
    return false;
  }

  // The callback with the count, and the dialog closes.
  template <class Terms>
  void Hand(const Terms& terms, int count) {
    // `terms` refers into `args_`, a member of this window, so the callback is copied before the
    // window closes.
    const auto callback = terms.fnCallback;
    Close();
    if (callback) callback(count);
  }

  // A box whose "确定" hands the count over. The dialog closes as it opens, or on "确定" when it stays.
  template <class Terms>
  void AskThenHand(const Terms& terms, std::string title, std::string text, bool closeFirst) {
    const auto callback = terms.fnCallback;
    // Fixed before the box opens, so that the number handed over is the one in the question.
    const int count = stepper_.count();
    if (closeFirst) Close();
    game.Get<Ui>().Confirm(std::move(title), std::move(text), Keep([this, callback, count] {
                             Close();
                             if (callback) callback(count);
                           }));
  }

  std::string PaidQuestion(Number unit, int count) const {
    // At 60 each, 3 pieces are quoted as 180. Both balances are named, though only the paid one is
    // charged.
    return Text("是否愿意花费", unit * count, "付费钻石购买", count, "个", name_, "？(当前拥有", Paid(), "付费钻石和",
                Bound(), "免费钻石)");
  }

 private:
  template <class Function>
  void Visit(Function function) {
    std::visit(function, args_.terms);
  }

  bool FillItemInfo() {
    // Only these two items have a horn price. `HornPrice` relies on this test, as it treats
    // whatever isn't the whisper as the channel horn.
    if (std::holds_alternative<Exchange<TYPE_HORN>>(args_.terms) && args_.goods.id != core::ITEM_ID_CHANNEL_HORN &&
        args_.goods.id != core::ITEM_ID_GARDEN_WHISPER) {
      return false;
    }
    ShowPicture();
    const std::optional<int> allowance = DailyAllowance();
    // The notice about the limit has been shown by then; returning false turns the opening down.
    if (!allowance) return false;
    SetTxt("TxtName", name_);
    ShowLevelStars(*this, item_ ? item_->level : costume_ ? costume_->level : 0);
    Measure measure;
    Visit([&](const auto& terms) { measure = MeasureGoods(terms); });
    // If the player can afford 8 but only 3 are left for today, the bound is 3.
    measure.bound = std::min(measure.bound, *allowance);
    if (IsGoods(core::ITEM_TYPE_COSTUME_ITEM)) ++measure.owned;
    if (Unique()) {
      const int unique = core.Get<core::Item>().GetItemInfo(args_.goods.id) ? 0 : 1;
      measure.bound = unique;
      measure.owned = std::min(measure.owned, unique);
    }
    // Even a player who can afford none gets a bound of 1, so the dialog still shows the price,
    // marked as short. `Confirm` is what refuses the purchase.
    measure.bound = std::max(measure.bound, 1);
    ShowOwned(measure.owned);
    SetTxt("TxtDesc", item_ ? item_->desc : costume_ ? costume_->desc : "");
    const bool fixed = std::holds_alternative<Exchange<TYPE_BUILD_BESTIE>>(args_.terms);
    // A bestie request starts, begins and ends at the same number, so the count can't move. Other
    // modes start at 1 and may go down to 0, where `RefreshCount` disables the confirm button.
    stepper_.Show(fixed ? measure.bound : 1, fixed ? measure.bound : 0, measure.bound);
    return true;
  }

  void ShowPicture() {
    const bool costume = args_.goods.kind != core::GoodsKind::Item || IsGoods(core::ITEM_TYPE_COSTUME_ITEM);
    if (costume) {
      // A costume item is pictured as the costume it stands for. When the row names none, or the
      // goods are a costume already, the goods' own id is used.
      const int id = item_ && item_->costume ? *item_->costume : args_.goods.id;
      Bind<AvatarView>("AvtCostume").SetClipped(FitCostumeIcon(game, id, EXCHANGE_ICON_BOX));
    } else if (IsGoods(core::ITEM_TYPE_PHOTO_FRAME) && item_->photo_frame) {
      ShowPhotoFrame(*this, *item_->photo_frame, "ImgItem", "ImgItemExtra");
    } else if (item_) {
      SetImage("ImgItem", item_->pic + "_size_2");
    }
  }

  // What may still be had today, or nothing when that is none.
  std::optional<int> DailyAllowance() {
    // Zero or less means no daily limit; the label is hidden and only the general maximum applies.
    if (args_.daily <= 0) {
      Hide("TxtLimit");
      return MOST;
    }
    const TimeStamp now = game.Now();
    const bool exchange = std::holds_alternative<Exchange<TYPE_DAILY_EXCHANGE>>(args_.terms);
    const std::string act = exchange ? "兑换" : "购买";
    const std::string limit = exchange ? "限兑" : "限购";
    int today = 0;
    // Each mode with a limit keeps its own daily counter. Modes not named here fall through to the
    // guild's, so a new mode with a limit needs its own branch.
    if (exchange) {
      today = core.Get<core::Me>().CheckDailyExchangeItem(args_.goods.id, now);
    } else if (std::holds_alternative<Exchange<TYPE_DAILY_BUY>>(args_.terms)) {
      today = core.Get<core::Activity>().GetItemDailyBuyCount(args_.goods.id, now);
    } else if (const auto* bestie = std::get_if<Exchange<TYPE_BESTIE_SHOP>>(&args_.terms)) {
      const core::BestieGoods* goods =
          core.Get<core::Bestie>().GetExchangeItemSetting(bestie->goods_type, args_.goods.id);
      // Goods missing from the bestie shop's settings count as not yet bought today.
      today = goods ? core.Get<core::Bestie>().GetDailyBuyCount(*goods, now) : 0;
    } else {
      today = core.Get<core::Guild>().GetGuildExchangeItemTime(args_.goods.id, now);
    }
    // With a limit of 5 and 2 taken, 3 are left and the label reads 2/5. With 5 taken the notice
    // appears and nothing is returned.
    const int left = args_.daily - today;
    if (left <= 0) {
      game.Get<Ui>().Notice(act + "信息",
                            Text("您今日已经达到", limit, "个数（每日", limit, args_.daily, "个），请明日再来", act));
      return std::nullopt;
    }
    SetTxt("TxtLimit", Text("今日已", act, today, "/", args_.daily, "个"));
    Show("TxtLimit");
    return std::min(left, MOST);
  }

  void ShowOwned(int owned) {
    // This mode ignores the measured number. An owned costume counts as 1 plus its duplicate
    // items, so 2 duplicates show as 3; without the costume the line shows 0.
    if (std::holds_alternative<Exchange<TYPE_RANDOM_SHOP_COSTUME>>(args_.terms)) {
      int shown = 0;
      if (core.Get<core::Me>().GetCostumeStatus(args_.goods.id)) {
        shown = 1;
        const core::ItemSetting* duplicate = core.Get<core::Item>().GetRanseCostume2ItemList(args_.goods.id);
        if (duplicate && Held(duplicate->id) > 0) shown += Held(duplicate->id);
      }
      return SetTxt("TxtCount", Text("拥有", shown, "件"));
    }
    SetTxt("TxtCount", Format("拥有%d件", std::min(owned, MOST)));
  }

  // The goods' own kind decides first; then the mode.
  template <class Terms>
  Measure MeasureGoods(const Terms& terms) {
    const int held = Held(args_.goods.id);
    switch (args_.goods.kind) {
      case core::GoodsKind::Costume:
        // A costume can be owned once, so its bound is 1 whatever the mode or the balance.
        return {core.Get<core::Me>().GetCostumeStatus(args_.goods.id) ? 1 : 0, 1};
      case core::GoodsKind::StarCostume:
        return {core.Get<core::Me>().GetStarCostumeStatus(args_.goods.id) ? 1 : 0, 1};
      case core::GoodsKind::BabyCostume:
        // Decided at compile time for each mode. In these two modes a baby costume leaves the
        // switch and takes the mode's own bound, so it isn't held to one.
        if constexpr (!std::is_same_v<Terms, Exchange<TYPE_MONEY3_BUY>> &&
                      !std::is_same_v<Terms, Exchange<TYPE_BUILD_BESTIE>>) {
          return {core.Get<core::Me>().GetBabyCostumeStatus(args_.goods.id) ? 1 : 0, 1};
        }
        break;
      case core::GoodsKind::Item:
        break;
    }
    return MeasureMode(terms, held);
  }

  Measure Closing(Measure measure) const {
    // A second piece of a unique or costume item is never offered, however many the cost would
    // allow.
    if (Unique() || IsGoods(core::ITEM_TYPE_COSTUME_ITEM)) return {measure.owned, 1};
    measure.bound = std::clamp(measure.bound, 1, MOST);
    return measure;
  }

  Number GuildMoney() const {
    const core::GuildMembership* member = core.Get<core::Me>().GetPlayerGuildInfo();
    // Outside a guild the balance counts as 0, so prices show as short.
    return member && member->sGuildId ? core.Get<core::Guild>().GetGuildMoney() : 0;
  }

  Measure MeasureMode(const Exchange<TYPE_MONEY3_BUY>& terms, int held) {
    // A limit of 0 or less is no limit; the paid balance still bounds the count.
    const int bound = terms.limit_count > 0 ? terms.limit_count : MOST;
    return {held, std::min(bound, Afford(Paid(), terms.cost_money3))};
  }
  // The bound is the size of the request alone. Whether the diamonds suffice is left to `Confirm`.
  Measure MeasureMode(const Exchange<TYPE_BUILD_BESTIE>& terms, int) { return {0, terms.limit_count}; }
  // No more can be used than are held.
  Measure MeasureMode(const Exchange<TYPE_ITEM_USE>&, int held) { return {held, std::min(held, MOST)}; }
  Measure MeasureMode(const Exchange<TYPE_GARDEN_SHOP>& terms, int held) {
    // A limit for one purchase replaces the balance as the bound, so the count may go beyond what
    // the player can pay. `ConfirmShop` catches that.
    const int bound =
        terms.single_limit_count ? *terms.single_limit_count : Afford(ShopBalance(terms.price), Price(terms.price));
    return {held, std::min(bound, MOST)};
  }
  Measure MeasureMode(const Exchange<TYPE_GARDEN_STAR>&, int held) { return {held, std::min(held, MOST)}; }
  Measure MeasureMode(const Exchange<TYPE_DAILY_BUY>& terms, int held) {
    const int bound = args_.daily > 0 ? args_.daily : MOST;
    const MoneyCost& cost = terms.cost;
    // One currency decides: cash first, then paid diamonds, then diamonds of both sorts.
    // `ShowMoneyCost` follows the same order.
    int afford = Afford(Diamonds(), cost.cost_money2);
    if (cost.cost_money1 > 0) {
      afford = Afford(Cash(), cost.cost_money1);
    } else if (cost.cost_money3 > 0) {
      afford = Afford(Paid(), cost.cost_money3);
    }
    return {held, std::min(bound, afford)};
  }
  Measure MeasureMode(const Exchange<TYPE_DAILY_EXCHANGE>& terms, int held) {
    // The whole day's limit is only a first cap; `FillItemInfo` lowers it to what is left today.
    const int bound = args_.daily > 0 ? args_.daily : MOST;
    return {held, std::min(bound, Afford(Held(terms.cost_item.id), terms.cost_item.count))};
  }
  Measure MeasureMode(const Exchange<TYPE_HORN>&, int held) {
    const int bound = Afford(Diamonds(), HornPrice());
    return {held, std::clamp(bound, 1, MOST)};
  }
  Measure MeasureMode(const Exchange<TYPE_GUILD>& terms, int held) {
    // A cost in items decides the bound alone, and guild money and diamonds aren't looked at.
    if (terms.cost_item) return Closing({held, Afford(Held(terms.cost_item->id), terms.cost_item->count)});
    int bound = Afford(GuildMoney(), terms.cost_count);
    // The scarcer currency wins: 500 guild money at 100 allows 5, 60 diamonds at 20 allow 3, so
    // the bound is 3.
    if (terms.cost_money2 > 0) bound = std::min(bound, Afford(Diamonds(), terms.cost_money2));
    return Closing({held, bound});
  }
  Measure MeasureMode(const Exchange<TYPE_BESTIE_SHOP>& terms, int held) {
    Measure measure{0, MOST};
    if (terms.cost_item && terms.cost_item->count > 0) {
      measure = Closing({held, Afford(Held(terms.cost_item->id), terms.cost_item->count)});
    }
    // This can bring the bound down to 0 after `Closing` has raised it; `FillItemInfo` lifts it to
    // 1 again.
    if (terms.cost_money2 > 0) measure.bound = std::min(measure.bound, Afford(Diamonds(), terms.cost_money2));
    return measure;
  }
  Measure MeasureMode(const Exchange<TYPE_DRESS>& terms, int held) {
    return Closing({held, Afford(Held(core::DRESS_SHOP_COST_ITEM_ID), terms.cost_count)});
  }
  Measure MeasureMode(const Exchange<TYPE_LOTTERY>& terms, int held) {
    return Closing({held, Afford(Held(terms.cost_item.id), terms.cost_item.count)});
  }
  Measure MeasureMode(const Exchange<TYPE_STAR_EXCHANGE>& terms, int held) {
    return Closing({held, Afford(Held(terms.cost_item.id), terms.cost_item.count)});
  }
  Measure MeasureMode(const Exchange<TYPE_RANDOM_SHOP_COSTUME>& terms, int held) {
    return {held, std::min(Afford(ShopBalance(terms.price), Price(terms.price)), MOST)};
  }

 public:
  Number HornPrice() const {
    return args_.goods.id == core::ITEM_ID_GARDEN_WHISPER ? core::GARDEN_WHISPER_COST_MONEY2
                                                          : core::CHANNEL_HORN_COST_MONEY2;
  }
  // The first price above 0 counts, and the garden coin is the fallback. `ShopBalance`, `ShopIcon`
  // and `ConfirmShop` test in the same order and must change together, or an amount would be
  // compared with the wrong balance.
  static Number Price(const ShopPrice& price) {
    if (price.price1 > 0) return price.price1;
    if (price.price2 > 0) return price.price2;
    return price.price_garden_money;
  }
  Number ShopBalance(const ShopPrice& price) const {
    if (price.price1 > 0) return Cash();
    if (price.price2 > 0) return Diamonds();
    return core.Get<core::Me>().GetGardenCoin();
  }
  static std::string_view ShopIcon(const ShopPrice& price) {
    if (price.price1 > 0) return MONEY1;
    if (price.price2 > 0) return MONEY2;
    return GARDEN_COIN;
  }

 private:
  void RefreshCount() {
    const int count = stepper_.count();
    SetTxt("TxtSellCount", Text(std::min(count, MOST), "/", stepper_.bound()));
    // Everything is hidden first because each mode shows only its own lines. Without this, a bonus
    // shown for a higher count would remain after the count drops.
    Hide("ImgGainType", "TxtCostTotal", "ImgGainType1", "TxtCostTotal1", "ImgGainType2", "TxtCostTotal2", "TxtExtra1",
         "TxtTipsDesc");
    Visit([&](const auto& terms) { ShowCost(terms, count); });
    Bind<Button>("BtnExchange").SetEnabled(count > 0);
    // A gift to the bestie, like a purchase, is of one or more.
    Bind<Button>("BtnExtra").SetEnabled(count > 0);
    // Has to precede the labels: the bestie shop's `LabelButtons` is what shows the gift button
    // again.
    Hide("BtnExtra");
    Visit([&](const auto& terms) { LabelButtons(terms); });
  }

  void ShowCost(const Exchange<TYPE_LOTTERY>& terms, int n) {
    const core::ItemSetting* cost = core.Get<core::Item>().GetItemSetting(terms.cost_item.id);
    ShowTotal(0, cost ? cost->pic + "_size_1" : "", terms.cost_item.count * n, Held(terms.cost_item.id));
  }
  void ShowCost(const Exchange<TYPE_DAILY_EXCHANGE>& terms, int n) {
    const core::ItemSetting* cost = core.Get<core::Item>().GetItemSetting(terms.cost_item.id);
    ShowTotal(0, cost ? cost->pic + "_size_1" : "", terms.cost_item.count * n, Held(terms.cost_item.id));
  }
  void ShowCost(const Exchange<TYPE_STAR_EXCHANGE>& terms, int n) {
    ShowTotal(0, "image/ui/activity/collect_stuff_icon_58_size_3", terms.cost_item.count * n, Held(terms.cost_item.id));
  }
  // Using an item costs nothing but the item, so a tip takes the place of the total.
  void ShowCost(const Exchange<TYPE_ITEM_USE>&, int) {
    SetTxt("TxtTipsDesc", "选择数量可以一键使用");
    Show("TxtTipsDesc");
  }
  void ShowCost(const Exchange<TYPE_GUILD>& terms, int n) {
    // An item cost takes slot 0 and ends the call; guild money and diamonds share slots 1 and 2
    // instead.
    if (terms.cost_item) {
      return ShowTotal(0, terms.item_icon, terms.cost_item->count * n, Held(terms.cost_item->id));
    }
    ShowTotal(1, "image/ui/common/gonghui_coin_reward_size_1", terms.cost_count * n, GuildMoney());
    if (terms.cost_money2 > 0) ShowTotal(2, MONEY2, terms.cost_money2 * n, Diamonds());
  }
  void ShowCost(const Exchange<TYPE_BESTIE_SHOP>& terms, int n) {
    // Both costs may apply at once, so each has a slot of its own.
    if (terms.cost_item) ShowTotal(1, terms.item_icon, terms.cost_item->count * n, Held(terms.cost_item->id));
    if (terms.cost_money2 > 0) ShowTotal(2, MONEY2, terms.cost_money2 * n, Diamonds());
  }
  void ShowCost(const Exchange<TYPE_DRESS>& terms, int n) {
    ShowTotal(0, terms.item_icon, terms.cost_count * n, Held(core::DRESS_SHOP_COST_ITEM_ID));
  }
  void ShowCost(const Exchange<TYPE_HORN>&, int n) { ShowTotal(1, MONEY2, HornPrice() * n, Diamonds()); }
  void ShowCost(const Exchange<TYPE_GARDEN_SHOP>& terms, int n) { ShowShopCost(terms.price, n); }
  void ShowCost(const Exchange<TYPE_RANDOM_SHOP_COSTUME>& terms, int n) { ShowShopCost(terms.price, n); }
  void ShowShopCost(const ShopPrice& price, int n) {
    ShowTotal(1, ShopIcon(price), Price(price) * n, ShopBalance(price));
  }
  void ShowCost(const Exchange<TYPE_GARDEN_STAR>& terms, int n) {
    const Number point = item_ ? item_->point : 0;
    const Number fame = item_ ? item_->send_fame : 0;
    // Friendship and fame are gains, so no holding is passed and neither turns to the short
    // colour.
    ShowTotal(1, "image/ui/garden/garden_favor_icon_1", point * n, std::nullopt);
    if (fame > 0) ShowTotal(2, "image/ui/player/fame_size_2", fame * n, std::nullopt);
    // Worked out anew for each count and kept for `Confirm`, which adds it to the friendship it
    // quotes. It stays 0 unless the receiver is the star the player is married to.
    spouseBonus_ = 0;
    if (core.Get<core::Me>().GetMarriedStar() == terms.star_id) {
      spouseBonus_ = FloorToInt(point * n * core::SEND_FLOWER_EXTRA_POINT_RATE);
    }
    if (spouseBonus_ > 0) {
      SetTxt("TxtExtra1", Text("+", spouseBonus_));
      Show("TxtExtra1");
    }
  }
  void ShowCost(const Exchange<TYPE_DAILY_BUY>& terms, int n) { ShowMoneyCost(terms.cost, n); }
  // The modes with a single price borrow the shared cost line by filling in just one field.
  void ShowCost(const Exchange<TYPE_MONEY3_BUY>& terms, int n) { ShowMoneyCost({.cost_money3 = terms.cost_money3}, n); }
  void ShowCost(const Exchange<TYPE_BUILD_BESTIE>& terms, int n) {
    ShowMoneyCost({.cost_money2 = terms.cost_money2}, n);
  }
  void ShowMoneyCost(const MoneyCost& cost, int n) {
    if (cost.cost_money1 > 0) return ShowTotal(1, MONEY1, cost.cost_money1 * n, Cash());
    // Paid diamonds use the diamond icon too, but are compared with the paid balance alone.
    if (cost.cost_money3 > 0) return ShowTotal(1, MONEY2, cost.cost_money3 * n, Paid());
    ShowTotal(1, MONEY2, cost.cost_money2 * n, Diamonds());
  }

  // Chosen only when no overload below matches the mode exactly; the button and the hint then stay
  // as they are.
  template <class Terms>
  void LabelButtons(const Terms&) {}
  void LabelButtons(const Exchange<TYPE_GARDEN_STAR>&) {
    Bind<Button>("BtnExchange").SetLabel("赠送");
    SetTxt("TxtGainHint", "获得：");
  }
  void LabelButtons(const Exchange<TYPE_ITEM_USE>& terms) {
    // The opener may name the action itself; an empty name falls back to the standard label.
    Bind<Button>("BtnExchange").SetLabel(terms.btn_name.empty() ? "使用" : terms.btn_name);
    Hide("TxtGainHint");
  }
  void LabelButtons(const Exchange<TYPE_BUILD_BESTIE>&) { Bind<Button>("BtnExchange").SetLabel("确定"); }
  void LabelButtons(const Exchange<TYPE_BESTIE_SHOP>& terms) {
    Bind<Button>("BtnExchange").SetLabel("兑换");
    // Shown by default; the opener turns gifts off with `no_send`.
    if (!terms.no_send) Show("BtnExtra");
  }

  // The confirm button of each mode. `n` is the count.
  void Confirm(const Exchange<TYPE_LOTTERY>& terms, int n) {
    const std::string cost = ItemName(game, terms.cost_item.id);
    if (!CheckItem(terms.cost_item.id, terms.cost_item.count * n, "兑换信息",
                   Text("您的", cost, "不足，无法兑换，您可以通过星愿获得", cost, "。"))) {
      return;
    }
    // When the exchange fails, the dialog stays open with its count and the opener isn't told.
    if (!game.Get<Item>().ExchangeItem(terms.goods_type, args_.goods.id, n)) return;
    const Callback callback = terms.fnCallback;
    Close();
    if (callback) callback();
  }
  // Nothing is used here. The opener receives the count and does the work.
  void Confirm(const Exchange<TYPE_ITEM_USE>& terms, int n) { Hand(terms, n); }
  void Confirm(const Exchange<TYPE_STAR_EXCHANGE>& terms, int n) {
    const std::string cost = ItemName(game, terms.cost_item.id);
    if (!CheckItem(terms.cost_item.id, terms.cost_item.count * n, "兑换信息",
                   Text("您的", cost, "不足，无法兑换，您可以通过守护天使获得", cost, "。"))) {
      return;
    }
    // Only the holding is checked here; the exchange itself is left to the callback.
    Hand(terms, n);
  }
  void Confirm(const Exchange<TYPE_DAILY_EXCHANGE>& terms, int n) {
    const std::string cost = ItemName(game, terms.cost_item.id);
    if (!CheckItem(terms.cost_item.id, terms.cost_item.count * n, "兑换信息",
                   Text("您的", cost, "不足，无法兑换，您可以通过星顾问获得", cost, "。"))) {
      return;
    }
    Hand(terms, n);
  }
  void Confirm(const Exchange<TYPE_DAILY_BUY>& terms, int n) {
    const MoneyCost& cost = terms.cost;
    // Paid diamonds have a check of their own and a question before the count is handed over. Cash
    // and ordinary diamonds go through without one.
    if (cost.cost_money3 > 0) {
      if (!CheckMoney3(cost.cost_money3 * n)) return;
      return AskThenHand(terms, "购买信息", PaidQuestion(cost.cost_money3, n), true);
    }
    // A currency that isn't used has a price of 0 and so asks for 0.
    if (!CheckMoney(cost.cost_money1 * n, cost.cost_money2 * n)) return;
    Hand(terms, n);
  }
  void Confirm(const Exchange<TYPE_HORN>& terms, int n) {
    const Number total = HornPrice() * n;
    if (!CheckMoney(0, total)) return;
    AskThenHand(terms, "购买信息", Text("确定花费", total, "钻石购买", n, "个", name_, "吗？"), false);
  }
  void Confirm(const Exchange<TYPE_GARDEN_SHOP>& terms, int n) { ConfirmShop(terms, terms.price, n); }
  void Confirm(const Exchange<TYPE_RANDOM_SHOP_COSTUME>& terms, int n) { ConfirmShop(terms, terms.price, n); }
  template <class Terms>
  void ConfirmShop(const Terms& terms, const ShopPrice& price, int n) {
    const Number total = Price(price) * n;
    // The name that holds when neither of the first two prices is set.
    std::string money = "花园币";
    if (price.price1 > 0) {
      if (!CheckMoney(total, 0)) return;
      money = "现金";
    } else if (price.price2 > 0) {
      if (!CheckMoney(0, total)) return;
      money = "钻石";
    } else if (core.Get<core::Me>().GetGardenCoin() < total) {
      return game.Get<Ui>().Notice("花园币不足，无法兑换！", "");
    }
    AskThenHand(terms, "购买信息", Text("确定花费", total, money, "购买", n, "个", name_, "吗？"), false);
  }
  void Confirm(const Exchange<TYPE_GARDEN_STAR>& terms, int n) {
    // Stays empty when the star or its npc has no setting; the question then leaves the name out.
    std::string npc;
    if (const core::StarSetting* star = core.Get<core::Star>().GetStarSetting(terms.star_id)) {
      if (const core::NpcSetting* setting = core.Get<core::Npc>().GetNpcSetting(star->npcid)) npc = setting->name;
    }
    const Number point = item_ ? item_->point : 0;
    AskThenHand(terms, "赠送信息",
                Text("确定将", n, "个", name_, "送给", npc, "吗？(可提升友好度：", n * point + spouseBonus_,
                     ",同时可提升该明星总人气)"),
                true);
  }
  void Confirm(const Exchange<TYPE_MONEY3_BUY>& terms, int n) {
    if (!CheckMoney3(terms.cost_money3 * n)) return;
    AskThenHand(terms, "购买信息", PaidQuestion(terms.cost_money3, n), true);
  }
  void Confirm(const Exchange<TYPE_DRESS>& terms, int n) {
    if (!CheckItem(core::DRESS_SHOP_COST_ITEM_ID, n * terms.cost_count, "购买信息",
                   Text("您的", ItemName(game, core::DRESS_SHOP_COST_ITEM_ID), "不足，无法兑换。"))) {
      return;
    }
    // Here the callback runs before the dialog closes, and its result decides: on false, or
    // without a callback, the dialog stays open.
    if (terms.fnCallback && terms.fnCallback(n)) Close();
  }
  void Confirm(const Exchange<TYPE_BUILD_BESTIE>& terms, int n) {
    if (!CheckMoney(0, terms.cost_money2 * n)) return;
    Hand(terms, n);
  }
  void Confirm(const Exchange<TYPE_BESTIE_SHOP>& terms, int n) {
    if (terms.cost_money2 > 0 && !CheckMoney(0, terms.cost_money2 * n)) return;
    // Asked before the item cost is checked, so an owner learns of the ownership rather than of a
    // shortage.
    if (const std::optional<std::string> owned = OwnedAlready()) return game.Get<Ui>().Notice("购买信息", *owned);
    if (terms.cost_item && !CheckItem(terms.cost_item->id, n * terms.cost_item->count, "购买信息",
                                      Text("您的", ItemName(game, terms.cost_item->id), "不足，无法兑换。"))) {
      return;
    }
    // The last argument tells a purchase from a gift: false here, true in `Gift`.
    if (!game.Get<Bestie>().Exchange(terms.goods_type, args_.goods.id, n, false)) return;
    const Callback callback = terms.fnCallback;
    Close();
    if (callback) callback();
  }
  void Confirm(const Exchange<TYPE_GUILD>& terms, int n) {
    const core::GuildMembership* member = core.Get<core::Me>().GetPlayerGuildInfo();
    // Membership is tested before the money. `GuildMoney` gives 0 outside a guild, so the other
    // order would blame a shortage.
    if (!member || !member->sGuildId) {
      return game.Get<Ui>().Notice("购买信息", "您已经不在学院内，请加入新的学院重新购买。");
    }
    if (GuildMoney() < terms.cost_count * n) return game.Get<Ui>().Notice("购买信息", "您的学院币不足，无法购买。");
    if (terms.cost_money2 > 0 && !CheckMoney(0, terms.cost_money2 * n)) return;
    if (terms.cost_item && !CheckItem(terms.cost_item->id, n * terms.cost_item->count, "购买信息",
                                      Text("您的", ItemName(game, terms.cost_item->id), "不足，无法兑换。"))) {
      return;
    }
    if (!game.Get<Guild>().ExchangeItem(terms.goods_type, args_.goods.id, n)) return;
    const Callback callback = terms.fnCallback;
    Close();
    if (callback) callback();
  }

  // Returns the notice to show, or nothing when the goods may be bought. A design map counts as
  // owned once its costume is, and a unique item once the player holds it.
  std::optional<std::string> OwnedAlready() const {
    switch (args_.goods.kind) {
      case core::GoodsKind::Costume:
      case core::GoodsKind::StarCostume:
        if (OwnsGoods(core, args_.goods)) return Text("您已经拥有了", name_, "，无法再次购买");
        return std::nullopt;
      case core::GoodsKind::BabyCostume:
        if (OwnsGoods(core, args_.goods)) return Text("您的宝宝已经拥有了", name_, "，无法再次购买");
        return std::nullopt;
      case core::GoodsKind::Item:
        break;
    }
    if (IsGoods(core::ITEM_TYPE_DESIGN_MAP) && item_->costume &&
        core.Get<core::Me>().GetCostumeStatus(*item_->costume)) {
      return Text("您已经合成了", name_, "，无法再次购买");
    }
    if (Unique() && core.Get<core::Item>().GetItemInfo(args_.goods.id))
      return Text("您已经购买过", name_, "，无法再次购买");
    return std::nullopt;
  }

  void Gift() {
    const auto* terms = std::get_if<Exchange<TYPE_BESTIE_SHOP>>(&args_.terms);
    // Gifts exist only in the bestie shop; for other terms there is nothing to do.
    if (!terms) return;
    const int n = stepper_.count();
    if (terms->cost_money2 > 0 && !CheckMoney(0, terms->cost_money2 * n)) return;
    if (terms->cost_item && !CheckItem(terms->cost_item->id, n * terms->cost_item->count, "赠送",
                                       Text("您的", ItemName(game, terms->cost_item->id), "不足，无法赠送。"))) {
      return;
    }
    // Looked up at the tap. Without a bestie the player gets a notice and the dialog stays open.
    const core::BestieRecord* relation = game.Get<Bestie>().GetBestieRecord();
    if (!relation) return game.Get<Ui>().Notice("赠送", "您还没有闺蜜，无法赠送");
    // A bestie whose own data hasn't come yet is named by a blank.
    const std::optional<core::BestiePartner>& bestie = relation->player_info;
    const std::string friendName = bestie && !bestie->name.empty() ? bestie->name : " ";
    // Whatever is needed after `Close` is copied into locals first, because `terms` points into
    // this window. The box's handler captures the game rather than `this`, so it can still run
    // once the dialog is gone.
    Game& owner = game;
    const core::ItemType goodsType = terms->goods_type;
    const int id = args_.goods.id;
    const Callback callback = terms->fnCallback;
    Close();
    owner.Get<Ui>().Confirm(
        "赠送", Text("你将馈赠“", name_, "”给你的闺蜜“", friendName, "”，“", friendName, "”会收到你满满的爱意哦"),
        [&owner, goodsType, id, n] { owner.Get<Bestie>().Exchange(goodsType, id, n, true); });
    if (callback) callback();
  }

  // Must not be replaced while a visit runs: the terms that each overload receives are references
  // into it.
  ItemExchangeArgs args_;
  const core::ItemSetting* item_ = nullptr;
  std::optional<core::CostumeSetting> costume_;
  std::string name_;
  Number spouseBonus_ = 0;
  // Declared last, so the members that its callback reads are built before it.
  CountStepper stepper_{*this, [this] { RefreshCount(); }, {.typed = "BtnSellCount"}};
};

}  // namespace

void RegisterItemExchange(Ui& ui) { ui.AddClass<ItemExchange>(UI_ITEM_EXCHANGE); }

}  // namespace perlan::client
