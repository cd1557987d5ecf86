// The goods of a buy event in a grid of two columns, with their prices, limits and marks, the time left and, on a
// discount event, the player's own discount. Each purchase is confirmed, may take a coupon, and goes through the
// page's callback; the page itself changes nothing.
#include <algorithm>

#include "client/activity/activity.h"
#include "client/activity/pages/page_kit.h"
#include "client/activity/pages/screens.h"
#include "client/activity/windows.h"
#include "client/item/exchange_window.h"
#include "client/item/windows.h"
#include "client/lottery/windows.h"
#include "client/player/player.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/shared/goods_view.h"
#include "client/ui/screen.h"
#include "core/activity/activity.h"
#include "core/avatar/avatar.h"
#include "core/home/home.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int COLUMNS = 2;
constexpr Size CELL{0.16, 0.36};

enum Tag {
  TAG_BG = 1,
  TAG_PICTURE,
  TAG_MASK,
  TAG_PERLAN,
  TAG_FRAME = 6,
  TAG_NAME,
  TAG_PRICE_FRAME,
  TAG_PRICE_ICON,
  TAG_PRICE,
  TAG_BUY = 11,
  TAG_TICK,
  TAG_PRICE_ICON2,
  TAG_PRICE2,
  TAG_RED_LINE,
  TAG_REAL_PRICE,
  TAG_RED_LINE2,
  TAG_REAL_PRICE2,
  TAG_LIMIT_SHADE,
  TAG_LIMIT,
  TAG_DIVIDER,
};

// What one-time goods cost: cash and diamonds, or paid diamonds alone in the diamond part. A price may have both a
// cash and a diamond part, which are both charged.
struct OfferPrice {
  core::Price list;
  core::Price real;
  bool paid = false;
};

// "120现金", "5钻石", "60付费钻石", or both parts of a price that has two.
std::string PriceWords(const core::Price& price, bool paid) {
  const std::string diamonds = Text(price.diamonds, paid ? "付费钻石" : "钻石");
  if (price.cash > 0 && price.diamonds > 0) return Text(price.cash, "现金", diamonds);
  if (price.cash > 0) return Text(price.cash, "现金");
  return diamonds;
}

// The kind that a coupon must serve for a price of one part.
core::MoneyType MoneyTypeOf(const core::Price& price, bool paid) {
  if (paid) return core::MONEY_TYPE_MONEY3;
  return price.diamonds > 0 || price.cash <= 0 ? core::MONEY_TYPE_MONEY2 : core::MONEY_TYPE_MONEY1;
}

// The poses of a costume's style that the player lacks, which its purchase brings.
std::vector<std::string> MissingPoses(const Game& game, core::Goods goods) {
  std::vector<std::string> names;
  if (goods.kind != core::GoodsKind::Costume) return names;
  const core::CostumeSetting* costume = game.core.Get<core::Avatar>().GetCostumeSetting(goods.id);
  if (!costume || !costume->gift_body || !costume->body_style) return names;
  for (const auto& [id, pose] : game.core.Get<core::Avatar>().GetCostumeSetting()) {
    if (pose.classid == 1 && pose.body_style == costume->body_style &&
        !game.core.Get<core::Me>().GetCostumeStatus(id)) {
      names.push_back(pose.name);
    }
  }
  return names;
}

void AnnouncePoses(Game& game, std::vector<std::string> names) {
  if (names.empty()) return;
  const std::string first = names.front();
  names.erase(names.begin());
  game.Get<Ui>().Notice("奖励信息", Text("恭喜你获得了“", first, "”，可在化妆间查看。"),
                        [&game, names] { AnnouncePoses(game, names); });
}

class GoodsView final : public Window, public DiscountApi {
 public:
  using Window::Window;

