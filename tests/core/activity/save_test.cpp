/*
 * Checks how the activity record is loaded, settled and saved, and how its settings are read at
 * the start. Most tests log in with a patched save, then compare the live record or what Save
 * writes. Loading is where old forms are converted and outdated entries dropped; saving writes
 * what is held. To see the two apart, tests move now by itself and call Relogin only when a new
 * load is wanted.
 */
#include "activity_test.h"
#include "core/activity/activity.h"
#include "core/draw/draw.h"
#include "core/jigsaw/jigsaw.h"
#include "core/money_history/money_history.h"
#include "support/rules/checks.h"

namespace perlan::core {
namespace {

using ActivitySaveTest = ActivityTest;

// A full round trip: a key that load or save loses or alters shows up as the first difference.
TEST_F(ActivitySaveTest, EveryKeySurvives) {
  const Value activity = TestJson("saves/activity.json");
  Login(Patched(RichSave(), Record{{"activity", activity}}));
  EXPECT_EQ(FirstDifference(Save()["activity"], activity), std::nullopt);
}

TEST_F(ActivitySaveTest, ANewRecordHoldsOnlyTheDefaults) {
  // This save has no activity record, so the back reward offered at the login isn't taken up and
  // back_reward is missing from the keys below.
  Login(RichSave(), Encode(BackReward{40, {}, {}, now}));
  const Value activity = Save()["activity"];
  std::vector<std::string> keys;
  for (const auto& [key, value] : *activity.AsRecord()) keys.push_back(key);
  // The match is exact, so a key that is newly written by default has to be added here; the others
  // appear only once they hold something.
  EXPECT_THAT(keys, ElementsAre("buy_ibgoods", "chat_pop", "circle_draw", "get_vip_right_time", "jigsaw", "recharge",
                                "scene_effect", "vip_welfare"));
}

TEST_F(ActivitySaveTest, OldFormsAndOldDaysSettle) {
  Login(RichSave(R"({"activity": {
      "spending": [{"day": "2025-12-21", "money2": 1, "money3": 0}, {"day": "2025-12-22", "money2": 2, "money3": 4}],
      "recharge": {"recharge_daily": [{"day": "2026-01-05", "count": 60}], "first_recharge": [3],
                   "daily_recharge": {"time": {"week": 2922, "msec": 266400000}, "recharge": 300},
                   "reset_time": {"week": 2800, "msec": 0}},
      "daily_exchange": {"item": [2, {"id": 3, "count": 4}], "time": {"week": 2922, "msec": 266400000}},
      "buy_daily_item": {"list": [{"id": 601, "num": 5}]},
      "jigsaw": [{"id": 1, "now_puzzle_table": {}}],
      "chat_pop": {"list": [2]}}})"));
  // The range reaches back over both saved days, yet only 2 + 4 = 6 is counted: the load has
  // dropped the 21st as too old, and the 22nd is still kept.
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(Time::AddTime(now, {.days = -20}), now), 6);
  // The old daily_recharge total of 300 serves as today's recharge, and the 60 under
  // recharge_daily is not added to it.
  EXPECT_EQ(core.Get<MoneyHistory>().CountRechargeRecord(now, now), 300);
  EXPECT_TRUE(core.Get<MoneyHistory>().CheckFirstRecharge(3, now)) << "the reset date has passed";
  // A bare id in the old list stands for one exchange, while an entry with a count keeps its own.
  EXPECT_EQ(core.Get<Me>().CheckDailyExchangeItem(2, now), 1);
  EXPECT_EQ(core.Get<Me>().CheckDailyExchangeItem(3, now), 4);
  // The list was saved without a time, so it belongs to no day and its five pieces don't count
  // today.
  EXPECT_EQ(core.Get<Activity>().GetItemDailyBuyCount(601, now), 0);
  // Pop 1 is added to the saved list and worn, since the save names none.
  EXPECT_EQ(Save()["activity"]["chat_pop"], Json(R"({"wear": 1, "list": [1, 2]})"));

