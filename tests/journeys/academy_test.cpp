// Two players in one academy: one founds it, the other applies and is taken in from the management screen; they chat
// on the academy page of the chat screen, the master makes the student a counsellor, the counsellor quits, and the
// master, alone again, dissolves it.
#include "client/channel/windows.h"
#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/ui/ui.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AcademyOfTwo = TwoPlayers;

std::vector<std::string> Rows(PlayerPhone& phone, WindowKey window, std::string_view table) {
  return phone.host.windows.At(window.name, table).Cells();
}
std::string TextOf(PlayerPhone& phone, WindowKey window, std::string_view control) {
  return phone.host.windows.At(window.name, control).Content();
}
const core::GuildMembership& Membership(PlayerPhone& phone) {
  return *phone.core().Get<core::Me>().GetPlayerGuildInfo();
}

TEST_F(AcademyOfTwo, FoundedJoinedRunChattedLeftAndDissolved) {
  a.Login(test::PastGuideSave(R"({"name": "校长小星", "base": {"level": 36}})"));
  b.Login(test::PastGuideSave(R"({"name": "新同学", "base": {"level": 20}})"));
  for (PlayerPhone* phone : {&a, &b}) phone->game().Get<Ui>().CloseOtherWindow();

  a.game().Get<Ui>().OpenWindow(UI_GUILD, 2);
  a.Settle();
  a.Tap("BtnGuildNameBox");
  ASSERT_EQ(a.driver.Type("双人学院"), std::nullopt);
  a.Tap("BtnIconSelect");
  a.Tap("GrdIconList/2");
  a.Tap("BtnIconSured");
  a.Tap("BtnCreate");
  a.Tap("确定");
  ASSERT_TRUE(a.game().Get<Ui>().WindowVisible(UI_GUILD_HOME));
  const std::string id = *Membership(a).sGuildId;

  b.game().Get<Ui>().OpenWindow(UI_GUILD, 1);
  b.Settle();
  b.Tap("BtnSearchBox");
  ASSERT_EQ(b.driver.Type(id), std::nullopt);
  b.Tap("BtnSearch");
  ASSERT_THAT(Rows(b, UI_GUILD, "TbvSearchList"), ElementsAre(HasSubstr("双人学院")));
  b.Tap("TbvSearchList/0/10");
  EXPECT_THAT(b.Screen(), HasSubstr("申请成功"));
  b.Tap("确定");
  EXPECT_FALSE(Membership(b).sGuildId) << "a player's academy waits for the master";
  b.game().Get<Ui>().CloseOtherWindow();

  // The home counts the request and leads to it.
  a.game().Get<Ui>().CloseOtherWindow();
  a.game().Get<Ui>().OpenWindow(UI_GUILD_HOME);
  SettleBoth();
  EXPECT_EQ(TextOf(a, UI_GUILD_HOME, "TxtApplyCount"), "1");
  a.Tap("BtnManage");
  ASSERT_TRUE(a.game().Get<Ui>().WindowVisible(UI_GUILD_MANAGE));
  ASSERT_THAT(Rows(a, UI_GUILD_MANAGE, "TbvApplyList"), ElementsAre(HasSubstr("新同学")));
  a.Tap("TbvApplyList/0/7");
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr("学员正式加入学院"));
  a.Tap("确定");
  EXPECT_EQ(Membership(b).sGuildId, id);
  EXPECT_EQ(Membership(b).nMemberType, core::GUILD_MEMBER_TYPE_NORMAL);

  a.Tap("成员");
  ASSERT_THAT(Rows(a, UI_GUILD_MANAGE, "TbvMemberList"), ElementsAre(HasSubstr("新同学 学员 0/0/0")));
  a.Tap("TbvMemberList/0/7");
  EXPECT_THAT(a.Screen(), HasSubstr("您需要将新同学提升或降为什么职务？"));
  a.Tap("辅导员");
  EXPECT_THAT(a.Screen(), HasSubstr("是否确定要提升新同学为辅导员？"));
  a.Tap("确定");
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr("操作成功"));
  a.Tap("确定");
  EXPECT_THAT(Rows(a, UI_GUILD_MANAGE, "TbvMemberList"), ElementsAre(HasSubstr("新同学 辅导员")));
  EXPECT_EQ(Membership(b).nMemberType, core::GUILD_MEMBER_TYPE_ELDERS);

  // Member detail, in the hall.
  a.game().Get<Ui>().CloseOtherWindow();
  a.game().Get<Ui>().OpenWindow(UI_GUILD_HALL);
  a.Settle();
  const std::vector<std::string> hall = Rows(a, UI_GUILD_HALL, "TbvMemberList");
  ASSERT_EQ(hall.size(), 2u);
  EXPECT_THAT(hall[0], HasSubstr("校长小星 校长"));
  EXPECT_THAT(hall[1], HasSubstr("新同学 辅导员 7日活跃度：0"));
  a.Tap("TbvMemberList/1");
  EXPECT_EQ(TextOf(a, UI_GUILD_HALL, "TxtName"), "新同学");

  // The academy page of the chat screen, on both phones.
  for (PlayerPhone* phone : {&a, &b}) {
    phone->game().Get<Ui>().CloseOtherWindow();
    phone->game().Get<Ui>().SaveGuideRecord("scene_effect");  // the chat screen's own guide is seen
    phone->game().Get<Ui>().OpenWindow(UI_CHANNELCHAT, 1);
  }
  SettleBoth();
  b.Tap("BtnChatInput");
  ASSERT_EQ(b.driver.Type("校长好！"), std::nullopt);
  b.Tap("BtnChatSend");
  SettleBoth();
  EXPECT_THAT(Rows(a, UI_CHANNELCHAT, "TbvGuildChatList"), ElementsAre(HasSubstr("校长好！")));
  a.Tap("BtnChatInput");
  ASSERT_EQ(a.driver.Type("欢迎！"), std::nullopt);
  a.Tap("BtnChatSend");
  SettleBoth();
  const std::vector<std::string> lines = Rows(b, UI_CHANNELCHAT, "TbvGuildChatList");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("欢迎！"));

  // The counsellor leaves; the master, alone, dissolves the academy.
  b.game().Get<Ui>().CloseOtherWindow();
  b.game().Get<Ui>().OpenWindow(UI_GUILD_HOME);
  b.Settle();
  b.Tap("BtnQuit");
  EXPECT_THAT(b.Screen(), HasSubstr("退出后需要间隔24小时"));
  b.Tap("确定");
  b.Settle();
  EXPECT_THAT(b.Screen(), HasSubstr("成功退出学院"));
  b.Tap("确定");
  EXPECT_FALSE(Membership(b).sGuildId);

  a.game().Get<Ui>().CloseOtherWindow();
  a.game().Get<Ui>().OpenWindow(UI_GUILD_HOME);
  a.Settle();
  a.Tap("BtnQuit");
  EXPECT_THAT(a.Screen(), HasSubstr("当前学院没有其他学员，学院将会解散哦~"));
  a.Tap("确定");
  a.Settle();
  a.Tap("确定");
  EXPECT_FALSE(Membership(a).sGuildId);
  a.game().Get<Ui>().OpenWindow(UI_GUILD, 0);
  a.Settle();
  for (const std::string& row : Rows(a, UI_GUILD, "TbvGuildList"))
    EXPECT_THAT(row, testing::Not(HasSubstr("双人学院")));
}

