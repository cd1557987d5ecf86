// What still reached a player through her black list: the other players of the server, and a bestie application to
// one whose friends' table outlived the listing. Nothing meant for her alone comes through, and nothing is kept.
#include "base/text.h"
#include "client/chat/chat.h"
#include "client/relation/relation.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/mail.h"
#include "core/relation/protocol.h"
#include "standin/server/answers.h"
#include "standin/server/population.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr const char* KEEN = "200001";  // a member of the server's crowd who takes every friend request
constexpr const char* HER = "001002";

// A save of this name that has these players on its black list.
Value Listing(Value save, std::string_view name, List black) {
  return Patched(std::move(save), Record{{"name", name}, {"relation", Record{{"black", std::move(black)}}}});
}

using CrowdThroughTheList = Journey;

// A member she has black-listed greets her, talks to her, sends her a box or a present, or asks for her friendship:
// none of it reaches her, away or online, and the member keeps no request. What the member says to all still does.
TEST_F(CrowdThroughTheList, NothingOfAListedMemberReachesHer) {
  standin::Population& crowd = host.population();
  const standin::Lobby& lobby = host.lobby();
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "away");
    const Value save = Listing(RichSave(), "小星", List{KEEN});
    if (online) {
      Login(save);
    } else {
      server.AddPlayer(ACCOUNT, save);
    }
    for (const standin::Doing doing : {standin::Doing::Greet, standin::Doing::Chat, standin::Doing::Gift,
                                       standin::Doing::Present, standin::Doing::Mail}) {
      EXPECT_FALSE(crowd.Act(KEEN, doing, ACCOUNT)) << static_cast<int>(doing);
    }
    if (online) Settle();
    EXPECT_TRUE(lobby.ReadSocial(ACCOUNT).mail.empty());
    EXPECT_FALSE(lobby.ReadSocial(KEEN).asked.contains(ACCOUNT));
    if (online) {
      EXPECT_FALSE(game().Get<Chat>().GetChatUserList().contains(KEEN));
      EXPECT_EQ(core().Get<core::Me>().GetUnreadMsgCnt(), 0);
    } else {
      EXPECT_TRUE(server.lobby().TakeWaiting(ACCOUNT).empty());
    }
    EXPECT_TRUE(crowd.Act(KEEN, standin::Doing::Horn, ACCOUNT)) << "a horn is for everyone";
  }
}

// Her own line to a member she has black-listed gets no answer, and her friend request, read after she listed the
// member, is not taken: the friendship would only cross her list. She is away, so that what the member sends waits.
TEST_F(CrowdThroughTheList, AListedMemberNeitherAnswersNorBefriendsHer) {
  server.AddPlayer(ACCOUNT, Listing(RichSave(), "小星", List{KEEN}));
  standin::Lobby& lobby = host.lobby();
  const core::ChatLines line{.name = "小星", .list = {{.msg = "你好", .time = server.Now()}}};
  host.population().Hear(KEEN, "recv_chat", Encode(TextMap<core::ChatLines>{{ACCOUNT, line}}));
  lobby.Mail(KEEN, {.type = core::MSG_TYPE_FRIEND_APPLY, .account = ACCOUNT, .name = "小星"});
  Wait({.seconds = 2 * standin::Population::THINKING});
  EXPECT_TRUE(lobby.TakeWaiting(ACCOUNT).empty());
  EXPECT_FALSE(lobby.ReadSocial(KEEN).friends.contains(ACCOUNT));
  EXPECT_TRUE(lobby.ReadSocial(ACCOUNT).mail.empty());
  Login(Listing(RichSave(), "小星", List{KEEN}));
  EXPECT_FALSE(game().Get<Relation>().IsFriend(KEEN));
}

// The test speaks for the player's phone; she who has black-listed the player is still on the player's friends'
// table, as she was before, with friendship points enough for an application.
class BestieThroughTheList : public Journey {
 protected:
  BestieThroughTheList() {
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message); });
    EndsUncompared("the test speaks for the client, which holds no save");
    Tolerate("the server refused");
    const Value friendship = Record{{"friendship", List{Record{{"account", HER}, {"point", 2500}}}}};
    server.AddPlayer(ACCOUNT, Patched(RichSave(R"({"base": {"level": 30}})"), Record{{"relation", friendship}}));
    server.AddPlayer(HER, Listing(RichSave(R"({"base": {"level": 30}})"), "小月", List{ACCOUNT}));
    host.lobby().MakeFriends(ACCOUNT, HER);
    server.Receive({"login", Encode(core::LoginRequest{*server.FindAccount(ACCOUNT)})});
  }

  std::vector<ProtocolMessage> heard;
};

TEST_F(BestieThroughTheList, AnApplicationIsRefusedAndNothingWaitsForHer) {
  const std::string pairs = Content(host.world.ReadJson("server/bestie.json"));
  server.Receive({"sync", Encode(std::vector{SyncRecord{"bestie_apply", Record{{"account", HER}}, server.Now()}})});
  server.core.Get<core::Me>().PickAllAsyncDrop();
  const auto answer = std::ranges::find(heard, std::string("bestie_apply"), &ProtocolMessage::name);
  ASSERT_NE(answer, heard.end());
  EXPECT_EQ(answer->data["nStatus"], Value(core::MSG_STATUS_INVALID_PARAM));
  EXPECT_TRUE(host.lobby().ReadSocial(HER).mail.empty());
  EXPECT_EQ(Content(host.world.ReadJson("server/bestie.json")), pairs);
}

}  // namespace
}  // namespace perlan::client
