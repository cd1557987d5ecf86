// The dispatch of actions as a server meets it: stamps that a client may forge.
#include "core/activity/activity_test.h"
#include "core/ibshop/ibshop.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "support/rules/checks.h"

namespace perlan::core {
namespace {

using namespace event_type;

class SyncTest : public ActivityTest {
 protected:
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
  Login();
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
  ASSERT_TRUE(server.Login(ACCOUNT, clock, RichSave()));
  EXPECT_TRUE(walk(clock, "bj_wangfujing")) << "a new login sets the bound afresh";
  server.player.Unload();
}

TEST_F(SyncTest, TheSkewIsASetting) {
  files.Override("/common/sync/clock.json", R"({"allowed_skew": -1})");
  EXPECT_THAT(StartError(), HasSubstr("/common/sync/clock.json: allowed_skew: negative"));
}

TEST_F(SyncTest, MallGoodsCannotBeBoughtOnForgedDays) {
  Login();
  const int limit = server.ibshop.GetDailyLimit(IBSHOP_BUY_MONEY1);
  EXPECT_EQ(Forge(action::BUY_IBGOODS.name, Encode(IbGoodsOrder{IBSHOP_BUY_MONEY1, 1}), Alternating(18)), limit);
}

TEST_F(SyncTest, TheVipWelfareComesOnceADayWhateverTheStamps) {
  Enter(R"({"base": {"recharge": 1000}})");
  EXPECT_EQ(Forge(action::GET_VIP_WELFARE.name, 2, Alternating(6), 1), 2) << "one on each of the two days";
}

TEST_F(SyncTest, AnEventsDailyItemCannotBeBoughtOnForgedDays) {
  Enter();
  const Value order = Encode(
      EventRequest{*core.activity.GetEventType(DAILY_BUY), 1, Json(R"({"daily_item_id": 301, "buy_count": 1})")});
  EXPECT_EQ(Forge(action::EVENT_ACTION.name, order, Alternating(12)), 3);
}

TEST_F(SyncTest, TheSignInTakesNoForgedDay) {
  Enter(R"({"base": {"money2": 0, "money3": 0}})");
  // Back-dated days of the month would be signed without the price of a late one, and a stamp in another month would
  // wipe the month so that today is signed again.
  EXPECT_EQ(Forge(action::REWARD_SIGNIN.name, {}, {0, -1, -2, 31, -31, 0}), 1);
  EXPECT_EQ(ServerSave()["activity"]["signin"]["day_record"], List{5});
}

}  // namespace
}  // namespace perlan::core
