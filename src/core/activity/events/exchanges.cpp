// The events that are paid in an event item.
#include "core/activity/events/shop_event.h"

namespace perlan::core {
namespace {

// The items that picture the energy offers, by slot.
constexpr std::array ENERGY_OFFER_ITEMS{1700110, 1700111, 1700112};

// Its rewards go one at a time, the cheapest first. Without any it is hidden, but its item still drops.
class CollectExchange final : public TimedEvent {
 public:
  using TimedEvent::TimedEvent;

  void InitSetting(EventSetting& event) override {
    event.RequirePicture();
    const std::optional<std::string> icon = event.GetText("item_icon");
    Ensure(icon.has_value(), "item_icon: missing");
    // The field is overwritten with its full path, so this must run once for each record; a second
    // run would put the folder in front twice.
    event.fields.Set("item_icon", Text(EVENT_IMAGE_FOLDER, *icon));
    event.ReadTerms<CollectExchangeTerms>();
  }

  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override {
    return TimedEvent::CheckIsActive(event, now) && !event.Terms<CollectExchangeTerms>().reward.empty();
  }

  bool CheckIsWorkHidden(const EventSetting& event, TimeStamp now) const override {
    // Asks TimedEvent and not the override above, which is false for an empty reward list and
    // would stop the drops too.
    return TimedEvent::CheckIsActive(event, now);
  }

  int CheckHintNum(const EventSetting& event, TimeStamp) const override { return NextReward(event) ? 1 : 0; }

  bool OnAction(const EventSetting& event, TimeStamp, const Value&) override {
    // The request's param is ignored. The reward is worked out again, so a claim can only give the
    // one that is next in line.
    const ThresholdReward* reward = NextReward(event);
    if (!reward || !GoodsExists(core(), reward->goods)) return false;
    // A fractional price is rounded up: 2.5 takes 3 items, and a whole count that reaches 2.5 is
    // at least 3. The items go before the reward is granted, so a failed removal gives nothing.
    if (!core().Get<Me>().RemoveItem(event.Terms<CollectExchangeTerms>().event_item, CeilToInt(reward->require)))
      return false;
    GrantGoods(core(), reward->goods);
    return true;
  }

 private:
  // The first that is not owned, when the items held reach it.
  const ThresholdReward* NextReward(const EventSetting& event) const {
    const auto& terms = event.Terms<CollectExchangeTerms>();
    // Without a single event item there is no next reward, even if the price were 0.
    if (!OwnsGoods(core(), {GoodsKind::Item, terms.event_item})) return nullptr;
    const auto* next =
        FindIf(terms.reward, [this](const ThresholdReward& row) { return !OwnsGoods(core(), row.goods); });
    // Only the first unowned reward is considered, so a later one never jumps the queue. With
    // prices of 10 and 30, the first owned and 20 items held, the result is null until 30 are
    // held. The pointer leads into the event's terms and must not outlive them.
    return next && next->require <= core().Get<Me>().GetItemCount(terms.event_item) ? next : nullptr;
  }
};

// Shown for all its days, whatever the role's age and whatever is left.
class Exchange : public ShopEvent {
 public:
  using ShopEvent::ShopEvent;

  bool CheckIsActive(const EventSetting& event, TimeStamp now) const override {
    return TimedEvent::CheckIsActive(event, now);
  }
};

class TimeLimitedExchange final : public Exchange {
 public:
  using Exchange::Exchange;

 private:
  void ReadShop(Fields& io, ShopTerms& shop) const override {
    io.Required("event_item", shop.event_item);
    // The order of GOODS_KINDS is the order of the offers: costumes, items, star costumes, baby
    // costumes.
    for (const GoodsKind kind : GOODS_KINDS) {
      ForEachGoodsSlot(io, kind, SHOP_SLOTS, [&](Goods goods, const GoodsSlot& slot) {
        // The offer is added first and its price read straight into it. The reference is used at
        // once, as the next emplace_back may move the list.
        ReadPrice(io, slot.Column("_require"), shop.goods.emplace_back(EventGoods{goods}).require_count);
      });
    }
  }

