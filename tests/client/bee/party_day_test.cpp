// A host's day with the other players: the target edited, a friend invited from the friend picker, an application
// turned down in the mailbox, and the party over at its hour.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "client/msg/windows.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "core/me/me.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;

class PartyDay : public Journey {
 protected:
  PartyDay() : Journey({.now = party::WEDNESDAY}) {}

  std::vector<std::string> Mine() const { return At(UI_BEE, "TbvMyBeeList").Cells(true); }
};

// The scene asks for the day's party once a day. An answer dated by a server clock that is already a day or two ahead
// of the client's is today's too: it is not asked for again in every frame until the client's clock catches up.
TEST_F(PartyDay, APartyRecordDatedAheadOfTheClientsClockIsNotAskedForAgainInEveryFrame) {
  server.On(core::action::BEE_INFO, [this](const core::BeeInfoQuery&) {
    core::BeeInfoAnswer answer;
    answer.time = Time::AddTime(server.Now(), {.days = 2});
    server.Send(core::message::BEE_INFO, answer);
  });
  Login(party::HostSave());
  const int asked = Count(Sent("bee_info"));
  Wait({.seconds = 30});
  EXPECT_EQ(Count(Sent("bee_info")), asked);
  EXPECT_LE(asked, 1);
}

TEST_F(PartyDay, TheHostEditsTheTargetInvitesAFriendTurnsDownAnApplicationAndThePartyEnds) {
  host.lobby().MakeFriends(ACCOUNT, party::STAYS);
  Login(party::HostSave());
  ASSERT_TRUE(game().Get<Bee>().CreatBee({.scene = party::HOME, .type = 1, .theme = "午后茶会", .notice = "欢迎"}));
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "派对创建成功！");
  for (int taps = 0; taps < 3 && IsOpen(UI_RECVREWARD); ++taps) Tap("BtnOk");
  ASSERT_TRUE(IsOpen(UI_BEE));
  ASSERT_EQ(Mine().size(), 1u);

  // The target: an empty input changes nothing, a new one is saved and shown.
  Tap("TbvMyBeeList/0/12");
  EXPECT_EQ(TextOf(UI_BEE, "TxtInputNotice"), "欢迎");
  Tap("BtnInputNotice");
  Type("   ");
  EXPECT_EQ(TextOf(UI_BEE, "TxtInputNotice"), "欢迎");
  Tap("BtnInputNotice");
  Type(" 今晚七点见 ");
  Tap("BtnNoticeSave");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "成功修改派对目标！");
  EXPECT_FALSE(At(UI_BEE, "ImgChangeNoticeBg").IsVisible());
  EXPECT_THAT(Mine()[0], HasSubstr("今晚七点见"));
  EXPECT_EQ(game().Get<Bee>().GetBeeInfo()->holder.notice, "今晚七点见");

  // The friend picker invites; the friend takes it up a moment later and her button greys.
  Tap("TbvMyBeeList/0/13");
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  const std::vector<std::string> friends = At(UI_FRIEND, "TbvFriendList").Cells(true);
  int row = -1;
  for (int i = 0; i < static_cast<int>(friends.size()); ++i) {
    if (HasText(friends[i], "闪耀的前辈")) row = i;
  }
  ASSERT_GE(row, 0);
  EXPECT_THAT(friends[row], HasSubstr("邀请"));
  Tap(Text("TbvFriendList/", row, "/18"));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "邀请成功！");
  EXPECT_TRUE(IsOpen(UI_FRIEND)) << "the picker stays";
  EXPECT_FALSE(game().Get<Bee>().CanInvite(party::STAYS));
  EXPECT_THAT(At(UI_FRIEND, "TbvFriendList").Cells(true)[row], HasSubstr("disable"));
  Wait({.seconds = 5});
  EXPECT_TRUE(game().Get<Bee>().GetBeeInfo()->member_list.contains(party::STAYS));
  Tap("BtnClose");
  ui().CloseWindow(UI_BEE);
  Settle();

  // The other one's application is turned down in the mailbox.
  Tap("BtnMsgNotify");
  ASSERT_TRUE(IsOpen(UI_MSG));
  const std::vector<std::string> mails = At(UI_MSG, "TbvGamMsgList").Cells();
  int application = -1;
  for (int i = 0; i < static_cast<int>(mails.size()); ++i) {
    if (HasText(mails[i], "夜空%s旅人申请加入您的派对!")) application = i;
  }
  ASSERT_GE(application, 0) << Screen();
  Tap(Text("TbvGamMsgList/", application));
  Tap("拒绝");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "您拒绝了夜空%s旅人加入您的派对");
  EXPECT_FALSE(game().Get<Bee>().GetBeeInfo()->member_list.contains(party::LEAVES));
  EXPECT_FALSE(game().Get<Bee>().GetBeeInfo()->apply_list.contains(party::LEAVES));
  Tap("BtnClose");

  // At 19:00 the host enters; once the hours are over, the party is.
  Wait({.seconds = party::TO_EVENING});
  game().Get<Bee>().BeeEnter();
  Settle();
  Tap("进入");
  Wait({.seconds = 4});
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), party::VENUE);
  EXPECT_TRUE(game().Get<Bee>().IsJoinBee());
  Wait({.seconds = party::TO_NIGHT - party::TO_EVENING});
  game().Get<Bee>().BeePraise({.account = party::STAYS});
  Settle();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "派对已经结束！");
  // The next day the party is gone from the caches.
  Wait({.hours = 12});
  EXPECT_EQ(game().Get<Bee>().GetBeeInfo(), nullptr);
}

}  // namespace
}  // namespace perlan::client
