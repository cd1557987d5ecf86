// The events that sell at a discount, or sell closed boxes.
#include "core/activity/activity.h"
#include "core/activity/events/shop_event.h"
#include "core/draw/draw.h"
#include "core/home/home.h"
#include "core/item/item.h"

namespace perlan::core {
namespace {

// The init_id of a random buy's item is its slot number plus this.
constexpr int RANDOM_ITEM_ID_BASE = 100;

// A costume that cost nothing is not logged.
bool HandOver(Core& core, Goods goods, const std::optional<Spent>& spent) {
  // The caller has already tried to take the payment. An empty `spent` means that it was refused,
  // so nothing may be granted.
  if (!spent) return false;
  GrantGoodsWithNews(core, goods);
  // Spent{} is a payment of nothing. A free item is still logged, and the other kinds are logged
  // only when something was paid.
  if (goods.kind == GoodsKind::Item || *spent != Spent{}) LogGoodsPurchase(core, goods, *spent);
  return true;
}

// For diamonds, at the discount that the server rolled for the player.
class DiscountBuy final : public ShopEvent {
 public:
  using ShopEvent::ShopEvent;

  // The base call comes first, because the next line needs the ShopTerms to be in place.
  void InitSetting(EventSetting& event) override {
    ShopEvent::InitSetting(event);
    // The field ends up either true or empty, never false, whatever form the column had.
    event.fields.Set("money3", event.Terms<ShopTerms>().paidOnly ? Value(true) : Value());
  }

 private:
  void ReadShop(Fields& io, ShopTerms& shop) const override {
    ShopEvent::ReadShop(io, shop);
    io.Optional("money3", shop.paidOnly);
    // The rules are pairs of discount and chance: "0.5:30;0.8:70" gives {0.5, 30} and {0.8, 70}.
    // An entry without a colon is skipped.
    std::vector<std::string> entries;
    io.Split("discount_rule", entries, ';');
    for (const std::string& entry : entries) {
      const std::vector<std::string_view> parts = Split(entry, ':');
      if (parts.size() < 2) continue;
      const ShopTerms::DiscountChance rule{ToNumber(parts[0]).value_or(0), ToNumber(parts[1]).value_or(0)};
      // A part that is no number has become 0 and is dropped here along with its rule. The
      // discount is the share of the price still to be paid, so 1, the full price, is allowed,
      // while 1.2 is not.
      if (rule.discount > 0 && rule.discount <= 1 && rule.chance > 0) shop.rules.push_back(rule);
    }
  }

  bool Buy(const EventSetting& event, const EventGoods& offer, const EventGoods&, TimeStamp now) override {
    const Goods goods = offer.goods;
    const std::optional<Price> listPrice = GetGoodsPrice(core(), goods);
    // The server rolled the discount before it reads this buy, so a client without the answer would pay otherwise.
    if (!listPrice || OwnsGoods(core(), goods) || core().Get<Draw>().AwaitsDiscount()) return false;
    if (goods.kind == GoodsKind::Item && !core().Get<Item>().GetItemSetting(goods.id)->buyable) return false;

    // Only the diamond part of the list price counts. The discount is the one that Activity holds
    // for this event; the rules read from the record play no part in the purchase itself.
    const Number price = DiscountedPrice(listPrice->diamonds, core().Get<Activity>().GetBuyDiscount(event.id));
    const bool paidOnly = event.Terms<ShopTerms>().paidOnly;
    // The payment is an argument, so it is made before HandOver runs, and a refused one arrives
    // there as an empty value.
    return HandOver(core(), goods,
                    paidOnly ? PayMoney3(core(), price, now) : PayPrice(core(), {.diamonds = price}, now));
  }
};

// Cheaper for the owners of one home.
class RareCostumeBuy final : public ShopEvent {
 public:
  using ShopEvent::ShopEvent;

  void InitSetting(EventSetting& event) override {
    ShopEvent::InitSetting(event);
    const auto& shop = event.Terms<ShopTerms>();
    const std::string where = Text("rare_costume_buy活动ID：", event.id);
    // Both ends are excluded: a column of 100 becomes 1 and is rejected, as is an absent one,
    // which becomes 0.
    Ensure(shop.discount > 0 && shop.discount < 1, where + " discount配置错误！");
    Ensure(core().Get<Home>().GetHomeSetting(shop.need_homeid), where + " need_homeid配置错误！");
    Ensure(shop.need_level > 0, where + " need_level配置错误！");
    // Replaces the percentage in the record with the fraction, 80 with 0.8. The terms have to be
    // read before this, since ReadShop would divide the new value by 100 again.
    event.fields.Set("discount", shop.discount);
  }

