// What a lying client can't make the stand-in game server take as a name that every other player is then shown: a
// role's name at its registration and at a rename, an academy's name, a child's name, a bestie tree's and a bestie
// photo's. Each hostile name is refused,
// changes no record and leaves no file behind, and the phone that would send one tells the player why instead.
#include "client/baby/windows.h"
#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/login/windows.h"
#include "client/player/windows.h"
#include "core/baby/baby.h"
#include "core/guild/guild.h"
#include "core/me/me.h"
#include "standin/server/answers/bestie_pairs.h"
#include "support/client/journey.h"
#include "support/standin/sessions.h"

namespace perlan::client {
namespace {

using core::RegisterRequest;
using test::Session;

// Controls of C0, a line feed, a terminal's escape sequence, bytes that aren't UTF-8, two zero-width spaces alone, DEL,
// a tab among spaces, and more of the kinds: ideographic spaces alone, a bidirectional override, the byte order mark,
// a C1 control, a line separator.
const char* const HOSTILE[] = {
    "\x01\x02\x03", "小\n星",       "\x1b[2J",    "\xff\xfe\xfd", "\u200b\u200b", "小\x7f星",   "  \t ",
    "\u3000\u3000", "小\u202e星星", "\ufeff小星", "小\u0085星",   "小\u2028星",   "小\xe6\x98",
};

// A phone's input box gives UTF-8 text, whatever is typed or pasted into it.
bool Typeable(std::string_view name) { return name != "\xff\xfe\xfd" && name != "小\xe6\x98"; }

std::string Printed(std::string_view bytes) {
  std::string printed;
  for (const char c : bytes) printed += Format("%d ", static_cast<unsigned char>(c));
  return printed;
}

using HostileNames = Journey;

TEST_F(HostileNames, ARegistrationUnderANameThatOthersCantBeShownMakesNoRole) {
  EndsUncompared("the test speaks for the client, which holds no save");
  Session client(server);
  server.asksCaptcha = false;
  const auto before = test::ServerFiles(host.world);
  for (const char* name : HOSTILE) {
    EXPECT_EQ(client.Ask("register", Encode(RegisterRequest{name, core::PLAYER_FEMALE, 1, 1})),
              Value(core::REGISTER_ILLEGAL_NAME))
        << Printed(name);
  }
  EXPECT_EQ(test::ServerFiles(host.world), before);
  for (const char* name : {"小星星", "Star小星", "小 星"}) {
    EXPECT_TRUE(client.Ask("register", Encode(RegisterRequest{name, core::PLAYER_FEMALE, 1, 1})).AsRecord()) << name;
  }
}

// A role logged in by the test in its client's place, which sends what it likes.
class HostileRenames : public Journey {
 protected:
  HostileRenames() { EndsUncompared("the test speaks for the client, which holds no save"); }

  void SetUp() override {
    Value save = PastGuideSave(R"({"base": {"level": 35, "money2": 500, "money3": 500}})");
    save.AsRecord()->Set("baby", test::Json(R"({"list": [
      {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}]})"));
    self = server.AddPlayer(save);
    client.emplace(server, self.account);
    ASSERT_EQ(server.account(), self.account);
    // The server's clock file is first written with the first save that the role's batches bring.
    client->Act("sync_flower");
    test::Untouched::Of(host.world, server, self.account);
    server.problems.clear();
  }

  // Sends the action with each hostile name and checks that nothing was taken: by the action's rule, or else by the
  // server's answer.
  template <class Read>
  void ExpectRefused(std::string_view action, const std::function<Value(const char*)>& data, Read read,
                     size_t ruleRefusals = 1) {
    const auto held = read();
    for (const char* name : HOSTILE) {
      SCOPED_TRACE(Text(action, " ", Printed(name)));
      const auto before = test::Untouched::Of(host.world, server, self.account);
      client->Act(std::string(action), data(name));
      server.core.Get<core::Me>().PickAllAsyncDrop();
      EXPECT_EQ(read(), held);
      EXPECT_EQ(test::Untouched::Of(host.world, server, self.account), before);
      EXPECT_EQ(server.problems.size(), ruleRefusals) << "the rule refused it";
      server.problems.clear();
    }
  }

  core::GameAccount self;
  std::optional<Session> client;
};

TEST_F(HostileRenames, ARenameToANameThatOthersCantBeShownIsRefused) {
  ExpectRefused(
      "rename", [](const char* name) { return Value(name); },
      [&] { return server.core.Get<core::Me>().GetPlayerName(); });
  client->Act("rename", Value("小星Star"));
  EXPECT_EQ(server.core.Get<core::Me>().GetPlayerName(), "小星Star") << "a good name, Chinese and Latin, still goes";
}

TEST_F(HostileRenames, AnAcademyIsNeitherFoundedNorRenamedUnderSuchAName) {
  // The academies' table is one of the server's files, which stay as they were.
  const auto files = [] { return 0; };
  ExpectRefused(
      "create_guild",
      [](const char* name) {
        return Record{{"name", name}, {"photo", 1}};
      },
      files);
  client->Act("create_guild", Record{{"name", "小星学院"}, {"photo", 1}});
  server.core.Get<core::Me>().PickAllAsyncDrop();
  ASSERT_TRUE(server.core.Get<core::Me>().GetPlayerGuildInfo()->sGuildId) << "a good name founds it";
  ExpectRefused(
      "change_guild_name", [](const char* name) { return Value(name); }, files);
}

TEST_F(HostileRenames, AChildIsNotRenamedToSuchAName) {
  ExpectRefused(
      "rename_baby",
      [](const char* name) {
        return Record{{"sex", core::PLAYER_FEMALE}, {"name", name}};
      },
      [&] { return server.core.Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_FEMALE)->sName; });
  client->Act("rename_baby", Record{{"sex", core::PLAYER_FEMALE}, {"name", "米粒"}});
  EXPECT_EQ(server.core.Get<core::Me>().GetBabyBaseAttrib(core::PLAYER_FEMALE)->sName, "米粒");
}

