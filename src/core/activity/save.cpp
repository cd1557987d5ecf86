/*
 * Turns the player's activity record into its saved form and back. SavedActivity runs the same
 * field lists for both directions; where the two shapes differ, it fills a local copy from the
 * record, passes it through the fields and, on a read, carries the result back. OnLoad first gives
 * the shop goods their zero counts, reads the save over them and then settles the back reward and
 * the first-recharge reset. OnSave runs the same lists on a copy of the state.
 */
#include "core/activity/activity.h"
#include "core/activity/keyed_rows.h"
#include "core/ibshop/ibshop.h"
#include "core/money_history/money_history.h"
#include "core/rules.h"

namespace perlan::core {
namespace {

// A record that is left out of the save while it holds nothing.
template <class T>
void OptionalWhile(bool inUse, Fields& io, std::string_view name, T& field) {
  // The caller works out inUse before the read fills the record, so it may only hold back a write.
  if (io.reading() || inUse) io.Optional(name, field);
}

struct SavedShareEvent {
  std::optional<TimeStamp> time;

  void Describe(auto& io) { io.Optional("time", time); }
};

struct SavedOffer : BoutiqueOffer {
  void Describe(auto& io) {
    io.Optional("item_id", nItemId);
    io.Optional("sold_out", bSoldOut);
  }
};

struct SavedBoutique {
  std::optional<TimeStamp> lastTime;
  std::vector<SavedOffer> list;

  void Describe(auto& io) {
    io.Optional("last_time", lastTime);
    io.Optional("list", list);
  }
};

// The record keys these counts by type and day; the row carries the type, and the day follows from
// its time.
struct SavedLotteryCount : TimedCount {
  int type = 0;

  void Describe(auto& io) {
    io.Required("type", type);
    TimedCount::Describe(io);
  }
};

// Older saves know one day of recharges.
struct OldDailyRecharge {
  TimeStamp time;
  Number recharge = 0;

  void Describe(auto& io) {
    io.Required("time", time);
    io.Required("recharge", recharge);
  }
};

// The saved form of a player's record, read into it or written from it.
class SavedActivity {
 public:
  // Keeps references to info and calendar, so both must outlive it.
  SavedActivity(ActivityInfo& info, const host::Calendar& calendar, TimeStamp login)
      : info_(info), calendar_(calendar), login_(login) {}

  void Describe(Fields& io) {
    DailyRewards(io);
    Vip(io);
    Money(io);
    EventShops(io);
    Boutique(io);
    Extras(io);
    Deeds(io);
    Draws(io);
  }

 private:
  void DailyRewards(Fields& io) {
    io.Sparse("starter_reward", info_.bStarterReward);
    io.Optional("login", info_.tbLoginReward);
    io.Optional("signin", info_.tbSigninReward);
    io.Optional("book", info_.tbBook);
    io.Optional("back_reward", info_.tbBackReward);
    KeyedRows(io, "login_event", info_.tbLoginEvent, {"id"});

    SavedShareEvent share{info_.tbShareEvent};
    io.Sparse("share_event", share);
    info_.tbShareEvent = share.time;
  }

  void Vip(Fields& io) {
    io.Sparse("vip_pack", info_.tbVipPack);
    io.Optional("vip_welfare", info_.tbVipWelfare);
    KeyedRows(io, "get_vip_right_time", info_.tbVipRightTicketRecord, {"right"}, WhenEmpty::Write);
    KeyedRows(io, "buy_ibgoods", info_.tbBuyIbGoods, {"id"});
    Daily(io, "channel_horn", info_.tbChannelHorn);
    Daily(io, "garden_whisper", info_.tbGardenWhisper);
  }

