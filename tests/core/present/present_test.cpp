/*
 * Checks sending presents to a friend and drawing them at random, and the tables that configure
 * both. Either deal has two steps: the action takes the price or the free turn at once, and the
 * server's answer, which the tests make up, then settles it or gives back what was taken. Send and
 * Draw play both steps; tests that look at the state in between call Act and Receive themselves.
 * The table tests replace a file before the start and compare the start error or the loaded
 * settings.
 */
#include "core/present/present.h"

#include "core/money_history/money_history.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

// The tests rest on what the present table holds for these ids: a rose costs 10 diamonds, bound
// ones first, and gives 10 friendship points; a balloon costs 60 paid ones; a crane has no price;
// a paid draw costs 20.
constexpr int ROSE = 1;
constexpr int BALLOON = 2;
constexpr int CRANE = 3;
constexpr int FREE_DRAW = 101;
constexpr int PAID_DRAW = 102;
constexpr const char* FRIEND = "001002";

class PresentTest : public RulesTest {
 protected:
  // 25 bound diamonds pay for one paid draw and leave 5, half the price of a rose, so that a later
  // rose must draw on both purses.
  void LoginAsVip() { Login(RichSave(R"({"base": {"recharge": 1000000, "money2": 25}})")); }

  // A refused action ends at the && and no answer is played. The true in the answer marks the
  // receiver as a friend, which is what lets the present raise the friendship.
  bool Send(int present, MsgStatus status = MSG_STATUS_SUCCESS) {
    return Act(action::SEND_PRESENT, {FRIEND, present}) &&
           Pick(Receive(message::SEND_PRESENT, {status, present, FRIEND, "小雨", true, now}), "send_present");
  }

  // The answer names the present won, so a test picks its own winnings; kind is the id of the draw
  // itself.
  bool Draw(int kind, int won, MsgStatus status = MSG_STATUS_SUCCESS) {
    return Act(action::RANDOM_PRESENT, {FRIEND, kind}) &&
           Pick(Receive(message::RANDOM_PRESENT, {status, kind, won, now}), "random_present");
  }
};

TEST_F(PresentTest, ASendTakesAFreePresentThenAnOwnedOneThenDiamondsAndAFailureGivesEachBack) {
  LoginAsVip();
  ASSERT_TRUE(Draw(FREE_DRAW, ROSE) && Draw(PAID_DRAW, ROSE));
  const auto holdings = [&] {
    return std::tuple(core.Get<Present>().GetFreePresent(now, ROSE), core.Get<Present>().GetPresentInfo(ROSE),
                      base().nMoney2, base().nMoney3);
  };
  // The rose won for free goes first, then the one from the paid draw, then 5 bound and 5 paid
  // diamonds. Each round fails once before it succeeds, to show that the refund goes back to the
  // very place it came from.
  for (const auto& after : {std::tuple(0, 1, 5, 5000), {0, 0, 5, 5000}, {0, 0, 0, 4995}}) {
    const auto before = holdings();
    EXPECT_TRUE(Send(ROSE, MSG_STATUS_ERROR));
    EXPECT_EQ(holdings(), before);
    EXPECT_TRUE(Send(ROSE));
    EXPECT_EQ(holdings(), after);
  }
  EXPECT_EQ(core.Get<Me>().GetFriendshipPoint(FRIEND), 30);
  // 20 for the paid draw and 10 for the third rose; the first two roses cost nothing when sent.
  EXPECT_EQ(core.Get<MoneyHistory>().CountSpendingRecord(now, now), 30);
  EXPECT_FALSE(Logged("send_present").at(0).Has("money2"));
  EXPECT_EQ(LoggedFields("send_present", 2),
            Json(R"({"money2": 5, "money3": 5, "present_id": 1, "recv_account": "001002"})"));
  EXPECT_EQ(LoggedFields("random_present", 1),
            Json(R"({"get_present": 1, "money2": 20, "money3": 0, "present_id": 102})"));
  EXPECT_EQ(Save()["present"]["list"], Json(R"([{"id": 1, "count": 0}])"));
}

