#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/sdk/sdk.h"
#include "client/sdk/windows.h"
#include "core/me/me.h"
#include "standin/host/phone.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char PHONE[] = "13800000000";

// The own-account edition of the social app's branch.
class OwnAccount : public Journey {
 protected:
  OwnAccount() : Journey({.now = START_TIME, .platform = "nixa"}) { host.app.device.sOemString = "makerinner"; }

  void CreateRole() {
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Tap("BtnSure");
    Tap("BtnCaptcha");
    Type(standin::GameServer::CAPTCHA);
    Tap("UI_CAPTCHA.BtnOk");
  }
};

TEST_F(OwnAccount, RegistersByPhoneReachesTheGameAndComesBackThroughTheRecentRole) {
  Start();
  ASSERT_TRUE(IsOpen(UI_SDKLOGIN)) << Screen();
  Tap("BtnRegister");
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtTitle"), "帐号注册");
  Tap("BtnAccount");
  Type(PHONE);
  Tap("UI_SDKREGISTER.BtnPassword");
  Type("secret12");
  Tap("BtnGetVerifyCode");
  EXPECT_EQ(TitledBox(host),
            Titled("温馨提示", "验证码获取成功，本次验证码有效时间5分钟。如果60秒后没有收到短信，请重试！"));
  Tap("确定");
  EXPECT_EQ(host.phone.smsRequests, std::vector<std::string>{Text("86 ", PHONE, " register")});
  // The phone shows the message while the code holds.
  const std::string message = Text("text message to 86 ", PHONE, ": the code is ", host.phone.smsCode);
  EXPECT_THAT(Screen(), HasSubstr(message));
  EXPECT_THAT(TextOf(UI_SDKREGISTER, "BtnGetVerifyCode"), HasSubstr("秒后重试"));
  EXPECT_FALSE(CanTap("BtnGetVerifyCode"));
  game().Get<Sdk>().GetSmsCode(PHONE, UI_REGISTER);
  Settle();
  EXPECT_EQ(TitledBox(host), Titled("温馨提示", "每60秒只能获取一次验证码，请稍后再试！"));
  Tap("确定");
  // The wait is sixty seconds to the second.
  const auto askAfter = [&](Number seconds) {
    host.Wait(game().Get<Sdk>().GetSmsCodeTime() + seconds - host.clock.GetDeviceTime());
    game().Get<Sdk>().GetSmsCode(PHONE, UI_REGISTER);
    Settle();
    return CloseBox();
  };
  EXPECT_EQ(askAfter(59.5), "每60秒只能获取一次验证码，请稍后再试！");
  EXPECT_EQ(askAfter(60), "验证码获取成功，本次验证码有效时间5分钟。如果60秒后没有收到短信，请重试！");
  EXPECT_EQ(host.phone.smsRequests.size(), 2u);
  // The second code came a second or so before, and took the first one's place.
  const std::string second = Text("text message to 86 ", PHONE, ": the code is ", host.phone.smsCode);
  host.Wait(5 * Time::SEC_PER_MIN - 3);
  EXPECT_THAT(Screen(), HasSubstr(second));
  host.Wait(3);
  EXPECT_THAT(Screen(), Not(HasSubstr("text message")));
  // With the message its code is gone: the account service refuses it, and a new one serves.
  Tap("BtnVerifyCode");
  Type(host.phone.smsCode);
  Tap("UI_SDKREGISTER.BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("错误", "验证码已失效，请重新获取"));
  Tap("确定");
  Tap("BtnGetVerifyCode");
  Tap("确定");
  Tap("BtnVerifyCode");
  Type(host.phone.smsCode);
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtVerifyCodeEdit"), host.phone.smsCode);
  Tap("UI_SDKREGISTER.BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("温馨提示", "注册成功！"));
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_SDKLOGIN));
  EXPECT_EQ(host.channel.calls, std::vector<std::string>{"NotifyLogin"});
  CreateRole();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  const std::string account = core().Get<core::Me>().GetAccount();
  Wait({.seconds = 5});
  EXPECT_EQ(Sent("query_profile").size(), 1u);
  // The password is kept with the credentials, not in the save.
  EXPECT_THAT(*host.files.GetSave("sdkuser.json"), Not(HasSubstr("secret12")));

  host.Quit();
  Start();
  ASSERT_TRUE(IsOpen(UI_SDKROLESELECT)) << Screen();
  Tap("TbvMemberList/0/15");
  ASSERT_TRUE(IsOpen(UI_MAINMENU)) << Screen();
  if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  EXPECT_THAT(TextOf(UI_MAINMENU, "TxtZone"), HasSubstr("2区"));
  Tap("BtnEnterGame");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_EQ(core().Get<core::Me>().GetAccount(), account);
  // The role played again is the same record, and the own profile is asked for once in a run.
  Wait({.seconds = 5});
  EXPECT_EQ(game().Get<Sdk>().GetRoleList().size(), 1u);
  EXPECT_EQ(Sent("query_profile").size(), 2u) << "one in each run";
}

