/*
 * Turns an event's open record into the typed terms that the rules work with. Most Describe
 * methods walk numbered columns, such as duty3_class, up to a fixed last slot, pass over the empty
 * ones and collect the rest in a list or in a map keyed by a number. Lists that mix several kinds
 * of goods are sorted once all kinds are in. Records that break a rule are stopped by Ensure,
 * Check or Fail.
 */
#include "core/activity/event_terms.h"

#include <charconv>

#include "base/text.h"

namespace perlan::core {
namespace {

constexpr int REWARD_SLOTS = 8;
constexpr int SHORT_REWARD_SLOTS = 6;
constexpr int DUTY_SLOTS = 12;
constexpr int LOGIN_SLOTS = 12;
constexpr int GUARANTEE_SLOTS = 7;
// Only the recharge goods with ids up to this can have a bonus.
constexpr int BONUS_GOODS = 8;
// Higher numbers in a schedule are lowered to this, so "2-9999999" ends at 1,000,000.
constexpr int MAX_ORDER_NUMBER = 1'000'000;

// On reading, the order matters: RewardClaim takes the first of these keys that it finds.
constexpr std::pair<GoodsKind, std::string_view> CLAIM_KEYS[] = {{GoodsKind::Costume, "nCostumeId"},
                                                                 {GoodsKind::Item, "nItemId"},
                                                                 {GoodsKind::StarCostume, "nStarCostumeId"},
                                                                 {GoodsKind::BabyCostume, "nBabyCostumeId"}};

constexpr std::pair<AccelerationKind, std::string_view> BOOST_COLUMNS[] = {
    {PLAYER_ACCELERATION_RECOVER_ENERGY, "recover_energy"},
    {PLAYER_ACCELERATION_REWARD_FAVOR, "reward_favor"},
    {PLAYER_ACCELERATION_REWARD_GUILD_MONEY, "reward_guild_money"},
    {PLAYER_ACCELERATION_REWARD_BEE_GAME, "bee_game_reward"},
    {PLAYER_ACCELERATION_REWARD_BEE_COIN, "bee_coin"}};

ThresholdReward ReadThreshold(Fields& io, Goods goods, const GoodsSlot& slot) {
  ThresholdReward reward{.goods = goods};
  io.Required(slot.Column("_require"), reward.require);
  io.Optional(slot.Column("_desc"), reward.desc);
  return reward;
}

void AppendThresholds(Fields& io, GoodsKind kind, int last, std::vector<ThresholdReward>& rewards) {
  ForEachGoodsSlot(io, kind, last,
                   [&](Goods goods, const GoodsSlot& slot) { rewards.push_back(ReadThreshold(io, goods, slot)); });
}

template <class Row, class Key>
void SortBy(std::vector<Row>& rows, Key Row::*key) {
  // The sort is stable, so rewards with equal keys stay in the order in which their kinds were
  // read.
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return a.*key < b.*key; });
}

// "3-5;4-6-1": a start, an end and a loop mark for each segment.
std::vector<FreeOrderSegment> ParseSchedule(std::string_view text, const Value& eventId) {
  std::vector<FreeOrderSegment> segments;
  for (const std::string_view piece : Split(text, ';')) {
    std::vector<int> numbers;
    for (const std::string_view number : Split(piece, '-')) {
      // Pieces that are no number are left out, so "3-x-5" reads as 3 to 5. The example above
      // gives 3 to 5 without a loop and 4 to 6 with one.
      if (const std::optional<int> read = ToInt(number)) numbers.push_back(std::min(*read, MAX_ORDER_NUMBER));
    }
    // A piece with fewer than two numbers is dropped without an error, before the checks below see
    // it.
    if (numbers.size() < 2) continue;
    const FreeOrderSegment segment{numbers[0], numbers[1], numbers.size() > 2 && numbers[2] != 0};
    // This applies to the first segment kept, which is why push_back comes after it: "1-2" is
    // refused, "2-3" passes.
    Ensure(!segments.empty() || segment.pstart > 1,
           Text("充值免单规则中不能出现第一单免单，错误活动id：", Content(eventId)));
    Ensure(segment.pend >= segment.pstart, Text("充值免单规则中开始单不能大于结束单，错误活动id：", Content(eventId)));
    segments.push_back(segment);
  }
  return segments;
}

}  // namespace

std::string_view GoodsColumn(GoodsKind kind) {
  const std::string_view key = GoodsKey(kind);
  // Turns a key such as "item_id" into "item". A key without "_id" comes back whole, since substr
  // accepts npos as a length. The result is a view into the key, not a copy.
  return key.substr(0, key.rfind("_id"));
}

