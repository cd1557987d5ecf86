// What the party controller keeps of its answers and pushes between two questions to the server: the applications of
// the own tab, the members and the hot of the party.
#include "base/text.h"
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "common/time.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The cell tags of the party list's rows.
constexpr int APPLY = 11, CANCEL = 14;
constexpr char NONE[] = "您还没有加入或申请派对！";

class PartyRequests : public Journey {
 protected:
  PartyRequests() : Journey({.now = party::WEDNESDAY}) {}

  void SetUp() override {
    Login(party::HostSave());
    ui().CloseOtherWindow();
  }
};

// The own tab, asked once in an opening, follows her applications from their answers alone: a cancel takes the party
// off without a word, an application puts it back, and a second application is refused before it is sent.
TEST_F(PartyRequests, TheOwnTabFollowsAnApplicationAndItsCancel) {
  core::BeeRecord applied = party::Held("APPLIED", party::STAYS, party::WEDNESDAY);
  applied.apply_list[ACCOUNT] = party::WEDNESDAY;
  party::PutParties(host, {applied});
  Open(UI_BEE, 1);
  Settle();
  ASSERT_THAT(At(UI_BEE, "TbvMyBeeList").Cells(), ElementsAre(HasSubstr("取消申请")));

  Tap(Text("TbvMyBeeList/0/", CANCEL));
  Tap("确定");
  Settle();
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "a cancel says nothing";
  EXPECT_THAT(At(UI_BEE, "TbvMyBeeList").Cells(), ElementsAre());
  EXPECT_TRUE(At(UI_BEE, "TxtNoBee").IsVisible());
  EXPECT_EQ(TextOf(UI_BEE, "TxtNoBee"), NONE);

  Tap("PageBee/0");
  Settle();
  Tap(Text("TbvBeeList/0/", APPLY));
  Settle();
  EXPECT_EQ(CloseBox(), "申请成功！");
  const size_t sent = Sent("bee_apply").size();
  Tap(Text("TbvBeeList/0/", APPLY));
  Settle();
  EXPECT_EQ(CloseBox(), "您已经申请了此派对，无需重复申请！");
  EXPECT_EQ(Sent("bee_apply").size(), sent);

  const size_t asked = Sent("bee_info").size();
  Tap("PageBee/1");
  Settle();
  EXPECT_EQ(Sent("bee_info").size(), asked) << "the tab was asked in this opening";
  EXPECT_THAT(At(UI_BEE, "TbvMyBeeList").Cells(), ElementsAre(HasSubstr("取消申请")));
}

// A member who leaves is off the party the moment the notice comes, before the party asked for again is there, and
// the hot the notice gives is the party's; when the one who left is the player, she has no party from then on today.
TEST_F(PartyRequests, ANoticeOfALeavingTakesTheMemberOffAtOnce) {
  party::PutParties(host, {party::Held("MINE", ACCOUNT, party::WEDNESDAY, {party::STAYS, party::LEAVES})});
  Tolerate("bee_list");
  struct Case {
    std::string leaves;
    bool stillMine;
  };
  for (const Case& c : {Case{party::LEAVES, true}, Case{ACCOUNT, false}}) {
    SCOPED_TRACE(c.leaves);
    game().Get<Bee>().CleanBeeInfo();
    ASSERT_TRUE(game().Get<Bee>().QueryBeeInfo());
    Settle();
    ASSERT_TRUE(game().Get<Bee>().GetBeeInfo());
    ASSERT_EQ(game().Get<Bee>().GetBeeInfo()->member_list.size(), 3u);
    const size_t asked = Sent("bee_info").size();
    server.DelayOnce("bee_info", 3);
    core::BeeNotify notice{.notify_type = "bee_quit", .attach = c.leaves, .total_hot = 40};
    notice.time = game().Now();
    Receive(core::message::NOTIFY_BEE_INFO, notice);
    EXPECT_EQ(Sent("bee_info").size(), asked + 1) << "the party is asked for again";
    const core::BeeRecord* party = game().Get<Bee>().GetBeeInfo();
    ASSERT_EQ(party != nullptr, c.stillMine);
    EXPECT_TRUE(game().Get<Bee>().GetBeeCache().tbQueryTime) << "the day's party is known, and asked no more today";
    if (!party) {
      EXPECT_EQ(game().Get<Bee>().BeeTotalHot(), 0);
      continue;
    }
    EXPECT_FALSE(party->member_list.contains(c.leaves));
    EXPECT_TRUE(party->member_list.contains(party::STAYS));
    EXPECT_EQ(game().Get<Bee>().BeeTotalHot(), 40);
    Wait({.seconds = 4});
  }
}

