#include <map>

#include "client/lbs/lbs.h"
#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/runtime/client.h"
#include "core/me/me.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The social edition, whose roles can also be played through the maker's own account.
class MakerAccount : public Journey {
 protected:
  void SetUp() override {
    host.app.device.sOemString = "nixa";
    host.AddSampleRole("veteran");
    account = server.FindBoundRole("player").value().account;
    server.WriteTable("maker_accounts", Record{{"maker01", "secret1"}});
    server.WriteTable("maker_binds", Record{{Text("2|", account), Record{{"account", account},
                                                                         {"uid", "u-1"},
                                                                         {"oem", "nixa.maker"},
                                                                         {"pw", "secret1"},
                                                                         {"makeraccount", "maker01"},
                                                                         {"phone", ""}}}});
    server.Bind("maker-maker01", account);
  }

  void Enter() {
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
    Tap("BtnEnterGame");
  }

  std::string account;
};

TEST_F(MakerAccount, ARoleBoundOnTheChannelLogsInLaterThroughTheMakerAccount) {
  host.web.ScriptOnce("pkg_list", host.web.Json(Record{{"ret", 0}, {"login_way", 0}}));
  Start();
  Enter();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_TRUE(Contains(host.channel.calls, Text("RegisterRole 2 ", account)));
  // The role as the channel is told it: account, name, level, zone, zone name, diamonds, VIP level and no academy.
  EXPECT_TRUE(
      Contains(host.channel.calls, Text("SubmitData enterServer ", account, ",小星,30,2,梦想剧场,10000,0,无帮派")))
      << testing::PrintToString(host.channel.calls);
  const std::optional<BindRecord> record = ui().GetBrivaneBindInfo(2, account);
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->check_all_zone);
  EXPECT_EQ(record->makeraccount, "maker01");
  EXPECT_EQ(record->uid, "u-1");
  EXPECT_EQ(record->zone_name, game().Get<client::Login>().GetZoneInfo()->name);
  EXPECT_EQ(record->name, core().Get<core::Me>().GetPlayerName());
  // The silent maker login has given the token for payments, once.
  EXPECT_EQ(game().Get<Client>().GetBrivaneToken(false), "maker-maker01");
  const auto makerLogins = [this] {
    return std::ranges::count_if(host.web.requested, [](const std::string& url) {
      return HasText(url, "api=%22login%22&account=%22maker01%22");
    });
  };
  EXPECT_EQ(makerLogins(), 1);
  const auto bindChecks = [this] {
    return std::ranges::count_if(host.web.requested,
                                 [](const std::string& url) { return HasText(url, "check_brivane_bind"); });
  };
  EXPECT_EQ(bindChecks(), 1);
  EXPECT_THAT(host.files.GetSave("brivane_bind.json").value_or(""), Not(HasSubstr("c2VjcmV0MQ")));

  // Leaving the game forgets the token, so no later role pays with it.
  Logout();
  EXPECT_EQ(game().Get<Client>().GetBrivaneToken(false), std::nullopt);

  host.Quit();
  Start();
  ASSERT_TRUE(IsOpen(UI_ROLE_SELECT)) << Screen();
  // A touched row is framed as chosen.
  const auto frame = [this] { return At(UI_ROLE_SELECT, "TbvMemberList").Layer(0, 2).Picture(); };
  EXPECT_EQ(frame(), "image/ui/common/frame_size_4_9sprite");
  Tap("TbvMemberList/0");
  EXPECT_EQ(frame(), "image/ui/common/frame_size_4_sl_9sprite");
  // The row: the portrait in its rank's ring, the rank, the sex, the name, the level, the zone and the button.
  EXPECT_EQ(CellParts(At(UI_ROLE_SELECT, "TbvMemberList"), 0),
            (std::map<int, std::string>{{1, "image/ui/player/base_pic_size_1"},
                                        {2, "image/ui/common/frame_size_4_sl_9sprite"},
                                        {4, "image/ui/player/round_rank_4_size_1"},
                                        {6, "image/ui/player/player_rank_4_size_1"},
                                        {7, "image/ui/player/female_icon_size_2"},
                                        {8, " 小星"},
                                        {9, "image/ui/player/lv_size_2"},
                                        {10, " 30"},
                                        {11, " 服务器：2区，梦想剧场"},
                                        {15, "image/ui/common/btn_size_4_9sprite 确 认"}}));
  Tap("TbvMemberList/0/15");
  ASSERT_TRUE(IsOpen(UI_LOGIN_NIXA)) << Screen();
  EXPECT_EQ(TextOf(UI_LOGIN_NIXA, "TxtAccountEdit"), "maker01");
  EXPECT_EQ(TextOf(UI_LOGIN_NIXA, "TxtPasswordEdit"), "*******");
  Tap("BtnLogin");
  EXPECT_FALSE(IsOpen(UI_LOGIN_NIXA));
  EXPECT_EQ(game().Get<Client>().GetOem(), "nixa.maker");
  EXPECT_EQ(game().Get<Client>().GetLastLoginZoneList(), std::vector{2});
  Enter();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetAccount(), account);
  EXPECT_EQ(makerLogins(), 2) << "the form's login, and no silent one on the maker's route";
  EXPECT_EQ(bindChecks(), 1) << "the tools have confirmed the bind";

  Logout();
  EXPECT_EQ(game().Get<Client>().GetOem(), "nixa");
  EXPECT_TRUE(game().Get<client::Login>().IsNixaPackage());
}

