/*
 * Walks red envelopes through sending, grabbing, listing and timed welfare, each as an action
 * followed by the answer that settles it. A send takes its price when it is accepted; its answer
 * then either rewards the sender and logs the envelope, or hands back a refund. Sends, grabs and
 * the lists of each channel wait for their own answers, and a repeat is refused until then.
 * Changes to the tables come before the login, so that they are in place when the tables are read.
 */
#include "core/red_envelope/red_envelope.h"

#include "core/guild/record.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

// The tests send on this channel without a guild; for the guild envelope a guild is put in place
// first.
constexpr RedEnvelopeChannel PUBLIC = RED_ENVELOPE_CHANNEL_TYPE_ALL;

class RedEnvelopeTest : public RulesTest {
 protected:
  // Answers the waiting send with envelope "N1" at the present time. The result is empty if no
  // send is waiting, so a caller that reads refund directly must have had a send accepted just
  // before. A refund in the result marks the send as failed.
  std::optional<RedEnvelopeSettled> AnswerSend(RedEnvelopeStatus status, int id) {
    return Receive(message::CREATE_RED_ENVELOPE, {{status, RedEnvelopeRecord{.sRedEnvelopeNo = "N1"}, now}, id});
  }
};

TEST_F(RedEnvelopeTest, ASendIsCheckedPaidAndThenRewardedOrRefunded) {
  Login();
  const Number energy = base().nEnergy;
  // Each order has one or more reasons to be refused. A count of 11 is the first too many, since
  // 10 is accepted below, and leaving the count out is no better than 0. Orders 3 and 11 are
  // accepted in later tests, where the player has a guild. The last message is one byte longer
  // than RED_MSG_MAX_CHARS characters of three bytes.
  const RedEnvelopeOrder refused[] = {{9, PUBLIC, "", 1},
                                      {1, PUBLIC, "", 0},
                                      {1, PUBLIC, "", 11},
                                      {1, PUBLIC},
                                      {3, PUBLIC, "", 1},
                                      {11},
                                      {1, RED_ENVELOPE_CHANNEL_TYPE_GUILD, "", 1},
                                      {1, PUBLIC, std::string(RED_MSG_MAX_CHARS * 3 + 1, 'x'), 1}};
  for (const RedEnvelopeOrder& order : refused) EXPECT_FALSE(Act(action::CREATE_RED_ENVELOPE, order)) << Encode(order);
  // None of the refused orders may leave a send waiting, so there is nothing for this answer to
  // settle.
  EXPECT_FALSE(AnswerSend(RED_ENVELOPE_ERROR, 1));

  const RedEnvelopeOrder order{1, PUBLIC, "恭喜", 10};
  EXPECT_TRUE(Act(action::CREATE_RED_ENVELOPE, order));
  EXPECT_FALSE(Act(action::CREATE_RED_ENVELOPE, order));
  EXPECT_TRUE(Pick(AnswerSend(RED_ENVELOPE_ERROR, 1)->refund, "create_red_envelope"));
  EXPECT_EQ(base().nMoney3, 5000);
  // An answer that names another envelope ends the send all the same, as a failure: nothing is rewarded or logged,
  // the price comes back, and the next send is free to go.
  EXPECT_TRUE(Act(action::CREATE_RED_ENVELOPE, order));
  EXPECT_TRUE(Pick(AnswerSend(RED_ENVELOPE_SUCESS, 11)->refund, "create_red_envelope"));
  // The mismatched answer has already closed the send, so the right one finds nothing to settle.
  // Otherwise the player would have both the refund and the reward.
  EXPECT_FALSE(AnswerSend(RED_ENVELOPE_SUCESS, 1));
  EXPECT_EQ(base().nMoney3, 5000);
  EXPECT_EQ(base().nEnergy, energy);
  EXPECT_TRUE(Logged("create_red_packet").empty());

  EXPECT_TRUE(Act(action::CREATE_RED_ENVELOPE, order));
  EXPECT_FALSE(AnswerSend(RED_ENVELOPE_SUCESS, 1)->refund);
  // The price of 30 comes out of money3, 5000 - 30 = 4970, and the reward of 10 energy is added
  // only now that the send has succeeded.
  EXPECT_EQ(base().nMoney3, 4970);
  EXPECT_EQ(base().nEnergy, energy + 10);
  EXPECT_EQ(
      LoggedFields("create_red_packet", 0),
      Patched(
          Json(
              R"({"energy": 10, "id": 1, "money3": 30, "msg": "恭喜", "number": 10, "red_envelope": "N1", "type": 1})"),
          Record{{"time", Encode(now)}}));
}

