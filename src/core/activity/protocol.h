// The actions and messages of events, VIP, the daily rewards, spending and draws.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/protocol.h"
#include "core/activity/event.h"
#include "core/activity/record.h"
#include "core/activity/settings.h"
#include "core/constants.h"

namespace perlan::core {

// The lists of events by type name. It has no rule: the client hands each list to Activity::UpdateEvent.
inline constexpr std::string_view SYNC_EVENT = "sync_event";

struct SceneEffectOrder {
  int id = 0;
  std::optional<std::string> account;  // the receiver of a gift
  std::optional<std::string> name;

  void Describe(Fields& io);
};

struct SceneEffectAnswer {
  bool is_friend = false;
  int id = 0;
  std::string account;
  std::string recv_name;

  void Describe(Fields& io);
};

struct SceneEffectGift {
  int id = 0;
  TimeStamp time;
  std::optional<std::string> account;  // the sender

  void Describe(Fields& io);
};

struct LotteryLadderRow {
  std::string account;
  std::string name;
  std::optional<std::string> portrait;
  Number fame = 0;
  std::optional<int> photo_frame;
  Number point = 0;

  void Describe(Fields& io);
};

struct LotteryLadderInfo {
  std::vector<LotteryLadderRow> ladder;
  Number point = 0;  // the player's own

  void Describe(Fields& io);
};

struct DiscountRoll {
  int id = 0;
  std::optional<Number> discount;  // only in the answer

  void Describe(Fields& io);
};

struct RandomBuyOrder {
  int id = 0;
  int index = 0;  // the box, from 1

  void Describe(Fields& io);
};

// What a duplicate costume turned into.
struct ExistItem {
  int item = 0;
  int count = 0;

  void Describe(Fields& io);
};

// One thing that the server rolled.
struct DrawPrize {
  std::optional<int> costume_id;
  std::optional<int> item_id;
  std::optional<int> item_count;
  std::optional<ExistItem> exist_item;
  std::optional<int> init_id;  // of a random buy
  bool extra = false;          // not on the board

  void Describe(Fields& io);
};

struct RandomBuyAnswer {
  MsgStatus status = MSG_STATUS_ERROR;
  int id = 0;
  int index = 0;
  DrawPrize info;
  TimeStamp time;

  void Describe(Fields& io);
};

// A jigsaw event's whole record. The rules read only its id.
struct JigsawEventRecord {
  int id = 0;
  Record fields;

  static JigsawEventRecord FromValue(const Value& value, const Place& place);
  Value ToValue() const;
};

struct PuzzleOrder {
  int id = 0;
  int pos = 0;
  int cost_id = 0;

  void Describe(Fields& io);
};

struct JigsawAnswer {
  std::optional<int> activityId;
  std::optional<int> rewardId;  // a position in the player's reward table

  void Describe(Fields& io);
};

struct CircleDrawOrder {
  int draw_id = 0;
  bool mult_count = false;

  void Describe(Fields& io);
};

struct CircleDrawAnswer {
  std::optional<int> draw_id;
  std::optional<std::vector<DrawPrize>> reward;
  int draw_count = 0;

  void Describe(Fields& io);
};

struct CostLuckyOrder {
  int draw_id = 0;
  int event_id = 0;
  int count = 0;

  void Describe(Fields& io);
};

// The server's counters after a recharge draw.
struct CostLuckyCounters {
  int nUseCount = 0;
  int nUseFreeCount = 0;
  int nTodayUseFreeCount = 0;
  TimeStamp tbLastUseFreeTime;
  std::vector<Record> list;  // the prizes won, each with its `pos`

  void Describe(Fields& io);
};

struct CostLuckyAnswer {
  std::optional<int> draw_id;
  std::optional<CostLuckyCounters> draw;
  std::optional<std::vector<DrawPrize>> reward;

  void Describe(Fields& io);
};

struct CostLuckyAccOrder {
  int draw_id = 0;
  int index = 0;

  void Describe(Fields& io);
};

// An empty record on the wire.
struct LuckyCatOrder {
  static LuckyCatOrder FromValue(const Value&, const Place&) { return {}; }
  Value ToValue() const { return Record(); }
};

struct LuckyCatAnswer {
  std::optional<Number> reward_money2;
  TimeStamp time;

  void Describe(Fields& io);
};

struct ChatReport {
  std::string account;  // the sender who is reported
  std::string msg;

