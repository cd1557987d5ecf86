// The event pages' requests: the jigsaw's reward, the random boxes, the personal discount, the lottery's ladder and
// the boutique's list. The server picks with its seeded draws.
#include <algorithm>

#include "core/activity/activity.h"
#include "core/activity/event_terms.h"
#include "core/activity/protocol.h"
#include "core/draw/protocol.h"
#include "core/jigsaw/protocol.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "standin/server/answers.h"
#include "standin/server/answers/social.h"
#include "standin/server/population.h"

namespace perlan::standin {
namespace {

// Answers each event page from the event settings, the player's records and the server's random
// draws, and stores nothing itself. The handlers at the end pass the request's id or order to one
// function per page and send back what it returns. The random box and the discount find their
// event through ShopOf; when it is missing or offers nothing, the answer goes out with its
// defaults instead of being withheld.
constexpr int LADDER_ROWS = 30;
constexpr int BOUTIQUE_GOODS = 6;

// Null when there is no such event. The pointer leads into the settings, so callers only read
// through it.
const ShopTerms* ShopOf(const GameServer& server, std::string_view type, int id) {
  const EventSetting* event = server.core.Get<core::Activity>().GetEventSetting(type, id);
  return event ? &event->Terms<ShopTerms>() : nullptr;
}

// The first reward that is not taken yet.
JigsawAnswer JigsawReward(const GameServer& server, int eventId) {
  JigsawAnswer answer{.activityId = eventId};
  const std::span<const JigsawRewardEntry> rewards = server.core.Get<core::Me>().GetPuzzleReward(eventId);
  const auto open = std::ranges::find(rewards, false, &JigsawRewardEntry::reward);
  // Reward ids count from 1: with the first two taken and the third open, the id is 3. With none
  // open, or no rewards at all, rewardId keeps its default. Nothing is marked as taken here, so
  // asking again before the record changes names the same reward.
  if (open != rewards.end()) answer.rewardId = static_cast<int>(open - rewards.begin()) + 1;
  return answer;
}

RandomBuyAnswer RandomBox(GameServer& server, const RandomBuyOrder& order) {
  RandomBuyAnswer answer{.id = order.id, .index = order.index, .time = server.Now()};
  const ShopTerms* shop = ShopOf(server, event_type::RANDOM_BUY, order.id);
  if (!shop || shop->goods.empty()) return answer;
  // Weights below 1 are raised to 1, so goods with a chance of 0 can still come up: chances 0 and
  // 3 are drawn as 1 and 3.
  const EventGoods& goods = Math::RandomFromList(
      server.random, shop->goods, [](const EventGoods& g) { return static_cast<Number>(std::max(g.chance, 1)); });
  answer.status = MSG_STATUS_SUCCESS;
  answer.info.init_id = goods.init_id;
  // Just one of the two ids is filled in, by the kind of goods. An item comes at least once even
  // if its row gives no count; a costume has no count.
  if (goods.goods.kind == GoodsKind::Item) {
    answer.info.item_id = goods.goods.id;
    answer.info.item_count = std::max(goods.item_count, 1);
  } else {
    answer.info.costume_id = goods.goods.id;
  }
  return answer;
}

DiscountRoll Discount(GameServer& server, int eventId) {
  DiscountRoll roll{.id = eventId};
  const ShopTerms* shop = ShopOf(server, event_type::DISCOUNT_BUY, eventId);
  if (!shop || shop->rules.empty()) return roll;
  // Draws a rule by its chance as it stands, without the minimum of 1 that RandomBox applies, and
  // keeps only its discount.
  roll.discount = Math::RandomFromList(server.random, shop->rules, &ShopTerms::DiscountChance::chance).discount;
  return roll;
}

// The other players hold a share of the ranking item that follows their fame; the player holds what she has.
LotteryLadderInfo Ladder(const GameServer& server) {
  LotteryLadderInfo info;
  const LotterySetting* lottery = server.core.Get<core::Lottery>().GetLotterySetting(LOTTERY_RANK_TYPE);
  // Zero stands for no ranking item, and the player's own points are then 0 as well.
  const int item = lottery && lottery->item_id ? *lottery->item_id : 0;
  info.point = item ? server.core.Get<core::Me>().GetItemCount(item) : 0;
  std::vector<PlayerFace> faces;
  if (server.lobby().population) faces = server.lobby().population->faces();
  // Added last, so that the stable sort below puts the player behind others with equal points.
  faces.push_back(Self(server));
  for (const PlayerFace& face : faces) {
    // Derived from fame, so it stays the same from one look to the next: fame 12345 gives 123 % 97
    // + 1 = 27, and the remainder keeps it at 97 at most.
    const Number point = face.account == server.account() ? info.point : FloorToInt(face.fame / 100) % 97 + 1;
    info.ladder.push_back({.account = face.account,
                           .name = face.name,
                           .portrait = PortraitOf(server.lobby(), face.account),
                           .fame = face.fame,
                           .photo_frame = face.photo_frame,
                           .point = point});
  }
  std::ranges::stable_sort(info.ladder, std::ranges::greater{}, &LotteryLadderRow::point);
  // Cut only after sorting, so the highest rows remain. The player's own row may fall away, but
  // info.point still tells her what she has.
  if (Count(info.ladder) > LADDER_ROWS) info.ladder.resize(LADDER_ROWS);
  return info;
}

// Each call draws a new list stamped with the current time and keeps no copy, so asking for the
// list and refreshing it work alike.
BoutiqueRecord Boutique(GameServer& server) {
  BoutiqueRecord record{.tbLastTime = server.Now()};
  std::vector<int> items;
  for (const BoutiqueItemSetting& row : server.core.Get<core::Activity>().GetBoutiqueItemSetting())
    items.push_back(row.item_id);
  for (const int item : Math::LotList(server.random, BOUTIQUE_GOODS, items)) record.tbList.push_back({.nItemId = item});
  return record;
}

}  // namespace

void AnswerEventPages(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::JIGSAW, [&server](const JigsawEventRecord& jigsaw) {
    server.Send(message::JIGSAW, JigsawReward(server, jigsaw.id));
  });
  server.On(action::RANDOM_BUY,
            [&server](const RandomBuyOrder& order) { server.Send(message::RANDOM_BUY, RandomBox(server, order)); });
  // The request has the same type as the answer, but only its id is read; the discount sent back
  // is drawn here.
  server.On(action::GET_DISCOUNT_BUY,
            [&server](const DiscountRoll& roll) { server.Send(message::GET_DISCOUNT_BUY, Discount(server, roll.id)); });
  server.On(action::LOTTERY_QUERY_LADDER,
            [&server] { server.Send(message::LOTTERY_QUERY_LADDER, std::optional(Ladder(server))); });
  server.On(action::GET_BOUTIQUE_ITEM,
            [&server] { server.Send(message::GET_BOUTIQUE_ITEM, std::optional(Boutique(server))); });
  server.On(action::REFRESH_BOUTIQUE_ITEM,
            [&server] { server.Send(message::REFRESH_BOUTIQUE_ITEM, std::optional(Boutique(server))); });
}

}  // namespace perlan::standin
