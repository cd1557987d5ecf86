/*
 * Checks the party calendar and how deeds turn into hot, mostly on a BeeRecord held by the test
 * and without requests or answers. The Deal functions change that record in place, and each deed
 * carries its own time, so no clock has to move. Rounds are put into the record directly, and
 * answers are then judged by the question live at the deed's time. The tests that look up the
 * running question or judge answers call Start first.
 */
#include "core/bee/bee.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

// On the first Wednesday, by the clock of UTC+8; the hours may run on past 24.
TimeStamp Wednesday(Number hours, Number minutes = 0, Number seconds = 0) {
  // Subtracting 8 turns an hour of UTC+8 into hours from the start of the UTC day: 19 becomes 11.
  // Hour 32 is thus 08:00 on Thursday, and negative hours reach back to the days before.
  return Time::AddTime(Time::GetDayStartTime(START_TIME),
                       {.days = 2, .hours = hours - 8, .minutes = minutes, .seconds = seconds});
}

TEST(BeeCalendarTest, WindowsHoldTheirStartMinuteAndNotTheirEnd) {
  struct Case {
    TimeStamp time;
    bool manage, game, party, reward;
  };
  // The rows stand on both sides of the bounds: managing runs from 8:00 to 18:30, games from 19:00
  // to 21:00, the party from 8:00 to 21:00, and rewards from 22:00 to 8:00 the next morning.
  // Between 18:30 and 19:00 just the party is on; from 21:00 to 22:00 nothing is.
  const Case cases[] = {
      {Wednesday(8, 0, -1), false, false, false, false}, {Wednesday(8), true, false, true, false},
      {Wednesday(18, 29, 59), true, false, true, false}, {Wednesday(18, 30), false, false, true, false},
      {Wednesday(19), false, true, true, false},         {Wednesday(21), false, false, false, false},
      {Wednesday(21, 59), false, false, false, false},   {Wednesday(22), false, false, false, true},
      {Wednesday(31, 59), false, false, false, true},    {Wednesday(32), false, false, false, false},
  };
  for (const Case& at : cases) {
    // The distance from the first row is the index of the failing case.
    SCOPED_TRACE(&at - cases);
    EXPECT_EQ(Bee::CanManageBee(at.time) != nullptr, at.manage);
    EXPECT_EQ(Bee::IsBeeGameTime(at.time) != nullptr, at.game);
    EXPECT_EQ(Bee::IsBeeTime(at.time) != nullptr, at.party);
    EXPECT_EQ(Bee::CanSendBeeReward(at.time), at.reward);
  }
}

TEST(BeeCalendarTest, TheLastPartyIsTheLatestThatHasEnded) {
  // Noon three and four days earlier: 12 - 72 = -60 hours from Wednesday's midnight is noon on
  // Sunday.
  const TimeStamp sunday = Wednesday(12 - 3 * 24);
  const TimeStamp saturday = Wednesday(12 - 4 * 24);
  // At 20:00 Wednesday's party is still on, so Sunday's is the last. At 21:00 Wednesday's takes
  // its place, and a week later the next Wednesday's does.
  EXPECT_TRUE(Bee::IsLastBee(Wednesday(20), sunday));
  EXPECT_FALSE(Bee::IsLastBee(Wednesday(20), Wednesday(9)));
  EXPECT_TRUE(Bee::IsLastBee(Wednesday(21), Wednesday(9)));
  EXPECT_FALSE(Bee::IsLastBee(Wednesday(21 + 7 * 24), Wednesday(9)));
  // At noon on Sunday that day's own party hasn't ended, so Saturday's is the last.
  EXPECT_TRUE(Bee::IsLastBee(sunday, saturday));
}

// Keeps one party record, with "a" as the member who acts and "b" as the other. Names such as
// "stranger" are not in it.
class BeeHotTest : public RulesTest {
 protected:
  BeeHotTest() { party.member_list = {{"a", {}}, {"b", {}}}; }

  // Begins a round at 19:00 with five copies of one question, numbered 1 to 5. The whole state of
  // the game is replaced, so messages and purchases of an earlier round are gone; the round number
  // alone carries on, 1 for the first and 2 for the next.
  void StartRound(BeeGameType type, const BeeQuestion& question) {
    BeeGameState& game = party.game[type];
    game = {.id = type, .round = game.round + 1, .begin_time = Wednesday(19)};
    for (int index = 1; index <= 5; ++index) game.question_list.emplace_back(question).index = index;
  }

  // Lets "a" answer, the given seconds after 19:00. False means either that no line came back or
  // that the line earned no reward, so a test that needs to tell them apart must look into the
  // record.
  bool Answer(BeeGameType type, Number seconds, BeeDeed deed) {
    deed.type = type;
    deed.time = Wednesday(19, 0, seconds);
    const auto line = core.Get<Bee>().DealBeeAnswer(party, "a", deed);
    return line && line->reward;
  }

