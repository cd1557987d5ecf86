// The dye workshop's answers: what a pick, a stir and a bottle yield, the dyeing's word, and the random shop's draws.
#include "core/shop/protocol.h"
#include "core/shop/shop.h"
#include "standin/server/answers.h"

namespace perlan::standin {
namespace {

// Each powder makes the dye numbered a hundred above it.
constexpr int DYE_OF_POWDER = 100;

RanliaoAnswer Yield(const GameServer& server, const RanliaoRequest& request) {
  const Shop& shop = server.core.shop;
  RanliaoAnswer answer{request};
  switch (request.ntype) {
    case TYPE_RANLIAO_GETT1:
      answer.item_count = shop.DrawCollectItemCount();
      break;
    case TYPE_RANLIAO_USECOLLECTITEM: {
      int petals = 0;
      for (int ticket = 0; ticket < request.useCollectItem_count.value_or(0); ++ticket) {
        petals += shop.DrawCollectItemCount();
      }
      answer.item_count = petals;
      break;
    }
    case TYPE_RANLIAO_GETT2:
      answer.T2Id = shop.DrawPowder();
      answer.item_count = 1;
      break;
    case TYPE_RANLIAO_GETT3: {
      const DyeBottle* bottle = Nth(shop.GetRanSeCaiLiao().bottle_list, request.nbottle.value_or(0));
      if (bottle && bottle->item) {
        answer.reward_item_id = *bottle->item + DYE_OF_POWDER;
        answer.reward_item_count = 1;
      }
      break;
    }
    default:
      break;
  }
  return answer;
}

RandomShopRecord Drawn(const GameServer& server, RandomShopType type) {
  const Shop& shop = server.core.shop;
  const TimeStamp now = server.Now();
  RandomShopRecord record;
  if (const RandomShopRecord* own = shop.GetRandomShopInfo()) record = *own;
  if (type == RANDOM_SHOP_INIT) {
    record = {.tbTimeSpan = shop.GetRandomShopTimeSpan(now),
              .tbSelfRefreshTime = shop.GetRandomShopSelfRefreshTimeSpan(now)};
  }
  if (type != RANDOM_SHOP_BUY) record.tbSellItems = shop.GetRandomShopSellItems();
  return record;
}

}  // namespace

void AnswerDye(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::RANSE_CAILIAO,
            [&server](const RanliaoRequest& request) { server.Send(message::RANSE_CAILIAO, Yield(server, request)); });
  server.On(action::RANSE, [&server](const DyeOrder& order) { server.Send(message::RANSE, order); });
  server.On(action::RANDOM_SHOP, [&server](const RandomShopRequest& request) {
    server.Send(message::RANDOM_SHOP, {.ntype = request.ntype, .tbRandomShop = Drawn(server, request.ntype)});
  });
}

}  // namespace perlan::standin
