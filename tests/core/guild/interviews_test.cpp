/*
 * Checks guild interviews from booking to pay, and the daily interview reward. An interview is
 * booked by a request and the server's answer, walked through by answering the star's lines, and
 * closed by a finish message that brings the pay; the fixture wraps these three stages. The clock
 * drives the cool-down and the daily counts, so the tests move it forward, and at times back.
 * Changes made outside a request go to both the client's and the server's side, to keep the two
 * records alike.
 */
#include "academy.h"
#include "core/task/task.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;

class InterviewTest : public AcademyTest {
 protected:
  // Books an interview in full: the request, then the server's answer, which is not delivered if
  // the request is refused. False therefore covers a refusal by theme, cool-down, daily limit or
  // price.
  bool Book(int theme = 2) {
    return Act(action::BEGIN_INTERVIEW, theme) && Receive(message::BEGIN_INTERVIEW, {12345, now});
  }

  // Read again at each use, because an answer moves the record on. Calling it with no interview
  // open is an error of the test.
  const InterviewRecord& current() const { return Require(core.Get<Guild>().GetCurInterview(), "no interview"); }

  // The request carries an index next to the answer's number: the current one plus what
  // InterviewDialogNum gives for that answer. An index that does not fit is refused, as with {1,
  // 3} on the first question below.
  bool Answer(int number) {
    return Act(action::DO_INTERVIEW,
               {number, current().nIndex + core.Get<Guild>().InterviewDialogNum(current(), number)});
  }

  // Gives the first answer until one is refused, which happens once the last question waits for
  // the server. Only then is the finish message accepted; sent earlier, it is refused.
  void Finish(const InterviewFinish& finish = {}) {
    while (Answer(1)) {
    }
    EXPECT_TRUE(Receive(message::FINISH_INTERVIEW, finish));
  }

  // The star's lines of a first talk in which A leads to C and `second`, and C leads to `inner`.
  std::string Walk(std::string_view second, std::string_view inner) {
    // Each step is written with a comma in front, so a list can follow a step that is already
    // there.
    const auto steps = [](std::string_view names) {
      std::string list;
      for (const char name : names)
        list += Text(R"(, {"talkmsg": ")", std::string(1, name), R"(", "answer": {"txt": 1}})");
      return list;
    };
    // The inner list comes first in its brackets, so its leading comma is cut off with substr(1).
    // This needs at least one name in inner, since substr(1) throws on an empty string; second may
    // be empty. A and B form the top list, C and second the list under A, and inner the list under
    // C.
    files.Override(
        "/common/guild/interview/morning.json",
        Text(R"({"talkstep": [{"talkmsg": "A", "answer": {"talkstep": [{"talkmsg": "C", "answer": {"talkstep": [)",
             steps(inner).substr(1), "]}}", steps(second), "]}}", steps("B"), "]}"));
    LoginAs(GUILD_MEMBER_TYPE_NORMAL);
    EXPECT_TRUE(Book());
    std::string lines;
    // The line is noted before the answer is given, so the last line counts too. The new login at
    // each step shows that the place in the talk is kept in the save. The walk ends when an answer
    // is refused or the index leaves the first talk.
    do {
      lines += Require(core.Get<Guild>().GetInterviewStep(current()), "the walk led nowhere").talkmsg;
      Relogin();
    } while (Answer(1) && current().nIndex == 1);
    return lines;
  }
};

// A opens C and C opens E. E has no branch, so the walk goes out to D, the step after C, and from
// D to B. F, the step after E in the same list, is passed over.
TEST_F(InterviewTest, AnAnswerWithoutABranchGoesOnOneListFurtherOut) { EXPECT_EQ(Walk("D", "EF"), "ACEDB"); }
// E is alone in its list here, and the walk goes from it straight to B at the top; D is passed
// over.
TEST_F(InterviewTest, AShortBranchReturnsToTheTopList) { EXPECT_EQ(Walk("D", "E"), "ACEB"); }
// Nothing follows C in its list, so going one list out from E would find no step. The walk goes on
// to B instead.
TEST_F(InterviewTest, TheWalkNeverEndsOnAStepThatIsNotThere) { EXPECT_EQ(Walk("", "EF"), "ACEB"); }