  const BeeMember& a() { return party.member_list["a"]; }

  BeeRecord party;
};

TEST_F(BeeHotTest, OnlyTheFirstFewChatsOfTheRunWindowEarn) {
  // Sent at 10:00, outside the hours when chats earn, so it brings no hot.
  Bee::DealBeeSendChat(party, "a", {.time = Wednesday(10), .msg = "早"});
  Bee::DealBeeSendChat(party, "stranger", {.time = Wednesday(19), .msg = "路过"});
  // With the two chats above, this makes one more than BEE_CHAT_MAX_COUNT. The oldest, from 10:00,
  // drops out, which leaves the stranger's at index 0 and those of "a" from index 1 on.
  for (int i = 1; i < BEE_CHAT_MAX_COUNT; ++i)
    Bee::DealBeeSendChat(party, "a", {.time = Wednesday(19, i), .msg = "好"});
  EXPECT_EQ(party.TotalHot(), BEE_CHAT_REWARD_COUNT * BEE_CHAT_REWARD_HOT);
  // Chat number i is sent at 19:0i, so the time of the last hot is that of the last chat that
  // earned, not of the last one sent.
  EXPECT_EQ(a().hot_time, Wednesday(19, BEE_CHAT_REWARD_COUNT));
  EXPECT_EQ(party.msg_list.front().msg, "路过");
  EXPECT_TRUE(party.msg_list[BEE_CHAT_REWARD_COUNT].reward_hot);
  EXPECT_FALSE(party.msg_list[BEE_CHAT_REWARD_COUNT + 1].reward_hot);
}

TEST_F(BeeHotTest, DeedsEarnForTheOneWhoActs) {
  // Nine times is more than the limits of praises and remarks, while gifts earn all nine times and
  // entering earns once.
  for (int i = 0; i < 9; ++i) {
    // A different account each time, "0" to "8", so that the nine praises are separate entries.
    Bee::DealBeePraise(party, "a", {.account = Text(i)});
    Bee::DealBeeRemark(party, "a", {.account = "b", .msg = "好看"});
    Bee::DealBeeSendGift(party, "a", {.account = "b"});
    Bee::DealBeeEnter(party, "a", {.wearing = std::vector{i}});
  }
  EXPECT_EQ(a().hot, BEE_PRAISE_REWARD_COUNT * BEE_PRAISE_REWARD_HOT + BEE_REMARK_REWARD_COUNT * BEE_REMARK_REWARD_HOT +
                         9 * BEE_SEND_GIFT_REWARD_HOT + BEE_ENTER_REWARD_HOT);
  // The whole party's hot is that of "a": "b", who receives the remarks and gifts, gets none.
  EXPECT_EQ(party.TotalHot(), a().hot);
  // The outfit of the first entry stays; the eight later ones don't replace it.
  EXPECT_EQ(a().wearing, std::vector{0});
  EXPECT_EQ(a().send_gift_count, 9);
  EXPECT_EQ(party.gift_list["b"].back().account, "a");
  // The ninth praise is beyond the limit. It is still recorded, with a hot of 0.
  EXPECT_EQ(party.praise_list["a"]["8"].hot, 0);
}

// A round bought for a game under way is counted and listed with the buyer; one for a game not begun changes nothing.
TEST_F(BeeHotTest, ABoughtRoundIsListedWithItsGame) {
  StartRound(BEE_GAME_TYPE_FASHION, {});
  Bee::DealBeeBuyGame(party, "b", {.time = Wednesday(19, 5), .type = BEE_GAME_TYPE_FASHION});
  const BeeGameState& game = party.game.at(BEE_GAME_TYPE_FASHION);
  EXPECT_EQ(game.buy_count, 1);
  ASSERT_EQ(game.buy_list.size(), 1u);
  EXPECT_EQ(std::tie(game.buy_list[0].account, game.buy_list[0].type, game.buy_list[0].time),
            std::tuple("b", BEE_GAME_TYPE_FASHION, Wednesday(19, 5)));

  // Comparing the encoded party shows a change in any encoded field, the list of games included.
  const Value before = Encode(party);
  Bee::DealBeeBuyGame(party, "b", {.time = Wednesday(19, 6), .type = BEE_GAME_TYPE_ANSWER});
  // Names no game at all and must leave the record as it was.
  Bee::DealBeeBuyGame(party, "b", {.time = Wednesday(19, 6)});
  EXPECT_EQ(Encode(party), before);
}