// A member answers again once the interval has passed since her own last answer, at exactly the interval too; the
// answers of others hold her back in no way.
TEST_F(PartyRequests, AnAnswerGoesAgainOnceTheIntervalSinceHerOwnHasPassed) {
  const TimeStamp said = Time::AddTime(party::WEDNESDAY, {.seconds = 60});
  core::BeeRecord held = party::Held("MINE", ACCOUNT, party::WEDNESDAY, {party::STAYS});
  held.game[core::BEE_GAME_TYPE_ANSWER].msg = {
      {.account = ACCOUNT, .time = said},
      {.account = party::STAYS, .time = Time::AddTime(said, {.seconds = core::ANSWER_QUESTION_TIME_INTERVAL - 0.1})}};
  party::PutParties(host, {held});
  game().Get<Bee>().CleanBeeInfo();
  ASSERT_TRUE(game().Get<Bee>().QueryBeeInfo());
  Settle();
  ASSERT_TRUE(game().Get<Bee>().GetBeeInfo());
  EXPECT_TRUE(game().Get<Bee>().CanAnswerQuestion(core::BEE_GAME_TYPE_QUICKSPOT)) << "none of hers in that game";
  const Number interval = core::ANSWER_QUESTION_TIME_INTERVAL;
  for (const auto& [after, may] : std::vector<std::pair<Number, bool>>{{interval - 0.5, false}, {interval, true}}) {
    SCOPED_TRACE(after);
    host.Wait(after - Time::CalcTimeStampDiff(game().Now(), said));
    EXPECT_EQ(game().Get<Bee>().CanAnswerQuestion(core::BEE_GAME_TYPE_ANSWER), may);
  }
}

// Invitations are mail while she has no party; once she is in one they go, and the applications to a party she is
// only a member of are the host's mail, not hers.
TEST_F(PartyRequests, InAPartyShesNeitherInvitedNorAskedToLetIn) {
  core::BeeRecord inviting = party::Held("BEE8", party::LEAVES, party::WEDNESDAY);
  inviting.invite_list.Set(ACCOUNT, Encode(party::WEDNESDAY));
  party::PutParties(host, {inviting});
  Bee& bee = game().Get<Bee>();
  bee.CleanBeeInfo();
  ASSERT_TRUE(bee.QueryBeeInfo());
  Settle();
  ASSERT_FALSE(bee.GetBeeInfo());
  EXPECT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_INVITE), 1);

  core::BeeRecord joined = party::Held("BEE7", party::STAYS, party::WEDNESDAY, {ACCOUNT});
  joined.apply_list[party::LEAVES] = party::WEDNESDAY;
  party::PutParties(host, {inviting, joined});
  ASSERT_TRUE(bee.QueryBeeInfo());
  Settle();
  ASSERT_TRUE(bee.GetBeeInfo());
  ASSERT_TRUE(bee.GetPlayerInfo(party::LEAVES)) << "the applicant is known";
  EXPECT_TRUE(bee.GetBeeMsg().empty());
  EXPECT_EQ(bee.GetUnreadMsgCount(), 0);
}

// An invitation she accepts makes the party hers with the answer, before the party asked for again is there; one she
// declines leaves her without a party.
TEST_F(PartyRequests, AnAcceptedInvitationMakesThePartyHersWithTheAnswer) {
  struct Case {
    std::string id, inviter;
    bool refuse;
  };
  for (const Case& c : {Case{"BEE8", party::LEAVES, true}, Case{"BEE7", party::STAYS, false}}) {
    SCOPED_TRACE(c.id);
    core::BeeRecord inviting = party::Held(c.id, c.inviter, party::WEDNESDAY);
    inviting.invite_list.Set(ACCOUNT, Encode(party::WEDNESDAY));
    party::PutParties(host, {inviting});
    Bee& bee = game().Get<Bee>();
    bee.CleanBeeInfo();
    ASSERT_TRUE(bee.QueryBeeInfo());
    Settle();
    ASSERT_FALSE(bee.GetBeeInfo());
    ASSERT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_INVITE), 1);

    if (!c.refuse) server.DelayOnce("bee_info", 3);
    ASSERT_TRUE(bee.BeeAcceptInvite({.account = c.inviter, .bee_id = c.id, .refuse = c.refuse}));
    Settle();
    EXPECT_EQ(CloseBox(), c.refuse ? "您拒绝了星光夜派对的邀请！" : "您成功加入星光夜派对！");
    EXPECT_EQ(bee.GetUnreadMsgCount(core::MSG_TYPE_BEE_INVITE), 0);
    const core::BeeRecord* party = bee.GetBeeInfo();
    if (c.refuse) {
      EXPECT_FALSE(party);
      continue;
    }
    ASSERT_TRUE(party);
    EXPECT_EQ(party->id, c.id);
    EXPECT_TRUE(party->member_list.contains(ACCOUNT));
    const BeeInfoCache* byId = bee.GetBeeCache(c.id);
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->tbBeeInfo.get(), party) << "the same record under its id";
  }
}

