#include "client/login/login.h"
#include "client/login/windows.h"
#include "core/me/me.h"
#include "standin/server/addresses.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class NewPlayer : public Journey {
 protected:
  // Up to the title screen, with the privacy policy agreed to.
  void StartAtTitle() {
    Start();
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
  }
};

// A bind that the login server fails after the role is made says why: a session it no longer knows has timed out,
// any other failure tells its status.
TEST_F(NewPlayer, AFailedBindSaysWhy) {
  const std::vector<std::pair<int, std::string>> cases{
      {404, "会话超时，请重新登录。"},
      {500, "网络错误，请稍后重试。错误码：500"},
  };
  for (const auto& [status, text] : cases) {
    host.Quit();
    StartAtTitle();
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
    Tap("BtnEnterGame");
    ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << status << Screen();
    Tap("BtnInputName");
    Type(Text("小星星", status));
    Tap("BtnSure");
    ASSERT_TRUE(IsOpen(UI_CAPTCHA)) << Screen();
    Tap("BtnCaptcha");
    Type(standin::GameServer::CAPTCHA);
    host.web.ScriptOnce("%22bind%22", {status});
    Tap("UI_CAPTCHA.BtnOk");
    EXPECT_EQ(TitledBox(host), Titled("错误", text)) << status;
  }
}

// Each of the seven lights over the role's creation sparkles within its first four seconds.
TEST_F(NewPlayer, EachLightOfTheCreationSparkles) {
  StartAtTitle();
  Tap("BtnEnterGame");
  ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
  Wait({.seconds = 4});
  for (int light = 1; light <= 7; ++light)
    EXPECT_EQ(TextOf(UI_CREATEROLE, Text("ImgLight", light)), "image/ui/common/ani_flash_light") << light;
}

TEST_F(NewPlayer, CreatesARoleThroughTheCaptchaAndFindsItAgain) {
  StartAtTitle();
  EXPECT_THAT(TextOf(UI_MAINMENU, "TxtZone"), HasSubstr("2区 梦想剧场"));
  Tap("BtnEnterGame");
  ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
  Tap("BtnInputName");
  Type("  小星星 ");
  Tap("BtnSure");
  ASSERT_TRUE(IsOpen(UI_CAPTCHA)) << Screen();
  EXPECT_EQ(TextOf(UI_CAPTCHA, "ImgCaptcha"),
            Text("https://pictures.perlan.test/captcha-1/", standin::GameServer::CAPTCHA, ".png"))
      << "the server's picture";
  Tap("BtnCaptcha");
  Type("1357");
  Tap("UI_CAPTCHA.BtnOk");
  EXPECT_EQ(TitledBox(host), Titled("提示", "您输入的验证码不正确，请重新输入！"));
  Tap("确定");
  Tap("BtnCaptcha");
  Type(standin::GameServer::CAPTCHA);
  Tap("UI_CAPTCHA.BtnOk");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetPlayerName(), "小星星");
  const std::string account = core().Get<core::Me>().GetAccount();

  EXPECT_TRUE(FindIf(host.web.requested, [](const std::string& url) { return HasText(url, "%22bind%22"); }));

  host.Quit();
  Start();
  // The privacy policy was shown once; the global notice comes at every start.
  EXPECT_FALSE(IsOpen(UI_NOTICE_CONFIRM));
  EXPECT_THAT(Screen(), HasSubstr("欢迎来到珀岚学院 新学期开学啦，登录即可领取开学礼包！"));
  Tap("BtnClose");
  Tap("BtnEnterGame");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetAccount(), account);
  EXPECT_EQ(core().Get<core::Me>().GetPlayerName(), "小星星");
}

// A player without a role who is handed one plays it: once she has left it, the title screen's enter button logs her
// in with it again instead of making a new role.
TEST_F(NewPlayer, ARoleHandedToAPlayerWithoutOneIsHersFromThen) {
  StartAtTitle();
  Tap("BtnEnterGame");
  ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
  server.AddPlayer(ACCOUNT, PastGuideSave());
  LoginAgain();
  game().Get<client::Login>().Logout();
  Settle();
  ui().CloseOtherWindow();
  ui().OpenWindow(UI_MAINMENU);
  Settle();
  Tap("BtnEnterGame");
  Settle();
  EXPECT_FALSE(IsOpen(UI_CREATEROLE)) << Screen();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetAccount(), ACCOUNT);
}

