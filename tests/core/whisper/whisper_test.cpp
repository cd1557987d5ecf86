/*
 * Runs whispers, the scripted messages of stars, tasks and events, through buying, opening, saying
 * line by line and finishing, and then the day's kisses and greetings, which earn the cards that
 * whispers cost. The tests send actions through Act and read the outcome from the core's state and
 * its log. Cards and openings that no action brings are applied with OnBoth, to each core it hands
 * over. Setting files are changed before the Login, Start or Load that has to see them. Time is
 * moved by Wait and Relogin, so that a line's wait or an event's window is tested to the second.
 */
#include "core/whisper/whisper.h"

#include "core/money_history/money_history.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MessageTest : public RulesTest {
 protected:
  // The same action says a line of the star or NPC and an answer of the player's; the label alone
  // tells which.
  bool Say(int msgId, const char* label) { return Act(action::SEND_STAR_MSG, {msgId, label}); }
  int Cards() const { return core.Get<Me>().GetItemCount(STAR_KISS_GET_ITEM_ID); }
};

TEST_F(MessageTest, AStarsWhispersRunOneAtATimeAndItsLinesWait) {
  Login(RichSave(R"({"star": [{"id": 1, "favor_lv": 3}]})"));
  EXPECT_FALSE(Act(action::BUY_STAR_MSG, {1}));
  OnBoth([](Core& side) { side.Get<Me>().AddItem(STAR_KISS_GET_ITEM_ID, 9); });
  // Nine cards are in hand, so the price can't be what refuses these.
  for (int id : {3, 101, 999}) EXPECT_FALSE(Act(action::BUY_STAR_MSG, {id})) << id;
  // Whisper 1 costs one card and whisper 2 three, which leaves 9 - 1 - 3 = 5.
  ASSERT_TRUE(Act(action::BUY_STAR_MSG, {1}) && Act(action::BUY_STAR_MSG, {2}));
  EXPECT_EQ(Cards(), 5);

  Wait({.seconds = STAR_MSG_DEFAULT_TIME});
  EXPECT_FALSE(Say(1, "a")) << "not started";
  ASSERT_TRUE(Act(action::START_STAR_MSG, {1}));
  // An answer can't come before the line it follows: b1 is refused until "a" is said. The path
  // then goes through b2, and tbLabel keeps just the labels that were said.
  EXPECT_FALSE(Say(1, "b1"));
  EXPECT_TRUE(Say(1, "a"));
  EXPECT_TRUE(Say(1, "b2"));
  EXPECT_TRUE(Act(action::START_STAR_MSG, {1})) << "the star's current whisper is opened again";
  EXPECT_FALSE(Act(action::START_STAR_MSG, {2}));

  // The wait for "c" runs on through a new login: 59 seconds are one too few, and the 60th lets it
  // be said.
  Relogin({.seconds = 59});
  EXPECT_FALSE(Say(1, "c"));
  Wait({.seconds = 1});
  EXPECT_TRUE(Say(1, "c"));
  EXPECT_THAT(core.Get<Me>().GetStarMsg(1)->tbLabel, ElementsAre("a", "b2", "c"));
  EXPECT_EQ(core.Get<Me>().GetItemCount(1), 2);
  // "c" ended whisper 1, which frees the star for whisper 2; from then on whisper 1 can't be
  // opened again.
  EXPECT_TRUE(Act(action::START_STAR_MSG, {2}));
  EXPECT_FALSE(Act(action::START_STAR_MSG, {1}));
  EXPECT_EQ(LoggedFields("buy_message", 0), Json(R"({"item_count": 1, "item_id": 4003, "msg_id": 1})"));
}

