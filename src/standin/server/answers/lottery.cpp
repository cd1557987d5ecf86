// Rolls the fortune cards (now and then a rare costume, else some cash), the wheel's and the recharge lottery's prizes
// by their chances, and the lucky cat's diamonds; and checks gift codes, each of which a player can use once and
// whose gift comes by mail.
#include "core/lottery/lottery.h"

#include "core/activity/activity.h"
#include "core/draw/draw.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/mail.h"
#include "standin/server/answers.h"

namespace perlan::standin {
namespace {

// Random(n) gives 1 to n, so comparing the roll with 1 makes the chance one in ten.
constexpr int ONE_RARE_IN = 10;
// Serves twice: as the size of the ten-card order, and as the number of draws from which the
// recharge lottery adds its extra item.
constexpr int TEN_CARDS = 10;
constexpr std::string_view USED_CODES = "gift_codes";
// The codes that the operator has handed out, each with the gift that it mails; any other is unknown.
struct GiftCodeGift {
  std::string_view code;
  SystemReward gift;
};
// Codes are compared exactly, so "star2026" does not match "Star2026".
const GiftCodeGift GIFT_CODES[] = {
    {"PERLAN88", {.money2 = 88}}, {"Star2026", {.money1 = 2026}}, {"LUCKY777", {.item = ItemStack{301, 7}}}};
constexpr std::string_view SPENT_CODE = "OLDCODE1";  // used up by other players

// Cards are rolled independently, so ten of them may repeat a sign or a costume. A card carries
// either a costume or cash, never both: the cash is 100 to 500 in steps of 100, and it is also
// what comes when the order's type has no rare costumes.
LotteryReward RollCard(GameServer& server, const LotteryOrder& order) {
  LotteryReward card{.astro = server.random.Random(ASTRO_COUNT)};
  const std::span<const int> rares = server.core.Get<core::Lottery>().GetRareCostumeList(order.type);
  if (!rares.empty() && server.random.Random(ONE_RARE_IN) == 1) {
    card.costume = Math::Pick(server.random, rares);
  } else {
    card.money1 = 100 * server.random.Random(5);
  }
  return card;
}

// A costume that the player has already comes as its exchange, where it has one.
DrawPrize Prize(const GameServer& server, const DrawPrizeSetting& row) {
  if (!row.costume_id) return {.item_id = row.item_id, .item_count = row.item_count};
  DrawPrize prize{.costume_id = row.costume_id};
  const ExistExchange* exchange = server.core.Get<core::Lottery>().GetExistCostumeExchange(*row.costume_id);
  // Both the exchange and the owned costume are needed for exist_item. The prize keeps its
  // costume_id even then, so the receiver can tell which costume was exchanged.
  if (exchange && server.core.Get<core::Me>().GetCostumeStatus(*row.costume_id)) {
    prize.exist_item = ExistItem{.item = exchange->item, .count = exchange->count};
  }
  return prize;
}

// The rows must not be empty, as the result is dereferenced at once. A chance below 1 weighs as 1:
// chances of 0, 3 and 6 become weights of 1, 3 and 6, so the first row still comes once in ten.
// The rows point into the settings, so the returned reference outlives the caller's list.
const DrawPrizeSetting& Roll(GameServer& server, const std::vector<const DrawPrizeSetting*>& rows) {
  return *Math::RandomFromList(server.random, rows,
                               [](const DrawPrizeSetting* row) { return std::max(row->chance, 1.0); });
}

CircleDrawAnswer Wheel(GameServer& server, const CircleDrawOrder& order) {
  CircleDrawAnswer answer{.draw_id = order.draw_id};
  const CircleDrawSetting* wheel = server.core.Get<core::Draw>().GetCircleDrawSetting(order.draw_id);
  // An unknown or empty wheel is answered with its id alone and no reward list, which also keeps
  // Roll from getting an empty list.
  if (!wheel || wheel->reward_list.empty()) return answer;
  std::vector<const DrawPrizeSetting*> rows;
  for (const DrawPrizeSetting& row : wheel->reward_list) rows.push_back(&row);
  // The order's mult_count is just a switch; how many spins it stands for is read from the wheel's
  // setting.
  const int count = order.mult_count ? wheel->mult_count : 1;
  answer.reward.emplace();
  for (int n = 0; n < count; ++n) answer.reward->push_back(Prize(server, Roll(server, rows)));
  const CircleDrawRecord* record = server.core.Get<core::Me>().GetCircleDrawInfo(order.draw_id);
  // The answer carries the new running total, not this order's spins: 20 earlier spins and an
  // order of 10 give 30. A player without a record starts from 0.
  answer.draw_count = (record ? record->nRelativeCount : 0) + count;
  return answer;
}

// The day's free draws go first; a prize that comes only once is not rolled again. Ten draws bring the lottery's
// extra item besides.
CostLuckyAnswer RechargeDraw(GameServer& server, const CostLuckyOrder& order) {
  CostLuckyAnswer answer{.draw_id = order.draw_id};
  const CostLuckySetting* lottery = server.core.Get<core::Draw>().GetCostLuckySetting(order.draw_id);
  if (!lottery) return answer;
  const TimeStamp now = server.Now();
  const CostLuckyRecord& record = server.core.Get<core::Me>().GetCostLuckyInfo(order.draw_id);
  // With 3 free draws a day, 2 of them left and an order of 10, free is 2 and freeToday, those
  // already used today, is 1. The counters then grow by 8 paid and 2 free draws, and today's free
  // count becomes 3.
  const int free = std::min(server.core.Get<core::Me>().GetCostLuckyFreeCount(order.draw_id, now), order.count);
  const int freeToday =
      lottery->daily_free_count - server.core.Get<core::Me>().GetCostLuckyFreeCount(order.draw_id, now);
  CostLuckyCounters counters{.nUseCount = record.nUseCount + order.count - free,
                             .nUseFreeCount = record.nUseFreeCount + free,
                             .nTodayUseFreeCount = free > 0 ? freeToday + free : record.nTodayUseFreeCount,
                             .tbLastUseFreeTime = free > 0 ? now : record.tbLastUseFreeTime};
  // Starts with the positions won in earlier orders and grows during this one, so a single-win
  // prize cannot come twice within one order either.
  std::set<int> won;
  for (const auto& [pos, prize] : record.tbGetRewardList) won.insert(pos);
  answer.reward.emplace();
  for (int n = 0; n < order.count; ++n) {
    // Rebuilt for each draw, because the draw before may have taken a prize out of the running.
    std::vector<const DrawPrizeSetting*> rows;
    for (const DrawPrizeSetting& row : lottery->reward_list) {
      if (!row.no_repeat || !won.contains(row.pos)) rows.push_back(&row);
    }
    // Once all that is left has been won, the draws end early; Roll could not take an empty list.
    if (rows.empty()) break;
    const DrawPrizeSetting& row = Roll(server, rows);
    if (row.no_repeat) {
      won.insert(row.pos);
      // Just the prizes that come once are listed; those that may repeat need no memory of having
      // been won.
      counters.list.push_back({{"pos", row.pos}, {"costume_id", row.costume_id}, {"item_id", row.item_id}});
    }
    answer.reward->push_back(Prize(server, row));
  }
  // The extra item is added once, however far the order goes past ten, and is marked as extra to
  // set it apart from the rolled prizes.
  if (order.count >= TEN_CARDS && lottery->mult_reward_item) {
    answer.reward->push_back({.item_id = lottery->mult_reward_item, .item_count = 1, .extra = true});
  }
  answer.draw = std::move(counters);
  return answer;
}

LuckyCatAnswer Cat(GameServer& server) {
  const LuckyCatCount draws = server.core.Get<core::Me>().GetLuckyCatLeftCount();
  // The step is that of the draw about to be made: after 2 used draws, the setting for the third
  // is read.
  const LuckyCatStep& step = server.core.Get<core::Draw>().GetLuckyCatSetting(draws.used + 1);
  const std::span<const Record> chances = server.core.Get<core::Draw>().GetLuckyCatChanceSetting(step.chance_id);
  if (chances.empty()) return {.reward_money2 = step.get_min_money2, .time = server.Now()};
  // Two rolls decide the diamonds: first a band by its chance, then an amount between that band's
  // bounds. A step without bands has already been answered with its minimum.
  const Record& band =
      Math::RandomFromList(server.random, chances, [](const Record& row) { return Decode<Number>(row["chance"]); });
  const int low = Decode<int>(band["min_money2"]);
  const int high = Decode<int>(band["max_money2"]);
  return {.reward_money2 = server.random.Random(low, high), .time = server.Now()};
}

// The checks go from the code to the player: spent, unknown, then used by this account. Only a
// code that passes all three is recorded and mailed.
PresentCodeResult GiftCode(GameServer& server, const std::string& code) {
  if (code == SPENT_CODE) return PRESENT_EXCHANGE_EXCEED_LIMIT;
  const auto* known = std::ranges::find(GIFT_CODES, code, &GiftCodeGift::code);
  if (known == std::end(GIFT_CODES)) return PRESENT_EXCAHNGE_CODE_NOT_FOUND;
  Value used = server.ReadTable(USED_CODES);
  if (used.IsNull()) used = Record();
  // The table maps an account to the list of codes it has used. An account without an entry starts
  // with an empty list, and the other accounts' entries are written back as they were read.
  List mine = used[server.account()].IsNull() ? List() : Decode<List>(used[server.account()]);
  if (std::ranges::find(mine, Value(code)) != mine.end()) return PRESENT_EXCAHNGE_INVALID_CODE;
  mine.emplace_back(code);
  Record table = Decode<Record>(used);
  table.Set(server.account(), std::move(mine));
  // The use is recorded before the gift is mailed, so a repeated request finds the code used. The
  // gift itself is granted when the player replies to the notice in her mailbox.
  server.WriteTable(USED_CODES, table);
  server.lobby().Mail(server.account(), {.type = MSG_TYPE_SYSTEM_NOTICE,
                                         .name = "系统",
                                         .title = "兑换码奖励",
                                         .content = "恭喜您兑换成功，这是您的兑换码奖励。",
                                         .reward = known->gift});
  return PRESENT_EXCAHNGE_SUCCESS;
}

}  // namespace

// The handlers outlive this call. Capturing the local reference binds them to the server itself,
// so they stay valid as long as the server does.
void AnswerLottery(const Backend& backend) {
  GameServer& server = backend.server;
  server.On(action::LOTTERY,
            [&server](const LotteryOrder& order) { server.Send(message::LOTTERY, RollCard(server, order)); });
  server.On(action::LOTTERY_TEN_TIMES, [&server](const LotteryOrder& order) {
    std::vector<LotteryReward> cards;
    while (Count(cards) < TEN_CARDS) cards.push_back(RollCard(server, order));
    server.Send(message::LOTTERY_TEN_TIMES, cards);
  });
  server.On(action::CIRCLE_DRAW,
            [&server](const CircleDrawOrder& order) { server.Send(message::CIRCLE_DRAW, Wheel(server, order)); });
  server.On(action::COST_LUCKY,
            [&server](const CostLuckyOrder& order) { server.Send(message::COST_LUCKY, RechargeDraw(server, order)); });
  server.On(action::LUCKY_CAT, [&server] { server.Send(message::LUCKY_CAT, Cat(server)); });
  server.On(action::PRESENT_CODE,
            [&server](const std::string& code) { server.Send(message::PRESENT_CODE, GiftCode(server, code)); });
}

}  // namespace perlan::standin