TEST_F(OwnAccount, AVisitorIsAskedToBindAPhoneAndThenIsARegularAccount) {
  Start();
  Tap("BtnVisitorLogin");
  EXPECT_EQ(TitledBox(host), Titled("温馨提示", "建议您尽快绑定手机号，提高游戏安全性，以防游戏记录丢失！"));
  Tap("绑定手机");
  ASSERT_TRUE(IsOpen(UI_SDKREGISTER)) << Screen();
  EXPECT_FALSE(IsOpen(UI_SDKLOGIN));
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtTitle"), "账号绑定");
  EXPECT_FALSE(game().Get<client::Login>().IsChannelLogeed());
  Tap("BtnAccount");
  Type(PHONE);
  Tap("UI_SDKREGISTER.BtnPassword");
  Type("newpass1");
  Tap("BtnGetVerifyCode");
  Tap("确定");
  Tap("BtnVerifyCode");
  Type(host.phone.smsCode);
  Tap("UI_SDKREGISTER.BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("温馨提示", "绑定成功！"));
  Tap("确定");
  EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed());
  const std::optional<SdkUserRecord> user = game().Get<Sdk>().GetUserInfo(PHONE);
  ASSERT_TRUE(user);
  EXPECT_TRUE(user->vistor);
  EXPECT_EQ(user->account, "guest0001");
  EXPECT_EQ(user->password, "newpass1");

  ui().OpenWindow(UI_SDKLOGIN);
  Settle();
  Tap("BtnVisitorLogin");
  EXPECT_EQ(TitledBox(host), Titled("温馨提示", "游客账号已转正，请使用手机号登陆！"));
}

TEST_F(OwnAccount, TheFormsAreCheckedBeforeAnythingIsSent) {
  Start();
  EXPECT_EQ(SubmitLogin("ab", "secret12"), "帐号名至少有3个字符");
  EXPECT_EQ(SubmitLogin("ab-c", "secret12"), "帐号名只能由数字、字母和下划线组成");
  EXPECT_EQ(SubmitLogin("abc", "1234567890123456789"), "密码不符合要求：请输入6-18位密码");
  EXPECT_EQ(SubmitLogin("abc", "12345"), "密码不符合要求：请输入6-18位密码");
  // Six and eighteen characters are passwords the service is asked about.
  EXPECT_EQ(SubmitLogin("abc", "123456"), "帐号或密码错误");
  EXPECT_EQ(SubmitLogin("abc", "123456789012345678"), "帐号或密码错误");
  EXPECT_EQ(SubmitLogin("abc", "pass word"), "密码中不能含有特殊字符“ ”！");
  EXPECT_EQ(SubmitLogin("abc", "!pass~"), "帐号或密码错误") << "the first and the last printable character";
  EXPECT_EQ(SubmitLogin("abc", "secret12"), "帐号或密码错误");
  EXPECT_EQ(game().Get<Sdk>().CheckPasswordValid("ok密"), std::make_pair(false, std::string("\xE5")));

  Tap("BtnRegister");
  const auto sure = [&](std::string_view phone, std::string_view password = "secret12") {
    Tap("BtnAccount");
    Type(phone);
    Tap("UI_SDKREGISTER.BtnPassword");
    Type(password);
    Tap("UI_SDKREGISTER.BtnSure");
    return CloseBox();
  };
  EXPECT_EQ(sure("138000000"), "手机号至少有10个数字");
  EXPECT_EQ(sure("1380000000a"), "手机号只能由数字组成");
  EXPECT_EQ(sure(PHONE), "验证码只能由数字组成，请输入正确的验证码！");
  // Ten digits, and passwords of six and eighteen characters, pass up to the code.
  EXPECT_EQ(sure("1380000000"), "验证码只能由数字组成，请输入正确的验证码！");
  EXPECT_EQ(sure("0x1380000A"), "验证码只能由数字组成，请输入正确的验证码！") << "a number in hexadecimal";
  EXPECT_EQ(sure(PHONE, "123456"), "验证码只能由数字组成，请输入正确的验证码！");
  EXPECT_EQ(sure(PHONE, "123456789012345678"), "验证码只能由数字组成，请输入正确的验证码！");
  EXPECT_EQ(sure(PHONE, "12345"), "密码不符合要求：请输入6-18位密码");
  EXPECT_EQ(sure(PHONE, "pass%12"), "密码中不能含有特殊字符“%”！");
  EXPECT_TRUE(host.phone.smsRequests.empty());
}

