/*
 * Names the fields of the draws' requests and answers and refuses values that the handlers in Draw
 * could not work with. Answers leave most fields optional, since a failed draw brings no prize.
 * Checks across fields then make sure that whatever a handler reads after a success is there.
 */
#include "core/draw/protocol.h"

namespace perlan::core {

namespace {

// Far beyond any real count, and small enough for sums to fit an int.
constexpr int MAX_DRAWS = 100'000'000;

}  // namespace

void DiscountRoll::Describe(Fields& io) {
  io.Required("id", id);
  io.Optional("discount", discount);
  // The discount is a factor on the price, so 0.8 and 1 pass while 0 and 1.2 are refused. It may
  // be absent, as in a roll that won nothing.
  io.Check(!discount || (*discount > 0 && *discount <= 1), "discount", "out of range");
}

void RandomBuyOrder::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("index", index);
}

void ExistItem::Describe(Fields& io) {
  io.Required("item", item);
  io.Required("count", count);
}

void DrawPrize::Describe(Fields& io) {
  io.Optional("costume_id", costume_id);
  io.Optional("item_id", item_id);
  io.Optional("item_count", item_count);
  io.Optional("exist_item", exist_item);
  io.Optional("init_id", init_id);
  io.Flag("extra", extra);
}

void RandomBuyAnswer::Describe(Fields& io) {
  io.Optional("status", status);
  io.Optional("id", id);
  io.Optional("index", index);
  io.Optional("info", info);
  io.Optional("time", time);
  for (const std::string_view name : {"id", "index", "info", "time"}) {
    // Only a success must carry these fields. On any other status DoneRandomBuy refunds the
    // booking without reading them.
    io.Check(status != MSG_STATUS_SUCCESS || io.Has(name), name, "missing");
  }
}

void CircleDrawOrder::Describe(Fields& io) {
  io.Required("draw_id", draw_id);
  io.Flag("mult_count", mult_count);
}

void CircleDrawAnswer::Describe(Fields& io) {
  io.Optional("draw_id", draw_id);
  io.Optional("reward", reward);
  io.Optional("draw_count", draw_count);
}

void CostLuckyOrder::Describe(Fields& io) {
  io.Required("draw_id", draw_id);
  io.Required("event_id", event_id);
  io.Required("count", count);
}

void CostLuckyCounters::Describe(Fields& io) {
  // The pairs hold pointers, so the loop fills the members themselves and puts the same limits on
  // all three.
  for (const auto& [name, count] : {std::pair("nUseCount", &nUseCount), std::pair("nUseFreeCount", &nUseFreeCount),
                                    std::pair("nTodayUseFreeCount", &nTodayUseFreeCount)}) {
    io.Optional(name, *count);
    io.Check(*count >= 0 && *count <= MAX_DRAWS, name, "out of range");
  }
  io.Optional("tbLastUseFreeTime", tbLastUseFreeTime);
  io.Optional("list", list);
  // Draw::DoneCostLucky files each prize under its pos, so one without a readable number is
  // stopped here, before any counter changes.
  for (const Record& prize : list) io.Check(TryDecode<int>(prize["pos"]).has_value(), "list", "a prize without a pos");
}

void CostLuckyAnswer::Describe(Fields& io) {
  io.Optional("draw_id", draw_id);
  io.Optional("draw", draw);
  io.Optional("reward", reward);
  // A draw without a reward passes, but not the reverse, since DoneCostLucky reads draw whenever
  // there is a reward.
  io.Check(draw || !reward, "draw", "missing");
}

void CostLuckyAccOrder::Describe(Fields& io) {
  io.Required("draw_id", draw_id);
  io.Required("index", index);
}

void LuckyCatAnswer::Describe(Fields& io) {
  io.Optional("reward_money2", reward_money2);
  io.Optional("time", time);
  io.Check(reward_money2.value_or(0) >= 0, "reward_money2", "negative");
  // The time is needed only with a prize; the refund in DoneLuckyCat does without it.
  io.Check(!reward_money2 || io.Has("time"), "time", "missing");
}

}  // namespace perlan::core