// A whisper is bought from its star's favour level on: the second of the actor's from level 3.
TEST_F(MessageTest, AWhisperWaitsForItsFavourLevel) {
  for (const auto& [level, bought] : {std::pair{2, false}, {3, true}}) {
    Login(RichSave(Text(R"({"star": [{"id": 1, "favor_lv": )", level, "}]}")));
    // Three cards are the exact price of whisper 2, so the favour level alone decides: a refusal
    // leaves all 3, a purchase 0.
    OnBoth([](Core& side) { side.Get<Me>().AddItem(STAR_KISS_GET_ITEM_ID, 3); });
    EXPECT_EQ(bool(Act(action::BUY_STAR_MSG, {2})), bought) << level;
    EXPECT_EQ(Cards(), bought ? 0 : 3) << level;
    Logout();
  }
}

// A whisper that names its item but no count of it is free, to a player who holds none of the item.
TEST_F(MessageTest, AWhisperWithoutACountOfItsItemIsFree) {
  files.AppendTo("/common/message/msg_list.csv", "9940,免费的话,1,,1,gu_yanzhou,,,,4003,0,,,,\n");
  Login(RichSave(R"({"star": [{"id": 1, "favor_lv": 1}]})"));
  ASSERT_EQ(Cards(), 0);
  EXPECT_TRUE(Act(action::BUY_STAR_MSG, {9940}));
  // Whisper 1 costs one card and is refused to the same empty hand, so 9940 passed because its
  // price is 0, not because prices go unchecked.
  EXPECT_FALSE(Act(action::BUY_STAR_MSG, {1})) << "one card short";
  EXPECT_EQ(LoggedFields("buy_message"), Json(R"({"item_count": 0, "item_id": 4003, "msg_id": 9940})"));
}

TEST_F(MessageTest, ATasksWhisperNeedsNoStar) {
  Login();
  const WhisperProgress unopened = core.Get<Whisper>().StarMsgIsFinish(101);
  EXPECT_FALSE(unopened.finished);
  EXPECT_TRUE(unopened.followUps.empty()) << "nothing is said before it opens";
  // A task's whisper isn't bought (101 is refused to a buyer above), so it is opened directly, on
  // each core alike, before Say can act on it.
  OnBoth([&](Core& side) { side.Get<Whisper>().OpenStarMsg(101, now); });
  for (const char* label : {"a", "b", "c"}) {
    EXPECT_FALSE(core.Get<Whisper>().StarMsgIsFinish(101).finished);
    Wait({.seconds = STAR_MSG_DEFAULT_TIME});
    EXPECT_TRUE(Say(101, label));
  }
  EXPECT_TRUE(core.Get<Whisper>().StarMsgIsFinish(101).finished);
  EXPECT_FALSE(Logged("finish_message").at(0).Has("item_id"));
}

// A reward needs both its item and a count above 0: with either one missing, the finished whisper gives nothing.
TEST_F(MessageTest, AWhispersRewardWithoutItsItemOrCountGivesNothing) {
  // Row 9995 names item 4003 with a count of 0; row 9996 has a count of 2 and no item.
  files.AppendTo("/common/message/msg_list.csv",
                 "9995,空的奖励,,4304,,assistant,,,,,,4003,0,,\n"
                 "9996,空的奖励,,4304,,assistant,,,,,,,2,,\n");
  for (const char* id : {"9995", "9996"}) {
    // Line b names "a" as its pre_chat, so each whisper is finished by saying "a" and then b.
    files.AppendTo("/common/message/message_content/assistant.csv",
                   Text(id, ",a,,4304,,明早八点的通告。,,,,\n", id, ",b,,,,知道啦。,知道了,a,,\n"));
  }
  Login();
  const int held = core.Get<Me>().GetItemCount(4003);
  for (const int id : {9995, 9996}) {
    SCOPED_TRACE(id);
    OnBoth([&](Core& side) { side.Get<Whisper>().OpenStarMsg(id, now); });
    for (const char* label : {"a", "b"}) {
      Wait({.seconds = STAR_MSG_DEFAULT_TIME});
      EXPECT_TRUE(Say(id, label));
    }
    EXPECT_TRUE(core.Get<Whisper>().StarMsgIsFinish(id).finished);
    // The log entry holds the msg_id alone: a reward that gives nothing leaves no item fields
    // behind.
    EXPECT_EQ(LoggedFields("finish_message"), Value(Record{{"msg_id", id}}));
  }
  EXPECT_EQ(core.Get<Me>().GetItemCount(4003), held);
}