// An answer is logged when it gives cash, diamonds or an item, from 1 of any.
TEST_F(InterviewTest, AnAnswerIsLoggedFromOneCashOrDiamond) {
  files.Override("/common/guild/interview/morning.json", R"({"talkstep": [
      {"talkmsg": "A", "answer": {"txt": 1, "exp": 3, "rewardfame": 3}},
      {"talkmsg": "B", "answer": {"txt": 1, "rewardmoney1": 1}},
      {"talkmsg": "C", "answer": {"txt": 1, "rewardmoney2": 1}}]})");
  LoginAs(GUILD_MEMBER_TYPE_NORMAL);
  ASSERT_TRUE(Book());
  const int talk = current().tbTalkList->front();
  // The first answer gives only exp and fame and leaves the log empty; the next two add one entry
  // each, for a single money1 and a single money2.
  for (const std::size_t logged : {0u, 1u, 2u}) {
    ASSERT_TRUE(Answer(1));
    EXPECT_EQ(Logged("do_interview").size(), logged);
  }
  EXPECT_EQ(LoggedFields("do_interview", 0), Value(Record{{"interview", talk}, {"money1", 1}, {"money2", 0}}));
  EXPECT_EQ(LoggedFields("do_interview", 1), Value(Record{{"interview", talk}, {"money1", 0}, {"money2", 1}}));
}

// Each reward of an answer drops on the ground, to be picked up.
TEST_F(InterviewTest, AnAnswerDropsEachOfItsRewards) {
  files.Override("/common/guild/interview/morning.json", R"({"talkstep": [{"talkmsg": "A", "answer": {"txt": 1,
      "exp": 2, "rewardmoney1": 3, "rewardmoney2": 4, "rewardenergy": 5, "rewardfame": 6, "rewarditem": 2,
      "rewarditem_count": 7}}]})");
  LoginAs(GUILD_MEMBER_TYPE_NORMAL);
  ASSERT_TRUE(Book());
  ASSERT_TRUE(Answer(1));
  // The amounts all differ, so a reward dropped under the wrong kind would show.
  for (const auto& [type, amount] : std::initializer_list<std::pair<DropType, Number>>{{PLAYER_DROP_EXP, 2},
                                                                                       {PLAYER_DROP_MONEY1, 3},
                                                                                       {PLAYER_DROP_MONEY2, 4},
                                                                                       {PLAYER_DROP_ENERGY, 5},
                                                                                       {PLAYER_DROP_FAME, 6}}) {
    EXPECT_EQ(core.Get<Me>().GetPlayerDropReward(type).amount, amount) << type;
  }
  EXPECT_EQ(FindOr(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ITEM).byId, 2), 7);
}

TEST_F(InterviewTest, TheLastAnswerWaitsForTheServer) {
  LoginAs(GUILD_MEMBER_TYPE_NORMAL);
  EXPECT_FALSE(Book(9));
  EXPECT_TRUE(Book(1));
  // The order of the talks is fixed by the answer that Book delivers, so the exact list can be
  // expected.
  EXPECT_THAT(*current().tbTalkList, ElementsAre(1, 4, 3));
  // None of these fits the state: a booking answer that was not asked for, a finish before the
  // last answer, a jump to index 3 and an answer number 3.
  EXPECT_FALSE(Receive(message::BEGIN_INTERVIEW, {1, now}));
  EXPECT_FALSE(Receive(message::FINISH_INTERVIEW));
  EXPECT_FALSE(Act(action::DO_INTERVIEW, {1, 3}));
  EXPECT_FALSE(Answer(3));

  while (Answer(1)) {
  }
  // The last answer was still waiting for the server and is lost with the session, so Finish has
  // to give it again before its message is accepted.
  Relogin();
  EXPECT_EQ(current().nIndex, MAX_TALK_IN_INTERVIEW) << "the last question is asked again";
  // The boost is added on both sides, so that they reckon the same pay. A boost of 1 adds the
  // reward once more: 20 + 20 = 40. The log keeps the plain 20 as guild_money and the 40 as the
  // new balance.
  OnBoth([&](Core& side) {
    side.Get<Me>().AddAcceleration(PLAYER_ACCELERATION_REWARD_GUILD_MONEY, PLAYER_ACCELERATION_SOURCE_ACTIVITY, 1,
                                   Time::AddTime(now, {.hours = 1}), now);
  });
  Finish({InterviewPrize{5001, 2}});
  EXPECT_FALSE(core.Get<Guild>().GetCurInterview());
  EXPECT_EQ(core.Get<Guild>().GetGuildMoney(), 2 * INTERVIEW_REWARD_GUILDMONEY);
  EXPECT_EQ(Logged("finish_interview").at(0)["guild_money"], INTERVIEW_REWARD_GUILDMONEY);
  const std::vector<Record> answers = Logged("do_interview");
  ASSERT_EQ(Count(answers), 1) << "only an answer that gives cash, diamonds or an item is logged, not fame or exp";
  EXPECT_EQ(answers[0]["interview"], 3);
  EXPECT_EQ(core.Get<Me>().GetItemCount(5001), 2);
  // The item may lie in her bag or still on the ground, so both places are added up.
  EXPECT_EQ(core.Get<Me>().GetItemCount(2) + FindOr(core.Get<Me>().GetPlayerDropReward(PLAYER_DROP_ITEM).byId, 2), 1);
  EXPECT_EQ(LoggedFields("do_interview"),
            Json(R"({"interview": 3, "item_count": 1, "item_id": 2, "money1": 0, "money2": 0})"));
  EXPECT_EQ(LoggedFields("finish_interview"),
            Json(R"({"cur_guild_money": 40, "guild_money": 20, "item_count": 2, "item_id": 5001})"));
}