ColumnName::ColumnName(std::string_view start, int number, std::string_view ending) {
  char* const begin = text_.data();
  char* const end = begin + text_.size();
  // The 11 characters are the longest a 32-bit int can take, as in -2147483648. With that room
  // assured before the first copy, to_chars cannot fail and its error code needs no check.
  Ensure(start.size() + ending.size() + 11 <= text_.size(), "a column's name is too long");
  char* at = std::copy(start.begin(), start.end(), begin);
  at = std::to_chars(at, end, number).ptr;
  at = std::copy(ending.begin(), ending.end(), at);
  size_ = at - begin;
}

void RechargeRewardTerms::Describe(Fields& io) {
  RechargePrize::Describe(io);
  io.Optional("pre_id", pre_id);
}

void RewardClaim::Describe(Fields& io) {
  // Read ahead of the loop, which returns as soon as it has found the reward's key.
  io.Optional("nItemCount", nItemCount);
  for (const auto& [kind, key] : CLAIM_KEYS) {
    if (io.reading() ? !io.Has(key) : goods.kind != kind) continue;
    goods.kind = kind;
    return io.Required(key, goods.id);
  }
  io.place().Fail("names no reward");
}

void ThresholdTerms::Describe(Fields& io) {
  for (const GoodsKind kind : GOODS_KINDS) AppendThresholds(io, kind, REWARD_SLOTS, reward);
  // Each kind has its own slots, so the thresholds are in order only after this: a costume at 100
  // and an item at 50 end up as 50, 100.
  SortBy(reward, &ThresholdReward::require);
  io.Optional("only_money3", only_money3);
  io.Optional("lottery_type", lottery_type);
  for (int n = 1; n <= DUTY_SLOTS; ++n) {
    // Gaps are allowed: duty1 and duty3 without duty2 make two goals. Once a class is there, its
    // _require must be too.
    if (!io.Has(ColumnName("duty", n, "_class"))) continue;
    DutyGoal& goal = duty.emplace_back();
    io.Required(ColumnName("duty", n, "_class"), goal.dutyClass);
    io.Optional(ColumnName("duty", n, "_type"), goal.type);
    io.Required(ColumnName("duty", n, "_require"), goal.require);
    // A type of 0 or less means the same as no type.
    if (goal.type <= 0) goal.type.reset();
  }
}

void DailyCostTerms::Describe(Fields& io) {
  ForEachGoodsSlot(io, GoodsKind::Item, REWARD_SLOTS, [&](Goods goods, const GoodsSlot& slot) {
    reward.push_back(ReadThreshold(io, goods, slot));
    io.Optional(slot.Column("_count"), reward.back().item_count);
  });
  SortBy(reward, &ThresholdReward::require);
  io.Optional("only_money3", only_money3);
}

void CollectExchangeTerms::Describe(Fields& io) {
  io.Required("event_item", event_item);
  io.Optional("estimate_extra", estimate_extra);
  io.Optional("estimate_drop", estimate_drop);
  io.Optional("stage_id", stage_id);
  // The rank starts at 1, so the first element comes from stage_rank1_drop. GetStageEventItemDrop
  // relies on this when it looks up a rank.
  for (int rank = 1; int& drop : stage_rank_drop) io.Optional(ColumnName("stage_rank", rank++, "_drop"), drop);
  AppendThresholds(io, GoodsKind::Costume, REWARD_SLOTS, reward);
  // Items and star costumes are read up to slot 6 here, the other two kinds up to slot 8.
  AppendThresholds(io, GoodsKind::Item, SHORT_REWARD_SLOTS, reward);
  AppendThresholds(io, GoodsKind::StarCostume, SHORT_REWARD_SLOTS, reward);
  AppendThresholds(io, GoodsKind::BabyCostume, REWARD_SLOTS, reward);
  SortBy(reward, &ThresholdReward::require);
}

void BoostTerms::Describe(Fields& io) {
  io.Optional("loop_type", loop_type);
  io.Optional("loop_mask", loop_mask);
  io.Optional("hour_from", hour_from);
  io.Optional("hour_len", hour_len);
  for (const auto& [kind, column] : BOOST_COLUMNS) io.Optional(column, rates[kind]);
}

void ShareReward::Describe(Fields& io) {
  // The first branch that fits wins: a record with both item_id and reward_money1 gives the item
  // alone. An item without a count is one item, which is why item_count is set only in this
  // branch.
  if (io.Has("item_id")) {
    item_count = 1;
    io.Required("item_id", item_id);
    io.Optional("item_count", item_count);
  } else if (io.Has("costume_id")) {
    io.Required("costume_id", costume);
  } else {
    io.Optional("reward_money1", money1);
    io.Optional("reward_money2", money2);
    io.Optional("reward_energy", energy);
  }
}

void LotteryDiscountTerms::Describe(Fields& io) {
  io.Required("type", type);
  io.Optional("discounts", discounts);
  io.Check(discounts >= 0, "discounts", "negative");
}