// The message is measured in bytes: as many characters of three bytes as the limit allows fit, and no more.
TEST_F(RedEnvelopeTest, AMessageFillsItsBytesToTheLast) {
  Login();
  std::string blessing;
  for (int i = 0; i < RED_MSG_MAX_CHARS; ++i) blessing += "福";
  // The message that is too long has to go first. Once the fitting one is accepted, a send is
  // waiting, and that alone would refuse the next.
  EXPECT_FALSE(Act(action::CREATE_RED_ENVELOPE, {1, PUBLIC, blessing + "!", 1}));
  EXPECT_TRUE(Act(action::CREATE_RED_ENVELOPE, {1, PUBLIC, blessing, 1}));
}

// A paid envelope takes its whole price in diamonds first: with the last of them spent, the next one goes nowhere.
TEST_F(RedEnvelopeTest, APaidEnvelopeNeedsItsWholePrice) {
  // 59 is one short of two envelopes at 30: the first leaves 29, which stays untouched when the
  // second is refused.
  Login(RichSave(R"({"base": {"money3": 59}})"));
  const RedEnvelopeOrder order{1, PUBLIC, "", 1};
  ASSERT_TRUE(Act(action::CREATE_RED_ENVELOPE, order));
  ASSERT_FALSE(AnswerSend(RED_ENVELOPE_SUCESS, 1)->refund);
  EXPECT_EQ(base().nMoney3, 29);
  EXPECT_FALSE(Act(action::CREATE_RED_ENVELOPE, order));
  EXPECT_EQ(base().nMoney3, 29);
}

// The sender's reward is the row's first of energy, cash and an item's count, and only that one.
TEST_F(RedEnvelopeTest, EachEnvelopeRewardsItsSenderWithItsOwnKind) {
  // Row 9960 offers 10 energy, 1000 cash and two of item 101, and pays only the energy. Row 9961
  // has its energy left blank, so the cash is first in line.
  files.AppendTo("/common/red_envelope/red_envelope.csv",
                 "9960,,,,,30,5000,,,10,10,1000,101,2,,\n"
                 "9961,,,,,30,5000,,,10,,1000,101,2,,\n");
  Login();
  OnBoth([](Core& side) { side.Get<Me>().GetPlayer()->guild->tbGuildInfo.emplace().sGuildId = "G1"; });
  const auto holdings = [&] { return std::tuple(base().nEnergy, base().nMoney1, core.Get<Me>().GetItemCount(101)); };
  const auto [energy, money1, horns] = holdings();
  // The expected holdings are running totals, not single rewards, so the order of the rows
  // matters: a send put in between shifts all that follow. The cash, for instance, rises by 1000
  // at envelope 2 and reaches 2000 only at envelope 9961.
  const std::tuple<RedEnvelopeOrder, Number, Number, int> sends[] = {
      {{1, PUBLIC, "", 1}, energy + 10, money1, horns},
      {{2, PUBLIC, "", 1}, energy + 10, money1 + 1000, horns},
      {{3, RED_ENVELOPE_CHANNEL_TYPE_GUILD, "", 1}, energy + 10, money1 + 1000, horns + 2},
      {{9960, PUBLIC, "", 1}, energy + 20, money1 + 1000, horns + 2},
      {{9961, PUBLIC, "", 1}, energy + 20, money1 + 2000, horns + 2}};
  for (const auto& [order, energyAfter, money1After, hornsAfter] : sends) {
    SCOPED_TRACE(order.id);
    ASSERT_TRUE(Act(action::CREATE_RED_ENVELOPE, order));
    ASSERT_TRUE(AnswerSend(RED_ENVELOPE_SUCESS, order.id));
    EXPECT_EQ(holdings(), std::tuple(energyAfter, money1After, hornsAfter));
  }
}

