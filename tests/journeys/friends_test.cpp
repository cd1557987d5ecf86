// Two players become friends: one finds the other by number, asks from the card and sends a box once the other has
// taken the request, and the friendship that the box brought stays with the role.
#include "client/gift/gift.h"
#include "client/ibshop/windows.h"
#include "client/lbs/windows.h"
#include "client/msg/msg.h"
#include "client/msg/windows.h"
#include "client/relation/relation.h"
#include "client/relation/windows.h"
#include "client/runtime/client.h"
#include "client/ui/ui.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/mail.h"
#include "core/scene_effect/scene_effect.h"
#include "core/vip/vip.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

using testing::HasSubstr;
using testing::Not;

using Friends = TwoPlayers;

// The position of the first mail of that type in the player's mailbox on the server.
int MailPosition(const standin::Host& host, const std::string& account, core::MsgType type) {
  const std::vector<core::MailRecord>& mail = host.lobby().ReadSocial(account).mail;
  const auto found = std::ranges::find(mail, type, &core::MailRecord::type);
  return found == mail.end() ? 0 : static_cast<int>(found - mail.begin()) + 1;
}

// A player who refuses friend requests never hears of one: it comes back to the asker's mailbox as failed.
TEST_F(Friends, ARequestToOneWhoRefusesThemComesBackAsFailed) {
  a.Login();
  b.Login(test::RichSave(R"({"name": "第二位玩家", "config": {"disable_add_frd": true}})"));
  a.game().Get<Ui>().OpenWindow(UI_LBS);
  a.Settle();
  a.Tap("BtnAccount");
  ASSERT_EQ(a.driver.Type(b.account), std::nullopt);
  a.Tap("BtnAction");
  a.Tap("TbvSearchList/0/1");
  a.Tap("BtnAddFriend");
  EXPECT_THAT(a.Screen(), HasSubstr("好友申请已发送！"));
  a.Tap("确定");
  SettleBoth();
  EXPECT_EQ(MailPosition(secondHost, b.account, core::MSG_TYPE_FRIEND_APPLY), 0);
  EXPECT_EQ(MailPosition(firstHost, a.account, core::MSG_TYPE_CANNOT_BE_FRIEND), 1);
  EXPECT_TRUE(b.core().Get<core::Me>().GetPlayerConfig().bDisableAddFriend);

  a.game().Get<Ui>().CloseWindow(UI_LBSDETAILINFO);
  a.game().Get<Ui>().CloseWindow(UI_LBS);
  // As the notification bar's mail button does.
  a.game().Get<Msg>().RefreshMsg();
  a.game().Get<Ui>().OpenWindow(UI_MSG);
  a.Settle();
  EXPECT_THAT(a.Screen(), HasSubstr("加好友失败"));
  EXPECT_THAT(a.Screen(), HasSubstr("你的名望等级过低，不满足加第二位玩家为好友的条件"));
  EXPECT_FALSE(a.game().Get<Relation>().IsFriend(b.account));
}