  bool OnOpen(const EventPageArgs& args) {
    entry_ = args.entry;
    page_ = entry_ ? PageOf<GoodsPage>(*entry_, args.page) : nullptr;
    if (!page_) return false;
    SetTxt("TxtTitle", entry_->sLabel);
    for (int i = 0; i < Count(page_->tbGoods); ++i) {
      const core::EventGoods& goods = page_->tbGoods[i];
      rows_.push_back({.goods = goods, .nSort = i + 1, .bGet = IsGot(goods)});
    }
    std::ranges::stable_sort(rows_,
                             [](const Row& a, const Row& b) { return a.bGet != b.bGet ? !a.bGet : a.nSort < b.nSort; });
    // Sorted in place: goods bought since the last opening go after those not had, and before those had already.
    page_->tbGoods.clear();
    for (const Row& row : rows_) page_->tbGoods.push_back(row.goods);
    grid_.OnCellButton([this](int index, int tag) { Touch(index, tag); });
    grid_.Fill(Count(rows_), COLUMNS, [this](const Cell& cell, int index) { Draw(cell, index); });
    RunCountdown(*this, "TxtLeftTime", page_->tbEndTime, GOODS_COUNTDOWN);
    if (page_->bDiscountBuy && page_->nId && core.Get<core::Activity>().GetBuyDiscount(*page_->nId) == 1) {
      game.Get<Activity>().GetDiscountBuy(*page_->nId);
    }
    RefreshDiscount();
    if (page_->tbRareBuyInfo) HomeNotice(*page_->tbRareBuyInfo);
    OnClick("BtnRule", [this] { BackToFirstPage(game, entry_); });
    return true;
  }

  void RefreshDiscount() override {
    Hide("ImgDiscountBg");
    const Number discount = Discount();
    if (discount >= 1) return;
    Show("ImgDiscountBg");
    Bind<Label>("TxtDiscount").RichTextSetText(Text("专属[div color=#F8405F]", DiscountFigure(discount), "[/div]折"));
    grid_.ReloadData();
  }

 private:
  struct Row {
    core::EventGoods goods;
    int nSort = 0;
    bool bGet = false;  // at opening, for the order
    bool disable = false;
  };

  // The page's own price factor: the home discount of a rare costume page, the player's of a discount page.
  Number Discount() const {
    if (!page_->nId) return 1;
    if (page_->tbRareBuyInfo) return core.Get<core::Activity>().GetRareBuyDiscount(*page_->nId);
    if (page_->bDiscountBuy) return core.Get<core::Activity>().GetBuyDiscount(*page_->nId);
    return 1;
  }

  bool ShowsDiscount() const {
    if (page_->bDiscountBuy) return true;
    return page_->tbRareBuyInfo && core.Get<core::Me>().GetHomeInfo(page_->tbRareBuyInfo->need_homeid);
  }

  // What goes after the rest in the grid: the goods of one time that the player has, and the daily items that she has
  // ever held, sold out for today or not. A paid-diamond item goes there once it is sold out.
  bool IsGot(const core::EventGoods& goods) const {
    if (goods.kind == core::OfferKind::DailyItem) return core::OwnsGoods(core, goods.goods);
    return IsSoldOut(goods);
  }

