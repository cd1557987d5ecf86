// The game server's social answers against a client that sends what no sound client would: another player's ids,
// made-up ids, repeats, answers to what was never asked, huge and wrongly typed data. None of it may change another
// player's record, grant anything or leave a file behind; where the server refuses, it does so with the code that
// the client handles.
#include "base/text.h"
#include "core/bestie/bestie.h"
#include "core/bestie/constants.h"
#include "core/bestie/protocol.h"
#include "core/gift/gift.h"
#include "core/gift/protocol.h"
#include "core/me/me.h"
#include "core/player/chat_protocol.h"
#include "core/player/constants.h"
#include "core/player/mail.h"
#include "core/present/protocol.h"
#include "core/relation/protocol.h"
#include "core/vip/vip.h"
#include "standin/server/answers.h"
#include "standin/server/answers/bestie_pairs.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using core::MSG_STATUS_INVALID_PARAM;
using core::MSG_STATUS_NO_BESTIE;
using core::MSG_STATUS_NOT_BESTIE;

// Actions are sent as a client would send them, and the tests then compare the answers with the
// world's files, the lobby's records and the sessions' own state. The fixture keeps two sessions
// over one world and lobby, so what one of them does can be looked for in the other. Hostile forms
// are rows of a table: each row sets its scene, is sent once between two snapshots, and may
// neither alter others' files nor raise the player's holdings. The remaining tests follow one rule
// each through its refused and its granted case, often writing the starting state directly into
// the store.
constexpr const char* ME = "001001";
constexpr const char* HER = "001002";
constexpr const char* THIRD = "001003";
constexpr const char* MADE_UP = "009999";

