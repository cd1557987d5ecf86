// Private lines and mail between two phones on one server, through the mailbox of each.
#include "client/chat/chat.h"
#include "client/chat/windows.h"
#include "client/gift/gift.h"
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/relation/protocol.h"
#include "support/client/journey.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;

class MailboxBetweenPhones : public TwoPlayers {
 protected:
  static bool IsOpen(PlayerPhone& phone, WindowKey window) { return phone.host.windows.IsFrameOpen(window.name); }
};

TEST_F(MailboxBetweenPhones, AFriendRequestIsTakenUpInTheMailboxAndPrivateLinesGoBothWays) {
  a.Login(test::PastGuideSave(R"({"name": "第一位玩家"})"));
  b.Login(test::PastGuideSave(R"({"name": "第二位玩家"})"));
  a.game().Get<Client>().PostSync(core::action::ADD_FRIEND, b.account, Send::Now);
  SettleBoth();

  // The request waits in B's mailbox, on the social page, which opens first.
  b.Tap("BtnMsgNotify");
  SettleBoth();
  ASSERT_TRUE(IsOpen(b, UI_MSG));
  EXPECT_THAT(b.Screen(), HasSubstr("第一位玩家申请成为你的好友"));
  b.Tap("TbvGamMsgList/0");
  b.Tap("接受");
  SettleBoth();
  EXPECT_TRUE(a.game().Get<Relation>().IsFriend(b.account));
  EXPECT_TRUE(b.game().Get<Relation>().IsFriend(a.account));
  // A hears of it by mail of its own.
  a.Tap("BtnMsgNotify");
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr("第二位玩家接受了你的好友申请，你们正式成为好友"));
  a.Tap("BtnClose");

  // A gift from A is mail to B, opened by its mail, and its reward pops up.
  ASSERT_TRUE(a.game().Get<Gift>().SendGift(b.account, "第二位玩家", 1));
  SettleBoth();
  b.Tap("BtnClose");
  b.Tap("BtnMsgNotify");
  SettleBoth();
  EXPECT_THAT(b.Screen(), HasSubstr("第一位玩家对你一见如故"));
  b.Tap("TbvGiftMsgList/0");
  b.Tap("打开");
  SettleBoth();
  b.host.Wait(1);
  ASSERT_TRUE(IsOpen(b, UI_RECVREWARD)) << b.Screen();
  EXPECT_THAT(b.host.windows.At(UI_RECVREWARD.name, "TxtDesc").Content(), HasSubstr("×"));
  for (int taps = 0; taps < 3 && IsOpen(b, UI_RECVREWARD); ++taps) b.Tap("BtnOk");
  // The box offers a gift in return, which B leaves.
  if (b.host.windows.IsFrameOpen(UI_MSGBOX.name)) b.Tap("BtnButton2");
  SettleBoth();

  // A private line is pushed to B, whose mailbox shows it on the chat page.
  a.game().Get<Ui>().OpenWindow(UI_MESSAGECHAT, {.sAccount = b.account, .sName = "第二位玩家"});
  SettleBoth();
  a.Tap("BtnInput");
  ASSERT_EQ(a.driver.Type("周末一起逛街吗"), std::nullopt);
  a.Tap("BtnSend");
  SettleBoth();
  EXPECT_EQ(b.game().Get<Chat>().GetUnreadChatCount(), 1);
  if (IsOpen(b, UI_MSG)) b.Tap("BtnClose");
  b.Tap("BtnMsgNotify");
  SettleBoth();
  EXPECT_THAT(b.Screen(), HasSubstr("周末一起逛街吗"));
  b.Tap("TbvChatMsgList/0");
  SettleBoth();
  ASSERT_TRUE(IsOpen(b, UI_MESSAGECHAT));
  EXPECT_EQ(b.game().Get<Chat>().GetUnreadChatCount(), 0);
  b.Tap("BtnInput");
  ASSERT_EQ(b.driver.Type("好呀"), std::nullopt);
  b.Tap("BtnSend");
  SettleBoth();
  // A has the window open from elsewhere, so the answer shows there and still counts as unread.
  EXPECT_THAT(a.host.windows.At(UI_MESSAGECHAT.name, "TbvChatList").Cells().at(0), HasSubstr("好呀"));
  EXPECT_EQ(a.game().Get<Chat>().GetUnreadChatCount(), 1);

  // Both keep the conversation across a login.
  b.Logout();
  b.Login(test::PastGuideSave(R"({"name": "第二位玩家"})"));
  EXPECT_EQ(b.game().Get<Chat>().GetChatInfoByAccount(a.account).size(), 2u);
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
