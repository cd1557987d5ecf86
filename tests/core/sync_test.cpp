// The dispatch of actions as a server meets it: stamps that a client may forge.
#include "core/activity/activity_test.h"
#include "core/bestie/protocol.h"
#include "core/daily_reward/protocol.h"
#include "core/ibshop/ibshop.h"
#include "core/player/player.h"
#include "core/player/profile_protocol.h"
#include "core/player/protocol.h"
#include "core/player/zone_status.h"
#include "core/task/protocol.h"
#include "core/vip/protocol.h"
#include "support/rules/checks.h"

namespace perlan::core {
namespace {

using namespace event_type;

class SyncTest : public ActivityTest {
 public:
  // A rule that pays and then breaks down, as a rule with a fault would.
  bool PayAndFail() {
    server.Get<Me>().CostMoney(100, 0);
    Fail("planted");
  }

 protected:
  SyncTest() { AllowUnreadableData(); }

  // What a cheating client sends: actions that no honest core ran, straight to the server, each stamped so many days
  // after the login and all replayed when the batch arrives, `arrival` days after it. Gives how many were accepted.
  int Forge(std::string_view name, const Value& data, const std::vector<Number>& days, Number arrival = 0) {
    const TimeStamp clock = Time::AddTime(now, {.days = arrival, .minutes = 5});
    int accepted = 0;
    for (int step = 0; const Number day : days) {
      accepted += static_cast<bool>(server.Sync2Server(Stamp(day, ++step), name, data, clock));
    }
    // The client never learnt of the forged actions, so only the server's save is looked at.
    serverSave_ = server.Logout(clock).value();
    return accepted;
  }

  TimeStamp Stamp(Number day, int step = 0) const {
    return Time::AddTime(now, {.days = day, .seconds = static_cast<Number>(step)});
  }
  const Value& ServerSave() const { return serverSave_; }

  static std::vector<Number> Alternating(int count) {
    std::vector<Number> days;
    for (int n = 0; n < count; ++n) days.push_back(n % 2);
    return days;
  }