TEST_F(OwnAccount, AResetPasswordLogsInAgainAndAForgottenRoleLeavesTheList) {
  server.WriteTable("own_accounts", Record{{PHONE, Record{{"password", "oldpass1"}, {"phone", PHONE}}}});
  Start();
  Tap("BtnForgetPassword");
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtTitle"), "修改密码");
  Tap("BtnAccount");
  Type(PHONE);
  Tap("UI_SDKREGISTER.BtnPassword");
  Type("newpass1");
  Tap("BtnGetVerifyCode");
  Tap("确定");
  EXPECT_EQ(host.phone.smsRequests, std::vector<std::string>{Text("86 ", PHONE, " forget")});
  Tap("BtnVerifyCode");
  Type(host.phone.smsCode);
  Tap("UI_SDKREGISTER.BtnSure");
  EXPECT_EQ(TitledBox(host), Titled("温馨提示", "密码修改成功！"));
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_SDKLOGIN)) << Screen();
  EXPECT_EQ(TextOf(UI_SDKLOGIN, "TxtAccountEdit"), PHONE);
  Tap("BtnPassword");
  Type("newpass1");
  Tap("BtnLogin");
  EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed());
  CreateRole();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  Wait({.seconds = 5});

  // A refused quick login points to the switch of account; forgetting the only role leads to the login screen.
  server.WriteTable("own_accounts", Record{});
  host.Quit();
  Start();
  Tap("TbvMemberList/0/15");
  EXPECT_EQ(TitledBox(host), Titled("错误", "帐号或密码错误，可以点击“切换帐号”通过帐号密码登录"));
  Tap("确定");
  Tap("TbvMemberList/0/1");
  EXPECT_THAT(BoxText(), testing::StartsWith("你确定删除“"));
  Tap("确定");
  EXPECT_FALSE(IsOpen(UI_SDKROLESELECT));
  EXPECT_TRUE(IsOpen(UI_SDKLOGIN));
  EXPECT_TRUE(game().Get<Sdk>().GetRoleList().empty());
}

// A login name that reads whole as a number, in any of the forms that numbers are written in, is taken for a phone:
// the user needs no binding and goes on at once.
TEST_F(OwnAccount, ALoginNameThatReadsAsANumberIsAPhone) {
  const char* names[] = {"123", "1e5", "0x1F", "1e400"};
  Record users;
  for (const char* name : names) users.Set(name, Record{{"password", "secret12"}});
  server.WriteTable("own_accounts", users);
  for (const char* name : names) {
    Start();
    Tap("BtnAccount");
    Type(name);
    Tap("BtnPassword");
    Type("secret12");
    Tap("BtnLogin");
    EXPECT_EQ(BoxText(), "") << name;
    EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed()) << name;
    const std::optional<SdkUserRecord> user = game().Get<Sdk>().GetUserInfo(name);
    ASSERT_TRUE(user) << name;
    EXPECT_EQ(user->phone, name);
    EXPECT_FALSE(user->account) << name;
  }
}

