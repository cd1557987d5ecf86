// A party from its morning to its night, between two phones and the other players.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/msg/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "core/me/me.h"
#include "party_phones.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;
using testing::Not;

class PartyNight : public party::PartyPhones {
 protected:
  PartyNight() : PartyPhones(party::WEDNESDAY) {}

  // A creates a party of the second type, themed 星光夜, from the list.
  void Create() {
    a.game().Get<Ui>().OpenWindow(UI_BEE);
    SettleBoth();
    a.Tap("PageBee/2");
    SettleBoth();
    ASSERT_TRUE(IsOpen(a, UI_BEE_CREATE));
    a.Tap("BtnFuncOpen");
    a.Tap("BtnSelect2");
    a.Tap("BtnThemeInput");
    Type(a, "星光夜");
    a.Tap("BtnStart");
    SettleBoth();
  }
};

TEST_F(PartyNight, FromTheMorningListToTheEveningVenue) {
  a.Login(party::HostSave());
  b.Login(party::HostSave("第二位客人"));

  // No party yet: the list is asked for and is empty.
  a.game().Get<Ui>().OpenWindow(UI_BEE);
  SettleBoth();
  EXPECT_EQ(TextOf(a, UI_BEE, "TxtNoBee"), "当前没有人举办派对！");
  a.Tap("BtnClose");

  const Number diamonds =
      a.core().Get<core::Me>().GetBaseAttrib().nMoney2 + a.core().Get<core::Me>().GetBaseAttrib().nMoney3;
  const Number fame = a.core().Get<core::Me>().GetBaseAttrib().nFame;
  Create();
  EXPECT_EQ(CloseBox(a), "派对创建成功！");
  // The reward shows the type's fame, and then the list opens on the own party.
  ASSERT_TRUE(IsOpen(a, UI_RECVREWARD));
  EXPECT_EQ(a.core().Get<core::Me>().GetBaseAttrib().nFame - fame, 50);
  for (int taps = 0; taps < 3 && IsOpen(a, UI_RECVREWARD); ++taps) a.Tap("BtnOk");
  SettleBoth();
  EXPECT_FALSE(IsOpen(a, UI_BEE_CREATE));
  ASSERT_TRUE(IsOpen(a, UI_BEE));
  EXPECT_EQ(
      diamonds - a.core().Get<core::Me>().GetBaseAttrib().nMoney2 - a.core().Get<core::Me>().GetBaseAttrib().nMoney3,
      50);
  ASSERT_THAT(Cells(a, UI_BEE, "TbvMyBeeList"), testing::ElementsAre(HasSubstr("星光夜")));
  EXPECT_THAT(Cells(a, UI_BEE, "TbvMyBeeList")[0],
              AllOf(HasSubstr("修改目标"), HasSubstr("邀请好友"), HasSubstr("主人很懒，什么都没留下"),
                    HasSubstr("当前人数：1/10")));

  // B applies from the list of all parties; the second try is held back.
  b.game().Get<Ui>().OpenWindow(UI_BEE, 0);
  SettleBoth();
  ASSERT_THAT(Cells(b, UI_BEE, "TbvBeeList"), testing::ElementsAre(HasSubstr("星光夜")));
  b.Tap("TbvBeeList/0/11");
  SettleBoth();
  EXPECT_EQ(CloseBox(b), "申请成功！");
  b.Tap("TbvBeeList/0/11");
  EXPECT_EQ(CloseBox(b), "您已经申请了此派对，无需重复申请！");
  b.Tap("BtnClose");

  // The other players apply a moment after the party was made.
  Wait(5);
  a.Tap("BtnClose");
  a.Tap("BtnMsgNotify");
  SettleBoth();
  ASSERT_TRUE(IsOpen(a, UI_MSG));
  const std::string mailbox = a.Screen();
  EXPECT_THAT(mailbox, HasSubstr("闪耀的前辈申请加入您的派对!"));
  EXPECT_THAT(mailbox, HasSubstr("夜空%s旅人申请加入您的派对!"));
  const std::vector<std::string> mails = Cells(a, UI_MSG, "TbvGamMsgList");
  const auto at = [&](std::string_view name) {
    for (int i = 0; i < static_cast<int>(mails.size()); ++i) {
      if (HasText(mails[i], name)) return Text("TbvGamMsgList/", i);
    }
    return std::string("none");
  };
  const std::string second = at("第二");
  const std::string stays = at("闪耀的前辈");
  const std::string leaves = at("夜空%s旅人");
  a.Tap(leaves);
  a.Tap("同意");
  SettleBoth();
  EXPECT_EQ(CloseBox(a), "您同意夜空%s旅人加入了您的派对");
  // The answered application leaves the list, and only it.
  EXPECT_THAT(a.Screen(), Not(HasSubstr("夜空%s旅人申请加入您的派对!")));
  EXPECT_THAT(a.Screen(), HasSubstr("闪耀的前辈申请加入您的派对!"));
  a.Tap(stays);
  a.Tap("同意");
  SettleBoth();
  CloseBox(a);
  a.Tap(second);
  a.Tap("同意");
  SettleBoth();
  CloseBox(a);
  a.Tap("BtnClose");
  ASSERT_NE(b.game().Get<Bee>().GetBeeInfo(), nullptr) << "B hears of it and asks again";
  EXPECT_TRUE(b.game().Get<Bee>().GetBeeInfo()->member_list.contains(a.account));
  // The one who leaves again does so before the applications close.
  Wait(5);
  ASSERT_NE(a.game().Get<Bee>().GetBeeInfo(), nullptr);
  EXPECT_FALSE(a.game().Get<Bee>().GetBeeInfo()->member_list.contains(party::LEAVES));
  EXPECT_TRUE(a.game().Get<Bee>().GetBeeInfo()->member_list.contains(party::STAYS));
  EXPECT_EQ(a.game().Get<Bee>().GetBeeInfo()->member_list.size(), 3u);

  // At 19:00 the host enters first, then the guest.
  Wait(party::TO_EVENING - 10);
  a.game().Get<Bee>().BeeEnter();
  SettleBoth();
  EXPECT_THAT(Box(a), HasSubstr("系统将获取当前服饰作为您的派对服饰"));
  a.Tap("进入");
  Wait(4);
  EXPECT_EQ(a.game().Get<Scene>().GetCurrentScene(), party::VENUE);
  b.game().Get<Bee>().BeeEnter();
  SettleBoth();
  b.Tap("进入");
  Wait(4);
  ASSERT_EQ(b.game().Get<Scene>().GetCurrentScene(), party::VENUE);
  // The guest sees the host, and the host sees nobody until she shows the guest.
  EXPECT_THAT(b.Screen(), HasSubstr(Text("member/", a.account)));
  EXPECT_THAT(a.Screen(), Not(HasSubstr(Text("member/", b.account))));
  a.game().Get<Ui>().OpenWindow(UI_BEE_MEMBER);
  SettleBoth();
  const std::vector<std::string> members = Cells(a, UI_BEE_MEMBER, "TbvMemberList");
  ASSERT_EQ(members.size(), 3u);
  int guestRow = -1;
  for (int i = 0; i < 3; ++i) {
    if (HasText(members[i], "第二")) guestRow = i;
  }
  ASSERT_GE(guestRow, 1) << "the host comes first";
  EXPECT_THAT(members[guestRow], HasSubstr("显示"));
  a.Tap(Text("TbvMemberList/", guestRow, "/8"));
  EXPECT_THAT(Cells(a, UI_BEE_MEMBER, "TbvMemberList")[guestRow], HasSubstr("隐藏"));
  // A remark on the guest.
  a.Tap(Text("TbvMemberList/", guestRow, "/9"));
  a.Tap("BtnInputNotice");
  Type(a, "  好看的裙子  ");
  a.Tap("BtnNoticeSave");
  SettleBoth();
  EXPECT_THAT(CloseBox(a), HasSubstr("评语！"));
  a.Tap("BtnClose");
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr(Text("member/", b.account)));

  // Praise and a gift on each other, from the venue.
  a.Tap(Text("member/", b.account));
  a.Tap("赞美");
  SettleBoth();
  EXPECT_THAT(CloseBox(a), HasSubstr("一下。"));
  a.Tap(Text("member/", b.account));
  a.Tap("送礼");
  EXPECT_THAT(Box(a), HasSubstr("（剩余免费3次）"));
  a.Tap("赠送");
  SettleBoth();
  EXPECT_EQ(CloseBox(a), "送礼成功！");
  b.Tap(Text("member/", a.account));
  b.Tap("赞美");
  SettleBoth();
  CloseBox(b);
  b.Tap(Text("member/", a.account));
  b.Tap("赞美");
  EXPECT_EQ(CloseBox(b), "您已经赞了他，无需多次操作！");

  // Both copies of the party agree on the hot the deeds brought.
  const Number hot = a.game().Get<Bee>().BeeTotalHot();
  EXPECT_EQ(hot, 180 + 110 + 110);
  EXPECT_EQ(hot, b.game().Get<Bee>().BeeTotalHot());
  const core::BeeRecord& party = *a.game().Get<Bee>().GetBeeInfo();
  EXPECT_EQ(party.member_list.at(a.account).hot, 100 + 20 + 10 + 50);
  EXPECT_EQ(party.member_list.at(b.account).hot, 100 + 10);
  EXPECT_EQ(party.member_list.at(party::STAYS).hot, 100 + 10) << "the other player entered and said hello";
  EXPECT_EQ(party.remark_list.at(a.account).at(0).msg, "好看的裙子");

  // A line in the party chat reaches the other phone's chat window at once.
  b.game().Get<Ui>().OpenWindow(UI_BEE_CHAT);
  a.game().Get<Ui>().OpenWindow(UI_BEE_CHAT);
  SettleBoth();
  a.Tap("BtnChatInput");
  Type(a, "今晚真开心");
  a.Tap("BtnChatSend");
  SettleBoth();
  EXPECT_THAT(Cells(b, UI_BEE_CHAT, "TbvChatList"), testing::Contains(HasSubstr("今晚真开心")));
  a.Tap("BtnChatSend");
  EXPECT_EQ(CloseBox(a), "消息内容不能为空！");
  a.Tap("BtnClose");

  // The rank: the party stands for its host, and the members by their hot.
  a.game().Get<Ui>().OpenWindow(UI_BEE_RANK);
  SettleBoth();
  EXPECT_EQ(TextOf(a, UI_BEE_RANK, "TxtRankTips"), "您的派对的排名：第1名");
  EXPECT_THAT(Cells(a, UI_BEE_RANK, "TbvBeeList"),
              testing::ElementsAre(HasSubstr(Text(a.game().Get<Bee>().BeeTotalHot()))));
  a.Tap("PageRank/1");
  SettleBoth();
  const std::vector<std::string> ranked = Cells(a, UI_BEE_RANK, "TbvMemberList");
  ASSERT_EQ(ranked.size(), 3u);
  EXPECT_THAT(ranked[0], HasSubstr("派对主人"));
  EXPECT_EQ(TextOf(a, UI_BEE_RANK, "TxtRankTips"), "您的排名：第1名");
  EXPECT_EQ(TextOf(a, UI_BEE_RANK, "TxtSweat"), Text(hot + 10));
  a.Tap("BtnClose");
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
