// What one player can't make the stand-in's servers keep without end: show marks of anyone, invitations of strangers,
// private lines that wait for one away, upload certificates that pile up, and own-account codes that never expire or
// serve any number; nor are passwords kept as they are typed. The honest forms beside them still hold.
#include "client/bee/party_support.h"
#include "core/player/chat_protocol.h"
#include "core/player/constants.h"
#include "standin/server/addresses.h"
#include "standin/server/answers.h"
#include "standin/server/lobby.h"
#include "standin/server/passwords.h"
#include "support/client/journey.h"
#include "support/standin/sessions.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class HostileBounds : public Journey {
 protected:
  explicit HostileBounds(TimeStamp now = START_TIME) : Journey({.now = now}) {
    EndsUncompared("the test speaks for the client, which holds no save");
    Tolerate("the server refused");
    Tolerate("unreadable action");
    self = server.AddPlayer(PastGuideSave(R"({"base": {"level": 35}})"));
    other = server.AddPlayer(PastGuideSave(R"({"base": {"level": 35}})"));
  }

  // For the stand-in's web services, as the phone writes a field.
  std::string Field(std::string_view text) const {
    const auto& codecs = host.world.services.codecs;
    return codecs.UrlEncode(codecs.WriteJson(Value(text)));
  }

  core::GameAccount self;
  core::GameAccount other;
};

// In the party's hours, a guest of the other role's party, with one more guest there; a third player holds a party of
// her own that the role is no member of.
class HostileShowMarks : public HostileBounds {
 protected:
  static constexpr char GUEST[] = "200003";
  static constexpr char STRANGER[] = "200005";

  HostileShowMarks() : HostileBounds(Time::AddTime(party::WEDNESDAY, {.seconds = party::TO_EVENING + 600})) {
    party::PutParties(host, {party::Held("BEE900001", other.account, server.Now(), {self.account, GUEST}),
                             party::Held("BEE900002", STRANGER, server.Now())});
  }

  std::vector<std::string> Marks() const {
    std::vector<std::string> marks;
    const Value list = server.StoredSave(self.account)["bee"]["show_list"];
    for (const Value& mark : list.AsList() ? *list.AsList() : List()) marks.push_back(*mark["account"].AsText());
    return marks;
  }
  void Mark(test::Session& client, std::string_view account, bool show = true, int times = 1) {
    const SyncRecord mark{"bee_set_show", Record{{"account", account}, {"show", show}}, server.Now()};
    client.Ask("sync", Encode(std::vector<SyncRecord>(times, mark)));
  }
};