// Each look button steps through its own half of the starting looks and leaves the other half as it is: three
// outfits come round after three taps, two faces after two.
TEST_F(NewPlayer, EachLookButtonStepsThroughItsOwnHalf) {
  // The last line of each file is not a look.
  files.Override("/common/player/init_costume.csv",
                 "150001,130001,410001\n150001,200001,410002\n150002,200001,410002\n150001,130001,410001\n");
  files.Override("/common/player/init_appearance.csv",
                 "290001,300001,310001,330017,348012\n290002,300005,310002,330001,340001\n"
                 "290001,300001,310001,330017,348012\n");
  StartAtTitle();
  Tap("BtnEnterGame");
  ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
  const auto figure = [this] { return At(UI_CREATEROLE, "AvtTry").Content(); };
  const std::string first = figure();
  const std::pair<const char*, int> buttons[] = {{"BtnRandomCostume", 3}, {"BtnRandomAppearance", 2}};
  for (const auto& [button, looks] : buttons) {
    for (int tap = 1; tap <= looks; ++tap) {
      Tap(button);
      EXPECT_EQ(figure() == first, tap == looks) << button << " " << tap;
    }
  }
}

// Zones 3 and 5 run merged: a role made in 5 has an account that begins with 05, and the login server of the merged
// zones names every role of the user there, of which each zone takes its own.
TEST_F(NewPlayer, InAMergedZoneMakesARoleOfThatZoneAndEachZoneTakesItsOwn) {
  server.MergeZone(3, "合一区");
  server.MergeZone(5, "合二区");
  StartAtTitle();
  EXPECT_THAT(TextOf(UI_MAINMENU, "TxtZone"), HasSubstr("5区 合二区"));
  Tap("BtnEnterGame");
  Tap("BtnInputName");
  Type("小星星");
  Tap("BtnSure");
  Tap("BtnCaptcha");
  Type(standin::GameServer::CAPTCHA);
  Tap("UI_CAPTCHA.BtnOk");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  const auto registered = FindIf(server.received, [](const ProtocolMessage& sent) { return sent.name == "register"; });
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->data["zone"], Value(5));
  EXPECT_EQ(core().Get<core::Me>().GetAccount(), "0500001001");

  // The same user's role from zone 3, which the merge brought here.
  const core::GameAccount older = server.AddPlayer(PastGuideSave(), 3);
  server.BindMerged(host.channel.auth.value(), older.account);
  for (const auto& [zone, account] : {std::pair("[3]", older.account), std::pair("[5]", std::string("0500001001"))}) {
    host.Quit();
    host.files.PutSave("zone", zone);
    Start();
    Tap("BtnClose");
    Tap("BtnEnterGame");
    ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
    EXPECT_EQ(core().Get<core::Me>().GetAccount(), account) << "zone " << zone;
  }
}

TEST_F(NewPlayer, ANewCaptchaOpensWithoutBlameAndAnExpiredOneKeepsTheConnection) {
  StartAtTitle();
  Tap("BtnEnterGame");
  Tap("BtnSure");
  ASSERT_TRUE(IsOpen(UI_CAPTCHA)) << Screen();
  Tap("BtnRefresh");
  EXPECT_EQ(TitledBox(host), Titled("", ""));
  EXPECT_TRUE(FindIf(host.web.requested, [](const std::string& url) { return HasText(url, "captcha-2/"); }));
  Tap("BtnCaptcha");
  Type("12");
  Tap("UI_CAPTCHA.BtnOk");
  EXPECT_EQ(TitledBox(host), Titled("错误", "验证码输入不正确，请重新输入！"));
  Tap("确定");
  // Asking to type the answer again clears the last one, also when the typing is cancelled.
  Tap("BtnCaptcha");
  Type(standin::GameServer::CAPTCHA);
  Tap("BtnCaptcha");
  Tap("Cancel");
  EXPECT_EQ(TextOf(UI_CAPTCHA, "TxtCaptchaEdit"), "");
  Tap("UI_CAPTCHA.BtnOk");
  EXPECT_EQ(TitledBox(host), Titled("错误", "验证码输入不正确，请重新输入！"));
  Tap("确定");

  // Five minutes later the captcha has expired, and a new one is asked for.
  Wait({.seconds = standin::GameServer::CAPTCHA_LIFETIME + 1});
  Tap("BtnCaptcha");
  Type(standin::GameServer::CAPTCHA);
  Tap("UI_CAPTCHA.BtnOk");
  EXPECT_EQ(TitledBox(host), Titled("错误", "您输入的验证码已过期，请刷新后重试。"));
  EXPECT_EQ(host.link.GetConnectStatus(), host::LinkStatus::Connected);
  Tap("确定");
  Tap("BtnRefresh");
  Tap("BtnCaptcha");
  Type(standin::GameServer::CAPTCHA);
  Tap("UI_CAPTCHA.BtnOk");
  EXPECT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
}