// Her bestie sees the tree's name and the album's photos' names.
TEST_F(HostileRenames, ABestieTreeOrPhotoIsNotNamedSo) {
  const core::GameAccount her = server.AddPlayer(PastGuideSave());
  standin::PairUp(host.world, self.account, her.account);
  const auto pair = [&] { return *standin::ReadPairs(host.world).Of(self.account); };
  ExpectRefused(
      "bestie_change_name",
      [](const char* name) {
        return Record{{"name", name}, {"count", 0}};
      },
      [&] { return pair().tree->name; });
  ExpectRefused(
      "update_bestie_photo",
      [](const char* name) {
        return Record{{"pos", 1}, {"name", name}};
      },
      [&] { return pair().photo.at(0).name; }, 0);
  ExpectRefused(
      "update_bestie_photo",
      [](const char* name) {
        return Record{{"info", Record{{"pos", 4}, {"bg", 1}, {"name", name}}}};
      },
      [&] { return pair().photo.at(3).name; }, 0);
  client->Act("bestie_change_name", Record{{"name", "小树"}, {"count", 0}});
  client->Act("update_bestie_photo", Record{{"pos", 1}, {"name", "海边"}});
  EXPECT_EQ(pair().tree->name, "小树");
  EXPECT_EQ(pair().photo.at(0).name, "海边");
}

// The phone checks the same rule before it sends, and says why in the game's words for a name that can't be one.
TEST_F(HostileNames, TheRenameScreenRefusesSuchANameBeforeItAsks) {
  Login();
  Open(UI_CHANGE_NAME, {});
  for (const char* name : HOSTILE) {
    if (!Typeable(name)) continue;
    SCOPED_TRACE(Printed(name));
    Tap("BtnInputName");
    Type(name);
    Tap("BtnSure");
    const bool blank = Trim(name).empty() || std::string_view(name) == "\u3000\u3000";
    EXPECT_EQ(CloseBox(), blank ? "请输入您的角色的名字。" : "请输入有效的角色名。");
  }
  EXPECT_TRUE(Sent("rename").empty());
}

TEST_F(HostileNames, RoleCreationRefusesSuchANameBeforeItRegisters) {
  Start();
  if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
  Tap("BtnEnterGame");
  ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
  for (const char* name : HOSTILE) {
    if (!Typeable(name)) continue;
    SCOPED_TRACE(Printed(name));
    Tap("BtnInputName");
    Type(name);
    Tap("BtnSure");
    const bool blank = Trim(name).empty() || std::string_view(name) == "\u3000\u3000";
    EXPECT_EQ(TitledBox(host), Titled("新建角色", blank ? "请输入您的角色的名字。" : "请输入有效的角色名。"));
    Tap("确定");
    ASSERT_TRUE(IsOpen(UI_CREATEROLE));
  }
  Tap("BtnInputName");
  Type("小星Star");
  Tap("BtnSure");
  EXPECT_TRUE(IsOpen(UI_CAPTCHA)) << "a good name is sent" << Screen();
}

TEST_F(HostileNames, TheRenameBoxesOfAChildAnAcademyAndABestieRefuseSuchANameBeforeTheyAsk) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("baby",
                       test::Json(R"({"list": [{"base": {"name": "小豆", "sex": 1, "level": 5, "sort": 1}}]})"));
  Login(save);
  const auto type = [&](const char* name) {
    Tap("BtnInputName");
    Type(name);
    Tap("BtnSure");
    return TitledBox(host);
  };
  for (const char* name : HOSTILE) {
    if (!Typeable(name)) continue;
    SCOPED_TRACE(Printed(name));
    const bool blank = Trim(name).empty() || std::string_view(name) == "\u3000\u3000";
    Open(UI_CHANGE_BABYNAME, {.nSex = core::PLAYER_FEMALE});
    EXPECT_EQ(type(name), Titled("修改宝宝名", blank ? "请输入您的宝宝的名字。" : "请输入有效的宝宝名。"));
    CloseBox();
    ui().CloseWindow(UI_CHANGE_BABYNAME);
    for (const auto& [kind, title, invalid, empty] : {
             std::tuple{TYPE_GUILD_NAME, "学院名修改", "请输入有效的学院名", "请输入学院名"},
             std::tuple{TYPE_BESTIE_PHOTO, "闺蜜照片名修改", "请输入有效的闺蜜照片名", "请输入闺蜜照片名"},
         }) {
      Open(UI_GUILD_CHANGENAME, {.nType = kind});
      EXPECT_EQ(type(name), Titled(title, blank ? empty : invalid)) << kind;
      CloseBox();
      ui().CloseWindow(UI_GUILD_CHANGENAME);
    }
    EXPECT_FALSE(game().Get<Guild>().CreateGuild(name, 1, std::nullopt));
    EXPECT_EQ(CloseBox(), "请输入有效的学院名");
  }
  EXPECT_TRUE(Sent("rename_baby").empty());
  EXPECT_TRUE(Sent("create_guild").empty());
}

}  // namespace
}  // namespace perlan::client