  // This recharge uses up the bonus that the reset gave back. If the load didn't remember which
  // reset was done, the new login would hand it out again.
  Recharge(3);
  Relogin();
  EXPECT_FALSE(core.Get<MoneyHistory>().CheckFirstRecharge(3, now)) << "each reset date clears once";
}

// The first-recharge bonuses come back from the first moment of the reset day.
TEST_F(ActivitySaveTest, TheFirstRechargeResetIsDueOnItsOwnDay) {
  now = *Time::MakeTime(core.calendar, "2025-09-30 12:00:00");
  Login(RichSave(R"({"activity": {"recharge": {"first_recharge": [3], "reset_time": {"week": 2800, "msec": 0}}}})"));
  const std::pair<const char*, bool> moments[] = {
      {"2025-09-30 12:00:00", false}, {"2025-09-30 23:59:59", false}, {"2025-10-01 00:00:00", true}};
  // The same record is asked at three moments with no login between them, so the reset is judged
  // by the time passed in and not just at the load.
  for (const auto& [moment, due] : moments) {
    EXPECT_EQ(core.Get<MoneyHistory>().CheckFirstRecharge(3, *Time::MakeTime(core.calendar, moment)), due) << moment;
  }
}

TEST_F(ActivitySaveTest, AnEmptyListOfTheDayIsWrittenAsAnEmptyList) {
  const Value activity = Json(R"({
      "daily_active": {"time": {"week": 2922, "msec": 262800000}, "list": [], "reward": [1]},
      "buy_daily_item": {"time": {"week": 2922, "msec": 262800000}, "list": []}})");
  Login(Patched(RichSave(), Record{{"activity", activity}}));
  // An empty list must come back as a list, neither left out nor null, together with its day.
  for (const std::string_view key : {"daily_active", "buy_daily_item"}) {
    EXPECT_EQ(Save()["activity"][key], activity[key]) << key;
  }
}

// Only a load drops the days that are too old: a save writes every day the record holds.
TEST_F(ActivitySaveTest, ASaveKeepsTheDaysThatOnlyItsNextLoginDrops) {
  Login(RichSave());
  Spend(5, 0);
  Recharge(3);
  const TimeStamp spent = now;
  // Setting now by itself moves the clock without a login, so the record stays as it was in
  // memory, old days included.
  now = Time::AddTime(spent, {.days = 15});
  const Value saved = Save()["activity"];
  EXPECT_FALSE(saved["spending"].IsNull());
  EXPECT_FALSE(saved["recharge"]["recharge_daily"].IsNull());
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(spent, now), 5)
      << "the live record keeps it until the next login";
  Relogin();
  EXPECT_TRUE(Save()["activity"]["spending"].IsNull());
  EXPECT_TRUE(Save()["activity"]["recharge"]["recharge_daily"].IsNull());
}

// Only a load drops a back reward that has run out: a save writes it whenever it is held.
TEST_F(ActivitySaveTest, ASaveKeepsABackRewardThatOnlyItsNextLoginDrops) {
  const TimeStamp end = Time::AddTime(now, {.days = 3});
  // The save holds an activity record, though an empty one, and that is enough for the offered
  // back reward to be taken up.
  Login(RichSave(R"({"activity": {}})"), Encode(BackReward{40, {{DRINK, 2}}, {}, end}));
  now = end;
  EXPECT_FALSE(Save()["activity"]["back_reward"].IsNull()) << "it lasts to the end of its last day";
  now = Time::AddTime(end, {.days = 1});
  EXPECT_EQ(Save()["activity"]["back_reward"]["day"], Value(40));
  Relogin();
  EXPECT_TRUE(Save()["activity"]["back_reward"].IsNull());
}