// She leaves from the member window: it closes, and the party window under it, and she has no party for the rest of
// the day, which is known before the notice of her leaving brings the party asked for again.
TEST_F(PartyRequests, LeavingFromTheMemberWindowClosesItForTheDay) {
  core::BeeRecord theirs = party::Held("THEIRS", party::STAYS, party::WEDNESDAY, {ACCOUNT});
  for (auto& [account, member] : theirs.member_list) member.enter_time.reset();
  party::PutParties(host, {theirs});
  game().Get<Bee>().CleanBeeInfo();
  ASSERT_TRUE(game().Get<Bee>().QueryBeeInfo());
  Settle();
  Open(UI_BEE, 1);
  Settle();
  Open(UI_BEE_MEMBER, {});
  const std::vector<std::string> rows = At(UI_BEE_MEMBER, "TbvMemberList").Cells(true);
  const auto own = std::ranges::find_if(rows, [](const std::string& row) { return HasText(row, "退出"); });
  ASSERT_NE(own, rows.end());
  Tap(Text("TbvMemberList/", own - rows.begin(), "/10"));
  EXPECT_EQ(BoxText(), "您确定要退出派对？");
  server.DelayOnce("bee_info", 3);
  Tap("确定");
  Settle();
  EXPECT_EQ(CloseBox(), "您成功将退出派对！");
  EXPECT_FALSE(IsOpen(UI_BEE_MEMBER));
  EXPECT_FALSE(IsOpen(UI_BEE));
  EXPECT_FALSE(game().Get<Bee>().GetBeeInfo());
  EXPECT_TRUE(game().Get<Bee>().GetBeeCache().tbQueryTime) << "today's party is known: none";
}

// A goal saved in the list window asks for the list of parties again, once.
TEST_F(PartyRequests, ASavedGoalAsksForTheListAgain) {
  party::PutParties(host, {party::Held("MINE", ACCOUNT, party::WEDNESDAY)});
  Open(UI_BEE, 1);
  Settle();
  Tap("TbvMyBeeList/0/12");
  Tap("BtnInputNotice");
  Type("今晚七点见");
  const size_t asked = Sent("bee_list").size();
  Tap("BtnNoticeSave");
  Settle();
  EXPECT_EQ(CloseBox(), "成功修改派对目标！");
  EXPECT_EQ(Sent("bee_list").size(), asked + 1);
}

// A show mark names a member of her party: anyone else is refused before it is sent.
TEST_F(PartyRequests, AShowMarkOfAPlayerOutsideThePartyIsRefused) {
  party::PutParties(host, {party::Held("MINE", ACCOUNT, party::WEDNESDAY, {party::STAYS})});
  game().Get<Bee>().CleanBeeInfo();
  ASSERT_TRUE(game().Get<Bee>().QueryBeeInfo());
  Settle();
  for (const std::string account : {"", "200099"}) {
    SCOPED_TRACE(account);
    EXPECT_FALSE(game().Get<Bee>().BeeSetShow({.account = account, .show = true}));
    EXPECT_EQ(CloseBox(), "没有对应派对或派对中没有找到此玩家！");
  }
  EXPECT_TRUE(game().Get<Bee>().BeeSetShow({.account = party::STAYS, .show = true}));
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  Settle();
  EXPECT_EQ(Sent("bee_set_show").size(), 1u);
}

}  // namespace
}  // namespace perlan::client
