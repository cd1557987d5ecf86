#include "client/chat/chat.h"
#include "client/msg/msg.h"
#include "client/relation/relation.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "core/guild/constants.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/scene_effect/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class Mailbox : public Journey {
 protected:
  Msg& msg() { return game().msg; }
  void Mail(core::MailRecord mail) {
    host.lobby().Mail(ACCOUNT, std::move(mail));
    Settle();
  }
  // Asks for the list, as the notification bar does, and lets it come.
  void Refresh() {
    msg().RefreshMsg();
    Settle();
  }
  const std::vector<MailboxMessage>& Page(core::MsgPage page) { return msg().GetPageInfo().at(page).mails; }
};

TEST_F(Mailbox, EachTypeHasItsTitleAndTextAndAPlayersNameStaysWhole) {
  Login();
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "20000005", .name = "夜空%s旅人", .fame = 300});
  Mail({.type = core::MSG_TYPE_GIFT, .account = "20000004", .name = "糖果#r少女", .giftid = 1});
  Mail({.type = core::MSG_TYPE_SYSTEM_NOTICE,
        .title = "维护补偿",
        .content = "感谢耐心等待",
        .reward = core::SystemReward{.money1 = 100, .item = core::ItemStack{.id = 1001, .count = 2}}});
  Mail({.type = core::MSG_TYPE_RECRUIT_DEAL, .account = "20000001", .name = "林小鹿", .status = 2});
  Mail({.type = core::MSG_TYPE_BESTIE_SEPARATE_REPLY, .account = "20000001", .name = "林小鹿", .status = 7});
  Mail({.type = core::MSG_TYPE_SET_POS_GUILD, .name = "星光学院", .member_type = core::GUILD_MEMBER_TYPE_ELDERS});
  EXPECT_FALSE(msg().GetFreshMsgDone());
  Refresh();
  ASSERT_TRUE(msg().GetFreshMsgDone());

  const std::vector<MailboxMessage>& social = Page(core::MSG_PAGE_TYPE_GAM);
  ASSERT_EQ(social.size(), 3u);
  EXPECT_EQ(social[0].sTitle, "好友申请");
  EXPECT_EQ(social[0].sMsg, "夜空%s旅人申请成为你的好友");
  EXPECT_EQ(social[0].nMsgIdx, MsgIndex(1));
  EXPECT_EQ(social[1].sTitle, "招募信息");
  EXPECT_EQ(social[1].sMsg, "林小鹿与您解除了招募关系！");
  EXPECT_EQ(social[2].sTitle, "") << "an outcome without words";
  const MailboxMessage& gift = Page(core::MSG_PAGE_TYPE_GIFT).at(0);
  EXPECT_EQ(gift.nMsgIdx, MsgIndex(2));
  EXPECT_THAT(gift.sMsg, testing::StartsWith("糖果#r少女对你一见如故,送给了你"));
  const std::vector<MailboxMessage>& system = Page(core::MSG_PAGE_TYPE_SYSTEM);
  ASSERT_EQ(system.size(), 2u);
  EXPECT_EQ(system[0].sTitle, "维护补偿");
  EXPECT_EQ(system[0].sMsg, "感谢耐心等待");
  ASSERT_TRUE(system[0].tbReward);
  EXPECT_EQ(system[0].tbReward->nMoney1, 100);
  EXPECT_EQ(system[0].tbReward->nItemCount, 2);
  EXPECT_EQ(system[1].sMsg, "您在“星光学院”学院中的职务已经被提升为辅导员~学院的未来就靠你了！");

  // The page with the most unread opens first; reading it tells the server which positions were read.
  EXPECT_EQ(msg().GetOpenFirstPageNo(), core::MSG_PAGE_TYPE_GAM);
  EXPECT_EQ(msg().GetUnreadPageCount().at(core::MSG_PAGE_TYPE_SYSTEM), 2);
  EXPECT_EQ(msg().ReadMsg(core::MSG_PAGE_TYPE_GAM), true);
  EXPECT_EQ(msg().GetOpenFirstPageNo(), core::MSG_PAGE_TYPE_SYSTEM);
  EXPECT_EQ(Sent("read_msg"), List{Json("[1, 4, 5]")});
  EXPECT_EQ(core().me.GetUnreadMsgCnt(), 3);
  EXPECT_EQ(msg().ReadMsg(core::MSG_PAGE_TYPE_GAM), true) << "nothing left to read";
  msg().ReadMsg(core::MSG_PAGE_TYPE_GIFT);
  msg().ReadMsg(core::MSG_PAGE_TYPE_SYSTEM);
  EXPECT_EQ(msg().GetOpenFirstPageNo(), core::MSG_PAGE_TYPE_CHAT);
}