// The server passes on what a member sent: a praise, a remark or a gift that names nobody is dropped.
TEST_F(BeeHotTest, ADeedThatNamesNobodyChangesNothing) {
  const Value before = Encode(party);
  // The three functions have the same signature, so one loop can go through them by pointer. The
  // deed has a message but no account.
  for (const auto deal : {&Bee::DealBeePraise, &Bee::DealBeeRemark, &Bee::DealBeeSendGift}) {
    deal(party, "a", {.time = Wednesday(19), .msg = "好看"});
    EXPECT_EQ(Encode(party), before);
  }
}

TEST_F(BeeHotTest, TheClockTellsTheLiveQuestion) {
  Start();
  StartRound(BEE_GAME_TYPE_ANSWER, {});
  const auto at = [&](Number seconds) {
    return core.Get<Bee>().GetBeeRunGame(party, Wednesday(19, 0, seconds), BEE_GAME_TYPE_ANSWER);
  };
  EXPECT_FALSE(at(-1));
  // In the first 10 seconds the round is running but has no question yet, which differs from no
  // running round, as at -1 and 160.
  EXPECT_FALSE(at(9.5).value().question);
  EXPECT_EQ(at(10).value().secondsLeft, 30);
  EXPECT_EQ(at(39.5).value().question->index, 1);
  // Questions last 30 seconds and hold their start but not their end: the first from 10 to 40, the
  // second from 40, the fifth from 130 to 160.
  EXPECT_EQ(at(40).value().question->index, 2);
  EXPECT_EQ(at(159.5).value().question->index, 5);
  EXPECT_FALSE(at(160));
}

TEST_F(BeeHotTest, EachQuestionScoresOnce) {
  Start();
  EXPECT_FALSE(Answer(BEE_GAME_TYPE_ANSWER, 45, {.msg = "12"})) << "the party has no such game";
  StartRound(BEE_GAME_TYPE_ANSWER, {.id = 1});
  EXPECT_FALSE(Answer(BEE_GAME_TYPE_ANSWER, 5, {.msg = "12"}));
  // The early answer is kept as a message, but without a round, as no question was live.
  EXPECT_FALSE(party.game[BEE_GAME_TYPE_ANSWER].msg.at(0).round);
  // The first question takes the whole message or nothing, so the space at the end spoils it.
  EXPECT_FALSE(Answer(BEE_GAME_TYPE_ANSWER, 45, {.msg = "12 "}));
  // Seconds 45 and 46 fall into the second question and 75 into the third. All three are told to
  // be right, but right_count grows once for a question, so it ends at 2.
  for (const Number seconds : {45, 46, 75}) EXPECT_TRUE(Answer(BEE_GAME_TYPE_ANSWER, seconds, {.msg = "12"}));
  EXPECT_EQ(a().hot, 60);
  EXPECT_EQ(a().right_list.at(0).right_count, 2);

  StartRound(BEE_GAME_TYPE_ANSWER, {.id = 2});
  // The second question is content when the message contains an answer, in upper or lower case.
  EXPECT_TRUE(Answer(BEE_GAME_TYPE_ANSWER, 10, {.msg = "是CLOSE-UP吧"}));
  // The new round has its own entry in the list of right answers.
  EXPECT_EQ(a().right_list.size(), 2u);
}

TEST_F(BeeHotTest, QuickSpotReadsANumberAndFashionLooksAtTheFrozenOutfit) {
  Start();
  StartRound(BEE_GAME_TYPE_QUICKSPOT, {.count = 3});
  // The message is read as a number, so spaces around it and a decimal form of 3 are right, while
  // the Chinese numeral is not.
  for (const char* right : {" 3 ", "3.0"}) EXPECT_TRUE(Answer(BEE_GAME_TYPE_QUICKSPOT, 10, {.msg = right}));
  for (const char* wrong : {"4", "三"}) EXPECT_FALSE(Answer(BEE_GAME_TYPE_QUICKSPOT, 10, {.msg = wrong}));

  StartRound(BEE_GAME_TYPE_FASHION, {.costume = 190001});
  // Puts the asked costume, 190001, into the outfit stored for "b" on entry. "a" hasn't entered
  // and has none.
  Bee::DealBeeEnter(party, "b", {.wearing = std::vector{410001, 190001}});
  for (const char* wrong : {"a", "stranger"}) EXPECT_FALSE(Answer(BEE_GAME_TYPE_FASHION, 10, {.account = wrong}));
  // The fashion game looks at the account of the deed; the same name in the message doesn't count.
  EXPECT_FALSE(Answer(BEE_GAME_TYPE_FASHION, 10, {.msg = "b"}));
  EXPECT_TRUE(Answer(BEE_GAME_TYPE_FASHION, 10, {.account = "b"}));
  // By now the party holds games, messages, outfits and right answers, which must all survive
  // decoding and encoding again.
  EXPECT_EQ(Encode(Decode<BeeRecord>(Encode(party))), Encode(party));
}

}  // namespace
}  // namespace perlan::core