TEST_F(RedEnvelopeTest, AWelfareEnvelopeIsFreeSoItsFailureRefundsNothing) {
  files.AppendTo("/common/red_envelope/red_envelope.csv", "13,,,,900,70,,,500,20,,,,,,\n");
  Login();
  const Number energy = base().nEnergy;
  OnBoth([](Core& side) { side.Get<Me>().GetPlayer()->guild->tbGuildInfo.emplace().sGuildId = "G1"; });
  EXPECT_TRUE(Act(action::CREATE_RED_ENVELOPE, {11}));
  // The refund is present even though nothing was paid: it tells that the send failed, while the
  // balance stays at 5000.
  EXPECT_TRUE(Pick(AnswerSend(RED_ENVELOPE_ERROR, 13)->refund, "create_red_envelope"));
  EXPECT_EQ(base().nMoney3, 5000);
  // Its answer may name another welfare tier, and that tier's row is the one sent; a player's envelope is not one.
  EXPECT_TRUE(Act(action::CREATE_RED_ENVELOPE, {11}));
  // Envelope 1 would bring 10 energy if it were taken for the one sent. The unchanged energy shows
  // that the answer counted as a failure.
  EXPECT_TRUE(Pick(AnswerSend(RED_ENVELOPE_SUCESS, 1)->refund, "create_red_envelope"));
  EXPECT_EQ(base().nEnergy, energy);
  EXPECT_TRUE(Act(action::CREATE_RED_ENVELOPE, {11}));
  // The request named 11 and the answer names 13. The log below carries 13 with a price of 0.
  EXPECT_FALSE(AnswerSend(RED_ENVELOPE_SUCESS, 13)->refund);
  EXPECT_EQ(
      LoggedFields("create_red_packet", 0),
      Patched(Json(R"({"id": 13, "money3": 0, "msg": "", "red_envelope": "N1"})"), Record{{"time", Encode(now)}}));
}

TEST_F(RedEnvelopeTest, AGrabCreditsThePlayersOwnShareOnce) {
  // The two accounts would be equal as numbers. Only "001001" is the player's, so accounts have to
  // be compared as text, and the share is 7, not 90.
  const Value answer = Json(R"({"status": 0, "info": {"sRedEnvelopeNo": "N1", "tbGrab": [
      {"account": "1001", "reward": {"money2": 90}}, {"account": "001001", "reward": {"money2": 7}}]}})");
  Login();
  EXPECT_TRUE(Act(action::GRAB_RED_ENVELOPE, {"N1"}));
  EXPECT_FALSE(Act(action::GRAB_RED_ENVELOPE, {"N2"}));
  ReceiveRaw("grab_red_envelope", answer);
  // The first answer ended the grab, so the same answer again adds nothing: 5000 + 7 = 5007.
  ReceiveRaw("grab_red_envelope", answer);
  EXPECT_EQ(base().nMoney2, 5007);
  EXPECT_EQ(LoggedFields("grab_redenvelope", 0), Json(R"({"money2": 7, "red_envelope": "N1"})"));

  // Every answer to a grab is taken, also one that gives the player no share.
  for (const RedEnvelopeStatus status : {RED_ENVELOPE_ERROR, RED_ENVELOPE_LATE, RED_ENVELOPE_SUCESS}) {
    // Each round can start only if the answer before it ended the wait, whatever its status was.
    ASSERT_TRUE(Act(action::GRAB_RED_ENVELOPE, {"N2"}));
    EXPECT_TRUE(Receive(message::GRAB_RED_ENVELOPE, {status, RedEnvelopeRecord{.sRedEnvelopeNo = "N2"}})) << status;
  }
  EXPECT_EQ(base().nMoney2, 5007);
  EXPECT_EQ(Count(Logged("grab_redenvelope")), 1);
}