  void Money(Fields& io) {
    if (!io.reading()) {
      // The recharge fields are saved one level deeper, so they are written to a Fields of their
      // own, whose value becomes one field of the outer list.
      Fields inner;
      Recharges(inner);
      Value recharge = inner.TakeWritten();
      io.Sparse("recharge", recharge);
    } else if (io.Has("recharge")) {
      const Place place = io.place().Member("recharge");
      Fields inner(io.Raw("recharge"), place);
      Recharges(inner);
    }
    History(io, "spending", info_.tbSpending, {"day"});
    KeyedRows(io, "recharge_reward_special", info_.tbRechargeSpecial, {"id"});
    KeyedRows(io, "series_recharge", info_.tbSeriesRecharge, {"id"});
    // Two keys and a value: event 3 with goods 7 becomes a row with active_id 3, recharge_id 7 and
    // the time.
    KeyedRows(io, "recharge_double", info_.tbRechargeDouble, {"active_id", "recharge_id", "time"});
    KeyedRows(io, "recharge_free", info_.tbRechargeFree, {"active_id", "recharge_id"});
    KeyedRows(io, "single_recharge_reward", info_.tbSingleRechargeReward, {"active_id", "recharge_id", "count"});
  }

  void Recharges(Fields& io) {
    KeyedRows(io, "daily_return", info_.tbRecharge.tbDailyReturn, {"id"});
    History(io, "recharge_daily", info_.tbRechargeDaily, {"day", "count"});
    KeyedRows(io, "recharge_limit", info_.tbRechargeLimit, {"id"});
    io.Sparse("first_recharge", info_.tbRecharge.tbFirstRechargeId);
    io.Optional("reset_time", info_.tbRecharge.tbResetTime);

    std::optional<OldDailyRecharge> old;
    io.Optional("daily_recharge", old);
    // Comes after History, so the old single day replaces an entry for the same day.
    if (old) info_.tbRechargeDaily[Time::GetLogicDay(old->time)] = old->recharge;
  }

  void EventShops(Fields& io) {
    io.Sparse("buy_daily_item", info_.tbBuyDailyItem);
    io.Optional("daily_cost", info_.tbDailyCost);
    io.Optional("daily_exchange", info_.tbDailyExchange);
    KeyedRows(io, "money3_buy_item", info_.tbMoney3BuyItem, {"id", "item_id", "item_count"});
    KeyedRows(io, "fund", info_.tbFund, {"id"});
    KeyedRows(io, "discount_buy", info_.tbDiscountBuy, {"id", "discount"});
    KeyedRows(io, "random_buy", info_.tbRandomBuy, {"id", "index", "init_id"});
    if (!io.reading()) return;
    // Counts of zero or less are dropped on reading; an event may keep an empty inner map, which a
    // later save writes as no rows.
    for (auto& [id, counts] : info_.tbMoney3BuyItem) std::erase_if(counts, [](const auto& n) { return n.second <= 0; });
  }

  void Boutique(Fields& io) {
    std::optional<SavedBoutique> saved;
    if (info_.tbBoutique) {
      saved = {info_.tbBoutique->tbLastTime, {}};
      for (const BoutiqueOffer& offer : info_.tbBoutique->tbList) saved->list.push_back({offer});
    }
    io.Optional("boutique", saved);
    // Building the list from the SavedOffer range keeps only the BoutiqueOffer part of each entry.
    if (io.reading() && saved) info_.tbBoutique = {saved->lastTime, {saved->list.begin(), saved->list.end()}};
  }

  void Extras(Fields& io) {
    io.Optional("bind_time", info_.tbBindTime);
    io.Optional("scene_effect", info_.tbSceneEffect);
    io.Optional("chat_pop", info_.tbChatPop);
    Daily(io, "festival_pop", info_.tbFestivalPop);
    Daily(io, "report", info_.tbReport);
  }

  void Deeds(Fields& io) {
    DailyActiveRecord& active = info_.tbDailyActive;
    // A time with neither counts nor rewards is left out as well.
    OptionalWhile(active.tbTime && !(active.tbList.empty() && active.tbReward.empty()), io, "daily_active", active);

    std::vector<DutyRecord> duties;
    for (const auto& [day, records] : info_.tbDuty) Append(duties, records);
    io.Sparse("duty", duties);

    std::vector<SavedLotteryCount> draws;
    for (const auto& [type, days] : info_.tbLotteryCountRecord) {
      for (const auto& [day, count] : days) draws.push_back({count, type});
    }
    io.Sparse("lottery_count_record", draws);

    // A write ends here: info_ still holds its records, and the push_back below would add every
    // duty a second time.
    if (!io.reading()) return;
    // The day key is not saved but worked out again from each record's time.
    for (const DutyRecord& duty : duties) info_.tbDuty[Time::GetLogicDay(duty.tbTime)].push_back(duty);
    for (const auto& row : draws) info_.tbLotteryCountRecord[row.type][Time::GetLogicDay(row.tbTime)] = row;
  }