void ChanceUpTerms::Describe(Fields& io) {
  for (int n = 1; n <= GUARANTEE_SLOTS; ++n) {
    std::optional<int> costume;
    std::optional<int> times;
    io.Optional(ColumnName("costume", n, "_id"), costume);
    io.Optional(ColumnName("lottery_times", n), times);
    if (costume) costumes.push_back(*costume);
    // A costume with id 101 and 30 times is listed as raised and also guaranteed at draw 30.
    // Without a number of times it is only raised, and when two slots name the same number the
    // later one replaces the earlier.
    if (costume && times) min_guarantee[*times] = *costume;
  }
}

void FundReward::Describe(Fields& io) {
  io.Required("index", index);
  io.Optional("reward_money2", reward_money2);
  io.Optional("cond_level", cond_level);
}

void FundTerms::Describe(Fields& io) {
  io.Required("invest_money2", invest_money2);
  io.Check(invest_money2 >= 0, "invest_money2", "negative");
  io.Optional("need_vip", need_vip);
  for (int n = 1; n <= REWARD_SLOTS; ++n) {
    // The index is the slot's number, not the place in the list: with slots 1 and 3 filled, the
    // rewards keep the indexes 1 and 3. The level is demanded only of slots that pay something.
    FundReward row{.index = n};
    io.Optional(ColumnName("reward", n, "_money2"), row.reward_money2);
    if (row.reward_money2 <= 0) continue;
    io.Required(ColumnName("cond", n, "_level"), row.cond_level);
    reward.push_back(row);
  }
}

void TimeLimitedRewardTerms::Describe(Fields& io) {
  io.Optional("action_type", action_type);
  io.Optional("action_id", action_id);
  io.Optional("reward_costume", reward_costume);
  io.Optional("reward_item_id", reward_item_id);
}

void LoginEventTerms::Describe(Fields& io) {
  io.Optional("type", byDate);
  ForEachGoodsSlot(io, GoodsKind::Costume, LOGIN_SLOTS, [&](Goods goods, const GoodsSlot& slot) {
    reward.push_back({.goods = goods});
    io.Optional(slot.Column("_order"), reward.back().order);
  });
  ForEachGoodsSlot(io, GoodsKind::Item, LOGIN_SLOTS, [&](Goods goods, const GoodsSlot& slot) {
    reward.push_back({.goods = goods});
    io.Optional(slot.Column("_count"), reward.back().item_count);
    io.Required(slot.Column("_order"), reward.back().order);
  });
  SortBy(reward, &LoginEventReward::order);
  // Claims are stored by order alone, so with two equal orders claiming one reward would mark
  // both. Comparing neighbours is enough because the list has just been sorted. Two costumes that
  // both leave out their order share the default and are refused as well.
  for (size_t i = 1; i < reward.size(); ++i) {
    Ensure(reward[i - 1].order != reward[i].order,
           Text("login_event活动的order不能相等，出错活动ID：", Content(io.Raw("id"))));
  }
}

void RechargeDoubleTerms::Describe(Fields& io) {
  for (int goods = 1; goods <= BONUS_GOODS; ++goods) {
    const ColumnName column("id", goods, "_add_times");
    // An entry is made only for a column that exists, so goods without a bonus are absent from the
    // list.
    if (io.Has(column)) io.Required(column, double_list[goods]);
  }
}

void RechargeFreeTerms::Describe(Fields& io) {
  for (int goods = 1; goods <= BONUS_GOODS; ++goods) {
    std::optional<std::string> schedule;
    io.Optional(ColumnName("rule_id", goods), schedule);
    if (schedule) rule[goods] = ParseSchedule(*schedule, io.Raw("id"));
  }
}

void SingleRechargeTerms::Describe(Fields& io) {
  for (int goods = 1; goods <= BONUS_GOODS; ++goods) {
    if (!io.Has(ColumnName("item_id", goods))) continue;
    Gift gift;
    io.Required(ColumnName("item_id", goods), gift.item_id);
    io.Optional(ColumnName("item_count", goods), gift.item_count);
    io.Optional(ColumnName("limit_times", goods), gift.limit_times);
    // The key is the number of the recharge goods, not the item: an item_id3 of 50 puts item 50
    // under 3. A gift with a count of 0 or less is left out.
    if (gift.item_count > 0) reward_list[goods] = gift;
  }
}

void JigsawTerms::Describe(Fields& io) {
  ForEachGoodsSlot(io, GoodsKind::Costume, JIGSAW_MAX_REWARDS,
                   [&](Goods goods, const GoodsSlot&) { reward.push_back({.costume_id = goods.id}); });
  ForEachGoodsSlot(io, GoodsKind::Item, JIGSAW_MAX_REWARDS, [&](Goods goods, const GoodsSlot& slot) {
    reward.push_back({.item_id = goods.id});
    io.Optional(slot.Column("_count"), reward.back().item_count);
  });
  // Each of the two passes can fill the board by itself, so the limit has to be checked on their
  // sum.
  if (Count(reward) > JIGSAW_MAX_REWARDS) io.place().Fail("more rewards than the board can hold");
}

}  // namespace perlan::core
