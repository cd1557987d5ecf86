#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/runtime/client.h"
#include "client/sdk/sdk.h"
#include "client/sdk/windows.h"
#include "client/ui/windows.h"
#include "standin/host/phone.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr char PHONE[] = "13800000000";

using Shown = std::pair<std::string, std::string>;  // a box: its title and its text
using Button = std::pair<std::string, bool>;        // a button: its label and whether it is enabled

// The own-account edition, whose login screen comes in place of the channel's.
class OwnScreens : public Journey {
 protected:
  OwnScreens() : Journey({.now = START_TIME, .platform = "nixa"}) { host.app.device.sOemString = "makerinner"; }

  // The refusal box: its title and its text, closed.
  std::pair<std::string, std::string> Refusal() {
    const std::string title = IsOpen(UI_MSGBOX) ? TextOf(UI_MSGBOX, "TxtTitle") : "";
    return {title, CloseBox()};
  }
};

// Each form refuses an empty field first, under the note's title, and sends nothing.
TEST_F(OwnScreens, EmptyFieldsAreRefusedFirst) {
  Start();
  ASSERT_TRUE(IsOpen(UI_SDKLOGIN)) << Screen();
  EXPECT_EQ(TextOf(UI_SDKLOGIN, "TxtAccountEdit"), "") << "no user yet";
  Tap("BtnLogin");
  EXPECT_EQ(Refusal(), Shown("温馨提示", "请输入帐号和密码"));
  Tap("BtnAccount");
  Type("abc");
  Tap("BtnLogin");
  EXPECT_EQ(Refusal().second, "请输入帐号和密码") << "without a password";

  Tap("BtnRegister");
  ASSERT_TRUE(IsOpen(UI_SDKREGISTER));
  Tap("BtnGetVerifyCode");
  EXPECT_EQ(Refusal(), Shown("温馨提示", "请输入手机号"));
  Tap("UI_SDKREGISTER.BtnSure");
  EXPECT_EQ(Refusal(), Shown("温馨提示", "请输入手机号和密码"));
  Tap("BtnAccount");
  Type(PHONE);
  Tap("UI_SDKREGISTER.BtnSure");
  EXPECT_EQ(Refusal().second, "请输入手机号和密码") << "without a password";
  Tap("BtnGetVerifyCode");
  EXPECT_EQ(Refusal().second, "验证码获取成功，本次验证码有效时间5分钟。如果60秒后没有收到短信，请重试！")
      << "the code needs no password";
  EXPECT_EQ(host.phone.smsRequests, std::vector<std::string>{Text("86 ", PHONE, " register")});
}

// The get-code button counts down the sixty seconds of the wait to the second, also across a reopening of the screen,
// which keeps the phone and the password typed in this run but not the code.
TEST_F(OwnScreens, TheGetCodeButtonCountsDownTheWaitAndTheFormStaysForTheRun) {
  Start();
  Tap("BtnRegister");
  Tap("BtnAccount");
  Type(PHONE);
  Tap("UI_SDKREGISTER.BtnPassword");
  Type("secret12");
  Tap("BtnVerifyCode");
  Type("1234");
  // Each field shows what was typed in it as it is typed, the password hidden.
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtAccountEdit"), PHONE);
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtPasswordEdit"), "********");
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtVerifyCodeEdit"), "1234");
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "BtnGetVerifyCode"), "获取验证码");
  EXPECT_TRUE(At(UI_SDKREGISTER, "BtnGetVerifyCode").IsEnabled());
  Tap("BtnGetVerifyCode");
  const Number asked = game().Get<Sdk>().GetSmsCodeTime();
  ASSERT_GT(asked, 0);
  const auto button = [&] {
    return Button(TextOf(UI_SDKREGISTER, "BtnGetVerifyCode"), At(UI_SDKREGISTER, "BtnGetVerifyCode").IsEnabled());
  };
  const auto at = [&](Number seconds) {
    host.Wait(asked + seconds - host.clock.GetDeviceTime());
    return button();
  };
  EXPECT_EQ(button().second, false) << "under the box that tells of the code";
  CloseBox();
  EXPECT_EQ(at(20.5), Button("40秒后重试", false));

  Tap("BtnCancel");
  EXPECT_FALSE(IsOpen(UI_SDKREGISTER));
  ASSERT_TRUE(IsOpen(UI_SDKLOGIN));
  Tap("BtnRegister");
  ASSERT_TRUE(IsOpen(UI_SDKREGISTER));
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtTitle"), "帐号注册");
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtAccountEdit"), PHONE);
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtPasswordEdit"), "********");
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtVerifyCodeEdit"), "");
  // The reopened screen shows the seconds left at once, not the full wait.
  const int left = CeilToInt(60 - (host.clock.GetDeviceTime() - asked));
  EXPECT_THAT(button().first, testing::AnyOf(Text(left, "秒后重试"), Text(left + 1, "秒后重试")));
  EXPECT_LT(left, 40);
  EXPECT_EQ(at(58.9).second, false);
  EXPECT_THAT(button().first, testing::AnyOf("1秒后重试", "2秒后重试"));
  EXPECT_EQ(at(61.5), Button("获取验证码", true));
}