// The master's approval reaches the server's record of the applicant at once, and her phone only after the link's lag.
// An application that she makes meanwhile is judged on both sides by the membership that she had when she made it.
TEST_F(AcademyOfTwo, AnApplicationThatCrossesItsApprovalOnTheLinkIsJudgedAlikeOnBothSides) {
  a.Login(test::PastGuideSave(R"({"name": "校长小星", "base": {"level": 36}})"));
  b.Login(test::PastGuideSave(R"({"name": "新同学", "base": {"level": 20}})"));
  for (PlayerPhone* phone : {&a, &b}) phone->game().Get<Ui>().CloseOtherWindow();
  ASSERT_TRUE(a.game().Get<Guild>().CreateGuild("双人学院", 1, std::nullopt));
  a.Settle();
  a.Tap("确定");
  const std::string id = *Membership(a).sGuildId;
  ASSERT_TRUE(b.game().Get<Guild>().RequestJoinGuild(id));
  b.Settle();
  b.Tap("确定");

  b.host.link.lag = 5;
  ASSERT_TRUE(a.game().Get<Guild>().ApproveJoinGuild(b.account, true));
  a.Settle();
  EXPECT_THAT(a.Screen(), HasSubstr("学员正式加入学院"));
  ASSERT_FALSE(Membership(b).sGuildId) << "the news is still on its way";
  EXPECT_TRUE(b.game().Get<Guild>().RequestJoinGuild(id));
  b.host.Wait(10);
  b.host.link.lag = 0;
  EXPECT_EQ(Membership(b).sGuildId, id);
  EXPECT_THAT(b.Screen(), HasSubstr("申请失败"));
  b.Tap("确定");
  EXPECT_THAT(b.host.server.problems, testing::IsEmpty());
  b.Logout();
  EXPECT_EQ(b.host.audit.compared, 1);
  EXPECT_THAT(b.host.audit.differences, testing::IsEmpty());
}