// The package list decides the route: a failure is told, a refusal ends the attempt quietly, and login_way 1 takes
// the maker's account, also written as a text: here a device without a bound role, led on to the empty maker login.
// Whatever the answer says, the waiting window goes.
TEST_F(MakerAccount, ThePackageListDecidesTheRoute) {
  const struct {
    standin::WebAnswer answer;
    std::string box;
    bool makerLogin;
  } cases[] = {
      {{.status = 500}, "网络错误，请稍后重试。错误码：500", false},
      {{.body = R"({"ret": 3, "login_way": 1})"}, "", false},
      {{.body = R"({"ret": 0, "login_way": "1"})"},
       "我们发现您的角色异常，请添加我们的客服qq：10000，为您后续处理。",
       true},
  };
  for (const auto& [answer, box, makerLogin] : cases) {
    host.web.ScriptOnce("pkg_list", answer);
    Start();
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    EXPECT_EQ(CloseBox(), box) << answer.body;
    EXPECT_FALSE(IsOpen(UI_WAITING)) << answer.body;
    EXPECT_EQ(IsOpen(UI_LOGIN_NIXA), makerLogin) << answer.body;
    EXPECT_FALSE(game().Get<client::Login>().IsChannelLogeed()) << answer.body;
  }
}

// The own profile's portrait goes to the role's record, where the role list shows it at the next start.
TEST_F(MakerAccount, TheOwnProfilesPortraitIsKeptForTheRoleList) {
  host.web.ScriptOnce("pkg_list", host.web.Json(Record{{"ret", 0}, {"login_way", 0}}));
  Start();
  Enter();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  const std::string portrait = "https://pictures.perlan.test/album/portrait-1-?";
  server.On(core::action::QUERY_PROFILE, [&] {
    server.Send(core::message::QUERY_PROFILE, core::PlayerProfile{.name = "小星", .portrait = portrait});
  });
  ASSERT_TRUE(game().Get<Lbs>().QueryProfile());
  Settle();
  const std::optional<BindRecord> record = ui().GetBrivaneBindInfo(2, account);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->portrait, portrait);

  // The row shows it in the middle size once it is in, and the default portrait where it can't be had.
  const std::pair<std::optional<standin::WebAnswer>, std::string> downloads[] = {
      {std::nullopt,
       "https://pictures.perlan.test/album/portrait-1-?imageMogr/v2/auto-orient/thumbnail/"
       "222.46666666667x222.46666666667/format/jpg&"},
      {standin::WebAnswer{.status = 404}, "image/ui/player/base_pic_size_1"}};
  for (const auto& [answer, shown] : downloads) {
    host.Quit();
    if (answer) host.web.ScriptOnce("portrait-1-", *answer);
    Start();
    ASSERT_TRUE(IsOpen(UI_ROLE_SELECT)) << Screen();
    EXPECT_EQ(CellParts(At(UI_ROLE_SELECT, "TbvMemberList"), 0).at(1), shown);
  }
}