// Each field out of its bounds is refused in the note's box, in the order of the checks, and nothing is sent; the
// register screen's password box takes 18 characters, the login screen's 32.
TEST_F(OwnScreens, AFieldOutOfItsBoundsIsRefusedAndNothingIsSent) {
  Start();
  constexpr char PASSWORD_LENGTH[] = "密码不符合要求：请输入6-18位密码";
  constexpr char CODE[] = "验证码只能由数字组成，请输入正确的验证码！";
  struct Case {
    const char* window;  // and its button
    const char* button;
    const char* account;
    const char* password;
    const char* code;
    const char* refusal;
  };
  const std::vector<Case> cases{
      {"UI_SDKLOGIN", "BtnLogin", "ab", "secret12", "", "帐号名至少有3个字符"},
      {"UI_SDKLOGIN", "BtnLogin", "ab-c", "secret12", "", "帐号名只能由数字、字母和下划线组成"},
      {"UI_SDKLOGIN", "BtnLogin", "star_1", "secre", "", PASSWORD_LENGTH},
      {"UI_SDKLOGIN", "BtnLogin", "star_1", "secret12secret12sec", "", PASSWORD_LENGTH},
      {"UI_SDKLOGIN", "BtnLogin", "star_1", "secret 12", "", "密码中不能含有特殊字符“ ”！"},
      {"UI_SDKREGISTER", "BtnGetVerifyCode", "138000000", "", "", "手机号至少有10个数字"},
      {"UI_SDKREGISTER", "BtnSure", "138000000", "secret12", "1234", "手机号至少有10个数字"},
      {"UI_SDKREGISTER", "BtnGetVerifyCode", "1380000000a", "", "", "手机号只能由数字组成"},
      {"UI_SDKREGISTER", "BtnSure", "1380000000a", "secret12", "1234", "手机号只能由数字组成"},
      {"UI_SDKREGISTER", "BtnSure", PHONE, "secre", "1234", PASSWORD_LENGTH},
      {"UI_SDKREGISTER", "BtnSure", PHONE, "secret%12", "1234", "密码中不能含有特殊字符“%”！"},
      {"UI_SDKREGISTER", "BtnSure", PHONE, "secret12", "", CODE},
      {"UI_SDKREGISTER", "BtnSure", PHONE, "secret12", "12a4", CODE},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(Text(each.button, " ", each.account, " ", each.password, " ", each.code));
    const bool login = std::string_view(each.window) == "UI_SDKLOGIN";
    host.web.requested.clear();
    if (login) {
      Open(UI_SDKLOGIN);
    } else {
      Open(UI_SDKREGISTER, {UI_REGISTER});
    }
    const auto at = [&](const char* control) { return Text(each.window, ".", control); };
    Tap(at("BtnAccount"));
    Type(each.account);
    if (*each.password) {
      Tap(at("BtnPassword"));
      Type(each.password);
    }
    if (*each.code) {
      Tap(at("BtnVerifyCode"));
      Type(each.code);
    }
    Tap(at(each.button));
    EXPECT_EQ(Refusal(), Shown("温馨提示", each.refusal));
    EXPECT_TRUE(host.web.requested.empty());
    EXPECT_TRUE(host.phone.smsRequests.empty());
    EXPECT_TRUE(login ? IsOpen(UI_SDKLOGIN) : IsOpen(UI_SDKREGISTER)) << "the screen stays";
  }

  // Typed past its box, the register screen's password keeps its first 18 characters and passes.
  Open(UI_SDKREGISTER, {UI_REGISTER});
  host.web.requested.clear();
  Tap("UI_SDKREGISTER.BtnPassword");
  Type("secret12secret12sec");
  EXPECT_EQ(TextOf(UI_SDKREGISTER, "TxtPasswordEdit"), std::string(18, '*'));
  host.web.ScriptOnce("api=", {.status = 503});
  Tap("UI_SDKREGISTER.BtnVerifyCode");
  Type("1234");
  Tap("UI_SDKREGISTER.BtnSure");
  Settle();
  ASSERT_EQ(host.web.requested.size(), 1u);
  EXPECT_EQ(CloseBox(), "网络错误，请稍后重试。错误码：503");
}