// An event that speeds up guild money doubles what an interview earns while it runs.
TEST_F(InterviewTest, AGuildMoneyBoostEventRaisesTheInterviewsPay) {
  LoginAs(GUILD_MEMBER_TYPE_NORMAL);
  // The event runs from hour 0 for 24 hours, so the test does not depend on the hour of its clock.
  const Value boost = Patched(SampleJson("server/events.json")["double_accelerate"].AsList()->front(),
                              Json(R"({"loop_type": 1, "hour_from": 0, "hour_len": 24, "reward_guild_money": 1})"));
  // An ASSERT inside a lambda ends only the lambda; the test itself would run on.
  OnBoth([&](Core& side) { ASSERT_TRUE(side.Get<Activity>().UpdateEvent("double_accelerate", List{boost})); });
  ASSERT_TRUE(Book());
  Finish();
  EXPECT_EQ(core.Get<Guild>().GetGuildMoney(), 2 * INTERVIEW_REWARD_GUILDMONEY);
}

// A finished interview counts for each open step of a task that asks for one.
TEST_F(InterviewTest, AFinishedInterviewCountsForTheTasksThatAskForOne) {
  constexpr int EVERY_KIND = 77002;
  constexpr int ONE_INTERVIEW = 33;
  LoginAs(GUILD_MEMBER_TYPE_NORMAL, R"({"task": {"list": [{"id": 77002, "active": true, "sub": [{"id": 33}]}]}})");
  // Asserted so that the unfinished step below belongs to a task she really has. The ids 77002 and
  // 33 are repeated in the save above and must change together with the constants.
  ASSERT_TRUE(core.Get<Me>().GetTaskInfo(EVERY_KIND));
  EXPECT_FALSE(core.Get<Task>().IsSubTaskFinished(EVERY_KIND, ONE_INTERVIEW, now));
  ASSERT_TRUE(Book());
  Finish();
  EXPECT_TRUE(core.Get<Task>().IsSubTaskFinished(EVERY_KIND, ONE_INTERVIEW, now));
}

