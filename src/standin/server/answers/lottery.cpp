// Rolls the fortune cards: now and then a rare costume, else some cash.
#include "core/lottery/lottery.h"

#include "standin/server/answers.h"

namespace perlan::standin {
namespace {

constexpr int ONE_RARE_IN = 10;
constexpr int TEN_CARDS = 10;

LotteryReward RollCard(GameServer& server, const LotteryOrder& order) {
  LotteryReward card{.astro = server.random.Random(ASTRO_COUNT)};
  const std::span<const int> rares = server.core.lottery.GetRareCostumeList(order.type);
  if (!rares.empty() && server.random.Random(ONE_RARE_IN) == 1) {
    card.costume = Math::Pick(server.random, rares);
  } else {
    card.money1 = 100 * server.random.Random(5);
  }
  return card;
}

}  // namespace

void AnswerLottery(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::LOTTERY,
            [&server](const LotteryOrder& order) { server.Send(message::LOTTERY, RollCard(server, order)); });
  server.On(action::LOTTERY_TEN_TIMES, [&server](const LotteryOrder& order) {
    std::vector<LotteryReward> cards;
    while (Count(cards) < TEN_CARDS) cards.push_back(RollCard(server, order));
    server.Send(message::LOTTERY_TEN_TIMES, cards);
  });
}

}  // namespace perlan::standin