// The server with the test in the client's place for the player, a second session of the same server for her
// friend, and a third player who is a stranger to both.
class ServerSocial : public Journey {
 protected:
  // Saves come first, since the login at the end looks the account up. Only the player and her
  // friend are befriended in the lobby; the third player is tied to the friend by points in their
  // saves alone. The friend's session is connected but not logged in, so a test that needs her
  // online calls LoginHer first.
  ServerSocial() {
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message); });
    EndsUncompared("the test speaks for the client, which holds no save");
    Tolerate("the server refused");
    Tolerate("unreadable action");
    server.AddPlayer(ACCOUNT, FriendOf("小星", {HER}));
    server.AddPlayer(HER, FriendOf("小月", {ACCOUNT, THIRD}));
    server.AddPlayer(THIRD, FriendOf("路人", {HER}));
    host.lobby().MakeFriends(ACCOUNT, HER);
    standin::AddAnswers({her, host.web, host.config, host.channel});
    her.Connect([](const ProtocolMessage&) {});
    Ask(server, "login", Encode(core::LoginRequest{*server.FindAccount(ACCOUNT)}));
  }
  ~ServerSocial() override { her.Disconnect(); }

  // Friendship points enough for an application to each of the others.
  static Value FriendOf(std::string_view name, std::vector<std::string> others) {
    // Points live in the player's save, while the friendship itself is the lobby's. The two are
    // set apart, which lets a test end a friendship and leave its points standing.
    List friendship;
    for (std::string& other : others) friendship.push_back(Record{{"account", std::move(other)}, {"point", 2500}});
    return Patched(test::PastGuideSave(), Record{{"name", name}, {"relation", Record{{"friendship", friendship}}}});
  }

  void Ask(standin::GameServer& session, std::string name, Value data) {
    // What was heard before is dropped, so a later look finds only what came since this request.
    // The friend's session never adds to it, as its callback discards its messages.
    heard.clear();
    session.Receive({std::move(name), std::move(data)});
  }
  // One action of the session's role, as its client would send it, whose answers' drops are then picked.
  void Act(standin::GameServer& session, std::string name, Value data) {
    Ask(session, "sync", Encode(std::vector{SyncRecord{std::move(name), std::move(data), session.Now()}}));
    // A session that nobody is logged in to has an empty account, and nothing is picked for it.
    if (!session.account().empty()) session.core.Get<core::Me>().PickAllAsyncDrop();
  }
  void Act(std::string name, Value data) { Act(server, std::move(name), std::move(data)); }
  void LoginHer() { Ask(her, "login", Encode(core::LoginRequest{*server.FindAccount(HER)})); }

  // The status of the last answer of that name.
  std::optional<Number> StatusOf(std::string_view name) const {
    // The search runs from the newest message back, and the first one of that name decides. If it
    // carries no numeric status the result is empty, even when an older one had a status.
    for (auto message = heard.rbegin(); message != heard.rend(); ++message) {
      if (message->name == name) {
        const Number* status = message->data["nStatus"].AsNumber();
        return status ? std::optional(*status) : std::nullopt;
      }
    }
    return std::nullopt;
  }
  std::vector<core::MsgType> MailOf(std::string_view account) const {
    std::vector<core::MsgType> types;
    for (const core::MailRecord& mail : host.lobby().ReadSocial(account).mail) types.push_back(mail.type);
    return types;
  }

  // Every file of the server, but the player's own, and her own moment in the besties' table.
  TextMap<std::string> OthersFiles() {
    // Both sessions keep their saves before the files are read, so that a change still held in
    // memory shows up in the snapshot too.
    server.KeepSave();
    her.KeepSave();
    TextMap<std::string> files;
    for (const std::string& path : host.world.disk.List("server")) {
      // Paths that contain the player's account are her own files, which an action may rightly
      // change.
      if (path.find(ACCOUNT) != std::string::npos) continue;
      Value content = host.world.ReadJson(path);
      if (Record* pairs = path == "server/bestie.json" ? content.AsRecord() : nullptr) {
        Value seen = (*pairs)["seen"];
        // The player's entry is set to the same empty value in each snapshot, so two snapshots
        // compare equal although her moment has moved on. Other players' moments stay in the
        // comparison.
        if (Record* moments = seen.AsRecord()) moments->Set(ACCOUNT, Value());
        pairs->Set("seen", seen);
      }
      files.emplace(path, Content(content));
    }
    return files;
  }
  // What the player holds of worth, by the server's record, friendship points included.
  TextMap<Number> Holdings() {
    const core::BaseAttrib& base = server.core.Get<core::Me>().GetBaseAttrib();
    TextMap<Number> held{
        {"money1", base.nMoney1}, {"money2", base.nMoney2}, {"money3", base.nMoney3}, {"energy", base.nEnergy}};
    const Value save = server.core.GetSaveData(server.Now()).value();
    // A save without an inventory gives an empty list to walk. The conditional yields a list of
    // its own, which the loop keeps alive until it ends.
    for (const Value& entry : save["item"]["inventory"].AsList() ? *save["item"]["inventory"].AsList() : List()) {
      // Stacks of one item are added up: stacks of 3 and 2 count as 5, so splitting or merging
      // them is no gain.
      held[Text("item ", Content(entry["id"]))] += *entry["count"].AsNumber();
    }
    held["costumes"] = Count(save["costume"]["list"].AsList() ? *save["costume"]["list"].AsList() : List());
    const Value& friendship = save["relation"]["friendship"];
    for (const Value& entry : friendship.AsList() ? *friendship.AsList() : List()) {
      // The points with all friends go into one sum, so a gain with anyone raises it.
      held["friendship"] += *entry["point"].AsNumber();
    }
    return held;
  }

  // The same world and lobby as the first server are passed in, so the two sessions see each
  // other's saves, mail and friendships. The base class has built the host by the time this member
  // is initialised.
  standin::GameServer her{host.world, 7, "", host.lobby()};
  std::vector<ProtocolMessage> heard;
};

// The table's rows take the fixture in their setup and the fixture's Check takes a row, so one of
// the two must be declared ahead.
class HostileSocial;

// One hostile form: what is set up first, the action and its data, and what the server then answers, if anything.
struct Hostile {
  std::string what;
  // Left empty when the form needs no scene of its own.
  std::function<void(HostileSocial&)> before;
  std::string action;
  Value data;
  // An empty value means that the status isn't checked, not that the server must stay silent.
  std::optional<Number> status;  // of the answer of the action's name
  bool refused = false;          // by the rule, so that the player's own record stays as it was too
};