TEST_F(InterviewTest, CoolDownsAndExtraInterviewsCostDiamonds) {
  LoginAs(GUILD_MEMBER_TYPE_NORMAL, R"({"base": {"recharge": 1000000}})");
  EXPECT_FALSE(Act(action::CANCEL_INTERVIEW_CD));
  EXPECT_TRUE(Book());
  Finish();
  // The cool-down of the first interview refuses a booking until it is paid off, and it can be
  // paid off just once.
  EXPECT_FALSE(Book());
  EXPECT_TRUE(Act(action::CANCEL_INTERVIEW_CD));
  EXPECT_FALSE(Act(action::CANCEL_INTERVIEW_CD));
  EXPECT_TRUE(Book());
  Finish();
  EXPECT_EQ(base().nMoney2, 5000 - CANCEL_INTERVIEW_CD_MONEY2);

  ASSERT_GT(core.Get<Guild>().GetInterviewLimit(), DAILY_INTERVIEW_NUM);
  // The two interviews above were the day's free ones, so the first booking here is the first
  // extra one.
  for (int extra = 1; extra + DAILY_INTERVIEW_NUM <= core.Get<Guild>().GetInterviewLimit(); ++extra) {
    // Once the full time has passed there is no cool-down left to pay off.
    Wait({.seconds = INTERVIEW_CD_TIME});
    EXPECT_FALSE(Act(action::CANCEL_INTERVIEW_CD));
    EXPECT_TRUE(Book());
    // The price doubles twice and then stays: 10, 20, 40, 40.
    EXPECT_EQ(Logged("begin_interview").back()["cost_money2"], 10 << std::min(extra - 1, 2));
    Finish();
  }
  EXPECT_FALSE(Act(action::CANCEL_INTERVIEW_CD)) << "at the top VIP level nothing could follow";
  // The cool-down is over, so it is the day's limit that refuses this booking. A day later the
  // count starts afresh, and the first booking is free, with no price in the log.
  Wait({.seconds = INTERVIEW_CD_TIME});
  EXPECT_FALSE(Book());
  Wait({.days = 1});
  EXPECT_TRUE(Book());
  EXPECT_FALSE(Logged("begin_interview").back().Has("cost_money2"));
  EXPECT_EQ(LoggedFields("begin_interview", 2), Json(R"({"cost_money2": 10, "cost_money3": 0})"));
  EXPECT_EQ(LoggedFields("cancel_interview_cd"), Json(R"({"cost_money2": 10, "cost_money3": 0})"));
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_INTERVIEW).progress, 1);
  Finish();
  // The clock goes back a day. The saved count belongs to a different day and reads as 0, though
  // that day lies ahead.
  Relogin({.days = -1});
  EXPECT_EQ(core.Get<Guild>().GetInterviewInfo()->CountOn(now), 0);
  EXPECT_TRUE(Book()) << "the count and the cool-down are of another day, if a later one";
}

// Below the top VIP level the day's last interview still leaves its cool-down to be cancelled, since a recharge could
// bring one more; the booking after it is refused all the same.
TEST_F(InterviewTest, BelowTheTopVipLevelTheLastCoolDownCanStillBeCancelled) {
  LoginAs(GUILD_MEMBER_TYPE_NORMAL);
  ASSERT_LT(base().nVipLevel, PLAYER_VIP_MAX);
  for (int held = 0; held < core.Get<Guild>().GetInterviewLimit(); ++held) {
    // The wait comes before each booking, not after it, so the last interview's cool-down is still
    // running when the loop ends.
    Wait({.seconds = INTERVIEW_CD_TIME});
    ASSERT_TRUE(Book()) << held;
    Finish();
  }
  EXPECT_TRUE(Act(action::CANCEL_INTERVIEW_CD));
  EXPECT_FALSE(Act(action::BEGIN_INTERVIEW, 2)) << "none is left today";
}

// The cool-down's release and the first extra interview take 10 diamonds each: one short of either is refused.
TEST_F(InterviewTest, NoWaitIsSkippedNorExtraBookedOneDiamondShort) {
  // She starts with 9 diamonds, and one more makes the 10 for the cool-down. The extra interview
  // is tried in the same way, first with 9 and then with 10, which leaves 0. The refused booking
  // does not raise the day's count of 2.
  LoginAs(GUILD_MEMBER_TYPE_NORMAL, R"({"base": {"recharge": 1000000, "money2": 9, "money3": 0}})");
  ASSERT_TRUE(Book());
  Finish();
  EXPECT_FALSE(Act(action::CANCEL_INTERVIEW_CD));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  ASSERT_TRUE(Act(action::CANCEL_INTERVIEW_CD));
  ASSERT_TRUE(Book());
  Finish();
  Wait({.seconds = INTERVIEW_CD_TIME});
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(9); });
  EXPECT_FALSE(Act(action::BEGIN_INTERVIEW, 2));
  EXPECT_EQ(core.Get<Guild>().GetInterviewCount(now), DAILY_INTERVIEW_NUM);
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Book());
  EXPECT_EQ(base().nMoney2, 0);
}

