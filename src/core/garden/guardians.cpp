// Flowers for the stars, the guardian star that follows its best fan for a week, and the fans' exchange.
#include <cmath>

#include "core/activity/activity.h"
#include "core/garden/garden.h"
#include "core/item/item.h"
#include "core/pet/record.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// Whatever else the order names, it gets only what the row sells.
Goods GoodsOf(const StarExchangeSetting& row, const StarExchangeOrder& order) {
  // Costume, then star costume, then item: the first match wins. The row's own id is tested first
  // because two absent optionals compare equal, and an order without a costume would otherwise
  // match a row without one.
  if (row.costume_id && order.costume_id == row.costume_id) return {GoodsKind::Costume, *row.costume_id};
  if (row.star_costume_id && order.star_costume_id == row.star_costume_id) {
    return {GoodsKind::StarCostume, *row.star_costume_id};
  }
  // Reached when neither costume matched, so the row must be one that sells an item.
  return {GoodsKind::Item, *row.item_id};
}

// Decides whether the goods would be of use before anything is paid. Costumes are refused when
// already owned; items have rules of their own below.
bool CanUse(const Core& core, Goods goods, int count) {
  if (!GoodsExists(core, goods)) return false;
  if (goods.kind != GoodsKind::Item) return !OwnsGoods(core, goods);
  const ItemSetting& item = *core.Get<Item>().GetItemSetting(goods.id);
  // A design map is no use once the player has the costume it leads to.
  if (item.type == ITEM_TYPE_DESIGN_MAP && item.costume && core.Get<Me>().GetCostumeStatus(*item.costume)) return false;
  // A unique item can be had once and singly. For the others a count of 0, which is what an order
  // without item_count comes to, is refused here.
  return item.unique ? count == 1 && !OwnsGoods(core, goods) : count >= 1;
}

}  // namespace

// Unfollowing and the exchange have no message here: their action handlers do the whole job. The
// query for standings gives the same release as answer handler and as extra callback, so
// bGardenStar is freed either way.
void Garden::RegisterStars(Sync& sync) {
  sync.Add(action::SEND_FLOWER, this, &Garden::c2sSendFlower);
  sync.Add(action::GARDEN_STAR, this, &Garden::c2sGardenStar);
  sync.Add(action::STAR_FOLLOW, this, &Garden::c2sStarFollow);
  sync.Add(action::STAR_UNFOLLOW, this, &Garden::c2sStarUnfollow);
  sync.Add(action::GARDEN_STAR_EXCHANGE, this, &Garden::c2sGardenStarExchange);
  sync.Accept(message::SEND_FLOWER);
  sync.Add(message::GARDEN_STAR, this, &Garden::s2cGardenStar, [this] { s2cGardenStar(); });
  sync.Add(message::STAR_FOLLOW, this, &Garden::s2cStarFollow);
}

// An id that is not a flower is worth 0. The married star's bonus is rounded down by itself: at a
// rate of 0.1, 25 points would earn floor(2.5) = 2 more, 27 in all.
Number Garden::GetSendFlowerPoint(int starId, int flowerId, int count) const {
  const ItemSetting* flower = ItemOfType(flowerId, ITEM_TYPE_FLOWER);
  const Number points = flower ? flower->point * count : 0;
  return core().Get<Me>().GetMarriedStar() == starId ? points + std::floor(points * SEND_FLOWER_EXTRA_POINT_RATE)
                                                     : points;
}

// The standings are the server's: the points are only logged here.
bool Garden::c2sSendFlower(TimeStamp now, const FlowerGift& gift) {
  const GardenStarSetting* star = GetGardenStarSetting(gift.star_id);
  if (!star || (star->event && !core().Get<Activity>().CanSendFlowerToEventStar(now, gift.star_id))) return false;
  const ItemSetting* flower = ItemOfType(gift.item_id, ITEM_TYPE_FLOWER);
  // Taking the flowers is the last test, so a refused gift costs nothing and everything after it
  // goes through.
  if (!flower || !core().Get<Me>().RemoveItem(flower->id, gift.item_count)) return false;

  core().Get<Me>().AddFame(gift.item_count * flower->send_fame);
  const Number points = GetSendFlowerPoint(gift.star_id, flower->id, gift.item_count);
  core().RecordLog("send_flower", {{"flower_id", flower->id},
                                   {"flower_count", gift.item_count},
                                   {"star_id", gift.star_id},
                                   {"add_point", points},
                                   {"total_point", gift.my_point + points}});
  return true;
}