// Only a friend's present raises the friendship, by the present's points.
TEST_F(PresentTest, APresentToAStrangerRaisesNoFriendship) {
  LoginAsVip();
  for (const bool isFriend : {false, true}) {
    ASSERT_TRUE(Act(action::SEND_PRESENT, {FRIEND, ROSE}));
    ASSERT_TRUE(Pick(Receive(message::SEND_PRESENT, {MSG_STATUS_SUCCESS, ROSE, FRIEND, "小雨", isFriend, now}),
                     "send_present"));
    EXPECT_EQ(core.Get<Me>().GetFriendshipPoint(FRIEND), isFriend ? 10 : 0) << isFriend;
  }
}

TEST_F(PresentTest, WhatHasNoPriceIsNoDrawOrGoesToOneselfIsRefused) {
  LoginAsVip();
  EXPECT_FALSE(Send(CRANE));
  EXPECT_FALSE(Send(99));
  EXPECT_FALSE(Act(action::SEND_PRESENT, {ACCOUNT, BALLOON}));
  EXPECT_FALSE(Draw(ROSE, ROSE));
  // An answer that no draw waits for must not hand out a present.
  Pick(Receive(message::RANDOM_PRESENT, {MSG_STATUS_SUCCESS, PAID_DRAW, ROSE, now}), "random_present");
  EXPECT_EQ(core.Get<Present>().GetPresentInfo(ROSE), 0) << "nothing was pending";
  EXPECT_TRUE(Act(action::SEND_PRESENT, {FRIEND, BALLOON}));
  EXPECT_EQ(base().nMoney3, 4940);
  // Refused because the balloon above is still unanswered; that send therefore has to come last in
  // this test.
  EXPECT_FALSE(Act(action::SEND_PRESENT, {FRIEND, ROSE}));
}

// A paid draw takes its diamonds from the bound ones first and the rest from the paid ones, and a balloon takes paid
// ones only; one short of the price, each is refused and costs nothing.
TEST_F(PresentTest, WhatIsPaidForIsRefusedOneDiamondShort) {
  // 15 bound and 4 paid diamonds make 19, one short of 20; with 5 paid ones the draw empties both
  // purses.
  for (const auto& [money3, drawn] : {std::pair(4, false), {5, true}}) {
    SCOPED_TRACE(money3);
    Login(RichSave(Text(R"({"base": {"money2": 15, "money3": )", money3, "}}")));
    EXPECT_EQ(bool(Act(action::RANDOM_PRESENT, {FRIEND, PAID_DRAW})), drawn);
    EXPECT_EQ(base().nMoney2 + base().nMoney3, drawn ? 0 : 19);
    Logout();
  }
  for (const auto& [money3, sent] : {std::pair(59, false), {60, true}}) {
    SCOPED_TRACE(money3);
    Login(RichSave(Text(R"({"base": {"money2": 100, "money3": )", money3, "}}")));
    EXPECT_EQ(bool(Act(action::SEND_PRESENT, {FRIEND, BALLOON})), sent);
    EXPECT_EQ(base().nMoney2, 100) << "a balloon takes no bound diamonds";
    EXPECT_EQ(base().nMoney3, sent ? 0 : 59);
    Logout();
  }
}

TEST_F(PresentTest, FreeDrawsAndTheirWinningsLastOneDay) {
  LoginAsVip();
  const int perDay = core.Get<Present>().GetLeftFreeCount(now);
  ASSERT_GT(perDay, 0);
  // A failed draw gives its turn back, so the full perDay draws still succeed after it.
  EXPECT_TRUE(Draw(FREE_DRAW, CRANE, MSG_STATUS_ERROR));
  for (int i = 0; i < perDay; ++i) EXPECT_TRUE(Draw(FREE_DRAW, CRANE));
  EXPECT_FALSE(Draw(FREE_DRAW, CRANE));
  Relogin({.days = 1});
  // Yesterday's cranes are gone, and without a price a crane can't be bought instead.
  EXPECT_FALSE(Send(CRANE));

  EXPECT_TRUE(Act(action::RANDOM_PRESENT, {FRIEND, FREE_DRAW}));
  Wait({.days = 1});
  // The status is left at its default, which counts as a failure. The draw was made the day
  // before, yet its turn is added to the new day's full count, hence perDay + 1.
  EXPECT_TRUE(Pick(Receive(message::RANDOM_PRESENT, {.present_id = FREE_DRAW, .time = now}), "random_present"));
  EXPECT_EQ(core.Get<Present>().GetLeftFreeCount(now), perDay + 1)
      << "a draw given back belongs to the day of the answer";
}

