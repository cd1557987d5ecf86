// A player on another's black list reaches her by nothing: no private line, box, present, garden-board post, help
// with her flowers, greeting, friend request or application. The sender hears each as a refusal, and nothing of it is
// kept for the other, online or away.
#include "base/text.h"
#include "client/bee/party_support.h"
#include "client/chat/chat.h"
#include "client/garden/garden.h"
#include "client/gift/gift.h"
#include "client/relation/relation.h"
#include "client/ui/ui.h"
#include "core/bee/constants.h"
#include "core/garden/constants.h"
#include "core/gift/protocol.h"
#include "core/me/me.h"
#include "core/player/mail.h"
#include "core/relation/constants.h"
#include "standin/server/answers.h"
#include "support/client/journey.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

constexpr const char* ME = "001001";
constexpr const char* HER = "001002";
constexpr const char* PASSERBY = "073001";  // a player whom the streets' list of passers-by names
constexpr const char* BLOCKED_NOTICE = "对方已将你加入黑名单，无法与其互动";

// She has the player on her black list; her garden has a young plant in pot 1.
Value BlockingSave(std::string_view name) {
  return Patched(test::PastGuideSave(R"({"base": {"level": 35}, "garden": {"exp": 350, "tubs": [1, 2, 3], "plants": [
          {"tub": 1, "plant_time": {"week": 2922, "msec": 266400000}, "garden_seed": 6201}]}})"),
                 Record{{"name", name}, {"relation", Record{{"black", List{ME}}}}});
}

class HostileBlacklist;

// One form: what the player sends her, what is done first, and the answer that tells the player of the refusal: a
// message of that name whose data holds these fields.
struct Blocked {
  std::string what;
  std::string action;
  Value data;
  std::string answer;
  Record says;
  std::function<void(HostileBlacklist&)> before;
};

class HostileBlacklist : public Journey {
 protected:
  explicit HostileBlacklist(TimeStamp now = test::START_TIME, int level = 30) : Journey({.now = now}) {
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message); });
    EndsUncompared("the test speaks for the client, which holds no save");
    Tolerate("the server refused");
    server.AddPlayer(ME, test::RichSave(Text(R"({"base": {"level": )", level, R"(}, "item": {"inventory": [{"id": )",
                                             core::ITEM_ID_GARDEN_WHISPER, R"(, "count": 2}]}})")));
    server.AddPlayer(HER, BlockingSave("小月"));
    server.AddPlayer(PASSERBY, BlockingSave("路过的小美"));
    standin::AddAnswers({her, host.web, host.config, host.channel});
    her.Connect([this](const ProtocolMessage& message) { herHeard.push_back(message); });
    server.Receive({"login", Encode(core::LoginRequest{*server.FindAccount(ME)})});
  }
  ~HostileBlacklist() override { her.Disconnect(); }

 public:
  void Act(std::string name, Value data) {
    heard.clear();
    server.Receive({"sync", Encode(std::vector{SyncRecord{std::move(name), std::move(data), server.Now()}})});
    server.core.Get<core::Me>().PickAllAsyncDrop();
  }

  // She is listed among the passers-by while she hasn't black-listed the player yet, and does so afterwards.
  void MeetPasserby() {
    server.AddPlayer(PASSERBY, test::PastGuideSave());
    Act("encounter_list", Value());
    server.AddPlayer(PASSERBY, BlockingSave("路过的小美"));
  }
  // The only party of the day.
  void HoldParty(const std::string& id, const std::string& holder) {
    party::PutParties(host, {party::Held(id, holder, server.Now())});
  }

 protected:
  void LoginHer() {
    her.Receive({"login", Encode(core::LoginRequest{*server.FindAccount(HER)})});
    ASSERT_TRUE(her.core.Get<core::Me>().GetBlackList(ME));
  }

  // Every file of the server but the player's own.
  TextMap<std::string> OthersFiles() {
    server.KeepSave();
    her.KeepSave();
    TextMap<std::string> files;
    for (const std::string& path : host.world.disk.List("server")) {
      if (path.find(ME) == std::string::npos) files.emplace(path, *host.world.disk.Read(path));
    }
    return files;
  }

  // The last message of that name that the player heard, or null.
  Value Heard(std::string_view name) const {
    for (auto message = heard.rbegin(); message != heard.rend(); ++message) {
      if (message->name == name) return message->data;
    }
    return Value();
  }

  void Check(const Blocked& form) {
    SCOPED_TRACE(form.what);
    if (form.before) form.before(*this);
    const TextMap<std::string> files = OthersFiles();
    herHeard.clear();
    Act(form.action, form.data);
    const Value answer = Heard(form.answer);
    EXPECT_TRUE(answer.IsSet()) << "no " << form.answer << " came back";
    for (const auto& [field, value] : form.says) EXPECT_EQ(answer[field], value) << field;
    for (const auto& [path, content] : OthersFiles()) {
      const std::string* was = Find(files, path);
      EXPECT_TRUE(was) << "a new file " << path;
      if (was) EXPECT_EQ(content, *was) << path;
    }
    for (const ProtocolMessage& message : herHeard) ADD_FAILURE() << "she heard " << message.name;
    EXPECT_EQ(server.core.Get<core::Me>().GetItemCount(core::ITEM_ID_GARDEN_WHISPER), 2)
        << "a refused whisper costs nothing";
  }

  standin::GameServer her{host.world, 7, "", host.lobby()};
  std::vector<ProtocolMessage> heard;
  std::vector<ProtocolMessage> herHeard;
};

