// The other players on the stand-in server, and two phones playing against one server.
#include "client/chat/chat.h"
#include "client/relation/relation.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/protocol.h"
#include "core/relation/protocol.h"
#include "standin/server/population.h"
#include "support/client/journey.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

constexpr char KEEN[] = "200001";   // takes every friend request, a friend of the sample roles
constexpr char PROUD[] = "200003";  // takes none

using OtherPlayers = Journey;

TEST_F(OtherPlayers, TakeOrTurnDownAFriendRequestAfterAMoment) {
  Login();
  game().Get<Client>().PostSync(core::action::ADD_FRIEND, KEEN, Send::Now);
  game().Get<Client>().PostSync(core::action::ADD_FRIEND, PROUD, Send::Now);
  Settle();
  EXPECT_TRUE(game().Get<Relation>().IsFriend(KEEN));
  EXPECT_FALSE(game().Get<Relation>().IsFriend(PROUD));
  // The acceptance came as mail, whose count the rule keeps on both sides.
  EXPECT_EQ(core().Get<core::Me>().GetUnreadMsgCnt(), 1);
  EXPECT_EQ(server.core.Get<core::Me>().GetUnreadMsgCnt(), 1);
  EXPECT_THAT(host.lobby().ReadSocial(KEEN).friends, testing::Contains(ACCOUNT));

  // The friendship is the server's, and comes back at the next login.
  Relogin();
  EXPECT_TRUE(game().Get<Relation>().IsFriend(KEEN));
}

TEST_F(OtherPlayers, AreFriendsOfTheSampleRolesAndShowOnTheLadder) {
  host.population().Befriend("veteran", ACCOUNT);
  Login();
  EXPECT_TRUE(game().Get<Relation>().IsFriend(KEEN));
  EXPECT_TRUE(game().Get<Relation>().IsFriend("200002"));
  EXPECT_FALSE(game().Get<Relation>().IsFriend(PROUD));
  EXPECT_EQ(server.StoredSave(PROUD)["name"], Value("闪耀的前辈"));
  EXPECT_EQ(host.lobby().ReadSocial(PROUD).album.size(), 6u);
}

TEST_F(OtherPlayers, ChatBackAndGreet) {
  Login();
  const standin::Lobby& lobby = host.lobby();
  game().Get<Client>().PostSync(core::action::SEND_CHAT, {.account = KEEN, .msg = "你好"}, Send::Now);
  Settle();
  // The answer is a private line of their own.
  EXPECT_EQ(game().Get<Chat>().GetChatUserList().at(KEEN).unread, 1);

  EXPECT_TRUE(host.population().Act(KEEN, standin::Doing::Greet, ACCOUNT));
  Settle();
  EXPECT_EQ(lobby.ReadSocial(ACCOUNT).mail.back().type, core::MSG_TYPE_PRAISE);
  EXPECT_EQ(lobby.ReadSocial(ACCOUNT).mail.back().name, "林小鹿");
  EXPECT_EQ(core().Get<core::Me>().GetUnreadMsgCnt(), 1);
  EXPECT_FALSE(host.population().Act("20009999", standin::Doing::Greet, ACCOUNT));
  // Two of them are friends of the channel's user too.
  EXPECT_EQ(host.channel.friends.size(), 2u);
  EXPECT_EQ(host.channel.friends.at(0).tbZone.at(0).account, KEEN);
}

TEST_F(OtherPlayers, EachDoingLeavesItsMarkForAPlayerWhoIsAway) {
  server.AddPlayer(ACCOUNT, RichSave());
  standin::Population& crowd = host.population();
  const standin::Lobby& lobby = host.lobby();
  for (const standin::Doing doing : {standin::Doing::Greet, standin::Doing::Gift, standin::Doing::Present,
                                     standin::Doing::Mail, standin::Doing::Horn, standin::Doing::Envelope}) {
    EXPECT_TRUE(crowd.Act("200005", doing, ACCOUNT)) << static_cast<int>(doing);
  }
  std::vector<core::MsgType> types;
  for (const core::MailRecord& mail : lobby.ReadSocial(ACCOUNT).mail) {
    types.push_back(mail.type);
    EXPECT_EQ(mail.name, "夜空%s旅人");
  }
  EXPECT_THAT(types, testing::ElementsAre(core::MSG_TYPE_PRAISE, core::MSG_TYPE_GIFT, core::MSG_TYPE_SEND_PRESENT,
                                          core::MSG_TYPE_FRIEND_APPLY));
  // The present is bragged about, the horn blown and the envelope handed out in public chat.
  const std::vector<core::ChannelFeedItem> lines = lobby.RecentLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(std::get<core::ChannelPush>(lines[0]).recv_account, ACCOUNT);
  EXPECT_TRUE(std::get<core::ChannelPush>(lines[1]).horn);
  const auto& envelope = std::get<core::RedEnvelopeRecord>(lines[2]);
  EXPECT_EQ(envelope.sAccount, "200005");
  EXPECT_EQ(lobby.Envelopes().at(0).sRedEnvelopeNo, envelope.sRedEnvelopeNo);
  // What a player who is away is sent waits for the next login.
  EXPECT_FALSE(server.lobby().TakeWaiting(ACCOUNT).empty());
  // An unknown player is sent nothing.
  EXPECT_FALSE(crowd.Act("200005", standin::Doing::Greet, "009999"));
}