// Each form asks for its own kind of code; a code refused is told in the phone's words and starts no wait, so the
// player may ask again at once.
TEST_F(OwnScreens, EachFormAsksForItsKindOfCodeAndARefusedOneStartsNoWait) {
  Start();
  Open(UI_SDKREGISTER, {UI_FORGETPASSWORD});
  Tap("BtnAccount");
  Type(PHONE);
  host.phone.smsFailure = "短信发送失败";
  Tap("BtnGetVerifyCode");
  EXPECT_EQ(CloseBox(), "短信发送失败");
  EXPECT_EQ(game().Get<Sdk>().GetSmsCodeTime(), 0);
  EXPECT_EQ(Button(TextOf(UI_SDKREGISTER, "BtnGetVerifyCode"), At(UI_SDKREGISTER, "BtnGetVerifyCode").IsEnabled()),
            Button("获取验证码", true));
  ui().CloseWindow(UI_SDKREGISTER);

  host.phone.smsFailure.reset();
  Open(UI_SDKREGISTER, {UI_BINDPHONE, "guest0001"});
  Tap("BtnAccount");
  Type(PHONE);
  Tap("BtnGetVerifyCode");
  EXPECT_EQ(CloseBox(), "验证码获取成功，本次验证码有效时间5分钟。如果60秒后没有收到短信，请重试！");
  EXPECT_EQ(host.phone.smsRequests,
            (std::vector<std::string>{Text("86 ", PHONE, " forget"), Text("86 ", PHONE, " bind")}));
}

// Each form's request names its service, the code and the phone under that service's own keys, the new password
// encoded, and the phone's country.
TEST_F(OwnScreens, EachFormsRequestNamesItsServiceAndFields) {
  Start();
  constexpr char NEW_PASSWORD[] = "password=\"bmV3cGFzczE%3D\"";  // "newpass1"
  struct Case {
    int mode;
    std::vector<std::string> parts;
  };
  const std::vector<Case> cases{
      {UI_REGISTER, {"api=\"register\"", "smscode=\"1234\"", Text("account=\"", PHONE, "\""), NEW_PASSWORD}},
      {UI_FORGETPASSWORD, {"api=\"forget%5Fpwd\"", "smscode=\"1234\"", Text("phone=\"", PHONE, "\""), NEW_PASSWORD}},
      {UI_BINDPHONE,
       {"api=\"bind%5Fphone\"", "smscode=\"1234\"", Text("phone=\"", PHONE, "\""), "newpwd=\"bmV3cGFzczE%3D\""}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.mode);
    host.web.requested.clear();
    host.web.ScriptOnce("api=", {.status = 503});
    game().Get<Sdk>().RegisterFunc(each.mode, PHONE, "newpass1", "1234");
    Settle();
    ASSERT_EQ(host.web.requested.size(), 1u);
    for (const std::string& part : each.parts) EXPECT_THAT(host.web.requested[0], testing::HasSubstr(part));
    EXPECT_THAT(host.web.requested[0], testing::HasSubstr("zone=\"86\""));
    EXPECT_EQ(CloseBox(), "网络错误，请稍后重试。错误码：503");
  }
}