  bool Buy(const EventSetting& event, const EventGoods& offer, const EventGoods& wanted, TimeStamp) override {
    const int token = event.Terms<ShopTerms>().event_item;
    if (OwnsGoods(core(), offer.goods) || core().Get<Me>().GetItemCount(token) < wanted.require_count) return false;
    // What is paid is the offer's own price, and the goods follow only once the removal has
    // succeeded.
    if (!core().Get<Me>().RemoveItem(token, offer.require_count)) return false;
    GrantGoods(core(), offer.goods);
    return true;
  }
};

class DailyExchange final : public Exchange {
 public:
  using Exchange::Exchange;

 private:
  void ReadShop(Fields& io, ShopTerms& shop) const override {
    io.Required("event_item", shop.event_item);
    for (int n = 1; const int picture : ENERGY_OFFER_ITEMS) {
      // The number advances for absent slots too, so each picture stays with its slot: energy2
      // shows 1700111 even when there is no energy1.
      const GoodsSlot slot("energy", n++);
      if (!io.Has(slot.Column())) continue;
      EventGoods& offer = shop.goods.emplace_back(EventGoods{{GoodsKind::Item, picture}, OfferKind::Energy});
      // The bare column, such as "energy2", holds the amount of energy, and "energy2_require" its
      // price. The item id in the offer is only a picture, which is why Buy looks at the offer's
      // kind first.
      ReadPrice(io, slot.Column(), offer.energy);
      ReadPrice(io, slot.Column("_require"), offer.require_count);
    }
    ForEachGoodsSlot(io, GoodsKind::Item, SHOP_SLOTS, [&](Goods goods, const GoodsSlot& slot) {
      EventGoods& offer = shop.goods.emplace_back(EventGoods{goods});
      ReadPrice(io, slot.Column("_require"), offer.require_count);
      io.Optional(slot.Column("_count"), offer.limit_count);
    });
  }

  // Energy can be had once a day. An item's limit looks only at what was exchanged before this request.
  bool Buy(const EventSetting& event, const EventGoods& offer, const EventGoods& wanted, TimeStamp now) override {
    const bool isEnergy = offer.kind == OfferKind::Energy;
    // The daily count is kept under the item's id, or for energy under its amount, so two energy
    // offers of the same amount share one use a day.
    const int key = isEnergy ? offer.energy : offer.goods.id;
    // Energy ignores the requested count. An item request without one counts as 0 and is refused
    // below.
    const int count = isEnergy ? 1 : wanted.buy_count.value_or(0);
    const int limit = isEnergy ? 1 : offer.limit_count;
    // A limit of 0 or less means no limit. With a limit of 5 and 4 exchanged earlier today, a
    // request for 3 still passes.
    if (count < 1 || (limit > 0 && core().Get<Me>().CheckDailyExchangeItem(key, now) >= limit)) return false;
    const int token = event.Terms<ShopTerms>().event_item;
    // Multiplied as Number and not as int, so that a large requested count does not overflow.
    const Number cost = static_cast<Number>(offer.require_count) * count;
    // At least one token must be held, even for an offer that costs nothing.
    if (core().Get<Me>().GetItemCount(token) < std::max<Number>(cost, 1)) return false;

    core().Get<Me>().RemoveItem(token, FloorToInt(cost));
    core().Get<Me>().SignDailyExchangeItem(key, count, now);
    // The entry's open_count is the price of a single unit; the number of units appears only as
    // reward_count.
    Record entry{{"item", token}, {"open_count", offer.require_count}, {"money1", 0}, {"money2", 0}};
    if (isEnergy) {
      core().Get<Me>().AddEnergy(offer.energy, true, now);
      entry.Set("energy", offer.energy);
    } else {
      core().Get<Me>().AddItem(key, count);
      entry.Merge({{"reward_item", key}, {"reward_count", count}});
    }
    // Read after the removal, so the log shows what is left.
    entry.Set("total_count", core().Get<Me>().GetItemCount(token));
    core().RecordLog("use_item", std::move(entry));
    return true;
  }
};

}  // namespace

void AddExchangeEvents(EventRegistry& registry, Core& core) {
  AddHandler<CollectExchange>(registry, core, event_type::COLLECT_EXCHANGE);
  AddHandler<TimeLimitedExchange>(registry, core, event_type::TIME_LIMITED_EXCHANGE);
  AddHandler<DailyExchange>(registry, core, event_type::DAILY_EXCHANGE);
}

}  // namespace perlan::core
