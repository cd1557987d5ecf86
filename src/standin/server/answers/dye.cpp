// The dye workshop's answers: what a pick, a stir and a bottle yield, the dyeing's word, and the random shop's draws.
#include "core/item/item.h"
#include "core/shop/protocol.h"
#include "core/shop/shop.h"
#include "standin/server/answers.h"

namespace perlan::standin {
namespace {

// A powder's row tells the player what it makes: "可以制成红色染料" makes the item named 红色染料.
constexpr std::string_view MAKES = "可以制成";

std::optional<int> DyeOfPowder(const GameServer& server, int powderId) {
  const DyePowder* powder = server.core.Get<core::Shop>().GetDyePowerListById(powderId);
  if (!powder || !powder->desc.starts_with(MAKES)) return std::nullopt;
  const std::string_view dye = std::string_view(powder->desc).substr(MAKES.size());
  for (const auto& [id, item] : server.core.Get<core::Item>().GetItemSetting()) {
    if (item.name == dye) return id;
  }
  return std::nullopt;
}

// The dye of what the bottle held as it was emptied: the powder stays on record until the answer, but a later action
// of the batch may fill the bottle again.
std::optional<int> DyeInBottle(const GameServer& server, const RanliaoRequest& request) {
  if (request.ntype != TYPE_RANLIAO_GETT3) return std::nullopt;
  const DyeBottle* bottle =
      Nth(server.core.Get<core::Shop>().GetRanSeCaiLiao().bottle_list, request.nbottle.value_or(0));
  return bottle && bottle->item ? DyeOfPowder(server, *bottle->item) : std::nullopt;
}

RanliaoAnswer Yield(const GameServer& server, const RanliaoRequest& request, std::optional<int> dye) {
  const Shop& shop = server.core.Get<core::Shop>();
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
    case TYPE_RANLIAO_GETT3:
      if (dye) {
        answer.reward_item_id = *dye;
        answer.reward_item_count = 1;
      }
      break;
    default:
      break;
  }
  return answer;
}

RandomShopRecord Drawn(const GameServer& server, RandomShopType type) {
  const Shop& shop = server.core.Get<core::Shop>();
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
  server.OnAccepted(action::RANSE_CAILIAO, [&server](const RanliaoRequest& request) {
    return [&server, request, dye = DyeInBottle(server, request)] {
      server.Send(message::RANSE_CAILIAO, Yield(server, request, dye));
    };
  });
  server.On(action::RANSE, [&server](const DyeOrder& order) { server.Send(message::RANSE, order); });
  server.On(action::RANDOM_SHOP, [&server](const RandomShopRequest& request) {
    server.Send(message::RANDOM_SHOP, {.ntype = request.ntype, .tbRandomShop = Drawn(server, request.ntype)});
  });
}

}  // namespace perlan::standin