TEST_F(Mailbox, TiesOpenOnTheFirstPageInTabOrder) {
  Login();
  Mail({.type = core::MSG_TYPE_GIFT, .account = "20000001", .name = "林小鹿", .giftid = 1});
  Mail({.type = core::MSG_TYPE_SYSTEM_NOTICE, .title = "公告", .content = "内容"});
  Refresh();
  EXPECT_EQ(msg().GetOpenFirstPageNo(), core::MSG_PAGE_TYPE_GIFT);
  EXPECT_TRUE(msg().GetPageUnreadFreshFlag());
  EXPECT_FALSE(msg().GetPageUnreadFreshFlag());
}

TEST_F(Mailbox, RepliesGoAtOnceOrWithTheBatchAndTakeTheEntryOff) {
  Login();
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "20000003", .name = "闪耀的前辈"});
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "20000001", .name = "林小鹿"});
  // Before the list is back, a reply does nothing.
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, {}, core::MSG_REPLY_FRIEND_APPLY_REFUSE);
  Refresh();
  const MailboxMessage refused = Page(core::MSG_PAGE_TYPE_GAM).at(0);
  const MailboxMessage accepted = Page(core::MSG_PAGE_TYPE_GAM).at(1);
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, refused, core::MSG_REPLY_FRIEND_APPLY_REFUSE);
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u);
  Settle();
  EXPECT_FALSE(host.lobby().ReadSocial(ACCOUNT).answered.contains(1)) << "a refusal waits for the batch";
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, accepted, core::MSG_REPLY_FRIEND_APPLY_ACCEPT);
  EXPECT_TRUE(Page(core::MSG_PAGE_TYPE_GAM).empty());
  Settle();
  EXPECT_TRUE(game().relation.IsFriend("20000001"));
  EXPECT_EQ(Sent("reply_msg"), (List{Json(R"({"msgidx": 1, "reply": 3})"), Json(R"({"msgidx": 2, "reply": 2})")}));
}

// A position means that mail only in the list that gave it.
TEST_F(Mailbox, AReplyToAnEntryOfAReplacedListIsDropped) {
  Login();
  Mail({.type = core::MSG_TYPE_FRIEND_APPLY, .account = "20000003", .name = "闪耀的前辈"});
  Refresh();
  const MailboxMessage old = Page(core::MSG_PAGE_TYPE_GAM).at(0);
  Refresh();
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, old, core::MSG_REPLY_FRIEND_APPLY_ACCEPT);
  EXPECT_TRUE(Sent("reply_msg").empty());
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u);
}

TEST_F(Mailbox, AnAcceptedRecruitApplicationWaitsForTheVerdict) {
  Login();
  Mail({.type = core::MSG_TYPE_RECRUIT, .account = "20000001", .name = "林小鹿"});
  Mail({.type = core::MSG_TYPE_PRAISE, .account = "20000001", .name = "林小鹿"});
  Refresh();
  const MailboxMessage application = Page(core::MSG_PAGE_TYPE_GAM).at(0);
  msg().ReplyMsg(core::MSG_PAGE_TYPE_GAM, application, core::MSG_REPLY_RECRUIT_APPLY_ACCEPT);
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 2u);
  EXPECT_TRUE(IsOpen(UI_WAITING));
  ui().CloseWaiting();
  msg().DelDealMsg();
  ASSERT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u);
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM)[0].nType, core::MSG_TYPE_PRAISE);
  msg().DelDealMsg();
  EXPECT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u) << "a second verdict removes nothing";
}

// A deliberate change: what one account had in its mailbox is not shown to the next.
TEST_F(Mailbox, ThePagesGoWithTheAccountAtLogout) {
  Login();
  Mail({.type = core::MSG_TYPE_PRAISE, .account = "20000001", .name = "林小鹿"});
  Refresh();
  ASSERT_EQ(Page(core::MSG_PAGE_TYPE_GAM).size(), 1u);
  Logout();
  EXPECT_TRUE(Page(core::MSG_PAGE_TYPE_GAM).empty());
  EXPECT_FALSE(msg().GetFreshMsgDone());
}

TEST_F(Mailbox, TheNewestRewardPopsUpFirstHalfASecondAfterTheLast) {
  Login();
  msg().SignReward({.nMoney1 = 10});
  host.Wait(0.2);
  msg().SignReward({.nMoney1 = 20});
  host.Wait(0.4);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD)) << "each request restarts the wait";
  host.Wait(0.2);
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "现金×20");
  ui().CloseWindow(UI_RECVREWARD);
  host.Wait(0.3);
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
  host.Wait(0.3);
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), "现金×10");
}

TEST_F(Mailbox, AReceivedSceneEffectSaysWhereToSeeIt) {
  Login();
  Receive(core::message::RECV_SCENE_EFFECT, {.id = 1, .time = game().Now(), .account = "20000001"});
  EXPECT_THAT(BoxText(), testing::StartsWith("您成功使用了“"));
  EXPECT_THAT(BoxText(), testing::EndsWith("”查看"));
}

}  // namespace
}  // namespace perlan::client