// The setups in the table are plain lambdas outside the class, which can't reach protected
// members. This fixture opens to them just the steps they need.
class HostileSocial : public ServerSocial {
 public:
  using ServerSocial::Act;
  using ServerSocial::LoginHer;
  standin::GameServer& Her() { return her; }
  void Befriend(std::string_view a, std::string_view b) { host.lobby().MakeFriends(a, b); }
  void Unfriend(std::string_view a, std::string_view b) { host.lobby().EndFriendship(a, b); }
  void Pair(const std::string& a, const std::string& b) { standin::PairUp(host.world, a, b); }

  void Check(const Hostile& form) {
    SCOPED_TRACE(form.what);
    // The scene is set before the snapshots are taken, so its own changes to files and holdings
    // aren't held against the form.
    if (form.before) form.before(*this);
    const TextMap<std::string> files = OthersFiles();
    const TextMap<Number> held = Holdings();
    // The player's whole record is taken as text, but compared only for forms marked as refused.
    // For the others she may lose something or have her own data changed, as long as she gains
    // nothing that Holdings counts.
    const std::string own = Content(server.core.GetSaveData(server.Now()).value());
    Act(form.action, form.data);
    if (form.refused) EXPECT_EQ(Content(server.core.GetSaveData(server.Now()).value()), own);
    if (form.status) EXPECT_EQ(StatusOf(form.action), form.status);
    const TextMap<std::string> after = OthersFiles();
    for (const auto& [path, content] : after) {
      const std::string* was = Find(files, path);
      EXPECT_TRUE(was) << "a new file " << path;
      if (was) EXPECT_EQ(content, *was) << path;
    }
    for (const auto& [what, amount] : Holdings()) {
      const Number* was = Find(held, what);
      // Holdings may fall but not rise, and what wasn't held before counts as 0. With 3 of an item
      // beforehand, 2 or 3 afterwards pass and 4 fails; a single new item fails against 0.
      EXPECT_LE(amount, was ? *was : 0) << what;
    }
    // The refusals noted for this form are dropped, so they don't pile up over the table.
    server.problems.clear();
  }
};

Value Of(auto data) { return Encode(data); }