// A picture that arrives after a new captcha has opened belongs to the captcha that is gone: the new one shows its
// own picture, and only that.
TEST_F(NewPlayer, ALatePictureOfAnEarlierCaptchaIsDropped) {
  StartAtTitle();
  host.web.ScriptOnce("captcha-1/", {.delay = 5});
  Tap("BtnEnterGame");
  Tap("BtnSure");
  ASSERT_TRUE(IsOpen(UI_CAPTCHA)) << Screen();
  EXPECT_EQ(TextOf(UI_CAPTCHA, "ImgCaptcha"), "") << "the first picture is still on its way";
  Tap("BtnRefresh");
  const std::string second = Text("https://pictures.perlan.test/captcha-2/", standin::GameServer::CAPTCHA, ".png");
  EXPECT_EQ(TextOf(UI_CAPTCHA, "ImgCaptcha"), second);
  Wait({.seconds = 6});
  EXPECT_EQ(TextOf(UI_CAPTCHA, "ImgCaptcha"), second);
}

// A captcha that can't be sent, the link being gone, is refused with the way back to the title screen, for a new
// picture and for an answer alike.
TEST_F(NewPlayer, ACaptchaMessageThatCantBeSentLeadsBackToTheTitle) {
  StartAtTitle();
  for (const bool refresh : {true, false}) {
    SCOPED_TRACE(refresh);
    Tap("BtnEnterGame");
    Tap("BtnSure");
    ASSERT_TRUE(IsOpen(UI_CAPTCHA)) << Screen();
    ASSERT_TRUE(host.link.Drop());
    if (refresh) {
      Tap("BtnRefresh");
    } else {
      Tap("BtnCaptcha");
      Type(standin::GameServer::CAPTCHA);
      Tap("UI_CAPTCHA.BtnOk");
    }
    EXPECT_EQ(TitledBox(host), Titled("错误", "请求服务器失败！"));
    Tap("确定");
    EXPECT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
    EXPECT_FALSE(core().Get<core::Me>().GetPlayer());
  }
}

// The link broke after the server had made the role and before its answer came: the next try makes another role, which
// is the one played, and the first is left as it was made.
TEST_F(NewPlayer, ARoleWhoseAnswerWasLostIsLeftAndTheNextIsPlayed) {
  StartAtTitle();
  Tap("BtnEnterGame");
  Tap("BtnSure");
  Tap("BtnCaptcha");
  Type(standin::GameServer::CAPTCHA);
  Do("lag 10s");
  Tap("UI_CAPTCHA.BtnOk");
  Do("drop");
  Do("lag 0s");
  ASSERT_TRUE(server.FindAccount(ACCOUNT));
  ASSERT_FALSE(core().Get<core::Me>().GetPlayer()) << Screen();

  Do("restart");
  Tap("BtnClose");
  Tap("BtnEnterGame");
  Tap("BtnSure");
  Tap("BtnCaptcha");
  Type(standin::GameServer::CAPTCHA);
  Tap("UI_CAPTCHA.BtnOk");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_NE(core().Get<core::Me>().GetAccount(), ACCOUNT);
  Do("restart");
  EXPECT_EQ(host.audit.compared, 1);
}

// The social app names the role after the channel's user, cut to six characters; a user without a name has to give one.
TEST_F(NewPlayer, OnTheSocialAppTheRoleStartsWithTheUsersName) {
  host.app.device.sOemString = "nixa";
  for (const auto& [user, name] : {std::pair("一二三四五六七", "一二三四五六"), {"", ""}}) {
    host.channel.user.sName = user;
    host.web.ScriptOnce("pkg_list", host.web.Json(Record{{"ret", 0}, {"login_way", 0}}));
    StartAtTitle();
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
    Tap("BtnEnterGame");
    ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
    EXPECT_EQ(TextOf(UI_CREATEROLE, "TxtInputName"), name);
  }
  Tap("BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("新建角色", "请输入您的角色的名字。"));
}

// A package older than the server takes makes no role: the player is told to update, and the app closes for it.
TEST_F(NewPlayer, AnOldPackageMakesNoRoleAndQuits) {
  StartAtTitle();
  server.oldestPackage = host.app.data.nPackageVersion + 1;
  Tap("BtnEnterGame");
  ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
  Tap("BtnInputName");
  Type("小星星");
  Tap("BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("错误", "您的客户端版本过旧，请重启游戏进行自动更新。"));
  EXPECT_EQ(host.link.GetConnectStatus(), host::LinkStatus::Closed) << "already before the box is confirmed";
  EXPECT_FALSE(IsOpen(UI_CAPTCHA));
  Tap("确定");
  EXPECT_FALSE(host.IsRunning());
  EXPECT_FALSE(server.FindBoundRole(host.channel.auth.value()));
}

}  // namespace
}  // namespace perlan::client