 private:
  void ReadShop(Fields& io, ShopTerms& shop) const override {
    ShopEvent::ReadShop(io, shop);
    // Starts at 0 and not at the default of 1 in ShopTerms, so that a record without the column
    // fails the check in InitSetting.
    Number percent = 0;
    io.Optional("discount", percent);
    shop.discount = percent / 100;
    io.Optional("need_homeid", shop.need_homeid);
    io.Optional("need_level", shop.need_level);
  }

  bool Buy(const EventSetting& event, const EventGoods& offer, const EventGoods&, TimeStamp now) override {
    const Goods goods = offer.goods;
    const std::optional<Price> listPrice = GetGoodsPrice(core(), goods);
    if (!listPrice || OwnsGoods(core(), goods)) return false;

    const Number discount = core().Get<Activity>().GetRareBuyDiscount(event.id);
    // One rule for both ways of buying: it is handed to BuyItem as a function, and applied
    // directly to the cash and the diamonds of other goods.
    const auto lower = [discount](Number price) { return DiscountedPrice(price, discount); };
    // Items are bought one at a time through Me and do not pass through HandOver, so its news and
    // its log entry do not apply to them here.
    if (goods.kind == GoodsKind::Item) return core().Get<Me>().BuyItem(goods.id, 1, now, lower);
    return HandOver(core(), goods, PayPrice(core(), {lower(listPrice->cash), lower(listPrice->diamonds)}, now));
  }
};

// One box for each goods. They are bought through an action of their own, since the server decides what they hold.
class RandomBuy final : public ShopEvent {
 public:
  using ShopEvent::ShopEvent;

  void InitSetting(EventSetting& event) override {
    ShopEvent::InitSetting(event);
    // The icon is copied before it is cleared on the next line; the other way round, item_icon
    // would be empty as well.
    event.fields.Set("item_icon", Value(event.fields["icon"]));
    event.fields.Set("icon", {});
  }

  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override {
    // Calls TimedEvent by name and so passes over ShopEvent's own version of the check.
    return TimedEvent::CheckIsActive(event, now) && IsRoleOldEnough(event, now);
  }

  int CheckHintNum(const EventSetting& event, TimeStamp) const override {
    // The number left may be below zero, which must not show as a hint.
    return std::max(core().Get<Draw>().IsRandomBuyFree(event.id).left, 0);
  }

 private:
  // Builds the whole list itself, without ShopEvent::ReadShop. Costumes come first and items after
  // them, and the chances below rely on that order.
  void ReadShop(Fields& io, ShopTerms& shop) const override {
    io.Optional("money2", shop.money2);
    io.Optional("money3", shop.money3);
    if (io.Has("free_count")) ReadPrice(io, "free_count", shop.free_count);
    ForEachGoodsSlot(io, GoodsKind::Costume, SHOP_SLOTS, [&](Goods goods, const GoodsSlot& slot) {
      shop.goods.push_back({.goods = goods, .init_id = slot.number()});
    });
    ForEachGoodsSlot(io, GoodsKind::Item, SHOP_SLOTS, [&](Goods goods, const GoodsSlot& slot) {
      // costume3 gets init_id 3 and item3 gets 103, so the two kinds keep apart as long as
      // SHOP_SLOTS does not exceed 100.
      EventGoods offer{.goods = goods, .init_id = RANDOM_ITEM_ID_BASE + slot.number()};
      io.Optional(slot.Column("_count"), offer.item_count);
      // An item with a count of 0 or less, or one that does not exist, is left out and takes no
      // chance. Costumes are not tested here.
      if (offer.item_count > 0 && GoodsExists(core(), goods)) shop.goods.push_back(offer);
    });

    std::vector<int> chances;
    io.Split("chance", chances, ',');
    // Without the column, all goods get the same weight.
    if (chances.empty()) chances.assign(shop.goods.size(), 1);
    Ensure(chances.size() == shop.goods.size(),
           Text("random_buy活动id：", Content(io.Raw("id")), "，概率个数与商品个数不一致"));
    // Chances go by position among the goods that were kept, not by slot number. With costume1,
    // costume4 and item2, "10,20,30" gives 10 to costume1, 20 to costume4 and 30 to item2.
    for (size_t i = 0; i < chances.size(); ++i) shop.goods[i].chance = chances[i];
  }

  bool Buy(const EventSetting&, const EventGoods&, const EventGoods&, TimeStamp) override { return false; }
};

}  // namespace

void AddDiscountEvents(EventRegistry& registry, Core& core) {
  AddHandler<DiscountBuy>(registry, core, event_type::DISCOUNT_BUY);
  AddHandler<RareCostumeBuy>(registry, core, event_type::RARE_COSTUME_BUY);
  AddHandler<RandomBuy>(registry, core, event_type::RANDOM_BUY);
}

}  // namespace perlan::core