// An academy of the master and one student, who holds academy money.
void FoundWithAStudent(PlayerPhone& a, PlayerPhone& b) {
  a.Login(test::PastGuideSave(R"({"name": "校长小星", "base": {"level": 36}})"));
  b.Login(test::PastGuideSave(R"({"name": "新同学", "base": {"level": 20}, "guild": {"money": 100}})"));
  for (PlayerPhone* phone : {&a, &b}) phone->game().Get<Ui>().CloseOtherWindow();
  ASSERT_TRUE(a.game().Get<Guild>().CreateGuild("双人学院", 1, std::nullopt));
  a.Settle();
  a.Tap("确定");
  ASSERT_TRUE(b.game().Get<Guild>().RequestJoinGuild(*Membership(a).sGuildId));
  b.Settle();
  b.Tap("确定");
  ASSERT_TRUE(a.game().Get<Guild>().ApproveJoinGuild(b.account, true));
  a.Settle();
  a.Tap("确定");
  b.Settle();
  ASSERT_EQ(Membership(b).sGuildId, Membership(a).sGuildId);
}

// The master's post reaches the new master's record on the server at once, and her phone after the link's lag; her
// request to leave, made meanwhile as a student by her phone's record, meets a master on the server. Her wait before
// the next application is the master's on both sides: none.
TEST_F(AcademyOfTwo, LeavingWhileTheMastersPostIsHandedToHerIsJudgedByThePostTheServerKnew) {
  FoundWithAStudent(a, b);
  b.host.link.lag = 5;
  ASSERT_TRUE(a.game().Get<Guild>().SetPost(b.account, core::GUILD_MEMBER_TYPE_MASTER));
  a.Settle();
  EXPECT_THAT(a.Screen(), HasSubstr("操作成功"));
  ASSERT_EQ(Membership(b).nMemberType, core::GUILD_MEMBER_TYPE_NORMAL) << "the news is still on its way";
  ASSERT_TRUE(b.game().Get<Guild>().QuitGuild());
  b.host.Wait(10);
  b.host.link.lag = 0;
  EXPECT_EQ(Membership(b).nMemberType, core::GUILD_MEMBER_TYPE_MASTER);
  EXPECT_THAT(b.Screen(), HasSubstr("校长必须将职位移交给他人"));
  b.Tap("确定");
  EXPECT_FALSE(Membership(b).tbQuitTime);
  EXPECT_THAT(b.host.server.problems, testing::IsEmpty());
  b.Logout();
  EXPECT_EQ(b.host.audit.compared, 1);
  EXPECT_THAT(b.host.audit.differences, testing::IsEmpty());
}

// The other way: the master hands her post over and asks to leave before her phone has heard that she is a student
// now. The server lets her leave as one, and she waits a day on both sides.
TEST_F(AcademyOfTwo, LeavingRightAfterHandingTheMastersPostOverIsJudgedByThePostTheServerKnew) {
  FoundWithAStudent(a, b);
  a.host.link.lag = 5;
  ASSERT_TRUE(a.game().Get<Guild>().SetPost(b.account, core::GUILD_MEMBER_TYPE_MASTER));
  ASSERT_TRUE(a.game().Get<Guild>().QuitGuild());
  a.host.Wait(10);
  a.host.link.lag = 0;
  EXPECT_FALSE(Membership(a).sGuildId);
  EXPECT_TRUE(Membership(a).tbQuitTime);
  EXPECT_FALSE(a.game().Get<Guild>().RequestJoinGuild(*Membership(b).sGuildId));
  EXPECT_THAT(a.host.server.problems, testing::IsEmpty());
  a.Logout();
  EXPECT_EQ(a.host.audit.compared, 1);
  EXPECT_THAT(a.host.audit.differences, testing::IsEmpty());
}

}  // namespace
}  // namespace perlan::client