TEST_F(MessageTest, AnEventsWhisperOpensOnceWithinItsWindow) {
  Login();
  // Both windows end at this very second, which still counts as inside them.
  Receive(message::ACTIVITY_STAR_MSG, {{.msg_id = 501, .end_time = now}, {.msg_id = 502, .end_time = now}});
  EXPECT_FALSE(core.Get<Whisper>().StarMsgIsFinish(501).finished) << "not yet opened";
  EXPECT_TRUE(Act(action::START_STAR_MSG, {501}));
  EXPECT_FALSE(Act(action::START_STAR_MSG, {501}));
  EXPECT_TRUE(core.Get<Whisper>().StarMsgIsFinish(501).finished);
  // Whisper 501 left the list when it was opened, which also finished it without a line being
  // said; 502 is the one still offered.
  EXPECT_EQ(Count(core.Get<Whisper>().GetActivityStarMsg(now)), 1);
  Wait({.seconds = 1});
  EXPECT_FALSE(Act(action::START_STAR_MSG, {502}));
}

// The window's first second belongs to it, as its last one does.
TEST_F(MessageTest, AnEventsWhisperOpensFromTheStartOfItsWindow) {
  Login();
  // No end_time is set here, so it is the start that refuses the whisper now and admits it a
  // second later.
  Receive(message::ACTIVITY_STAR_MSG, {{.msg_id = 501, .start_time = Time::AddTime(now, {.seconds = 1})}});
  EXPECT_TRUE(core.Get<Whisper>().GetActivityStarMsg(now).empty());
  EXPECT_FALSE(Act(action::START_STAR_MSG, {501}));
  Wait({.seconds = 1});
  EXPECT_EQ(Count(core.Get<Whisper>().GetActivityStarMsg(now)), 1);
  EXPECT_TRUE(Act(action::START_STAR_MSG, {501}));
}

TEST_F(MessageTest, KissesAndGreetingsAreCountedByTheDay) {
  Login();
  EXPECT_TRUE(Act(action::KISS));
  for (int i = 0; i < STAR_GREET_MAX_COUNT; ++i) EXPECT_TRUE(Act(action::STAR_GREET));
  // Of the eight greetings the first two are free, the next three cost 5 each and the last three
  // 10 each: 5000 - 15 - 30 = 4955.
  EXPECT_EQ(base().nMoney2, 5000 - 3 * 5 - 3 * 10);
  EXPECT_EQ(base().nMoney1, 100000) << "greetings take diamonds alone";
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 3 * 5 + 3 * 10);
  // The kiss gives 1 card and the greetings 1, 2 or 3 by the same steps: 1 + 2 + 6 + 9 = 18.
  EXPECT_EQ(Cards(), 1 + 2 * 1 + 3 * 2 + 3 * 3);
  // The counts belong to the day, not to the 24 hours after a claim: 21 hours on both are still
  // used up, and at 22 a new day has begun.
  Relogin({.hours = 21});
  EXPECT_FALSE(Act(action::KISS) || Act(action::STAR_GREET));
  Wait({.hours = 1});
  EXPECT_TRUE(Act(action::KISS) && Act(action::STAR_GREET));
  // The new day's first greeting is free again, and a free one logs no price.
  EXPECT_FALSE(Logged("star_greet").back().Has("money2"));
  EXPECT_EQ(LoggedFields("star_greet", 0), Json(R"({"greet_count": 1, "item_count": 1, "item_id": 4003})"));
  EXPECT_EQ(LoggedFields("star_greet", STAR_GREET_MAX_COUNT - 1),
            Json(R"({"greet_count": 8, "item_count": 3, "item_id": 4003, "money2": 10, "money3": 0})"));
  EXPECT_EQ(LoggedFields("star_kiss", 0), Json(R"({"item_count": 1, "item_id": 4003})"));
}