// An answer of the account service that isn't one is a network error with its status.
TEST_F(OwnScreens, AFailedAnswerIsANetworkErrorWithItsStatus) {
  Start();
  host.web.ScriptOnce("\"login\"", {.status = 503});
  game().Get<Sdk>().Login(PHONE, "secret12");
  Settle();
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(CloseBox(), "网络错误，请稍后重试。错误码：503");
  EXPECT_FALSE(game().Get<client::Login>().IsChannelLogeed());
  EXPECT_FALSE(game().Get<Sdk>().GetUserInfo(PHONE)) << "no user is kept";
}

// A visitor of this device logs in again with the account and password that were made for it.
TEST_F(OwnScreens, AVisitorOfTheDeviceLogsInAgainAsItself) {
  Start();
  Tap("BtnVisitorLogin");
  EXPECT_EQ(BoxText(), "建议您尽快绑定手机号，提高游戏安全性，以防游戏记录丢失！");
  ui().CloseWindow(UI_MSGBOX);
  ui().OpenWindow(UI_SDKLOGIN);
  Settle();
  host.web.requested.clear();
  Tap("BtnVisitorLogin");
  ASSERT_EQ(host.web.requested.size(), 1u);
  EXPECT_THAT(host.web.requested[0], testing::HasSubstr("api=\"login\""));
  EXPECT_THAT(host.web.requested[0], testing::HasSubstr("account=\"guest0001\""));
  EXPECT_EQ(BoxText(), "建议您尽快绑定手机号，提高游戏安全性，以防游戏记录丢失！");
}

// The recent roles of every user of the device, newest first; a deleted role leaves the user's other roles.
TEST_F(OwnScreens, TheRecentRolesComeNewestFirstAndADeletedRoleLeavesTheOthers) {
  const auto role = [](int zone, const char* account, const char* name, Number msec) {
    return Text(R"({"zone": )", zone, R"(, "account": ")", account, R"(", "zone_name": "区)", zone, R"(", "name": ")",
                name, R"(", "last_login": {"week": 2922, "msec": )", msec, "}}");
  };
  host.files.PutSave(
      "sdkuser.json",
      Text(R"([{"phone": "13800000001", "last_login": 1, "list": [)", role(2, "0200000001", "小雨", 1000), ", ",
           role(3, "0300000001", "阿星", 3000), ", ", role(2, "0200000003", "小雪", 500),
           R"(]}, {"account": "ab_1", "last_login": 2, "list": [)", role(2, "0200000002", "晴天", 2000), "]}]"));
  host.files.PutCredential("sdkuser.json#13800000001", "secret12");
  Start();
  ASSERT_TRUE(IsOpen(UI_SDKROLESELECT)) << Screen();
  const auto names = [&] {
    std::vector<std::string> shown;
    for (const std::string& cell : At(UI_SDKROLESELECT, "TbvMemberList").Cells()) {
      for (const char* name : {"小雨", "阿星", "晴天", "小雪"}) {
        if (HasText(cell, name)) shown.push_back(name);
      }
    }
    return shown;
  };
  EXPECT_THAT(names(), testing::ElementsAre("阿星", "晴天", "小雨", "小雪"));
  Tap("TbvMemberList/2/1");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "温馨提示");
  EXPECT_EQ(BoxText(), "你确定删除“小雨”的账号信息吗？");
  Tap("确定");
  EXPECT_THAT(names(), testing::ElementsAre("阿星", "晴天", "小雪")) << "the same zone's other role stays";
  const std::optional<SdkUserRecord> user = game().Get<Sdk>().GetUserInfo("13800000001");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->list.size(), 2u);

  Tap("BtnLogin");
  EXPECT_FALSE(IsOpen(UI_SDKROLESELECT));
  ASSERT_TRUE(IsOpen(UI_SDKLOGIN));
  EXPECT_EQ(TextOf(UI_SDKLOGIN, "TxtAccountEdit"), "13800000001") << "the user saved last, by its phone";
  EXPECT_EQ(TextOf(UI_SDKLOGIN, "TxtPasswordEdit"), "********");
}

// A save of the older form kept the password beside the user, in Base64: it is still the user's password, and the
// login screen gives it back.
TEST_F(OwnScreens, AnOlderSavesPasswordIsReadFromBase64) {
  host.files.PutSave("sdkuser.json", R"([{"phone": "13800000001", "last_login": 1, "password": "c2VjcmV0MTI="}])");
  Start();
  const std::optional<SdkUserRecord> user = game().Get<Sdk>().GetUserInfo("13800000001");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->password, "secret12");
  ASSERT_TRUE(IsOpen(UI_SDKLOGIN)) << Screen();
  EXPECT_EQ(TextOf(UI_SDKLOGIN, "TxtPasswordEdit"), "********");
}