// The kept roles are listed by their last login, the newest first.
TEST_F(MakerAccount, TheKeptRolesListTheNewestLoginFirst) {
  const auto role = [](int zone, std::string_view name, int week) {
    return Text(R"({"zone": )", zone, R"(, "account": "0000100)", zone, R"(", "zone_name": "梦想剧场", "name": ")",
                name, R"(", "sign": "c2VjcmV0MQ==", "makeraccount": "maker01", "last_login": {"week": )", week,
                R"(, "msec": 0}})");
  };
  host.files.PutCredential("brivane_bind.json", Text(R"({"list": [)", role(1, "旧", 2900), ",", role(2, "新", 2922),
                                                     ",", role(3, "中", 2910), "]}"));
  Start();
  ASSERT_TRUE(IsOpen(UI_ROLE_SELECT)) << Screen();
  std::vector<std::string> names;
  for (int row = 0; row < 3; ++row) names.push_back(CellParts(At(UI_ROLE_SELECT, "TbvMemberList"), row).at(8));
  EXPECT_EQ(names, (std::vector<std::string>{" 新", " 中", " 旧"}));
}

// A kept role that never told its rank and level shows both as 1.
TEST_F(MakerAccount, AKeptRoleWithoutRankOrLevelShowsTheFirst) {
  host.files.PutCredential("brivane_bind.json",
                           Text(R"({"list": [{"zone": 2, "account": ")", account,
                                R"(", "zone_name": "梦想剧场", "name": "小星", "sign": "c2VjcmV0MQ==",
                                                      "makeraccount": "maker01",
                                                      "last_login": {"week": 2922, "msec": 266000000}}]})"));
  Start();
  ASSERT_TRUE(IsOpen(UI_ROLE_SELECT)) << Screen();
  const std::map<int, std::string> row = CellParts(At(UI_ROLE_SELECT, "TbvMemberList"), 0);
  EXPECT_EQ(row.at(4), "image/ui/player/round_rank_1_size_1");
  EXPECT_EQ(row.at(6), "image/ui/player/player_rank_1_size_1");
  EXPECT_EQ(row.at(10), " 1");
  EXPECT_EQ(row.at(8), " 小星");
}

TEST_F(MakerAccount, WithoutABoundRoleTheFormStartsEmptyAndAWrongPasswordIsShown) {
  Start();
  EXPECT_THAT(BoxText(), HasSubstr("我们发现您的角色异常，请添加我们的客服qq：10000"));
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_LOGIN_NIXA)) << Screen();
  Tap("BtnAccount");
  Type("maker01");
  Tap("BtnPassword");
  Type("wrong1");
  Tap("BtnLogin");
  EXPECT_EQ(TitledBox(host), Titled("登录", "帐号或密码错误"));
  Tap("确定");
  EXPECT_TRUE(IsOpen(UI_LOGIN_NIXA));
  Tap("BtnPassword");
  Type("secret1");
  Tap("BtnLogin");
  EXPECT_EQ(game().Get<Client>().GetOem(), "brivane.starter");
  Enter();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  // The values travel escaped, and neither the password nor the token is written to the log.
  EXPECT_TRUE(FindIf(host.web.requested, [](const std::string& url) {
    return HasText(url, "api=%22login%22&account=%22maker01%22&password=%22c2VjcmV0MQ%3D%3D%22&gameId=1");
  }));
  for (const auto* lines : {&log.lines, &log.warnings}) {
    for (const std::string& line : *lines) {
      EXPECT_THAT(line, Not(HasSubstr("c2VjcmV0MQ")));
      EXPECT_THAT(line, Not(HasSubstr("maker-maker01")));
    }
  }
}