// A player whose friend list is full can take no one more: the request comes back to the asker's mailbox with her
// name. A free box past what she may open today is refused and paid back, and she hears of it by mail.
TEST_F(Friends, AFullFriendListAndTheDaysLastFreeBoxComeBackAsRefusals) {
  a.Login();
  b.Login(test::RichSave(R"({"name": "第二位玩家"})"));
  standin::Lobby& lobby = firstHost.lobby();
  const int vip = lobby.Face(b.account).value().vip;
  const core::VipLevelSetting& level = *firstHost.server.core.Get<core::Vip>().GetVipLevelSetting(vip);
  lobby.ChangeSocial(b.account, [&](standin::SocialRecord& record) {
    for (int n = 0; n < level.max_friend; ++n) record.friends.insert(Format("%06d", 700000 + n));
  });
  a.game().Get<Ui>().OpenWindow(UI_LBS);
  a.Settle();
  a.Tap("BtnAccount");
  ASSERT_EQ(a.driver.Type(b.account), std::nullopt);
  a.Tap("BtnAction");
  a.Tap("TbvSearchList/0/1");
  a.Tap("BtnAddFriend");
  EXPECT_THAT(a.Screen(), HasSubstr("好友申请已发送！"));
  a.Tap("确定");
  SettleBoth();
  EXPECT_EQ(MailPosition(secondHost, b.account, core::MSG_TYPE_FRIEND_APPLY), 0);
  EXPECT_EQ(MailPosition(firstHost, a.account, core::MSG_TYPE_FRIEND_LIST_FULL), 1);

  // She has taken all the energy boxes but one that she may open today.
  ASSERT_GT(level.max_open_gift, 0);
  lobby.ChangeSocial(b.account, [&](standin::SocialRecord& record) {
    record.gifts_day = firstHost.server.Now();
    record.gifts_received[1] = level.max_open_gift;
  });
  a.Tap("BtnSendGift");
  a.Tap("TbvGift/2/9");
  EXPECT_THAT(a.Screen(), HasSubstr("你要赠送元气礼盒给第二位玩家吗？"));
  a.Tap("确定");
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr("第二位玩家今日元气礼盒已经收满了，无法再收取，您可以选择其他礼盒赠送"));
  a.Tap("确定");
  EXPECT_EQ(MailPosition(secondHost, b.account, core::MSG_TYPE_GIFT), 0);
  EXPECT_GT(MailPosition(secondHost, b.account, core::MSG_TYPE_RECV_GIFT_DAILY_LIMIT), 0);

  a.game().Get<Ui>().CloseOtherWindow();
  a.game().Get<Msg>().RefreshMsg();
  a.game().Get<Ui>().OpenWindow(UI_MSG);
  a.Settle();
  EXPECT_THAT(a.Screen(), HasSubstr("加好友失败"));
  EXPECT_THAT(a.Screen(), HasSubstr("第二位玩家的好友数目已达到最大上限"));
  EXPECT_FALSE(a.game().Get<Relation>().IsFriend(b.account));

  b.game().Get<Msg>().RefreshMsg();
  b.game().Get<Ui>().OpenWindow(UI_MSG);
  b.Settle();
  EXPECT_THAT(b.Screen(), HasSubstr("礼物信息"));
  EXPECT_THAT(b.Screen(), HasSubstr(Text("今天已收到", level.max_open_gift,
                                         "个元气礼盒，已达到次数上限，您可以通过提升会员等级来增加次数。")));
}

TEST_F(Friends, FoundByNumberAskedFromTheCardAndGivenABox) {
  a.Login();
  b.Login(test::RichSave(R"({"name": "第二位玩家"})"));
  a.game().Get<Ui>().OpenWindow(UI_LBS);
  a.Settle();
  a.Tap("BtnAccount");
  ASSERT_EQ(a.driver.Type(b.account), std::nullopt);
  a.Tap("BtnAction");
  a.Tap("TbvSearchList/0/1");
  const auto shows = [this](std::string_view control) {
    return a.host.windows.At(UI_LBSDETAILINFO.name, control).IsVisible();
  };
  ASSERT_TRUE(shows("BtnAddFriend"));
  a.Tap("BtnAddFriend");
  EXPECT_THAT(a.Screen(), HasSubstr("好友申请已发送！"));
  a.Tap("确定");
  SettleBoth();

  const int request = MailPosition(secondHost, b.account, core::MSG_TYPE_FRIEND_APPLY);
  ASSERT_GT(request, 0);
  b.game().Get<Client>().PostSync(core::action::REPLY_MSG,
                                  {.msgidx = request, .reply = core::MSG_REPLY_FRIEND_APPLY_ACCEPT}, Send::Now);
  SettleBoth();
  // The server's push makes them friends, and the card offers the delete button at once.
  EXPECT_TRUE(a.game().Get<Relation>().IsFriend(b.account));
  EXPECT_TRUE(shows("BtnDelFriend"));
  EXPECT_FALSE(shows("BtnAddFriend"));

  a.Tap("BtnSendGift");
  a.Tap("TbvGift/2/9");
  EXPECT_THAT(a.Screen(), HasSubstr("你要赠送元气礼盒给第二位玩家吗？"));
  a.Tap("确定");
  SettleBoth();
  EXPECT_THAT(a.Screen(), HasSubstr("成功赠送元气礼盒"));
  a.Tap("确定");
  EXPECT_THAT(a.Screen(), HasSubstr("增加了与“第二位玩家”的亲密度1点"));
  a.Tap("确定");
  EXPECT_EQ(a.core().Get<core::Me>().GetFriendshipPoint(b.account), 1);

  a.game().Get<Ui>().CloseOtherWindow();
  a.game().Get<Ui>().OpenWindow(UI_FRIEND);
  a.Settle();
  const std::vector<std::string> rows = a.host.windows.At(UI_FRIEND.name, "TbvFriendList").Cells(true);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_THAT(rows[0], HasSubstr("第二位玩家"));
  EXPECT_THAT(rows[0], HasSubstr("1/100"));
  EXPECT_THAT(rows[0], Not(HasSubstr("time_icon --"))) << "the other phone is online";

  // The box is mail to the other phone, which opens it for its energy.
  const int box = MailPosition(secondHost, b.account, core::MSG_TYPE_GIFT);
  ASSERT_GT(box, 0);
  const Number energy = b.core().Get<core::Me>().GetBaseAttrib().nEnergy;
  ASSERT_TRUE(b.game().Get<Gift>().OpenGift(1, a.core().Get<core::Me>().GetPlayerName()));
  b.game().Get<Client>().PostSync(core::action::REPLY_MSG, {.msgidx = box, .reply = core::MSG_REPLY_GIFT_OPEN},
                                  Send::Now);
  SettleBoth();
  EXPECT_EQ(b.core().Get<core::Me>().GetBaseAttrib().nEnergy, energy + 2);

  // The next login starts from the server's save, which holds the friendship and the box of today.
  a.Logout();
  b.Logout();
  const Value save = firstHost.server.StoredSave(a.account);
  const auto first = [](const Value& list) {
    return list.AsList() && !list.AsList()->empty() ? list.AsList()->front() : Value();
  };
  EXPECT_EQ(first(save["relation"]["friendship"])["account"], Value(b.account));
  EXPECT_EQ(first(save["relation"]["friendship"])["point"], Value(1));
  EXPECT_EQ(first(save["gift"]["send"])["id"], Value(1));
  EXPECT_EQ(first(save["gift"]["send"])["daily"], Value(1));
}