// A greeting of each type, one for each round.
std::vector<Blocked> Forms(core::GreetType greeting) {
  return {
      {"a private line", "send_chat", Record{{"account", HER}, {"msg", "你好"}}, "broadcast",
       Record{{"msg", BLOCKED_NOTICE}}},
      {"a box", "send_gift", Record{{"id", 1}, {"account", HER}}, "send_gift", Record{{"status", core::GIFT_ERROR}}},
      {"a present", "send_present", Record{{"account", HER}, {"present_id", 1}}, "send_present",
       Record{{"status", core::MSG_STATUS_ERROR}}},
      {"a post on her garden's board", "send_garden_chat", Record{{"account", HER}, {"msg", "你好"}},
       "send_garden_chat", Record{{"black", true}, {"msg", "对方已将你加入黑名单，无法在其花园留言"}}},
      {"a whisper on her garden's board", "send_garden_chat",
       Record{{"account", HER}, {"msg", "悄悄话"}, {"whisper", true}, {"use_item", true}}, "send_garden_chat",
       Record{{"black", true}, {"msg", "对方已将你加入黑名单，无法在其花园留言"}}},
      {"help with her flowers", "help_water_flower", Record{{"account", HER}, {"tub", 1}}, "help_water_flower",
       Record{{"status", 1}}, [](HostileBlacklist& test) { test.Act("visit_garden", HER); }},
      {"a friend request, which comes back as a letter", "add_friend", HER, "recv_new_msg", {}},
      {"an application to be her junior", "recruited", Record{{"account", HER}}, "recruited",
       Record{{"status", Value()}}},
      {"a greeting of one met in the street before she black-listed the player", "send_greet",
       Record{{"account", PASSERBY}, {"type", greeting}}, "broadcast", Record{{"msg", BLOCKED_NOTICE}},
       [](HostileBlacklist& test) { test.MeetPasserby(); }},
  };
}

// The streets' list leaves out a passer-by who has black-listed the player, so that she can't be greeted.
TEST_F(HostileBlacklist, NoOneWhoBlackListedThePlayerCrossesHerPath) {
  Act("encounter_list", Value());
  const Value heard = Heard("encounter_list");
  const List* rows = heard.AsList();
  ASSERT_TRUE(rows);
  EXPECT_EQ(Count(*rows), 2);
  for (const Value& row : *rows) EXPECT_NE(row["account"], Value(PASSERBY));
  Act("send_greet", Record{{"account", PASSERBY}, {"type", core::ENCOUNTER_GREET_PRAISE}});
  EXPECT_TRUE(host.lobby().ReadSocial(PASSERBY).mail.empty());
}

TEST_F(HostileBlacklist, NothingOfTheListedPlayerReachesHerAwayOrOnline) {
  for (const Blocked& form : Forms(core::ENCOUNTER_GREET_PRAISE)) Check(form);
  LoginHer();
  for (const Blocked& form : Forms(core::ENCOUNTER_GREET_RESPECT)) Check(form);
}