 private:
  Value serverSave_;
};

TEST_F(SyncTest, AStampIsBoundByTheLoginTheLastActionAndTheClock) {
  const Value inShanghai = RichSave(R"({"scene": "sh_new_world"})");  // from where both walks lead on
  Login(inShanghai);
  const TimeStamp login = now;
  const TimeStamp clock = Time::AddTime(now, {.hours = 1});
  const auto walk = [&](TimeStamp stamp, std::string_view scene) {
    return static_cast<bool>(server.Sync2Server(stamp, action::GOTO_SCENE.name, scene, clock));
  };
  const Value before = *server.GetSaveData(now);
  EXPECT_FALSE(walk(Time::AddTime(login, {.msec = -1}), "bj_wangfujing"));
  EXPECT_FALSE(walk(Time::AddTime(clock, {.seconds = 61}), "bj_wangfujing")) << "the sample allows 60 seconds";
  test::ExpectSameSave(before, *server.GetSaveData(now), "a refused stamp changed the save");
  EXPECT_THAT(serverLog.warnings, ElementsAre("unreadable action: goto_scene.timestamp: before the login",
                                              "unreadable action: goto_scene.timestamp: ahead of the clock"));

  EXPECT_TRUE(walk(Time::AddTime(clock, {.seconds = 60}), "bj_wangfujing"));
  EXPECT_FALSE(walk(Time::AddTime(clock, {.seconds = 59}), "sh_nanjing_road"));
  EXPECT_EQ(serverLog.warnings.back(), "unreadable action: goto_scene.timestamp: before the last action");
  EXPECT_TRUE(walk(Time::AddTime(clock, {.seconds = 60}), "sh_nanjing_road")) << "the same moment again";
  EXPECT_FALSE(walk(Time::AddTime(clock, {.seconds = 60}), "sh_nanjing_road")) << "refused by its rule";
  EXPECT_FALSE(walk(Time::AddTime(clock, {.seconds = 59}), "bj_wangfujing")) << "a refusal moves no bound";

  server.Logout(clock);
  ASSERT_TRUE(server.Login(ACCOUNT, clock, inShanghai));
  EXPECT_TRUE(walk(clock, "bj_wangfujing")) << "a new login sets the bound afresh";
  server.Get<Player>().Unload();
}

TEST_F(SyncTest, TheSkewIsASetting) {
  files.Override("/common/sync/clock.json", R"({"allowed_skew": -1})");
  EXPECT_THAT(StartError(), HasSubstr("/common/sync/clock.json: allowed_skew: negative"));
  files.Override("/common/sync/clock.json", R"({"allowed_skew": 0})");
  EXPECT_EQ(StartError(), "") << "no skew at all is allowed";
}

TEST_F(SyncTest, MallGoodsCannotBeBoughtOnForgedDays) {
  Login();
  const int limit = server.Get<IbShop>().GetDailyLimit(IBSHOP_BUY_MONEY1);
  EXPECT_EQ(Forge(action::BUY_IBGOODS.name, Encode(IbGoodsOrder{IBSHOP_BUY_MONEY1, 1}), Alternating(18)), limit);
}

TEST_F(SyncTest, TheVipWelfareComesOnceADayWhateverTheStamps) {
  Enter(R"({"base": {"recharge": 1000}})");
  EXPECT_EQ(Forge(action::GET_VIP_WELFARE.name, 2, Alternating(6), 1), 2) << "one on each of the two days";
}

TEST_F(SyncTest, AnEventsDailyItemCannotBeBoughtOnForgedDays) {
  Enter();
  const Value order = Encode(EventRequest{*core.Get<Activity>().GetEventType(DAILY_BUY), 1,
                                          Json(R"({"daily_item_id": 301, "buy_count": 1})")});
  EXPECT_EQ(Forge(action::EVENT_ACTION.name, order, Alternating(12)), 3);
}

TEST_F(SyncTest, TheSignInTakesNoForgedDay) {
  Enter(R"({"base": {"money2": 0, "money3": 0}})");
  // Back-dated days of the month would be signed without the price of a late one, and a stamp in another month would
  // wipe the month so that today is signed again.
  EXPECT_EQ(Forge(action::REWARD_SIGNIN.name, {}, {0, -1, -2, 31, -31, 0}), 1);
  EXPECT_EQ(ServerSave()["activity"]["signin"]["day_record"], List{5});
}

TEST_F(SyncTest, ARuleThatFailsIsRefusedAndItsHalfChangedRecordIsNeverSaved) {
  constexpr Action<> FAULTY{"faulty"};
  Login();
  server.Get<Sync>().Add(FAULTY, this, &SyncTest::PayAndFail);
  EXPECT_FALSE(server.Sync2Server(now, FAULTY.name, {}, now));
  ASSERT_EQ(serverLog.CountFaults(host::WarningKind::FailedRule), 1);
  EXPECT_EQ(serverLog.warnings.back(), "the rule of faulty failed, and the player is logged out unsaved: planted");
  EXPECT_FALSE(server.SetCurrentPlayer(ACCOUNT));
  EXPECT_FALSE(server.GetSaveData(now));
  EXPECT_FALSE(server.Sync2Server(now, action::GOTO_SCENE.name, "bj_wangfujing", now));
  ASSERT_TRUE(server.Login(ACCOUNT, now, RichSave())) << "the account logs in again from its last save";
  EXPECT_EQ(server.Get<Me>().GetBaseAttrib().nMoney1, 100000);
  server.Get<Player>().Unload();
}

// The flag tells the side that ran a rule whether others must see the record anew, so it speaks of that rule alone:
// every dispatch with a player clears it first, also for a row that runs no rule, and one without a player gives false.
TEST_F(SyncTest, EachDispatchClearsThePublicDataFlagFirst) {
  Login();
  const std::tuple<std::string_view, std::function<bool()>> dispatches[] = {
      {"an action without a rule", [&] { return static_cast<bool>(ActRaw(action::ACCOUNT_PROFILE.name, "001002")); }},
      {"a message without a rule",
       [&] { return static_cast<bool>(ReceiveRaw(message::SERVER_STATUS.name, Record()).verdict); }},
      {"a refused action", [&] { return !ActRaw(action::GOTO_SCENE.name, "no_such_scene"); }},
  };
  for (const auto& [what, dispatch] : dispatches) {
    core.Get<Me>().SetUpdatePublic();
    EXPECT_TRUE(dispatch()) << what;
    EXPECT_FALSE(core.Get<Me>().IsUpdatePublic()) << what;
  }

  ASSERT_TRUE(core.SetCurrentPlayer({}));
  EXPECT_FALSE(core.Sync2Server(now, action::ACCOUNT_PROFILE.name, "001002"));
  EXPECT_FALSE(core.Sync2Client(message::SERVER_STATUS.name, Record()).verdict);
}

// What a lying client may send to make a server's work or memory grow: each is refused before any rule runs.
TEST_F(SyncTest, TextsListsAndNestingInActionDataHaveBounds) {
  Enter();
  const std::string huge(4 << 20, 'x');
  Value deep = 1;
  for (int level = 0; level < 200'000; ++level) {
    List wrapper;
    wrapper.push_back(std::move(deep));
    deep = std::move(wrapper);
  }
  Record event = *Encode(EventRequest{*core.Get<Activity>().GetEventType(DAILY_BUY), 1, {}}).AsRecord();
  event.Set("param", std::move(deep));
  const std::tuple<std::string_view, Value, const char*> cases[] = {
      {action::REPORT.name, Record{{"account", "001002"}, {"msg", huge}}, "report.msg: too long"},
      {action::BESTIE_CHANGE_NAME.name, Record{{"name", huge}}, "bestie_change_name.name: too long"},
      {action::CHANGE_TASK_MSG.name, Record{{"delete", true}, {"list", List(200'000, 7)}},
       "change_task_msg.list: too many elements"},
      {action::EVENT_ACTION.name, std::move(event), "event_action.param: nested too deeply"},
  };
  for (const auto& [name, data, problem] : cases) {
    serverLog.faults.clear();
    EXPECT_FALSE(server.Sync2Server(now, name, data, now)) << name;
    ASSERT_EQ(serverLog.CountFaults(host::WarningKind::UnreadableAction), 1) << name;
    EXPECT_EQ(serverLog.faults.back().line, Text("unreadable action: ", problem));
  }
}

}  // namespace
}  // namespace perlan::core