// A saved back reward lasts through the whole of its last day by the UTC clock, and a login after it drops it.
TEST_F(ActivitySaveTest, ASavedBackRewardLastsThroughItsLastDay) {
  // The clock stands two hours into the UTC day, so this is its midnight. An end at that midnight
  // is already past but keeps the reward for the whole day; one millisecond earlier falls on
  // yesterday and drops it.
  const TimeStamp dayStart = Time::AddTime(now, {.hours = -2});
  const std::pair<TimeStamp, bool> ends[] = {
      {Time::AddTime(dayStart, {.msec = -1}), false},
      {dayStart, true},
      {Time::AddTime(now, {.days = 1}), true},
  };
  for (const auto& [end, kept] : ends) {
    BackReward saved{40, {{DRINK, 2}}, now, end};
    Login(Patched(RichSave(), Record{{"activity", Record{{"back_reward", Encode(saved)}}}}));
    const std::optional<BackReward>& held = core.Get<Me>().GetActivityInfo().tbBackReward;
    ASSERT_EQ(held.has_value(), kept) << Time::FormatTime(core.calendar, end);
    if (held) EXPECT_EQ(held->tbTime, now) << "a reward that was taken stays taken";
    Logout();
  }
}

TEST_F(ActivitySaveTest, BrokenSettingsStopTheStart) {
  // Each row is added at the end of its file, so the numbers 4 and 123 in the last two errors are
  // the places of those rows and shift when the settings grow.
  const struct {
    const char* file;
    const char* row;
    const char* error;
  } cases[] = {
      {"vip_welfare", "0,1", "/common/activity/vip_welfare.csv:id必须为大于0的数字"},
      {"vip_welfare", "9", "/common/activity/vip_welfare.csv:req_vip必须为大于0的数字"},
      {"daily_active", "30", "/common/activity/daily_active.csv:type不能为空！"},
      {"daily_active", "30,job", "/common/activity/daily_active.csv:point必须为大于0的数字"},
      {"daily_active_reward", "9", "/common/activity/daily_active_reward.csv:need_point必须为大于0的数字"},
      {"series_recharge", "1,5,60", "/common/activity/series_recharge.csv:id为1的连续充值活动day配置有问题"},
      {"series_recharge", "1,0,60", "/common/activity/series_recharge.csv:day必须为大于0的数字"},
      {"series_recharge", "1,1,0", "/common/activity/series_recharge.csv:need_recharge必须为大于0的数字"},
      {"festival_activity", "2026-02-02,2026-02-01,1,x",
       "/common/activity/festival_activity.csv:4: start_date: after the end"},
      {"daily_signin", "someday", "/common/activity/daily_signin.csv:123: date: not a date"},
  };
  for (const auto& row : cases) {
    const std::string path = Text("/common/activity/", row.file, ".csv");
    // The sound text is put back after each case, or the next start would still stop at this
    // file's error.
    const std::optional<std::string> sound = files.GetSetting(path);
    files.AppendTo(path, Text(row.row, "\n"));
    EXPECT_EQ(StartError(), row.error) << row.file;
    files.Override(path, sound);
  }
}

TEST_F(ActivitySaveTest, RowsAreFiledByTheirPlaces) {
  // Place 2 of jigsaw 1 is stored at index 1. The other rows, among them one without a place and
  // one that is only a note, must not change the number of fragments.
  files.AppendTo("/common/activity/jigsaw_fragment.csv", "1,2,77\n1,,78\n9,1,79\n备注\n");
  files.Override("/common/activity/circle_draw_reward.csv", "id,pos,item_id,item_count\n1,,5,1\n1,2,6,0\n1,1,7,1\n");
  Start();
  const std::vector<JigsawFragment>& fragments = core.Get<Jigsaw>().GetJigsawSetting(1)->item_list;
  ASSERT_EQ(Count(fragments), JIGSAW_PLACES);
  EXPECT_EQ(fragments[1].item_id, 77);
  std::vector<std::optional<int>> items;
  for (const DrawPrizeSetting& prize : core.Get<Draw>().GetCircleDrawSetting(1)->reward_list)
    items.push_back(prize.item_id);
  // The row without a pos stands first in the file but comes third, behind the numbered places.
  // Place 2 stays empty because its row has a count of 0, and the prizes after it don't move up.
  EXPECT_THAT(items, ElementsAre(7, std::nullopt, 5));
}

}  // namespace
}  // namespace perlan::core