// On a party day, while parties take applications and invitations.
class BlackListedParties : public HostileBlacklist {
 protected:
  BlackListedParties() : HostileBlacklist(party::WEDNESDAY, core::BEE_JOIN_MIN_LEVEL) {}
};

// Her black list keeps the player out of the party that she holds, and keeps the player's invitation from her, though
// the server still has them as friends.
TEST_F(BlackListedParties, NeitherAnApplicationNorAnInvitationCrossesIt) {
  host.lobby().MakeFriends(ME, HER);
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "away");
    if (online) LoginHer();
    herHeard.clear();
    HoldParty("BEE900001", HER);
    Act("bee_apply", Record{{"bee_id", "BEE900001"}});
    EXPECT_EQ(Heard("bee_apply")["success"], Value());
    EXPECT_TRUE(party::Parties(host).at(0).apply_list.empty());
    HoldParty("BEE900002", ME);
    Act("bee_invite", Record{{"account", HER}, {"bee_id", "BEE900002"}});
    EXPECT_EQ(Heard("bee_invite")["success"], Value());
    EXPECT_FALSE(party::Parties(host).at(0).invite_list.Has(HER));
    for (const ProtocolMessage& message : herHeard) ADD_FAILURE() << "she heard " << message.name;
  }
}

using BlackListed = TwoPlayers;

// Between friends a line, a box, a present and a post on the garden's board reach the other. Once the second has
// black-listed the first from her own phone, none of them does, and the first is told so or gets her price back.
TEST_F(BlackListed, NothingOfTheFirstReachesTheSecondOnceSheIsListed) {
  a.Login();
  b.Login(test::RichSave(R"({"name": "第二位玩家"})"));
  const standin::Lobby& lobby = firstHost.lobby();
  firstHost.lobby().MakeFriends(a.account, b.account);
  SettleBoth();
  const auto mail = [&] { return Count(lobby.ReadSocial(b.account).mail); };
  const auto board = [&] { return Content(firstHost.world.ReadJson("server/garden.json")["boards"][b.account]); };
  const auto send = [&](auto act, std::string_view answer) {
    act();
    SettleBoth();
    const std::string screen = a.Screen();
    a.game().Get<Ui>().CloseOtherWindow();
    a.Settle();
    return screen.find(answer) != std::string::npos;
  };
  const auto line = [&] { a.game().Get<Chat>().SendChat(b.account, "第二位玩家", "你好"); };
  const auto box = [&] { a.game().Get<Gift>().SendGift(b.account, "第二位玩家", 1); };
  const auto present = [&] { a.game().Get<Gift>().SendPresent({.account = b.account, .present_id = 1}); };
  const auto post = [&] { a.game().Get<Garden>().SendGardenChat("你好", b.account); };

  send(line, "");
  EXPECT_EQ(b.game().Get<Chat>().GetChatUserList().at(a.account).unread, 1);
  EXPECT_TRUE(send(box, "成功赠送"));
  send(present, "");
  EXPECT_EQ(mail(), 2) << "the box and the present";
  send(post, "");
  const std::string posted = board();
  EXPECT_THAT(posted, HasSubstr("你好"));

  ASSERT_TRUE(b.game().Get<Relation>().AddBlack(a.account));
  SettleBoth();
  b.game().Get<Ui>().CloseOtherWindow();
  EXPECT_FALSE(a.game().Get<Relation>().IsFriend(b.account));
  EXPECT_TRUE(send(line, BLOCKED_NOTICE));
  EXPECT_TRUE(send(box, "赠送失败，请稍后重试！"));
  EXPECT_TRUE(send(present, "操作失败！"));
  EXPECT_TRUE(send(post, "对方已将你加入黑名单，无法在其花园留言"));
  EXPECT_EQ(mail(), 2);
  EXPECT_EQ(board(), posted);
  b.Sync();
  EXPECT_FALSE(b.game().Get<Chat>().GetChatUserList().contains(a.account));
  a.Logout();
  b.Logout();
}

}  // namespace
}  // namespace perlan::client