// A mark names another member of a party of hers; two thousand made-up ones in a batch leave her save as it was.
TEST_F(HostileShowMarks, AMarkNamesAnotherMemberOfHerParty) {
  test::Session client(server, self.account);
  Mark(client, other.account);
  Mark(client, GUEST);
  ASSERT_THAT(Marks(), UnorderedElementsAre(GUEST, other.account)) << "the honest marks";
  const std::size_t size = Content(server.StoredSave(self.account)).size();
  const auto before = test::ServerFiles(host.world);

  for (const std::string& account : {std::string(self.account), std::string(STRANGER), std::string("999999"),
                                     std::string(""), std::string(100'000, '7')}) {
    SCOPED_TRACE(account.substr(0, 10));
    Mark(client, account);
    EXPECT_THAT(Marks(), UnorderedElementsAre(GUEST, other.account));
  }
  std::vector<SyncRecord> batch;
  for (int n = 0; n < 2000; ++n)
    batch.push_back({"bee_set_show", Record{{"account", Format("%06d", 500000 + n)}, {"show", true}}, server.Now()});
  client.Ask("sync", Encode(batch));
  EXPECT_EQ(Content(server.StoredSave(self.account)).size(), size);
  server.KeepSave();
  for (const auto& [path, content] : test::ServerFiles(host.world)) {
    if (path.find(self.account) == std::string::npos) EXPECT_EQ(content, before.at(path)) << path;
  }

  // Hiding takes any account and keeps nothing; a hidden member is shown again.
  Mark(client, "999999", false);
  Mark(client, GUEST, false);
  EXPECT_THAT(Marks(), ElementsAre(other.account));
  Mark(client, GUEST);
  EXPECT_THAT(Marks(), UnorderedElementsAre(GUEST, other.account));
}

// On a party day, while parties take invitations, a party that the role holds.
class HostileInvitations : public HostileBounds {
 protected:
  HostileInvitations() : HostileBounds(party::WEDNESDAY) {
    core::BeeRecord held = party::Held("BEE900001", self.account, server.Now());
    held.holder.num = 1;  // as the server keeps it
    party::PutParties(host, {held});
  }
};

// A host invites her friends. Another player of the party's level is refused as one who is none, however many the
// host names: her party's list and every file of another stay as they were, and nothing waits for them.
TEST_F(HostileInvitations, TheHostInvitesHerFriendsAlone) {
  const std::string third = server.AddPlayer(PastGuideSave(R"({"base": {"level": 35}})")).account;
  test::Session client(server, self.account);
  const auto invite = [&](const std::string& account) {
    client.Act("bee_invite", Record{{"account", account}, {"bee_id", "BEE900001"}});
    return client.Heard("bee_invite");
  };
  server.KeepSave();
  const auto before = test::ServerFiles(host.world);
  const std::string parties = Content(Encode(party::Parties(host)));
  for (const std::string& account : {other.account, third}) {
    SCOPED_TRACE(account);
    const Value answer = invite(account);
    EXPECT_EQ(answer["success"], Value());
    EXPECT_EQ(answer["bee_invited"], Value()) << "a plain refusal";
  }
  server.KeepSave();
  EXPECT_EQ(Content(Encode(party::Parties(host))), parties);
  for (const auto& [path, content] : test::ServerFiles(host.world)) {
    // The party table is written anew in the server's own form.
    if (path.find(self.account) == std::string::npos && path != "server/bee.json")
      EXPECT_EQ(content, before.at(path)) << path;
  }

  host.lobby().MakeFriends(self.account, other.account);
  EXPECT_EQ(invite(other.account)["success"], Value(true));
  EXPECT_EQ(invite(third)["success"], Value());
  const core::BeeRecord party = party::Parties(host).at(0);
  EXPECT_TRUE(party.invite_list.Has(other.account));
  EXPECT_FALSE(party.invite_list.Has(third));
}

// What waits for one who is away: the lines of each sender, by their texts, oldest first, and every other message.
struct Waiting {
  TextMap<std::vector<std::string>> lines;
  std::vector<std::string> others;
};

Waiting WaitingFor(standin::Lobby& lobby, std::string_view account) {
  Waiting waiting;
  for (const ProtocolMessage& message : lobby.TakeWaiting(account)) {
    if (message.name != core::message::RECV_CHAT.name) {
      waiting.others.push_back(Text(message.name, ":", Content(message.data)));
      continue;
    }
    for (const auto& [sender, lines] : Decode<TextMap<core::ChatLines>>(message.data)) {
      for (const core::ChatLine& line : lines.list) waiting.lines[sender].push_back(line.msg);
    }
  }
  return waiting;
}

// Lines to one who is away wait as her phone would keep them: she is handed the newest 500 of each sender, the older
// dropped, and her file holds no more than twice as many. Those of another sender and the rest of what waits stay as
// they came.
TEST_F(HostileBounds, LinesWaitingForOneAwayAreTheNewest500OfEachSender) {
  static constexpr char THIRD[] = "200009";
  standin::Lobby& lobby = host.lobby();
  const auto line = [&](std::string_view msg) {
    return SyncRecord{"send_chat", Record{{"account", other.account}, {"msg", msg}}, server.Now()};
  };
  test::Session client(server, self.account);
  client.Ask("sync", Encode(std::vector{line("你好"), line("在吗")}));
  EXPECT_THAT(WaitingFor(lobby, other.account).lines[self.account], ElementsAre("你好", "在吗")) << "the honest lines";

  lobby.SendTo(other.account, "recv_new_msg", 1);
  for (int n = 1; n <= 3; ++n) {
    const core::ChatLines third{.name = "第三位", .list = {{.msg = Text("早", n), .time = server.Now()}}};
    lobby.SendTo(other.account, core::message::RECV_CHAT.name, Encode(TextMap<core::ChatLines>{{THIRD, third}}));
  }
  std::vector<SyncRecord> batch;
  for (int n = 1; n <= 1200; ++n) batch.push_back(line(Text("第", n, "句")));
  client.Ask("sync", Encode(batch));
  lobby.SendTo(other.account, "recv_new_msg", 2);
  const std::string file = host.world.disk.Read(Text("server/waiting/", other.account, ".json")).value_or("");
  int kept = 0;
  for (std::size_t at = file.find("句"); at != std::string::npos; at = file.find("句", at + 1)) ++kept;
  EXPECT_LE(kept, 1000) << "lines in her file";

  const Waiting waiting = WaitingFor(lobby, other.account);
  const std::vector<std::string>& mine = waiting.lines.at(self.account);
  ASSERT_THAT(mine, SizeIs(500));
  EXPECT_EQ(mine.front(), "第701句");
  EXPECT_EQ(mine.back(), "第1200句");
  EXPECT_THAT(waiting.lines.at(THIRD), ElementsAre("早1", "早2", "早3"));
  EXPECT_THAT(waiting.others, ElementsAre("recv_new_msg:1", "recv_new_msg:2"));
}

class HostileUploads : public HostileBounds {
 protected:
  HostileUploads() { client_.emplace(server, self.account); }

  // The names on the certificates that the table holds of that account, good or not.
  std::vector<std::string> Awaited(std::string_view account) const {
    std::vector<std::string> names;
    const Value table = server.ReadTable(standin::AWAITED_PHOTOS);
    for (const auto& [name, photo] : table.AsRecord() ? *table.AsRecord() : Record()) {
      if (photo["account"] == Value(account)) names.push_back(name);
    }
    return names;
  }
  std::vector<std::string> Ask(int count) {
    client_->Act("upload_photo", count);
    return Awaited(self.account);
  }
  // The picture arrives at the service with the certificate of that name; the service's status.
  int Deliver(std::string_view name) {
    return host.web.Get(Text(standin::PICTURES_URL, "upload?photo=picture&name=", Field(name))).status;
  }
  int Album() const { return Count(host.lobby().ReadSocial(self.account).album); }

  std::optional<test::Session> client_;
};

// Three photos asked for arrive and join the album, and their certificates are used up.
TEST_F(HostileUploads, ThreePhotosJoinTheAlbum) {
  const std::vector<std::string> names = Ask(3);
  ASSERT_THAT(names, SizeIs(3));
  for (const std::string& name : names) EXPECT_EQ(Deliver(name), host::KV_HTTP_OK);
  EXPECT_EQ(Album(), 3);
  EXPECT_THAT(Awaited(self.account), IsEmpty());
  EXPECT_EQ(Deliver(names[0]), host::KV_HTTP_INVALID) << "once";
  EXPECT_EQ(Album(), 3);
}

// Forty requests leave the latest one's certificates alone, and another's stand; a picture that the album has no
// room for, or that comes a day late, is turned down and its certificate goes.
TEST_F(HostileUploads, OnlyTheLatestRequestsCertificatesHoldAndNoneForADay) {
  standin::AwaitedPhotos others{{"200001-1-1-0", {other.account, server.Now()}}};
  standin::WriteAwaitedPhotos(server, others);
  std::vector<std::string> first = Ask(4);
  std::vector<std::string> latest;
  for (int n = 0; n < 40; ++n) {
    host.Wait(1);
    latest = Ask(4);
  }
  EXPECT_THAT(latest, SizeIs(4));
  EXPECT_THAT(Awaited(other.account), ElementsAre("200001-1-1-0"));
  EXPECT_EQ(Deliver(first[0]), host::KV_HTTP_INVALID) << "an earlier request's";
  EXPECT_EQ(Album(), 0);

  host.lobby().ChangeSocial(
      self.account, [](standin::SocialRecord& record) { record.album.resize(core::PLAYER_ALBUM_MAX_PHOTO - 1); });
  EXPECT_THAT(Ask(4), SizeIs(1)) << "as many as there is room for";
  host.lobby().ChangeSocial(self.account,
                            [](standin::SocialRecord& record) { record.album.resize(core::PLAYER_ALBUM_MAX_PHOTO); });
  EXPECT_EQ(Deliver(Awaited(self.account).at(0)), host::KV_HTTP_INVALID) << "the album is full";
  EXPECT_THAT(Awaited(self.account), IsEmpty());

  host.lobby().ChangeSocial(self.account, [](standin::SocialRecord& record) { record.album.clear(); });
  const std::vector<std::string> late = Ask(2);
  host.Wait(standin::PHOTO_CERTIFICATE_LIFETIME);
  EXPECT_EQ(Deliver(late[0]), host::KV_HTTP_INVALID) << "a day late";
  EXPECT_THAT(Awaited(self.account), IsEmpty());
  EXPECT_THAT(Awaited(other.account), IsEmpty()) << "hers is a day old too";
  EXPECT_EQ(Album(), 0);
}

// The own-account service, asked as the phone asks it.
class HostileOwnAccounts : public HostileBounds {
 protected:
  static constexpr char PHONE[] = "13800000000";
  static constexpr char ANOTHER[] = "13900000000";

  // The code that the gateway texted to the number.
  std::string Texted(std::string_view phone) {
    return host.web.Get(Text(standin::SMS_URL, "?phone=", Field(phone), "&zone=", Field("86"))).body;
  }
  // The answer's ret and msg.
  std::pair<Number, std::string> Ask(std::string_view api, const Record& fields) {
    std::string url = Text(host.config.edition.VADE_LOGIN_URL, "?api=", Field(api), "&gameId=1");
    for (const auto& [key, value] : fields) url += Text("&", key, "=", Field(*value.AsText()));
    const Value answer = host.world.services.codecs.ParseJson(host.web.Get(url).body).value_or(Value());
    return {answer["ret"].AsNumber() ? *answer["ret"].AsNumber() : -1,
            answer["msg"].AsText() ? *answer["msg"].AsText() : ""};
  }
  Number Register(std::string_view phone, std::string_view code, std::string_view password = "secret12") {
    return Ask("register", {{"smscode", code},
                            {"account", phone},
                            {"password", host.world.services.codecs.Base64Encode(password)},
                            {"zone", "86"}})
        .first;
  }
  Number Login(std::string_view name, std::string_view password) {
    return Ask("login", {{"account", name}, {"password", host.world.services.codecs.Base64Encode(password)}}).first;
  }
  std::string Users() const { return Content(server.ReadTable("own_accounts")); }
};

// A code serves the number it was texted to, once, for five minutes from its message; the password is kept as a salted
// hash that two users of one password don't share.
TEST_F(HostileOwnAccounts, ACodeServesItsNumberOnceForFiveMinutes) {
  EXPECT_EQ(Register(PHONE, "1234"), 1) << "no code was texted";
  EXPECT_EQ(Register(PHONE, ""), 1);
  const std::string stale = Texted(PHONE);
  host.Wait(6 * Time::SEC_PER_MIN);
  EXPECT_EQ(Register(PHONE, stale), 1) << "six minutes late";
  const std::string code = Texted(PHONE);
  EXPECT_EQ(Register(ANOTHER, code), 1) << "texted to another number";
  EXPECT_EQ(Users(), "null");

  host.Wait(5 * Time::SEC_PER_MIN - 1);
  EXPECT_EQ(Register(PHONE, code), 0) << "within five minutes";
  EXPECT_EQ(
      Ask("forget_pwd", {{"smscode", code}, {"phone", PHONE}, {"password", "bmV3cGFzczE="}, {"zone", "86"}}).first, 1)
      << "once";
  EXPECT_EQ(Login(PHONE, "secret12"), 0);
  EXPECT_EQ(Login(PHONE, "secret13"), 1);

  // A few wrong guesses use a code up.
  const std::string guessed = Texted(ANOTHER);
  for (int n = 0; n < 5; ++n) Register(ANOTHER, guessed == "0000" ? "0001" : "0000");
  EXPECT_EQ(Register(ANOTHER, guessed), 1);
  EXPECT_EQ(Register(ANOTHER, Texted(ANOTHER)), 0);
  EXPECT_THAT(Users(), Not(HasSubstr("secret12")));
  const Value users = server.ReadTable("own_accounts");
  EXPECT_NE(users[PHONE]["password_hash"]["hash"], Value());
  EXPECT_NE(users[PHONE]["password_hash"]["hash"], users[ANOTHER]["password_hash"]["hash"])
      << "each under a salt of its own";
}

// A table written before the hashes logs its users in by the passwords that it holds, and keeps none of them as
// they are once it is written again; so does a visitor's.
TEST_F(HostileOwnAccounts, AnOlderTableLogsInAndIsHashedAtItsNextWriting) {
  server.WriteTable("own_accounts", Record{{PHONE, Record{{"password", "oldpass1"}, {"phone", PHONE}}}});
  EXPECT_EQ(Login(PHONE, "oldpass1"), 0);
  EXPECT_EQ(Login(PHONE, "oldpass2"), 1);
  const auto [ret, msg] = Ask("vistor_register", {});
  EXPECT_EQ(ret, 0) << msg;
  EXPECT_THAT(Users(), Not(HasSubstr("oldpass1")));
  EXPECT_THAT(Users(), Not(HasSubstr("xyz")));
  EXPECT_EQ(Login(PHONE, "oldpass1"), 0);
  EXPECT_EQ(Login("guest0002", "pw2xyz"), 0);
}

// The stretched hash is the standard one, by its published vectors.
TEST(PasswordHash, IsPbkdf2WithHmacSha256) {
  EXPECT_EQ(standin::StretchedHash("passwd", "salt", 1),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
  EXPECT_EQ(standin::StretchedHash("Password", "NaCl", 80000),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
}

}  // namespace
}  // namespace perlan::client