const std::vector<Hostile>& Forms() {
  using core::MSG_REPLY_BESTIE_SEPARATE_ACCEPT;
  // The rows run in this order within one test, and a scene stays in force for the rows after it.
  // The player and her friend, for instance, are parted in the second row and no later row
  // befriends them again. A row that relies on an earlier state has to be placed with that in
  // mind.
  static const std::vector<Hostile> forms{
      // Besties.
      {"an application to oneself", {}, "bestie_apply", Of(core::BestieApplication{ME}), {}},
      {"an application to a friend no more, with the points still", [](HostileSocial& test) { test.Unfriend(ME, HER); },
       "bestie_apply", Of(core::BestieApplication{HER}), MSG_STATUS_INVALID_PARAM},
      {"an application to a made-up account", {}, "bestie_apply", Of(core::BestieApplication{MADE_UP}), {}},
      {"an application by number", {}, "bestie_apply", Record{{"account", 1002}}, {}},
      {"an acceptance of an application never made",
       {},
       "bestie_build",
       Of(core::BestieAcceptance{HER}),
       MSG_STATUS_INVALID_PARAM},
      {"a refusal of an application never made", {}, "bestie_build", Of(core::BestieAcceptance{HER, true}), {}},
      {"an acceptance of an application made to someone else",
       [](HostileSocial& test) {
         // The friend applies to the third player, so those two have to be friends first and she
         // has to be online. An application then does wait, but not for the player who tries to
         // accept it.
         test.Befriend(HER, THIRD);
         test.LoginHer();
         test.Act(test.Her(), "bestie_apply", Of(core::BestieApplication{THIRD}));
       },
       "bestie_build", Of(core::BestieAcceptance{HER}), MSG_STATUS_INVALID_PARAM},
      {"an acceptance of a made-up applicant",
       {},
       "bestie_build",
       Of(core::BestieAcceptance{MADE_UP}),
       MSG_STATUS_INVALID_PARAM},
      {"parting from another's bestie", [](HostileSocial& test) { test.Pair(HER, THIRD); }, "del_bestie",
       Of(core::BestieSeparation{HER, false, MSG_REPLY_BESTIE_SEPARATE_ACCEPT}), MSG_STATUS_NO_BESTIE},
      {"forcing apart another pair", [](HostileSocial& test) { test.Pair(HER, THIRD); }, "del_bestie",
       Of(core::BestieSeparation{HER, true}), MSG_STATUS_NO_BESTIE},
      {"another's album", [](HostileSocial& test) { test.Pair(HER, THIRD); }, "update_bestie_photo",
       Of(core::BestiePhotoEdit{.info = core::BestiePhoto{.pos = 1, .bg = 1}}), MSG_STATUS_NO_BESTIE},
      {"another's album slot bought", [](HostileSocial& test) { test.Pair(HER, THIRD); }, "buy_bestie_photo_pos",
       Record{{"pos", 7}}, MSG_STATUS_NO_BESTIE},
      {"another's tree renamed", [](HostileSocial& test) { test.Pair(HER, THIRD); }, "bestie_change_name",
       Record{{"name", "抢来的树"}, {"count", 0}}, MSG_STATUS_NO_BESTIE},
      {"another's tree cared for",
       [](HostileSocial& test) { test.Pair(HER, THIRD); },
       "bestie_care_tree",
       Record{{"type", 1}},
       {}},
      // Friends.
      {"a friend request to a made-up account", {}, "add_friend", MADE_UP, {}},
      {"a friend request to one who refuses them",
       [](HostileSocial& test) {
         // She must be logged in to change her setting, and is then disconnected, so the request
         // meets a player who is offline. The friendship ends last, so that the request isn't one
         // to somebody who is a friend already.
         test.LoginHer();
         test.Act(test.Her(), "set_config", Record{{"disable_add_frd", true}});
         test.Her().Disconnect();
         test.Unfriend(ME, HER);
       },
       "add_friend",
       HER,
       {}},
      {"an ended friendship of a stranger", {}, "del_friend", THIRD, {}},
      {"an ended friendship of a made-up account", {}, "del_friend", MADE_UP, {}},
      {"an ended friendship of oneself", {}, "del_friend", ME, {}},
      {"a huge account", {}, "del_friend", std::string(200'000, '7'), {}},
      {"a black-listing of a made-up account", {}, "add_black", MADE_UP, {}},
      {"a greeting of one never met", {}, "send_greet", Of(core::Greeting{THIRD, core::ENCOUNTER_GREET_PRAISE}), {}},
      {"a praise's reward without a praise", {}, "recv_greet_reward", core::ENCOUNTER_GREET_PRAISE, {}},
      {"a respect's reward without a respect", {}, "recv_greet_reward", core::ENCOUNTER_GREET_RESPECT, {}},
      {"a greeting's reward of no type", {}, "recv_greet_reward", 7, {}},
      {"a channel friend made up", {}, "nixa_invite", "nixa-nobody", {}},
      // The mailbox.
      {"a reply to no letter", {}, "reply_msg", Of(core::MailReply{0, 1}), {}},
      {"a reply to a letter far past the last", {}, "reply_msg", Of(core::MailReply{1'000'000, 1}), {}},
      {"a reply before the first", {}, "reply_msg", Of(core::MailReply{-5, 1}), {}},
      {"a reading of letters that aren't there", {}, "read_msg", List{-1, 0, 1'000'000}, {}},
      {"a gift to a made-up account", {}, "send_gift", Of(core::GiftOrder{1, MADE_UP}), {}},
      {"a present to a made-up account", {}, "send_present", Of(core::PresentOrder{MADE_UP, 1}), {}},
      {"a present to oneself", {}, "send_present", Of(core::PresentOrder{ME, 1}), {}, true},
      {"a scene effect for a made-up account",
       {},
       "buy_scene_effect",
       Record{{"id", 1}, {"account", MADE_UP}, {"name", "路人"}},
       {}},
      // Profiles.
      {"the profile of a made-up account", {}, "account_profile", MADE_UP, {}},
      {"the album of a made-up account", {}, "view_photo", Record{{"account", MADE_UP}, {"range", List{0, 9}}}, {}},
      {"another's portrait", {}, "query_portrait", MADE_UP, {}},
      {"a portrait before the first photo", {}, "post_portrait", -1, {}},
      {"photos deleted past the album", {}, "delete_photo", List{-100, 1'000'000}, {}},
      // Garden boards.
      {"the board of a made-up account", {}, "query_garden_chat", Record{{"account", MADE_UP}}, {}},
      {"a message on a made-up board", {}, "send_garden_chat", Record{{"account", MADE_UP}, {"msg", "你好"}}, {}},
      {"a board cleared of a made-up account",
       {},
       "clear_garden_chat",
       Record{{"account", MADE_UP}, {"clear_all", true}},
       {}},
  };
  return forms;
}

// Friend requests, follows and black-listings of what is no player number, some of it near one.
std::vector<Hostile> NoPlayerNumbers() {
  std::vector<Hostile> forms;
  for (const char* action : {"add_friend", "follow", "add_black"}) {
    // Three actions with four accounts each make twelve forms. One account is a valid number with
    // a line break after it; another is a relative path that would lead from a neighbouring folder
    // to the friend's save if it were used as a file name. All are marked as refused, so the
    // player's own record must stay the same as well.
    for (const char* account : {"", "ghost", "001001\n", "../saves/001002"}) {
      forms.push_back({Text(action, " of ", Content(Value(account))), {}, action, account, {}, true});
    }
  }
  return forms;
}

TEST_F(HostileSocial, NoFormChangesAnotherPlayerGrantsAnythingOrLeavesAFile) {
  // Both tables run in the same fixture, so the second starts from the state that the first has
  // left.
  for (const Hostile& form : Forms()) Check(form);
  for (const Hostile& form : NoPlayerNumbers()) Check(form);
}

// Two hundred made-up accounts: neither the social folder nor the garden table grows.
TEST_F(ServerSocial, MadeUpAccountsLeaveNoFilesAndNoRows) {
  // A real player's board is asked for before the counting starts, so whatever a rightful query
  // writes is already part of the baseline.
  Act("query_garden_chat", Record{{"account", HER}});
  const std::size_t files = host.world.disk.List("server").size();
  const std::string gardens = Content(host.world.ReadJson("server/gardens.json"));
  for (int n = 0; n < 200; ++n) {
    // The numbers run from 500000 to 500199: six digits like a real account, but none of the three
    // that were added.
    const std::string account = Format("%06d", 500000 + n);
    Act("del_friend", account);
    Act("query_garden_chat", Record{{"account", account}});
  }
  EXPECT_EQ(host.world.disk.List("server").size(), files);
  EXPECT_EQ(Content(host.world.ReadJson("server/gardens.json")), gardens);
}

// An acceptance takes up the application that waits, once; what was never asked for is refused and mails nobody.
TEST_F(ServerSocial, OnlyAnApplicationThatWaitsMakesThePair) {
  // Nobody has applied yet, so the acceptance is refused and brings no gift. The five refusals
  // that follow must leave neither a letter nor a pair.
  Act("bestie_build", Of(core::BestieAcceptance{HER}));
  EXPECT_EQ(StatusOf("bestie_build"), MSG_STATUS_INVALID_PARAM);
  EXPECT_EQ(server.core.Get<core::Me>().GetItemCount(core::BESTIE_APPLY_ITEM_ID), 0) << "no gift for what wasn't given";
  for (int n = 0; n < 5; ++n) Act("bestie_build", Of(core::BestieAcceptance{HER, true}));
  EXPECT_TRUE(MailOf(HER).empty());
  EXPECT_TRUE(standin::ReadPairs(host.world).pairs.empty());

  LoginHer();
  // Now an application waits, and the same acceptance that failed above makes the pair and brings
  // the gift.
  Act(her, "bestie_apply", Of(core::BestieApplication{ME}));
  Act("bestie_build", Of(core::BestieAcceptance{HER}));
  EXPECT_EQ(StatusOf("bestie_build"), core::MSG_STATUS_SUCCESS);
  EXPECT_EQ(server.core.Get<core::Me>().GetItemCount(core::BESTIE_APPLY_ITEM_ID), core::BESTIE_APPLY_ITEM_COUNT);
  EXPECT_EQ(Count(standin::ReadPairs(host.world).pairs), 1);
  // The acceptance has used the application up. This late refusal finds nothing to answer, so her
  // mailbox still holds one reply and not two.
  Act("bestie_build", Of(core::BestieAcceptance{HER, true}));
  EXPECT_THAT(MailOf(HER), testing::ElementsAre(core::MSG_TYPE_BESTIE_APPLY_REPLY)) << "the one answer";
}

// Only the partner's waiting request can be accepted, and one answer ends it; parting names the partner.
TEST_F(ServerSocial, APairPartsOnlyByARequestThatWaits) {
  // The pair is written directly into the table, so no application and no gift come into this
  // test.
  standin::PairUp(host.world, ACCOUNT, HER);
  const auto accept = [](std::string_view partner) {
    // The false in the middle means that the parting isn't forced, so it depends on a request from
    // the partner.
    return Of(core::BestieSeparation{std::string(partner), false, core::MSG_REPLY_BESTIE_SEPARATE_ACCEPT});
  };
  Act("del_bestie", accept(HER));
  EXPECT_EQ(StatusOf("del_bestie"), MSG_STATUS_INVALID_PARAM);
  // The player has a bestie, but not this one, which gives a different code from the one for a
  // player who has no bestie at all.
  Act("del_bestie", Of(core::BestieSeparation{THIRD}));
  EXPECT_EQ(StatusOf("del_bestie"), MSG_STATUS_NOT_BESTIE);
  EXPECT_EQ(Count(standin::ReadPairs(host.world).pairs), 1);
  EXPECT_TRUE(MailOf(HER).empty());

  LoginHer();
  Act(her, "del_bestie", Of(core::BestieSeparation{ACCOUNT}));
  // Her request is answered with a refusal, which succeeds and uses it up. The acceptance after it
  // is then turned down just as if she had never asked, and the pair stands.
  Act("del_bestie", Of(core::BestieSeparation{HER, false, core::MSG_REPLY_BESTIE_SEPARATE_REFUSE}));
  EXPECT_EQ(StatusOf("del_bestie"), core::MSG_STATUS_SUCCESS);
  Act("del_bestie", accept(HER));
  EXPECT_EQ(StatusOf("del_bestie"), MSG_STATUS_INVALID_PARAM) << "the request was answered";
  EXPECT_EQ(Count(standin::ReadPairs(host.world).pairs), 1);
}

// A photo is taken on a free background or on one the pair bought.
TEST_F(ServerSocial, APhotoOnABackgroundNeverBoughtIsRefused) {
  standin::PairUp(host.world, ACCOUNT, HER);
  const auto take = [&](int background) {
    // Each attempt goes to the same position, 4, so only the background differs between them.
    Act("update_bestie_photo", Of(core::BestiePhotoEdit{.info = core::BestiePhoto{.pos = 4, .bg = background}}));
    return StatusOf("update_bestie_photo");
  };
  std::optional<int> bought;
  for (const core::BestiePhotoBgSetting& row : server.core.Get<core::Bestie>().GetBestiePhotoBgSetting()) {
    // The last background in the settings that isn't free is kept; its id is taken from the
    // settings rather than fixed here, and the test stops if there is none.
    if (!row.IsFree()) bought = row.id;
  }
  ASSERT_TRUE(bought);
  EXPECT_EQ(take(*bought), MSG_STATUS_INVALID_PARAM);
  // Positions count from 1 and the stored photos from 0, so position 4 is index 3. A refused photo
  // must leave it without a background.
  EXPECT_FALSE(standin::ReadPairs(host.world).pairs[0].photo[3].bg);
  EXPECT_EQ(take(1), core::MSG_STATUS_SUCCESS);
  standin::BestiePairs pairs = standin::ReadPairs(host.world);
  // The purchase is written straight into the pair's record, so the photo refused above now passes
  // with nothing else changed.
  pairs.pairs[0].photo_bg.push_back(*bought);
  standin::WritePairs(host.world, pairs);
  EXPECT_EQ(take(*bought), core::MSG_STATUS_SUCCESS);
}

// A request that can't reach the other player comes back as the letter that says why.
TEST_F(ServerSocial, AFriendRequestThatCantStandComesBackWithItsReason) {
  const auto ask = [&](std::string_view account) {
    Act("add_friend", std::string(account));
    const std::vector<core::MsgType> letters = MailOf(ACCOUNT);
    // The newest letter in the player's own mailbox gives the reason; an empty mailbox gives the
    // zero value of the type.
    return letters.empty() ? core::MsgType{} : letters.back();
  };
  EXPECT_EQ(ask(MADE_UP), core::MSG_TYPE_FRIEND_NOT_EXIST);
  // The failed request must not bring the made-up account into being.
  EXPECT_FALSE(host.lobby().Exists(MADE_UP));

  // She refuses requests, online or not.
  host.lobby().EndFriendship(ACCOUNT, HER);
  LoginHer();
  Act(her, "set_config", Record{{"disable_add_frd", true}});
  EXPECT_EQ(ask(HER), core::MSG_TYPE_CANNOT_BE_FRIEND);
  // With her session gone, the setting has to come from what was stored for her, and the answer
  // stays the same.
  her.Disconnect();
  EXPECT_EQ(ask(HER), core::MSG_TYPE_CANNOT_BE_FRIEND);
  EXPECT_TRUE(MailOf(HER).empty());

  // The stranger's list is full, and then she has black-listed the player.
  const int most = server.core.Get<core::Vip>().GetVipLevelSetting(0)->max_friend;
  // The list is filled with made-up friends to exactly the limit of VIP level 0, so the player's
  // request would be the first one over it.
  host.lobby().ChangeSocial(THIRD, [&](standin::SocialRecord& record) {
    for (int n = 0; n < most; ++n) record.friends.insert(Format("%06d", 700000 + n));
  });
  EXPECT_EQ(ask(THIRD), core::MSG_TYPE_FRIEND_LIST_FULL);
  // The full list is emptied first, or it could still be the reason for the next refusal. Adding
  // the player again then replaces her save with one that black-lists the applicant.
  host.lobby().WriteSocial(THIRD, {});
  server.AddPlayer(THIRD, Patched(FriendOf("路人", {HER}), Record{{"relation", Record{{"black", List{ACCOUNT}}}}}));
  EXPECT_EQ(ask(THIRD), core::MSG_TYPE_CANNOT_BE_FRIEND);
  EXPECT_TRUE(MailOf(THIRD).empty());
  server.AddPlayer(THIRD, FriendOf("路人", {HER}));
  // A request that arrives sends no letter back, and the newest letter would still be that of an
  // earlier refusal. So the letters are counted here instead of reading the last one's type.
  const std::size_t letters = MailOf(ACCOUNT).size();
  Act("add_friend", THIRD);
  EXPECT_EQ(MailOf(ACCOUNT).size(), letters) << "nothing came back";
  EXPECT_THAT(MailOf(THIRD), testing::ElementsAre(core::MSG_TYPE_FRIEND_APPLY));
}

// A free box is taken as many times a day as the receiver's VIP level lets her open one; the first past that tells
// her so.
TEST_F(ServerSocial, AReceiverTakesAsManyFreeBoxesADayAsSheMayOpen) {
  int box = 0;
  for (const auto& [id, gift] : server.core.Get<core::Gift>().GetGiftSetting()) {
    // Any free box will do; the last one in the settings is kept.
    if (gift.IsFree()) box = id;
  }
  const int most = server.core.Get<core::Vip>().GetVipLevelSetting(0)->max_open_gift;
  // One less than the limit is stored below, which would be negative for a limit of 0.
  ASSERT_GT(most, 0);
  host.lobby().ChangeSocial(THIRD, [&](standin::SocialRecord& record) {
    // The count belongs to the day stored beside it, so both are set. With a limit of 5, the count
    // starts at 4: the first box makes it 5 and is taken, and the second is over the limit.
    record.gifts_day = server.Now();
    record.gifts_received[box] = most - 1;
  });
  const auto send = [&] {
    Act("send_gift", Of(core::GiftOrder{box, THIRD}));
    return heard.back().data["status"];
  };
  EXPECT_EQ(send(), Value(core::GIFT_OK));
  EXPECT_EQ(send(), Value(core::GIFT_RECV_LIMIT_OVER));
  EXPECT_EQ(send(), Value(core::GIFT_RECV_LIMIT_OVER));
  // Two boxes were turned away, but she is told of the limit just once.
  EXPECT_THAT(MailOf(THIRD), testing::ElementsAre(core::MSG_TYPE_GIFT, core::MSG_TYPE_RECV_GIFT_DAILY_LIMIT));
  // A full day later the stored count belongs to another day, so a box is taken again.
  host.Wait(24 * 3600);
  EXPECT_EQ(send(), Value(core::GIFT_OK));
}

// Her hidden location keeps her out of the nearby list and gives no distance to her.
TEST_F(ServerSocial, AHiddenLocationIsNeitherListedNorMeasured) {
  const core::GeoLocation here{2.0, 0.5};
  Act("post_location", Of(here));
  LoginHer();
  // The two places differ by 0.0001 in one coordinate only, so she is near enough to be listed
  // until she hides.
  Act(her, "post_location", Of(core::GeoLocation{2.0001, 0.5}));
  const auto answer = [&](std::string_view name) {
    for (const ProtocolMessage& message : heard) {
      if (message.name == name && message.data.AsList()) return *message.data.AsList();
    }
    ADD_FAILURE() << "no answer to " << name << ": " << Join(server.problems, "; ");
    // After the failure is reported, a list with one empty record is returned, so that a caller
    // who reads the first entry gets an unset field and not an exception.
    return List{Record{}};
  };
  const auto search = [&] {
    // Each round first waits out the refresh time, so it isn't held back by the round before.
    host.Wait(core::SEARCH_REFRESH_TIME);
    Act("search_by_account", HER);
    const bool measured = answer("search_by_account").at(0)["distance"].IsSet();
    Act("start_search", Record{});
    Act("next_search", Value());
    bool listed = false;
    // The list is read before the search is ended, since the next action clears what was heard.
    for (const Value& entry : answer("next_search")) listed |= entry["account"] == Value(HER);
    Act("end_search", Value());
    return std::pair(measured, listed);
  };
  // Before she hides she is both listed and measured, which shows that the later misses come from
  // her setting and not from the distance.
  EXPECT_EQ(search(), std::pair(true, true));
  Act(her, "set_config", Record{{"disable_location", true}});
  EXPECT_EQ(search(), std::pair(false, false));
  // Once she is offline, her session can no longer supply the setting, and she must stay hidden
  // all the same.
  her.Disconnect();
  EXPECT_EQ(search(), std::pair(false, false)) << "as her save has it";
}

// Each praise received pays its reward once; and only a friend whom the channel named earns the invitation's energy.
TEST_F(ServerSocial, RewardsArePaidForWhatTheServerCanTell) {
  const Number cash = server.core.Get<core::Me>().GetBaseAttrib().nMoney1;
  Act("recv_greet_reward", core::ENCOUNTER_GREET_PRAISE);
  EXPECT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nMoney1, cash);
  // One praise is put in the mailbox, which is good for one reward. Asking for a respect's reward
  // doesn't use it up, the first request for the praise's reward pays, and the second finds
  // nothing left.
  host.lobby().Mail(ACCOUNT, {.type = core::MSG_TYPE_PRAISE, .account = HER});
  Act("recv_greet_reward", core::ENCOUNTER_GREET_RESPECT);
  Act("recv_greet_reward", core::ENCOUNTER_GREET_PRAISE);
  Act("recv_greet_reward", core::ENCOUNTER_GREET_PRAISE);
  EXPECT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nMoney1, cash + core::ENCOUNTER_PRAISED_REWARD_MONEY1);
  // Three requests were refused: the one before any praise, the one for a respect and the repeated
  // one. The exchange also empties the list, so the invitations below are counted from zero.
  EXPECT_EQ(Count(std::exchange(server.problems, {})), 3);

  const Number energy = server.core.Get<core::Me>().GetBaseAttrib().nEnergy;
  // The channel lists this friend and not the stranger. Of the two invitations below, one is
  // refused and the other adds a single point of energy.
  host.channel.friends.push_back({.sChannelUserId = "nixa-xiaoyu", .sName = "小雨"});
  Act("nixa_invite", "nixa-stranger");
  Act("nixa_invite", "nixa-xiaoyu");
  EXPECT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nEnergy, energy + 1);
  EXPECT_EQ(Count(std::exchange(server.problems, {})), 1);
}

}  // namespace
}  // namespace perlan::client