// The flag is taken last. A query for an unknown star must not take it, since no answer would come
// to release it.
bool Garden::c2sGardenStar(const GardenStarQuery& query) {
  return (!query.star_id || GetGardenStarSetting(*query.star_id)) && state().bGardenStar.Take();
}

bool Garden::s2cGardenStar() { return state().bGardenStar.Release(); }

// A grant from another week is not erased, it merely stops counting. Ask here rather than reading
// tbFollowStar, which may still hold last week's star.
std::optional<int> Garden::GetFollowStar(TimeStamp now) const {
  const std::optional<FollowStar>& grant = garden().tbFollowStar;
  if (!grant || Time::CompareWeek(now, grant->tbTime, GARDEN_STAR_REWARD_DELAY_TIME) != 0) return std::nullopt;
  return grant->nStarId;
}

// Refuses only the star that is already followed this week. With no current star the empty
// optional differs from any id, so the request passes. Nothing is stored until s2cStarFollow.
bool Garden::c2sStarFollow(TimeStamp now, int starId) { return GetFollowStar(now) != starId; }

// A following star takes the place of a following pet.
bool Garden::s2cStarFollow(const StarFollowAnswer& answer) {
  // A refusal, or an answer without a time, counts as handled but changes nothing: the pet stays
  // and so does the earlier star.
  if (!answer.status || !answer.time) return true;
  if (const PetInfo* carried = core().Get<Me>().GetBringPet()) {
    PetInfo pet = *carried;
    pet.bBring = false;
    core().Get<Me>().SetPetInfo(pet.nPetId, pet);
  }
  // Overwrites any earlier star. The week is reckoned from the answer's time, not from the moment
  // of asking.
  garden().tbFollowStar = {answer.star_id, *answer.time};
  core().Get<Me>().SetUpdatePublic();
  return true;
}

// An expired grant is nothing to unfollow: it gives false and the old record stays.
bool Garden::c2sStarUnfollow(TimeStamp now) {
  if (!GetFollowStar(now)) return false;
  garden().tbFollowStar.reset();
  core().Get<Me>().SetUpdatePublic();
  return true;
}

bool Garden::c2sGardenStarExchange(const StarExchangeOrder& order) {
  const StarExchangeSetting* row = GetStarExchangeList(order);
  if (!row) return false;
  const Goods goods = GoodsOf(*row, order);
  // Costumes come singly whatever item_count says. An item order without a count becomes 0, which
  // CanUse turns down.
  const int count = goods.kind == GoodsKind::Item ? order.item_count.value_or(0) : 1;
  const int cost = Times(row->cost_count, count);
  // CanUse has to come before RemoveItem: the other way round, goods that are refused would
  // already have been paid for.
  if (!CanUse(core(), goods, count) || !core().Get<Me>().RemoveItem(row->cost_item, cost)) return false;

  GrantGoods(core(), goods, count);
  // Gives the id for the kind that was bought and an empty value for the other two, so one of the
  // three log fields is filled.
  const auto idOf = [goods](GoodsKind kind) { return goods.kind == kind ? Value(goods.id) : Value(); };
  core().RecordLog("garden_star_exchange", {{"costume", idOf(GoodsKind::Costume)},
                                            {"star_costume", idOf(GoodsKind::StarCostume)},
                                            {"item_id", idOf(GoodsKind::Item)},
                                            {"item_count", count},
                                            {"cost_item", row->cost_item},
                                            {"cost_count", cost}});
  return true;
}

}  // namespace perlan::core