// Rows are counted from 2, a skipped one too; a present needs its name and its icon.
TEST_F(PresentTest, APresentWithoutANameOrAnIconStopsTheStart) {
  // The last case lacks both name and icon, and the name is the one reported.
  const std::pair<const char*, const char*> cases[] = {
      {"note\n9801,,image/ui/present/rose\n", "/common/present/present.csv:3:name不能为空"},
      {"9801,玫瑰,\n", "/common/present/present.csv:2:icon不能为空"},
      {"9801,玫瑰,image/ui/present/rose\n9802,,\n", "/common/present/present.csv:3:name不能为空"},
  };
  for (const auto& [rows, error] : cases) {
    files.Override("/common/present/present.csv", Text("id,name,icon\n", rows));
    EXPECT_EQ(StartError(), error) << rows;
  }
}

// A row that gives only its id, name and icon is a paid draw of one star without price, text or pictures.
TEST_F(PresentTest, ARowLeftEmptyTakesTheDefaults) {
  files.Override("/common/present/present.csv",
                 "id,name,icon,type,price1,price2,price3,friend_point,level,content,desc,pic1,pic2,pic3,pic4,pic5\n"
                 "x,跳过,image/ui/present/none\n9801,玫瑰,image/ui/present/rose\n");
  Start();
  const PresentSetting& row = *core.Get<Present>().GetPresentSetting(9801);
  EXPECT_NE(row.type, PRESENT_TYPE_NORMAL);
  EXPECT_NE(row.type, PRESENT_TYPE_FREE_REWARD);
  // A missing price1 stays distinct from a price of 0, unlike price2 and price3.
  EXPECT_EQ(row.price1, std::nullopt);
  EXPECT_EQ(row.price2, 0);
  EXPECT_EQ(row.price3, 0);
  EXPECT_EQ(row.friend_point, 0);
  EXPECT_EQ(row.level, 1);
  EXPECT_EQ(row.content, "");
  EXPECT_EQ(row.desc, "");
  EXPECT_THAT(row.pic, testing::Each(std::nullopt));
  EXPECT_EQ(row.order_index, 3) << "the skipped row counts";
  EXPECT_TRUE(row.ani_list.empty());
  EXPECT_EQ(core.Get<Present>().GetPresentSetting().size(), 1u);
}

TEST(PresentColumnsTest, AnAnimationStepReadsEachOfItsColumns) {
  EXPECT_THAT(test::ColumnsLost<PresentAnimationStep>(
                  Json(R"({"index": "pic2", "action": "fadeto", "delay": 1, "time": 2, "param1": 3, "param2": 4})")),
              testing::IsEmpty());
}

TEST_F(PresentTest, BrokenAnimationsStopTheStartAndOddValuesOnlyWarn) {
  const auto animate = [&](std::string_view row) {
    files.Override("/common/present/animation.csv", Text("id,index,action,delay,time,param1,param2\nnote\n", row));
  };
  animate("1,pic2,show");
  EXPECT_EQ(StartError(), "/common/present/animation.csv:3:index在礼物配置中不存在");
  // Only picture columns can be animated: icon is a column of the table too, but is refused like
  // the numbers outside pic1 to pic5.
  for (const char* index : {"pic6", "icon", "pic0"}) {
    animate(Text("1,", index, ",show"));
    EXPECT_EQ(StartError(), "/common/present/animation.csv:3:index在礼物配置中不存在") << index;
  }
  animate("1,pic1,jump");
  EXPECT_EQ(StartError(), "/common/present/animation.csv：id:3:action动画不存在");
  // A fade without its time and with a param2 it has no use for: both draw a warning, yet the step
  // is kept.
  animate("1,pic1,fadeto,0,,1,2");
  Start();
  EXPECT_THAT(services.log.warnings, testing::IsSupersetOf({"/common/present/animation.csv:3:time需要填写",
                                                            "/common/present/animation.csv:3:param2(2)不需要填写"}));
  EXPECT_EQ(core.Get<Present>().GetPresentSetting(ROSE)->ani_list.size(), 1u);
}

}  // namespace
}  // namespace perlan::core