  bool IsSoldOut(const core::EventGoods& goods) const {
    const auto uniqueHeld = [&] {
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.goods.id);
      return item && item->unique && core::OwnsGoods(core, goods.goods);
    };
    switch (goods.kind) {
      case core::OfferKind::DailyItem:
        return (goods.limit_count > 0 &&
                core.Get<core::Activity>().GetItemDailyBuyCount(goods.goods.id, game.Now()) >= goods.limit_count) ||
               uniqueHeld();
      case core::OfferKind::Money3Item:
        return (goods.limit_count > 0 && core.Get<core::Activity>().GetMoney3BuyCount(
                                             page_->nId.value_or(0), goods.goods.id) >= goods.limit_count) ||
               uniqueHeld();
      case core::OfferKind::Energy:
        return false;
      case core::OfferKind::Single:
        return core::OwnsGoods(core, goods.goods);
    }
    return false;
  }

  std::optional<OfferPrice> PriceOf(const core::EventGoods& goods) const {
    OfferPrice price;
    if (goods.cost_money3 > 0) {
      const std::optional<Number> ownBody = goods.goods.kind == core::GoodsKind::Costume
                                                ? core.Get<core::Avatar>().GetOwnBodyPrice(goods.goods.id)
                                                : std::nullopt;
      price.list = {.diamonds = ownBody.value_or(goods.cost_money3)};
      price.paid = true;
    } else {
      const std::optional<core::Price> list = core::GetGoodsPrice(core, goods.goods);
      if (!list) return std::nullopt;
      price.list = page_->bDiscountBuy ? core::Price{.diamonds = list->diamonds} : *list;
      price.paid = page_->bMoney3Buy;
    }
    price.real = {GetRealPrice(price.list.cash), GetRealPrice(price.list.diamonds)};
    return price;
  }

  // After the page's own discount, by the rule's own steps.
  Number GetRealPrice(Number price) const { return core::DiscountedPrice(price, Discount()); }

  // Cells.

  void Draw(const Cell& cell, int index) {
    if (index >= Count(rows_)) return;
    Row& row = rows_[index];
    const core::EventGoods& goods = row.goods;
    const Placement whole{.width = CELL.width, .height = CELL.height};
    cell.SetImageObj(TAG_BG, "image/ui/avatar/costume_bg_9sprite", whole);
    if (goods.goods.kind == core::GoodsKind::Item) {
      const core::ItemSetting* item = core.Get<core::Item>().GetItemSetting(goods.goods.id);
      if (item) cell.SetImageObj(TAG_PICTURE, item->pic + "_size_2", {.y = 0.6});
    } else {
      cell.SetImageObj(TAG_PICTURE, FitCostumeIcon(game, goods.goods.id, Scaled(CELL, 0.6)), {.y = 0.6});
      const std::optional<core::CostumeSetting> costume = core::GetGoodsCostume(core, goods.goods);
      if (costume && costume->perlan_style == 1) {
        cell.SetImageObj(TAG_PERLAN, "image/ui/avatar/avatar_perlan_icon", {.x = 0.2, .y = 0.85});
      }
    }
    cell.SetImageObj(TAG_MASK, "image/ui/avatar/costume_outline_9sprite", whole);
    cell.SetBtnObj(TAG_FRAME, {"image/ui/avatar/costume_base_outline_9sprite"}, "", {}, whole);
    cell.SetTextObj(TAG_NAME, GoodsName(game, goods.goods), {.align = Align::CENTER}, {.y = 0.3});
    cell.SetImageObj(TAG_PRICE_FRAME, "image/ui/common/frame_size_12_9sprite", {.y = 0.18});
    if (index % COLUMNS == 0 && index >= COLUMNS) {
      cell.SetImageObj(TAG_DIVIDER, "image/ui/common/line_divide", {.y = 1});
    }
    DrawPrice(cell, goods);
    row.disable = IsSoldOut(goods);
    if (row.disable) {
      cell.SetBtnObj(TAG_BUY, BTN_GREY, "抢购", {}, {.y = 0.07});
      cell.SetImageObj(TAG_TICK, "image/ui/common/complete_label", {.x = 0.8, .y = 0.8});
      return;
    }
    cell.SetBtnObj(TAG_BUY, BTN_CYAN, "抢购", {}, {.y = 0.07});
    if (goods.kind == core::OfferKind::DailyItem && goods.limit_count > 0) {
      DrawLimit(cell, Text("每日限购", goods.limit_count, "个"));
    } else if (goods.kind == core::OfferKind::Money3Item && goods.limit_count > 0) {
      DrawLimit(cell, Text("限购", goods.limit_count, "个"));
    }
  }

  static void DrawLimit(const Cell& cell, const std::string& text) {
    cell.SetImageObj(TAG_LIMIT_SHADE, "image/ui/common/shade_base_9sprite", {.y = 0.45, .width = CELL.width});
    cell.SetTextObj(TAG_LIMIT, text, {.align = Align::CENTER}, {.y = 0.45});
  }

  void DrawPrice(const Cell& cell, const core::EventGoods& goods) const {
    if (goods.kind == core::OfferKind::DailyItem) {
      const Number diamonds = goods.require_money2 + goods.require_money3;
      return DrawAmount(cell, diamonds > 0, diamonds > 0 ? diamonds : goods.require_money1);
    }
    if (goods.kind == core::OfferKind::Money3Item) return DrawAmount(cell, true, goods.cost_money3);
    const std::optional<OfferPrice> price = PriceOf(goods);
    if (!price) return;
    const bool struck = ShowsDiscount();
    const auto part = [&](bool diamonds, Number list, Number real, int icon, int text, int line, int realText,
                          Number x) {
      cell.SetImageObj(icon, diamonds ? DIAMOND_ICON : CASH_ICON, {.x = x, .y = 0.18});
      cell.SetTextObj(text, list, {.color = "#BE7D17"}, {.x = x + 0.12, .y = 0.18});
      if (!struck) return;
      cell.SetImageObj(line, "image/ui/common/red_line", {.x = x + 0.12, .y = 0.18, .width = 0.01 * Count(Text(list))});
      cell.SetTextObj(realText, real, {.color = "#F8405F"}, {.x = x + 0.3, .y = 0.18});
    };
    const bool both = price->list.cash > 0 && price->list.diamonds > 0;
    if (price->list.cash > 0 && (both || price->list.diamonds <= 0)) {
      part(false, price->list.cash, price->real.cash, TAG_PRICE_ICON2, TAG_PRICE2, TAG_RED_LINE2, TAG_REAL_PRICE2,
           both ? 0.05 : 0.3);
    }
    if (price->list.diamonds > 0 || price->list.cash <= 0) {
      part(true, price->list.diamonds, price->real.diamonds, TAG_PRICE_ICON, TAG_PRICE, TAG_RED_LINE, TAG_REAL_PRICE,
           both ? 0.5 : 0.3);
    }
  }

  static void DrawAmount(const Cell& cell, bool diamonds, Number amount) {
    cell.SetImageObj(TAG_PRICE_ICON, diamonds ? DIAMOND_ICON : CASH_ICON, {.x = 0.3, .y = 0.18});
    cell.SetTextObj(TAG_PRICE, amount, {.color = "#BE7D17"}, {.x = 0.45, .y = 0.18});
  }

  void Touch(int index, int tag) {
    if (index >= Count(rows_)) return;
    if (tag == TAG_FRAME) return ShowDetail(rows_[index].goods);
    if (tag == TAG_BUY) Buy(index);
  }

  void ShowDetail(const core::EventGoods& goods) {
    game.Get<Ui>().OpenWindow(UI_EXHIBITION_DETAIL, {.goods = goods.goods});
  }

  // Purchases.

  void Buy(int index) {
    if (rows_[index].disable) return;
    const core::EventGoods goods = rows_[index].goods;
    if (goods.kind == core::OfferKind::DailyItem) return BuyDaily(goods);
    if (goods.kind == core::OfferKind::Money3Item) return BuyForMoney3(goods);
    BuyOnce(goods);
  }

  void BuyDaily(core::EventGoods goods) {
    const bool enough = goods.require_money3 > 0
                            ? game.Get<Player>().CheckMoney3(goods.require_money3)
                            : game.Get<Player>().CheckMoney(goods.require_money1, goods.require_money2);
    if (!enough) return;
    const MoneyCost cost{goods.require_money1, goods.require_money2, goods.require_money3};
    game.Get<Ui>().OpenWindow(
        UI_ITEM_EXCHANGE, {.goods = goods.goods,
                           .terms = Exchange<TYPE_DAILY_BUY>{.cost = cost, .fnCallback = Keep([this, goods](int count) {
                                                                             BuyCounted(goods, count);
                                                                           })},
                           .daily = goods.limit_count});
  }

  void BuyForMoney3(core::EventGoods goods) {
    const int bought = core.Get<core::Activity>().GetMoney3BuyCount(page_->nId.value_or(0), goods.goods.id);
    const int left = goods.limit_count > 0 ? goods.limit_count - bought : 0;
    game.Get<Ui>().OpenWindow(UI_ITEM_EXCHANGE,
                              {.goods = goods.goods,
                               .terms = Exchange<TYPE_MONEY3_BUY>{
                                   .cost_money3 = goods.cost_money3,
                                   .limit_count = left,
                                   .fnCallback = Keep([this, goods](int count) { BuyCounted(goods, count); })}});
  }

  void BuyCounted(core::EventGoods goods, int count) {
    goods.buy_count = count;
    if (!Purchase(goods)) return;
    grid_.ReloadData();
    game.Get<Ui>().OpenWindow(UI_RECVREWARD, {.tbReward = {.nItemId = goods.goods.id, .nItemCount = count}});
  }

  bool Purchase(const core::EventGoods& goods) {
    const auto callback = page_->fnCallback;
    return callback && callback(goods);
  }

  // Costumes of every kind, and items: each once.
  void BuyOnce(const core::EventGoods& goods) {
    if (core::OwnsGoods(core, goods.goods)) return game.Get<Ui>().Notice("购买信息", OwnedText(goods.goods.kind));
    const std::vector<std::string> poses = MissingPoses(game, goods.goods);
    const std::optional<OfferPrice> price = PriceOf(goods);
    if (!price) return;
    const std::string name = GoodsName(game, goods.goods);
    std::string text = Text("是否愿意花费", PriceWords(price->real, price->paid), "购买", name, "？");
    if (price->paid) {
      text += Text("（当前拥有", core.Get<core::Me>().GetBaseAttrib().Diamonds(), "钻石。其中付费钻石",
                   core.Get<core::Me>().GetBaseAttrib().nMoney3, "个，免费钻石",
                   core.Get<core::Me>().GetBaseAttrib().nMoney2, "个）");
    }
    if (!CanUseCoupon(goods, *price)) {
      return game.Get<Ui>().Confirm("购买信息", text, Keep([this, goods, price = *price, poses] {
                                      Finish(goods, price.real, price.paid, std::nullopt, poses);
                                    }));
    }
    game.Get<Ui>().Ask("购买信息", text, {"购买", "打折券", "取消"},
                       Keep([this, goods, price = *price, poses](int button) {
                         if (button == 1) Finish(goods, price.real, price.paid, std::nullopt, poses);
                         if (button == 2) PickCouponFor(goods, price, poses);
                       }));
  }

  static std::string OwnedText(core::GoodsKind kind) {
    switch (kind) {
      case core::GoodsKind::Costume:
        return "您已经拥有此件服饰了，可在衣帽间换上。";
      case core::GoodsKind::Item:
        return "您已经购买过此件物品了，无法重复购买。";
      case core::GoodsKind::StarCostume:
        return "您已经拥有此件服饰了，可在明星妆扮间换上。";
      case core::GoodsKind::BabyCostume:
        return "您已经拥有此件服饰了，可在宝宝妆扮间换上。";
    }
    return "";
  }

  // Only at the list price, never for an item, and only with a coupon that serves the event and every kind of money
  // in the price.
  bool CanUseCoupon(const core::EventGoods& goods, const OfferPrice& price) const {
    if (price.real != price.list || page_->sEventType.empty() || goods.goods.kind == core::GoodsKind::Item) {
      return false;
    }
    const core::UsableCoupons coupons = core.Get<core::Item>().GetActivityDiscountItem(page_->sEventType, game.Now());
    for (const int id : coupons.items) {
      const core::ItemSetting* coupon = core.Get<core::Item>().GetItemSetting(id);
      if (coupon && Serves(*coupon, price)) return true;
    }
    return false;
  }

  static bool Serves(const core::ItemSetting& coupon, const OfferPrice& price) {
    if (price.paid) return coupon.Supports(core::MONEY_TYPE_MONEY3);
    return core::CouponServes(coupon, price.list);
  }

  void PickCouponFor(const core::EventGoods& goods, const OfferPrice& price, const std::vector<std::string>& poses) {
    game.Get<Ui>().OpenWindow(UI_ITEM,
                              {.pick = PickCoupon{.event_type = page_->sEventType,
                                                  .money_type = MoneyTypeOf(price.list, price.paid),
                                                  .fnCallback = Keep([this, goods, price, poses](int couponId) {
                                                    AskWithCoupon(goods, price, couponId, poses);
                                                  })}});
  }

  void AskWithCoupon(const core::EventGoods& goods, const OfferPrice& price, int couponId,
                     const std::vector<std::string>& poses) {
    const core::CouponPrice cash = core.Get<core::Item>().GetRealPriceUseDiscount(price.list.cash, couponId);
    const core::CouponPrice diamonds = core.Get<core::Item>().GetRealPriceUseDiscount(price.list.diamonds, couponId);
    const core::Price lowered{cash.price, diamonds.price};
    game.Get<Ui>().Confirm("购买信息",
                           Text("是否愿意花费", PriceWords(lowered, price.paid), "购买此件服饰（原价",
                                PriceWords(price.list, price.paid), "，打", diamonds.discount, "折）"),
                           Keep([this, goods, lowered, paid = price.paid, couponId, poses] {
                             if (Finish(goods, lowered, paid, couponId, poses)) game.Get<Ui>().CloseWindow(UI_ITEM);
                           }));
  }

  bool Finish(core::EventGoods goods, const core::Price& price, bool paid, std::optional<int> couponId,
              const std::vector<std::string>& poses) {
    if (couponId && core.Get<core::Item>().GetRealPriceUseDiscount(0, couponId, game.Now()).outOfDate) {
      game.Get<Ui>().Notice("购买信息", "此优惠券已过期！");
      return false;
    }
    // A discount page's callback tests the discounted price itself.
    if (!page_->bDiscountBuy) {
      const bool enough = paid ? game.Get<Player>().CheckMoney3(price.diamonds)
                               : game.Get<Player>().CheckMoney(price.cash, price.diamonds);
      if (!enough) return false;
    }
    goods.discount_item = couponId;
    if (!Purchase(goods)) return false;
    grid_.ReloadData();
    RewardRecord reward;
    if (goods.goods.kind == core::GoodsKind::Item) {
      reward.nItemId = goods.goods.id;
      reward.nItemCount = 1;
    } else if (goods.goods.kind == core::GoodsKind::Costume) {
      reward.nCostumeId = goods.goods.id;
    } else if (goods.goods.kind == core::GoodsKind::StarCostume) {
      reward.nStarCostumeId = goods.goods.id;
    } else {
      reward.nBabyCostumeId = goods.goods.id;
    }
    Game& owner = game;
    game.Get<Ui>().OpenWindow(UI_RECVREWARD,
                              {.tbReward = reward, .fnCallback = [&owner, poses] { AnnouncePoses(owner, poses); }});
    return true;
  }

  // Home notice of a rare costume page.

  void HomeNotice(const RareBuyInfo& info) {
    const core::HomeSetting* home = core.Get<core::Home>().GetHomeSetting(info.need_homeid);
    if (!home) return;
    const std::string place = game.Get<Scene>().GetSceneDesc(home->scene);
    const std::string figure = DiscountFigure(info.discount);
    if (!core.Get<core::Me>().GetHomeInfo(info.need_homeid)) {
      const std::string scene = home->scene;
      const int needLevel = info.need_level;
      game.Get<Ui>().Ask("提示", Text("您还未获得", place, "，是否前往购买？购买可获得", figure, "折优惠"),
                         {"前往购买", "不了"}, Keep([this, scene, needLevel, place, figure](int button) {
                           if (button != 1) return;
                           if (core.Get<core::Me>().GetBaseAttrib().nLevel < needLevel) {
                             return game.Get<Ui>().Notice("提示", Text("当前等级不足，提升等级可以购买", place,
                                                                       "，享受城市限定服装", figure, "折优惠"));
                           }
                           game.Get<Scene>().LoadScene(scene);
                         }));
      return;
    }
    const std::string key = Text("activity_rare_", page_->nId.value_or(0));
    if (game.Get<Ui>().CheckGuideRecord(key)) return;
    game.Get<Ui>().SaveGuideRecord(key);
    game.Get<Ui>().Notice("提示", Text("您已获得", place, "，购买同款服装可享受", figure, "折优惠"));
  }

  std::shared_ptr<const EventEntry> entry_;
  const GoodsPage* page_ = nullptr;
  std::vector<Row> rows_;
  Grid grid_ = Bind<Grid>("GrdGoodsList");
};

}  // namespace

void RegisterGoodsView(Ui& ui) { ui.AddClass<GoodsView>(UI_EVENTVIEW11); }

}  // namespace perlan::client