// Each user of the device is kept under its own phone or name: a name logging in leaves the phone before it.
TEST_F(OwnAccount, EachUserOfTheDeviceIsKeptApart) {
  server.WriteTable("own_accounts",
                    Record{{PHONE, Record{{"password", "secret12"}}}, {"star_1", Record{{"password", "secret34"}}}});
  for (const auto& [name, password] : {std::pair{PHONE, "secret12"}, {"star_1", "secret34"}}) {
    Start();
    Tap("BtnAccount");
    Type(name);
    Tap("BtnPassword");
    Type(password);
    Tap("BtnLogin");
    // A name without a phone is asked to bind one first.
    if (IsOpen(UI_MSGBOX)) Tap("稍后再说");
    ASSERT_TRUE(game().Get<client::Login>().IsChannelLogeed()) << name << Screen();
    Wait({.seconds = 1});
  }
  // The login form offers the user who logged in last.
  host.Quit();
  Start();
  ASSERT_TRUE(IsOpen(UI_SDKLOGIN)) << Screen();
  EXPECT_EQ(TextOf(UI_SDKLOGIN, "TxtAccountEdit"), "star_1");
  const std::optional<SdkUserRecord> phone = game().Get<Sdk>().GetUserInfo(PHONE);
  ASSERT_TRUE(phone);
  EXPECT_EQ(phone->phone, PHONE);
  EXPECT_FALSE(phone->account);
  EXPECT_EQ(phone->password, "secret12");
  const std::optional<SdkUserRecord> named = game().Get<Sdk>().GetUserInfo("star_1");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->account, "star_1");
  EXPECT_FALSE(named->phone);
  EXPECT_EQ(named->password, "secret34");
}

// A hexadecimal number has at least one digit after its "0x", and only hexadecimal digits. A decimal form reads as a
// number at any size, though not the words for infinity.
TEST(ReadsAsNumber, TellsNumbersFromNames) {
  const std::pair<const char*, bool> cases[] = {
      {"13800000000", true}, {"1e5", true},      {"0x1F", true},   {"0X1f", true},   {"0x", false},
      {"0x1G", false},       {"x1F", false},     {"abc", false},   {"", false},      {"1e400", true},
      {"-1e400", true},      {"+1E400", true},   {"1e-400", true}, {".5e999", true}, {"1e400x", false},
      {"1e", false},         {"+-1e400", false}, {"inf", false},   {"nan", false},   {"e400", false}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ReadsAsNumber(text), number) << '"' << text << '"';
}

// Each request of the service holds the waiting window until its answer comes, the first after the window that the
// channel login left; an answer that is no JSON, or a refusal without a reason, is told as a network error.
TEST_F(OwnAccount, EachRequestWaitsUnderTheWaitingWindow) {
  Start();
  const struct {
    const char* api;
    std::string body;
    std::function<void()> ask;
  } cases[] = {
      {"\"login\"", "oops", [&] { game().Get<Sdk>().Login(PHONE, "oldpass1"); }},
      {"\"vistor%5Fregister\"", R"({"ret": 1})", [&] { Tap("BtnVisitorLogin"); }},
      {"\"forget%5Fpwd\"", "oops",
       [&] { game().Get<Sdk>().RegisterFunc(UI_FORGETPASSWORD, PHONE, "newpass1", "1234"); }},
      {"\"login\"", R"({"ret": 1})", [&] { game().Get<Sdk>().Login(PHONE, "oldpass1"); }},
  };
  for (const auto& [api, body, ask] : cases) {
    host.web.ScriptOnce(api, {.body = body, .delay = 5});
    ask();
    Settle();
    EXPECT_TRUE(IsOpen(UI_WAITING)) << api;
    Wait({.seconds = 6});
    EXPECT_FALSE(IsOpen(UI_WAITING)) << api;
    EXPECT_EQ(CloseBox(), "网络错误，请稍后重试。错误码：200") << api << " " << body;
  }
}

TEST_F(OwnAccount, LaterSkipsTheBindingAndGoesOnToTheZones) {
  server.WriteTable("own_accounts", Record{{"ab_1", Record{{"password", "secret12"}}}});
  Start();
  Tap("BtnAccount");
  Type("ab_1");
  Tap("BtnPassword");
  Type("secret12");
  Tap("BtnLogin");
  EXPECT_EQ(TitledBox(host), Titled("温馨提示", "建议您尽快绑定手机号，提高游戏安全性，以防游戏记录丢失！"));
  Tap("稍后再说");
  EXPECT_FALSE(IsOpen(UI_SDKLOGIN));
  EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed());
  // Texts travel between bare quotes, every byte but letters, digits, "." and "-" as its code.
  EXPECT_TRUE(FindIf(host.web.requested, [](const std::string& url) {
    return HasText(url, "account=\"ab%5F1\"") && HasText(url, "password=\"c2VjcmV0MTI%3D\"");
  })) << Join(host.web.requested, "\n");
  const std::optional<SdkUserRecord> user = game().Get<Sdk>().GetUserInfo("ab_1");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->account, "ab_1");
  EXPECT_FALSE(user->phone);
  EXPECT_FALSE(user->vistor);
}

}  // namespace
}  // namespace perlan::client