// An old package of the maker's payment asks the tools whether the role is bound, and logs in through the maker's
// account only with a bind of this zone and this account; the bind found is kept for the next login.
TEST_F(MakerAccount, AnOldPackageLogsInThroughTheBindOfItsOwnRole) {
  const struct {
    const char* why;
    int zone;
    bool ownAccount;
    bool token;
  } cases[] = {{"its own", 2, true, true}, {"another zone's", 3, true, false}, {"another role's", 2, false, false}};
  for (const auto& [why, zone, ownAccount, token] : cases) {
    SCOPED_TRACE(why);
    if (host.IsRunning()) host.Kill();
    host.app.device.sOemString = "ravu";
    host.app.version = host.updates.latestApp = "1.2.10";
    server.WriteTable("maker_binds", Record{{Text("2|", account), Record{{"account", ownAccount ? account : "999999"},
                                                                         {"zone", zone},
                                                                         {"pw", "secret1"},
                                                                         {"makeraccount", "maker01"}}}});
    Start();
    while (IsOpen(UI_MSGBOX)) Tap("确定");
    Enter();
    ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
    ASSERT_TRUE(game().Get<Client>().IsRavuOldPkg());
    EXPECT_EQ(game().Get<Client>().GetBrivaneToken(false),
              token ? std::optional<std::string>("maker-maker01") : std::nullopt);
    if (!token) continue;
    const auto asked = [this] {
      return std::ranges::count_if(host.web.requested,
                                   [](const std::string& url) { return HasText(url, "check_brivane_bind"); });
    };
    const auto before = asked();
    Logout();
    EXPECT_EQ(game().Get<Client>().GetBrivaneToken(false), std::nullopt);
    Enter();
    ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
    EXPECT_EQ(game().Get<Client>().GetBrivaneToken(false), "maker-maker01");
    EXPECT_EQ(asked(), before) << "the kept bind is not asked for again";
  }
}

// An edition of the social family that also pays through the maker account asks the tools for that bind at every
// entering, even once its social bind is confirmed and no social check is sent any more.
TEST_F(MakerAccount, ASocialEditionThatPaysThroughTheMakerAsksForThatBindAtEveryEntering) {
  host.config.edition.PAY_TO_BRIVANE_LIST = {"nixa"};
  const auto checks = [this](bool withOem) {
    return std::ranges::count_if(host.web.requested, [withOem](const std::string& url) {
      return HasText(url, "check_brivane_bind") && HasText(url, "oem=") == withOem;
    });
  };
  for (int entering = 1; entering <= 2; ++entering) {
    SCOPED_TRACE(entering);
    if (host.IsRunning()) host.Quit();
    host.web.ScriptOnce("pkg_list", host.web.Json(Record{{"ret", 0}, {"login_way", 0}}));
    Start();
    Enter();
    ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
    ASSERT_TRUE(game().Get<Client>().IsRavuOldPkg());
    EXPECT_EQ(checks(false), 1) << "the social bind is confirmed at the first entering";
    EXPECT_EQ(checks(true), entering);
    Logout();
  }
}

// The same edition on a home that keeps no maker accounts of its own, where the maker knows the sample one.
class MakerSampleAccount : public Journey {
 protected:
  void SetUp() override { host.app.device.sOemString = "nixa"; }

  // What the form says to the sample account.
  std::string LogIn() {
    Start();
    Tap("确定");
    Tap("BtnAccount");
    Type("maker9701");
    Tap("BtnPassword");
    Type("perlan9701");
    Tap("BtnLogin");
    return BoxText();
  }
};

TEST_F(MakerSampleAccount, LogsInOnAFreshHome) {
  EXPECT_EQ(LogIn(), "");
  EXPECT_FALSE(IsOpen(UI_LOGIN_NIXA)) << Screen();
  EXPECT_TRUE(IsOpen(UI_NOTICE_CONFIRM)) << Screen();
}

TEST_F(MakerSampleAccount, IsUnknownWhereTheHomeKeepsAccountsOfItsOwn) {
  server.WriteTable("maker_accounts", Record{{"maker01", "secret1"}});
  EXPECT_EQ(LogIn(), "帐号或密码错误");
  CloseBox();
}

}  // namespace
}  // namespace perlan::client