TEST_F(RedEnvelopeTest, EachChannelsListWaitsByItself) {
  Login();
  EXPECT_TRUE(Act(action::QUERY_RED_ENVELOPE, PUBLIC));
  EXPECT_TRUE(Act(action::QUERY_RED_ENVELOPE, RED_ENVELOPE_CHANNEL_TYPE_GUILD));
  Receive(message::QUERY_RED_ENVELOPE, {PUBLIC});
  EXPECT_TRUE(Act(action::QUERY_RED_ENVELOPE, PUBLIC));
  // The answer for the public channel freed that channel alone; the guild's request is still
  // waiting.
  EXPECT_FALSE(Act(action::QUERY_RED_ENVELOPE, RED_ENVELOPE_CHANNEL_TYPE_GUILD));
}

TEST_F(RedEnvelopeTest, AWelfareIsClaimedOnceWithinItsWindow) {
  constexpr std::string_view FILE = "/common/red_envelope/fixed_time_welfare.csv";
  files.Override(FILE, "id,notice_time,start_time,end_time\n5,2026-1-5,soon,2026-1-6\n");
  EXPECT_THAT(StartError(), testing::EndsWith("第2行,id为5.请检查字段start_time"));
  // The window opens one second after the present time of 10:00:00, so the notice already shows
  // while the claim is still refused.
  files.Override(FILE, "id,notice_time,start_time,end_time\n5,2026-1-5,2026-1-5 10:00:01,2026-1-5 11:00:00\n");
  Login();
  EXPECT_TRUE(core.Get<RedEnvelope>().CanGetFixedTimeWelfare(5, now, true));
  EXPECT_FALSE(Act(action::FIXED_TIME_WELFARE, {5}));
  EXPECT_FALSE(Receive(message::FIXED_TIME_WELFARE, {5, 66}));
  // This lands on 11:00:00, the last second in which the claim is accepted.
  Wait({.hours = 1});
  EXPECT_TRUE(Act(action::FIXED_TIME_WELFARE, {5}));
  EXPECT_TRUE(Receive(message::FIXED_TIME_WELFARE, {5, 66}));
  // The claim has to be in the save, or a new login within the window would pay the 66 a second
  // time.
  Relogin();
  EXPECT_FALSE(Act(action::FIXED_TIME_WELFARE, {5}));
  EXPECT_EQ(base().nMoney2, 5066);
  EXPECT_EQ(LoggedFields("fixed_time_welfare", 0), Json(R"({"id": 5, "money2": 66})"));
}

// Both ends of the notice period and of the window count: the start is in both, the end still in the window.
TEST_F(RedEnvelopeTest, AWelfaresPeriodsIncludeTheirEnds) {
  files.Override("/common/red_envelope/fixed_time_welfare.csv",
                 "id,notice_time,start_time,end_time\n5,2026-1-5 9:00:00,2026-1-5 10:00:00,2026-1-5 11:00:00\n");
  Login();
  const struct {
    Time::Span from;  // the start of the window, 10:00 in UTC+8
    bool notice;
    bool claim;
  } cases[] = {{{.hours = -1, .seconds = -1}, false, false},
               {{.hours = -1}, true, false},
               {{.seconds = -1}, true, false},
               {{}, true, true},
               {{.seconds = 1}, false, true},
               {{.hours = 1}, false, true},
               {{.hours = 1, .seconds = 1}, false, false}};
  for (const auto& [from, notice, claim] : cases) {
    // Only the time asked about moves, not the clock, so the cases don't depend on one another.
    // One hour back is 9:00:00, where the notice begins; a second earlier, at 8:59:59, neither
    // holds.
    const TimeStamp time = Time::AddTime(now, from);
    EXPECT_EQ(core.Get<RedEnvelope>().CanGetFixedTimeWelfare(5, time, true), notice) << Encode(time);
    EXPECT_EQ(core.Get<RedEnvelope>().CanGetFixedTimeWelfare(5, time), claim) << Encode(time);
  }
}

}  // namespace
}  // namespace perlan::core