  void Draws(Fields& io) {
    io.Optional("lottery_chance_up", info_.tbLotteryChanceUp);
    OptionalWhile(info_.tbLuckyCat.tbResetTime || info_.tbLuckyCat.nUseCount > 0, io, "lucky_cat", info_.tbLuckyCat);
    KeyedRows(io, "jigsaw", info_.tbJigsaw, {"id"}, WhenEmpty::Write);
    KeyedRows(io, "circle_draw", info_.tbCircleDraw, {"id"}, WhenEmpty::Write);
    KeyedRows(io, "cost_lucky", info_.tbCostLucky, {"id"});
  }

  template <Resets RESETS>
  static void Daily(Fields& io, std::string_view name, DailyCount<RESETS>& count) {
    OptionalWhile(count.tbTime.has_value(), io, name, count);
  }

  // Days are saved as "YYYY-MM-DD". Every day held is written: only a load drops the days that are too old.
  template <class T>
  void History(Fields& io, std::string_view name, std::map<int, T>& days,
               std::initializer_list<std::string_view> columns) const {
    TextMap<T> byDate;
    for (const auto& [day, amount] : days) {
      // Day 3 becomes the time three days after an empty TimeStamp, from which the date text is
      // made.
      const TimeStamp time = Time::AddTime({}, {.days = static_cast<Number>(day)});
      byDate[Time::FormatTime(calendar_, time, Time::Parts::Date)] = amount;
    }
    KeyedRows(io, name, byDate, columns);
    if (!io.reading()) return;
    for (const auto& [date, amount] : byDate) {
      const std::optional<TimeStamp> time = Time::MakeTime(calendar_, date);
      // The limit is exclusive: a day exactly MONEY_RECORD_MAX_DAY before the login is dropped,
      // the one after it is kept. A date that gives no time is skipped, and one later than the
      // login passes.
      if (time && Time::CompareDay(login_, *time) < MONEY_RECORD_MAX_DAY) days[Time::GetLogicDay(*time)] = amount;
    }
  }

  ActivityInfo& info_;
  const host::Calendar& calendar_;
  TimeStamp login_;
};

}  // namespace

void Activity::OnLoad(const Saved& saved) {
  eventsSynced_ = false;
  const TimeStamp login = player().tbLoginTime;
  // Goes before the read, so saved counts replace these and goods that the save doesn't know still
  // have an entry.
  for (const auto& [id, goods] : core().Get<IbShop>().GetIbGoodsSetting()) state().tbBuyIbGoods[id] = {0, login};

  if (!saved.value.IsNull()) {
    Fields io(saved.value, saved.place);
    SavedActivity(state(), core().calendar, login).Describe(io);

    std::optional<BackReward>& reward = state().tbBackReward;
    // An end on the 10th gives 0 for a login that day, so the reward stays; on the 11th it gives 1
    // and the reward goes.
    if (reward && Time::CompareDay(login, reward->tbEndTime) > 0) reward.reset();
    // A reward set on the player replaces the saved one and starts unclaimed, but only when there
    // is a save to load.
    if (player().tbBackReward.IsSet()) {
      reward = Decode<BackReward>(player().tbBackReward, Place("back_reward"));
      reward->tbTime.reset();
    }
  }
  // Runs last, so that the first-recharge goods and their reset time are loaded by then.
  core().Get<MoneyHistory>().ResetFirstRecharge(login);
}

Value Activity::OnSave(std::optional<TimeStamp>) const {
  // A back reward is written whenever it is held, run out or not: only a load drops it, as it drops old money days.
  ActivityInfo info = state();
  Fields io;
  // Describe assigns to the record even on a write, so it gets the copy. That copy is an
  // ActivityInfo, which leaves the session's own fields out of the save.
  SavedActivity(info, core().calendar, player().tbLoginTime).Describe(io);
  return io.TakeWritten();
}

}  // namespace perlan::core
