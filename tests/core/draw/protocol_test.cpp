// The wire forms of the event draws, the jigsaw and the scene effects: what each record reads from the server's or the
// client's data and writes back, member by member, and the refusals that name their place.
#include "core/draw/protocol.h"

#include <gmock/gmock.h>

#include "core/jigsaw/protocol.h"
#include "core/scene_effect/protocol.h"
#include "support/rules/samples.h"

namespace perlan::core {
namespace {

using test::Json;

// The record as written back after reading, or the refusal with its place.
template <class T>
Value ReadBack(const Value& value) {
  // A refusal comes back as a plain string in the same Value type as a result, so one table row
  // can expect either. The root is named data, which is why a bad member reads as data.discount:
  // out of range.
  try {
    return Encode(Decode<T>(value, Place("data")));
  } catch (const DecodeError& error) {
    return Value(error.what());
  }
}

// One row of a wire table. A plain function pointer lets ReadBack of different record types stand
// in the same list.
struct WireCase {
  Value (*read)(const Value&);
  const char* data;
  const char* written;  // the data itself when null
};

// The rows hold bare pointers, some of them into strings that Text builds inside the call. Those
// temporaries live until the full expression of the call ends, so the list has to be passed
// directly; kept in a variable first, it would point at freed text.
void ExpectWireForms(std::initializer_list<WireCase> cases) {
  for (const WireCase& row : cases)
    EXPECT_EQ(row.read(Json(row.data)), Json(row.written ? row.written : row.data)) << row.data;
}

// Both parts are nonzero, so a time that was lost and defaulted, which is written as msec 0 and
// week 0, cannot pass for this one.
constexpr const char* STAMP = R"({"msec": 3600000, "week": 2922})";

// The refused rows mark the limits. A discount lies above 0 and at most at 1, and an absent one
// stays absent. A random buy answer of status 0 needs its index and its time, while one of status
// 1 is read without them and written back with zeros and an empty prize. A prize's extra flag is
// written only when true.
TEST(DrawWireForms, EveryMemberReadsAndWritesUnderItsName) {
  const std::string counters = Text(R"({"list": [{"pos": 3, "item_id": 7}], "nTodayUseFreeCount": 3, "nUseCount": 1,)",
                                    R"( "nUseFreeCount": 2, "tbLastUseFreeTime": )", STAMP, "}");
  const std::string prize =
      R"({"costume_id": 190001, "exist_item": {"count": 5, "item": 4}, "extra": true, "init_id": 6, "item_count": 3,)"
      R"( "item_id": 2})";
  const std::string buy = Text(R"({"id": 4, "index": 2, "info": )", prize, R"(, "status": 0, "time": )", STAMP, "}");
  // The counters are nested here as well as read alone, so their members are checked both at the
  // root and one level down.
  const std::string lucky = Text(R"({"draw": )", counters, R"(, "draw_id": 8, "reward": [{"item_id": 2}]})");
  ExpectWireForms({
      {ReadBack<DiscountRoll>, R"({"discount": 0.5, "id": 3})"},
      {ReadBack<DiscountRoll>, R"({"discount": 1, "id": 3})"},
      {ReadBack<DiscountRoll>, R"({"id": 3})"},
      {ReadBack<DiscountRoll>, R"({"discount": 0, "id": 3})", R"("data.discount: out of range")"},
      {ReadBack<DiscountRoll>, R"({"discount": 1.01, "id": 3})", R"("data.discount: out of range")"},
      {ReadBack<RandomBuyOrder>, R"({"id": 4, "index": 2})"},
      {ReadBack<DrawPrize>, prize.c_str()},
      {ReadBack<DrawPrize>, R"({"extra": false})", "{}"},
      {ReadBack<RandomBuyAnswer>, buy.c_str()},
      {ReadBack<RandomBuyAnswer>, R"({"status": 1})",
       Text(R"({"id": 0, "index": 0, "info": {}, "status": 1, "time": )", R"({"msec": 0, "week": 0}})").c_str()},
      {ReadBack<RandomBuyAnswer>, R"({"id": 4, "index": 2, "info": {}, "status": 0})", R"("data.time: missing")"},
      {ReadBack<RandomBuyAnswer>, Text(R"({"id": 4, "info": {}, "status": 0, "time": )", STAMP, "}").c_str(),
       R"("data.index: missing")"},
      {ReadBack<CircleDrawOrder>, R"({"draw_id": 8, "mult_count": true})"},
      {ReadBack<CircleDrawOrder>, R"({"draw_id": 8})"},
      {ReadBack<CircleDrawAnswer>, R"({"draw_count": 4, "draw_id": 8, "reward": [{"costume_id": 190001}]})"},
      {ReadBack<CostLuckyOrder>, R"({"count": 3, "draw_id": 8, "event_id": 9})"},
      {ReadBack<CostLuckyCounters>, counters.c_str()},
      {ReadBack<CostLuckyCounters>, R"({"nUseCount": -1})", R"("data.nUseCount: out of range")"},
      {ReadBack<CostLuckyCounters>, R"({"nUseFreeCount": 100000001})", R"("data.nUseFreeCount: out of range")"},
      {ReadBack<CostLuckyCounters>, R"({"nTodayUseFreeCount": -1})", R"("data.nTodayUseFreeCount: out of range")"},
      {ReadBack<CostLuckyCounters>, R"({"list": [{"item_id": 7}]})", R"("data.list: a prize without a pos")"},
      {ReadBack<CostLuckyAnswer>, lucky.c_str()},
      {ReadBack<CostLuckyAnswer>, R"({"reward": [{"item_id": 2}]})", R"("data.draw: missing")"},
      {ReadBack<CostLuckyAccOrder>, R"({"draw_id": 8, "index": 2})"},
      {ReadBack<LuckyCatAnswer>, Text(R"({"reward_money2": 30, "time": )", STAMP, "}").c_str()},
      {ReadBack<LuckyCatAnswer>, Text(R"({"reward_money2": 0, "time": )", STAMP, "}").c_str()},
      {ReadBack<LuckyCatAnswer>, R"({"reward_money2": -1})", R"("data.reward_money2: negative")"},
      {ReadBack<LuckyCatAnswer>, R"({"reward_money2": 30})", R"("data.time: missing")"},
  });
}

// An order that names only its id must come back without an account or a name, not with empty
// ones.
TEST(JigsawAndSceneEffectWireForms, EveryMemberReadsAndWritesUnderItsName) {
  // The account is text on the wire: taken as a number, 002002 would lose its leading zeros and
  // the comparison would fail.
  const std::string gift = Text(R"({"account": "002002", "id": 2, "time": )", STAMP, "}");
  ExpectWireForms({
      {ReadBack<PuzzleOrder>, R"({"cost_id": 5, "id": 1, "pos": 12})"},
      {ReadBack<JigsawAnswer>, R"({"activityId": 1, "rewardId": 3})"},
      {ReadBack<SceneEffectOrder>, R"({"account": "002002", "id": 2, "name": "小雨"})"},
      {ReadBack<SceneEffectOrder>, R"({"id": 2})"},
      {ReadBack<SceneEffectAnswer>, R"({"account": "002002", "id": 2, "is_friend": true, "recv_name": "小雨"})"},
      {ReadBack<SceneEffectGift>, gift.c_str()},
  });
}

}  // namespace
}  // namespace perlan::core