// The news that she was expelled reaches the server's record first: what she pays for meanwhile is paid on both sides.
TEST_F(InterviewTest, WhatCrossesTheNewsOfHerExpulsionIsPaidOnBothSides) {
  LoginAs(GUILD_MEMBER_TYPE_NORMAL, R"({"base": {"recharge": 1000000}})");
  const auto expelledMeanwhile = [&](auto request) {
    // An empty membership takes her out of the guild on the server's side first. The request then
    // runs while her own side still counts her as a member, and only afterwards does the news
    // reach it.
    server.Sync2Client(message::REFRESH_GUILD_INFO.name, Value());
    const bool accepted = request();
    core.Sync2Client(message::REFRESH_GUILD_INFO.name, Value());
    return accepted;
  };
  EXPECT_TRUE(Book());
  Finish();
  EXPECT_TRUE(expelledMeanwhile([&] { return static_cast<bool>(Act(action::CANCEL_INTERVIEW_CD)); }));
  EXPECT_EQ(base().nMoney2, 5000 - CANCEL_INTERVIEW_CD_MONEY2);
  // The first expulsion has reached both sides by now, so she must join again before she can ask
  // for another interview.
  Join(GUILD_MEMBER_TYPE_NORMAL);
  EXPECT_TRUE(expelledMeanwhile([&] { return static_cast<bool>(Act(action::BEGIN_INTERVIEW, 2)); }));
  // The booking is answered and finished after the expulsion and still pays, which makes two
  // rewards in all.
  EXPECT_TRUE(Receive(message::BEGIN_INTERVIEW, {12345, now}));
  Finish();
  EXPECT_EQ(core.Get<Guild>().GetGuildMoney(), 2 * INTERVIEW_REWARD_GUILDMONEY);
}

TEST_F(InterviewTest, TheDailyRewardComesOnceADayFromTheDayAfterJoining) {
  // A score of 9 earns nothing, and 25 gives the reward with 2 stars.
  EXPECT_FALSE(Guild::GetInterviewReward(9));
  EXPECT_EQ(Guild::GetInterviewReward(25)->star, 2);
  Login();
  EXPECT_FALSE(core.Get<Guild>().CanGetInterviewReward(now)) << "not a member";
  Receive(message::REFRESH_GUILD_INFO, GuildMembershipPush{.guild_id = "g1", .join_time = now});
  EXPECT_FALSE(core.Get<Guild>().CanGetInterviewReward(now)) << "joined today";
  EXPECT_FALSE(Act(action::INTERVIEW_REWARD));
  Wait({.days = 1});
  EXPECT_TRUE(core.Get<Guild>().CanGetInterviewReward(now));
  const InterviewRewardAnswer granted{GUILD_COMMON_SUCESS, now, InterviewDailyReward{2, 20, 10, 1, 3}};
  // The reward has not been asked for, so even a granted answer is refused.
  EXPECT_FALSE(Receive(message::INTERVIEW_REWARD, granted));
  EXPECT_TRUE(Act(action::INTERVIEW_REWARD));
  // An answer without a reward closes the request but does not use up the day, so she can ask
  // again.
  EXPECT_TRUE(Receive(message::INTERVIEW_REWARD, INTERVIEW_NO_REWARD));
  EXPECT_TRUE(Act(action::INTERVIEW_REWARD));
  // Read just before the grant, so that only its 10 energy is measured. The grant also brings 20
  // guild money and three of item 1.
  const Number energy = base().nEnergy;
  EXPECT_TRUE(Receive(message::INTERVIEW_REWARD, granted));
  EXPECT_FALSE(core.Get<Guild>().CanGetInterviewReward(now)) << "taken today";
  EXPECT_FALSE(Act(action::INTERVIEW_REWARD));
  EXPECT_EQ(core.Get<Guild>().GetGuildMoney(), 20);
  EXPECT_EQ(base().nEnergy, energy + 10);
  EXPECT_EQ(core.Get<Me>().GetItemCount(1), 3);
  // Two days back is the day before she joined, which is neither of the refused days.
  Relogin({.days = -2});
  EXPECT_TRUE(Act(action::INTERVIEW_REWARD)) << "only the days of the joining and of the last reward are refused";
}

}  // namespace
}  // namespace perlan::core