TEST_F(OtherPlayers, TheToolServerGivesTheAdvertPatterns) {
  const std::string tools = host.config.edition.GMTOOL_URL.at("pelio");
  const standin::WebAnswer answer = host.web.Get(Text(tools, "api/game_api.php?api=%22ads_list%22"));
  ASSERT_EQ(answer.status, host::KV_HTTP_OK);
  EXPECT_THAT(answer.body, HasSubstr("加微信"));
  EXPECT_EQ(host.web.Get(Text(tools, "api/game_api.php?api=%22other%22")).status, host::KV_HTTP_NOT_FOUND);
}

TEST(OtherPlayersLively, RepeatUnderOneSeed) {
  const auto run = [] {
    standin::Host host({.seed = 7, .now = test::START_TIME});
    PlayerPhone phone{host, "001001"};
    phone.Login();
    host.population().Liven();
    host.Wait(15 * 60);
    const standin::Lobby& lobby = host.lobby();
    std::string seen = host.world.services.codecs.WriteJson(Encode(lobby.ReadSocial(phone.account).mail));
    seen += host.world.services.codecs.WriteJson(Encode(lobby.RecentLines()));
    seen += host.world.services.codecs.WriteJson(Encode(lobby.Envelopes()));
    host.Kill();
    return seen;
  };
  const std::string first = run();
  EXPECT_EQ(first, run());
  EXPECT_THAT(first, testing::HasSubstr("20000"));
}

using TwoPhones = TwoPlayers;

TEST_F(TwoPhones, AFriendRequestTakenOnOnePhoneMakesFriendsOnBoth) {
  a.Login();
  b.Login(test::RichSave(R"({"name": "第二位玩家"})"));
  a.game().Get<Client>().PostSync(core::action::ADD_FRIEND, b.account, Send::Now);
  SettleBoth();
  // The request is mail to the other phone, whose rule counts it.
  EXPECT_EQ(b.core().Get<core::Me>().GetUnreadMsgCnt(), 1);
  EXPECT_EQ(secondHost.lobby().ReadSocial(b.account).mail.at(0).name, a.core().Get<core::Me>().GetPlayerName());

  b.game().Get<Client>().PostSync(core::action::REPLY_MSG, {.msgidx = 1, .reply = core::MSG_REPLY_FRIEND_APPLY_ACCEPT},
                                  Send::Now);
  SettleBoth();
  EXPECT_TRUE(a.game().Get<Relation>().IsFriend(b.account));
  EXPECT_TRUE(b.game().Get<Relation>().IsFriend(a.account));
  EXPECT_EQ(a.core().Get<core::Me>().GetUnreadMsgCnt(), 1);

  // What one phone changes in its save is the server's at once, also for the other player's session.
  a.game().Get<Client>().PostSync(core::action::SET_CONFIG, {.disable_add_frd = true}, Send::Now);
  SettleBoth();
  EXPECT_TRUE(secondHost.server.StoredSave(a.account)["config"]["disable_add_frd"].IsSet());
  EXPECT_EQ(secondHost.lobby().Face(a.account)->name, a.core().Get<core::Me>().GetPlayerName());

  // An unfriending while the other player is away reaches that player at the next login.
  b.Logout();
  a.game().Get<Client>().PostSync(core::action::DEL_FRIEND, b.account, Send::Now);
  SettleBoth();
  EXPECT_FALSE(a.game().Get<Relation>().IsFriend(b.account));
  b.Login(test::RichSave(R"({"name": "第二位玩家"})"));
  EXPECT_FALSE(b.game().Get<Relation>().IsFriend(a.account));
}

}  // namespace
}  // namespace perlan::client