// The login screen opens with the last user's phone when it has more than one character, else with her name.
TEST_F(OwnScreens, TheLoginScreenTakesAPhoneOfTwoCharactersOrMoreBeforeTheName) {
  for (const auto& [phone, shown] : {std::pair{"42", "42"}, {"7", "star_1"}}) {
    if (host.IsRunning()) host.Kill();
    host.files.PutSave("sdkuser.json", Text(R"([{"phone": ")", phone, R"(", "account": "star_1", "last_login": 2, )",
                                            R"("password": "c2VjcmV0MTI="}, {"phone": "13800000001", )",
                                            R"("last_login": 1, "password": "c2VjcmV0MTI="}])"));
    Start();
    ASSERT_TRUE(IsOpen(UI_SDKLOGIN)) << Screen();
    EXPECT_EQ(TextOf(UI_SDKLOGIN, "TxtAccountEdit"), shown) << phone;
    EXPECT_EQ(TextOf(UI_SDKLOGIN, "TxtPasswordEdit"), "********") << phone;
  }
}

// The maker's bind page is opened with the role, "package|zone|account|platform", quoted in the query's info.
class BindPageQuery : public Journey {};

TEST_F(BindPageQuery, TheInfoNamesThePackageTheZoneTheAccountAndThePlatform) {
  Login(RichSave());
  Open(UI_BIND_PAGE);
  Tap("BtnShow");
  ASSERT_EQ(host.phone.openedUrls.size(), 1u);
  const ZoneInfo* zone = game().Get<client::Login>().GetZoneInfo();
  ASSERT_TRUE(zone);
  EXPECT_THAT(host.phone.openedUrls[0],
              testing::HasSubstr(Text("&info=%22", game().Get<Client>().GetOem(), "%7C", zone->zone, "%7C", ACCOUNT,
                                      "%7C", core().CURRENT_PLATFORM, "%22&name=%22")));
}

// The page stays open under the maker's page and opens it again at each press; its other buttons close it without
// the key. On a screen twice as wide as the design, the continue button spans twice the layout's width, at its height.
TEST_F(BindPageQuery, OnlyTheShowButtonRecordsTheKeyAndTheContinueButtonSpansAWideScreen) {
  Login(RichSave());
  for (const char* button : {"BtnContinue", "BtnClose"}) {
    Open(UI_BIND_PAGE);
    Tap(Text("UI_BIND_PAGE.", button));
    EXPECT_FALSE(IsOpen(UI_BIND_PAGE)) << button;
    EXPECT_FALSE(ui().CheckGuideRecord("bind_brivane")) << button;
  }
  EXPECT_TRUE(host.phone.openedUrls.empty());
  Open(UI_BIND_PAGE);
  const host::Size normal = At(UI_BIND_PAGE, "BtnContinue").GetSize();
  Tap("BtnShow");
  Tap("BtnShow");
  EXPECT_TRUE(IsOpen(UI_BIND_PAGE));
  ASSERT_EQ(host.phone.openedUrls.size(), 2u);
  EXPECT_THAT(host.phone.openedUrls[1], testing::HasSubstr(Text("&info=%22", game().Get<Client>().GetOem(), "%7C")));
  EXPECT_TRUE(ui().CheckGuideRecord("bind_brivane"));

  ui().CloseWindow(UI_BIND_PAGE);
  const host::DisplayConfig& display = host.config.display;
  const host::Size screen = host.windows.GetResolution();
  const Number stretched =
      screen.width * display.resource_design_height / screen.height / display.resource_design_width;
  host.windows.SetResolution({2 * display.resource_design_width, display.resource_design_height});
  Open(UI_BIND_PAGE);
  const host::Size wide = At(UI_BIND_PAGE, "BtnContinue").GetSize();
  EXPECT_NEAR(wide.width, 2 * normal.width / stretched, 1e-9);
  EXPECT_DOUBLE_EQ(wide.height, normal.height);
}

}  // namespace
}  // namespace perlan::client