  void Describe(Fields& io);
};

namespace action {
inline constexpr Action<EventRequest> EVENT_ACTION{"event_action"};
inline constexpr Action<std::optional<int>> REWARD_VIP_PACK{"reward_vip_pack"};
inline constexpr Action<std::string> GET_VIP_RIGHT_TICKET{"get_vip_right_ticket"};
inline constexpr Action<int> GET_VIP_WELFARE{"get_vip_welfare"};
inline constexpr Action<NoData, LoginRewardSetting> REWARD_LOGIN{"reward_login"};
inline constexpr Action<NoData, DailySigninSetting> REWARD_SIGNIN{"reward_signin"};
inline constexpr Action<int, DailySigninSetting> REWARD_REPLENISH{"reward_replenish"};
inline constexpr Action<> READ_BOOK{"read_book"};
inline constexpr Action<int> GET_DAILY_ACTIVE_REWARD{"get_daily_active_reward"};
inline constexpr Action<> GET_STARTER_REWARD{"get_starter_reward"};
inline constexpr Action<int> BUY_CHAT_POP{"buy_chat_pop"};
inline constexpr Action<int> USE_CHAT_POP{"use_chat_pop"};
inline constexpr Action<> GET_BOUTIQUE_ITEM{"get_boutique_item"};
inline constexpr Action<> REFRESH_BOUTIQUE_ITEM{"refresh_boutique_item"};
inline constexpr Action<int> LOTTERY_QUERY_LADDER{"lottery_query_ladder"};
inline constexpr Action<SceneEffectOrder> BUY_SCENE_EFFECT{"buy_scene_effect"};
inline constexpr Action<int> WEAR_SCENE_EFFECT{"wear_scene_effect"};
inline constexpr Action<> FESTIVAL_POP{"festival_pop"};
inline constexpr Action<std::string> PRESENT_CODE{"present_code"};
inline constexpr Action<DiscountRoll> GET_DISCOUNT_BUY{"get_discount_buy"};
inline constexpr Action<RandomBuyOrder> RANDOM_BUY{"random_buy"};
inline constexpr Action<JigsawEventRecord> JIGSAW_TABLE_CHANGE{"jigsaw_table_change"};
inline constexpr Action<PuzzleOrder> JIGSAW_UPDATE_PUZZLE{"jigsaw_update_puzzle"};
inline constexpr Action<JigsawEventRecord> JIGSAW{"jigsaw"};
inline constexpr Action<CircleDrawOrder> CIRCLE_DRAW{"circle_draw"};
inline constexpr Action<CostLuckyOrder> COST_LUCKY{"cost_lucky"};
inline constexpr Action<CostLuckyAccOrder> GET_COST_LUCKY_ACC{"get_cost_lucky_acc"};
inline constexpr Action<LuckyCatOrder> LUCKY_CAT{"lucky_cat"};
inline constexpr Action<> SET_BIND_TIME{"set_bind_time"};
inline constexpr Action<ChatReport> REPORT{"report"};
}  // namespace action

namespace message {
inline constexpr Message<std::optional<BoutiqueRecord>> GET_BOUTIQUE_ITEM{"get_boutique_item"};
inline constexpr Message<std::optional<BoutiqueRecord>> REFRESH_BOUTIQUE_ITEM{"refresh_boutique_item"};
inline constexpr Message<std::optional<LotteryLadderInfo>> LOTTERY_QUERY_LADDER{"lottery_query_ladder"};
inline constexpr Message<SceneEffectAnswer> BUY_SCENE_EFFECT{"buy_scene_effect"};
inline constexpr Message<SceneEffectGift> RECV_SCENE_EFFECT{"recv_scene_effect"};
inline constexpr Message<PresentCodeResult> PRESENT_CODE{"present_code"};
inline constexpr Message<DiscountRoll> GET_DISCOUNT_BUY{"get_discount_buy"};
inline constexpr Message<RandomBuyAnswer, AsyncDropId> RANDOM_BUY{"random_buy"};
inline constexpr Message<JigsawAnswer> JIGSAW{"jigsaw"};
inline constexpr Message<CircleDrawAnswer> CIRCLE_DRAW{"circle_draw"};
inline constexpr Message<CostLuckyAnswer, AsyncDropId> COST_LUCKY{"cost_lucky"};
inline constexpr Message<LuckyCatAnswer, AsyncDropId> LUCKY_CAT{"lucky_cat"};
}  // namespace message

}  // namespace perlan::core