constexpr int CHERRY = 1;  // 60 paid diamonds for 24 hours at home, and 10 friendship points

// A scene effect given reaches the receiver at once while she plays, or at her next login, and runs from when it was
// given; only one given to a friend raises the giver's friendship.
TEST_F(Friends, AGivenSceneEffectReachesTheReceiverAndOnlyAFriendsRaisesTheFriendship) {
  a.Login();
  b.Login(test::RichSave(R"({"name": "第二位玩家"})"));
  firstHost.lobby().MakeFriends(a.account, b.account);
  SettleBoth();
  const auto give = [&] {
    a.game().Get<Ui>().OpenWindow(UI_SCENE_EFFECT, {.tbFriend = EffectReceiver{b.account, "第二位玩家"}});
    a.Settle();
    a.Tap("TbvEffect/0/5");
    EXPECT_THAT(a.Screen(), HasSubstr("确定要花费60付费钻石购买落樱并送给第二位玩家？"));
    a.Tap("确定");
    SettleBoth();
  };
  const auto ends = [](const PlayerPhone& phone) {
    const core::SceneEffects effects = phone.core().Get<core::SceneEffect>().GetSceneEffect(phone.game().Now());
    EXPECT_EQ(effects.tbWear.contains("sh_home") ? effects.tbWear.at("sh_home") : 0, CHERRY);
    return effects.tbList.contains(CHERRY) ? effects.tbList.at(CHERRY) : TimeStamp{};
  };

  const TimeStamp given = a.game().Now();
  give();
  EXPECT_THAT(a.Screen(), HasSubstr("增加了与“第二位玩家”的亲密度10点"));
  a.Tap("确定");
  EXPECT_EQ(a.core().Get<core::Me>().GetFriendshipPoint(b.account), 10);
  EXPECT_THAT(b.Screen(), HasSubstr("您成功使用了“落樱”前往“公寓”查看"));
  b.Tap("确定");
  const TimeStamp first = ends(b);
  EXPECT_NEAR(Time::CalcTimeStampDiff(first, given), 24 * 3600, 60) << "from when it was given";

  // No longer friends, and she is away: the second waits for her login and adds its hours to the first.
  b.Logout();
  firstHost.lobby().EndFriendship(a.account, b.account);
  SettleBoth();
  give();
  EXPECT_THAT(a.Screen(), HasSubstr("成功赠送落樱"));
  a.Tap("确定");
  EXPECT_THAT(a.Screen(), Not(HasSubstr("亲密度")));
  EXPECT_EQ(a.core().Get<core::Me>().GetFriendshipPoint(b.account), 10);
  b.Login(secondHost.server.StoredSave(b.account));
  EXPECT_EQ(ends(b), Time::AddTime(first, {.hours = 24}));
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