TEST_F(MessageTest, AGreetingOneDiamondShortIsRefused) {
  // The third greeting costs 5, and money3 is 0, so the 4 of money2 are exactly one short.
  Login(RichSave(R"({"base": {"money2": 4, "money3": 0}})"));
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Act(action::STAR_GREET)) << "the first two are free";
  EXPECT_FALSE(Act(action::STAR_GREET));
  OnBoth([](Core& side) { side.Get<Me>().AddMoney2(1); });
  EXPECT_TRUE(Act(action::STAR_GREET));
}

TEST_F(MessageTest, AWhisperUnknownOrNotBoughtIsNeitherStartedNorAnswered) {
  Login(RichSave(R"({"star": [{"id": 1, "favor_lv": 3}]})"));
  // Whisper 2 exists and favour level 3 is enough for it, so what it lacks here is the purchase;
  // 999 is unknown.
  for (const int id : {2, 999}) {
    EXPECT_FALSE(Act(action::START_STAR_MSG, {id})) << id;
    EXPECT_FALSE(Say(id, "a")) << id;
  }
}

// The portrait frame a line is shown in: its own, else its whisper's.
TEST_F(MessageTest, ALineKeepsItsOwnFrame) {
  // Line c fills frame_pic and line "a" leaves it empty, which must read as no value rather than 0
  // or a neighbour's 17.
  files.Override("/common/message/message_content/lu_xinghe.csv",
                 "msg_id,label,star_id,npc_id,wait_time,content,brief,pre_chat,chat_pop,frame_pic\n"
                 "3,a,2,,,写了段新旋律，发给你听听。,,,,\n3,b,,,,已经单曲循环了。,真好听,a,,\n"
                 "3,c,2,,,那这首歌就用你的名字。,,b,,17\n");
  Start();
  EXPECT_EQ(core.Get<Whisper>().GetStarMsgSetting(3, "c")->frame_pic, 17);
  EXPECT_EQ(core.Get<Whisper>().GetStarMsgSetting(3, "a")->frame_pic, std::nullopt) << "the whisper has none";
}

TEST_F(MessageTest, ABrokenScriptStopsTheStart) {
  const std::pair<const char*, const char*> cases[] = {
      {"3,d,2,,,又一句开场白", "msg_id:3有两条开始信息！"},
      {"3,d,2,,,接不上的话,,z", "msg_id:3,label:d 的pre_chat不存在"},
      {"3,d,1,,,别人的话,,c", "msg_id:3,label:d的明星ID或npcID不一致"},
      {"9,d,2,,,走错了门,,c", "lu_xinghe.csv:3:msg_id 无效"},
  };
  for (const auto& [line, error] : cases) {
    files.Override("/common/message/message_content/lu_xinghe.csv",
                   Text("msg_id,label,star_id,npc_id,wait_time,content,brief,pre_chat\n3,c,2,,,你好\n", line));
    // A fresh object for each case keeps lines of an earlier script out of this load.
    WhisperScripts scripts;
    EXPECT_THAT([&] { scripts.Load(core); }, testing::ThrowsMessage<Error>(HasSubstr(error)));
  }
}

// A row of the list is named by its line, the writers' notes between the rows counted too.
TEST_F(MessageTest, ABrokenListStopsTheStart) {
  const std::pair<const char*, const char*> cases[] = {
      {",写给自己的备注\n9990,,1,,,gu_yanzhou", "msg_list.csv:7:name不能为空"},
      {"9990,没有主人的话,0,0,,gu_yanzhou", "msg_list.csv:6:star_id或npc_id 不能同时为空"},
      {"9990,无处可读的话,1", "msg_list.csv:6:msg_path 不能为空"},
  };
  // Copied before the loop, since Override replaces the file: each case then adds its rows to the
  // original list, not to the previous case's.
  const std::string list(*files.GetSetting("/common/message/msg_list.csv"));
  for (const auto& [rows, error] : cases) {
    files.Override("/common/message/msg_list.csv", list + rows + "\n");
    EXPECT_THAT(StartError(), HasSubstr(error)) << rows;
  }
}

}  // namespace
}  // namespace perlan::core
