/*
 * Carries a shop from its settings to a sale: the goods are read into the event's ShopTerms, and
 * both the active check and a purchase work from that list. A purchase first finds the event's own
 * offer for the request, then hands both to the subclass's Buy. Subclasses replace ReadShop and
 * IsOnSale where one sale of each goods doesn't fit.
 */
#include "core/activity/events/shop_event.h"

namespace perlan::core {

void ShopEvent::InitSetting(EventSetting& event) {
  event.AllowPicture();
  const RecordLoan record(event.fields);
  const Place place = Place::InSettings("record");
  Fields io(record.value(), place);
  ReadShop(io, event.SetTerms(ShopTerms{}));
}

bool ShopEvent::CheckIsActive(const EventSetting& event, TimeStamp now) const {
  if (!TimedEvent::CheckIsActive(event, now) || !IsRoleOldEnough(event, now)) return false;
  return !event.fields["whole_period"].IsSet() ||
         FindIf(event.Terms<ShopTerms>().goods, [&](const EventGoods& offer) { return IsOnSale(event, offer, now); });
}

bool ShopEvent::OnAction(const EventSetting& event, TimeStamp now, const Value& param) {
  const auto wanted = Decode<EventGoods>(param, Place("param"));
  const EventGoods* offer = FindOffer(event.Terms<ShopTerms>().goods, wanted);
  // Energy offers skip the lookup of their goods, while any other kind must exist.
  if (!offer || (offer->kind != OfferKind::Energy && !GoodsExists(core(), offer->goods))) return false;
  return Buy(event, *offer, wanted, now);
}

void ShopEvent::ReadShop(Fields& io, ShopTerms& shop) const {
  for (const GoodsKind kind : GOODS_KINDS) {
    ForEachGoodsSlot(io, kind, SHOP_SLOTS, [&](Goods goods, const GoodsSlot&) { shop.goods.push_back({goods}); });
  }
}

bool ShopEvent::IsOnSale(const EventSetting&, const EventGoods& offer, TimeStamp) const {
  return !OwnsGoods(core(), offer.goods);
}

}  // namespace perlan::core
