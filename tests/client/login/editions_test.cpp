/*
 * Starts the client under different editions and checks what each makes of its start, its login
 * tips and the maker's page. The edition comes from the device's oem string or, for the
 * development one, from a flag of the channel; these and the app version are set on the host
 * before Start(), and the client is then judged by its boxes, windows and login state. Where a
 * test sets the version, the latest known version gets the same value, so no newer app is on
 * offer.
 */
#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/sdk/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using Editions = Journey;

TEST_F(Editions, ABranchNoticeHoldsTheChannelLoginUntilItIsConfirmed) {
  // An empty title and text mean that no box may show. Those rows are near misses: version 1.2.3
  // itself, where 1.2.2 is still warned, and oem strings that extend or reorder a known one.
  const struct {
    std::string oem;
    std::string version;
    std::string title;
    std::string text;
  } cases[] = {
      {"pelio.store", "1.3.0", "友情提示",
       "近期出现网络波动，如果您在游戏中出现异常情况，可添加我们官方人员qq为您解决处理。官方qq：10000。"},
      {"brivane", "1.2.2", "重要通知",
       "官网平台优化升级，您的版本会出现异常，请您添加我们官方人员QQ升级最新版本。官方qq：10000。"},
      // Compared as texts: 1.2.10 is below 1.2.3.
      {"brivane", "1.2.10", "重要通知",
       "官网平台优化升级，您的版本会出现异常，请您添加我们官方人员QQ升级最新版本。官方qq：10000。"},
      {"brivane", "1.2.3", "", ""},
      {"brivane.starter", "1.2.2", "", ""},
      {"zanvo", "1.3.0", "重要通知",
       "赞沃平台将于3月15日停止运营。为了保障您账号的权利，请您添加我们官方人员QQ为您的账号进行处理。以免届时无法继续"
       "游戏。官方qq：10000。"},
      {"tamsa", "1.3.0", "重要通知",
       "塔姆平台将优化升级。为了保障您账号的权利，请您添加我们官方人员QQ为您的账号进行处理。以免届时无法继续游戏。官方"
       "qq：10000。"},
      {"store.pelio", "1.3.0", "", ""},
  };
  for (const auto& [oem, version, title, text] : cases) {
    host.app.device.sOemString = oem;
    host.app.version = host.updates.latestApp = version;
    Start();
    EXPECT_EQ(BoxText(), text) << oem << " " << version;
    // While the box stands the channel login must not have happened; without a box it is done by
    // the end of Start().
    EXPECT_EQ(game().Get<client::Login>().IsChannelLogeed(), text.empty()) << oem << " " << version;
    if (text.empty()) continue;
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), title);
    Tap("确定");
    EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed()) << oem << " " << version;
  }
}

// Off the social app's branch the own-account edition logs in through its channel, and no review is presented.
TEST_F(Editions, TheOwnAccountEditionAndTheReviewBelongToTheSocialAppsBranch) {
  host.app.device.sOemString = "makerinner";
  host.config.pending = true;
  Start();
  EXPECT_FALSE(game().Get<Client>().IsIOSPerlanOem());
  EXPECT_FALSE(game().Get<Client>().IsNixaAudit());
  EXPECT_FALSE(IsOpen(UI_SDKLOGIN));
  EXPECT_TRUE(game().Get<client::Login>().IsChannelLogeed());
}

TEST_F(Editions, TheDevelopmentEditionLogsInWithItsOwnAccounts) {
  host.channel.developerEdition = true;
  Start();
  ASSERT_TRUE(IsOpen(UI_LOGIN)) << Screen();
  EXPECT_EQ(SubmitLogin("你好", "x"), "帐号名只能由数字、字母和下划线组成");
  EXPECT_EQ(SubmitLogin("a_1", "perlan1"), "帐号名或密码错误");
  // Each end of the letters and digits passes the form; the developers' list refuses it.
  EXPECT_EQ(SubmitLogin("az_AZ09", "perlan1"), "帐号名或密码错误");
  // An empty answer stands for an accepted login; the account then serves as the user id and is
  // written to the save.
  EXPECT_EQ(SubmitLogin("dev01", "perlan1"), "");
  EXPECT_FALSE(IsOpen(UI_LOGIN));
  EXPECT_EQ(game().Get<client::Login>().GetUid(), "dev01");
  EXPECT_EQ(host.files.GetSave("account"), "dev01");

  // After quitting, the new run has to fill the form from the saved account.
  host.Quit();
  Start();
  EXPECT_EQ(TextOf(UI_LOGIN, "TxtAccountEdit"), "dev01");
}

TEST_F(Editions, OldPackagesOfTheMakersPaymentAreToldToUpgrade) {
  const std::string own = host.app.device.sOemString;
  host.app.device.sOemString = "ravu";
  const std::string contact = host.config.edition.support_contact;
  // With an empty contact the expected tips would lack the number, and a client that lost it would
  // still match.
  ASSERT_FALSE(contact.empty());
  // The flag and the tip are separate: 1.2.3 isn't old, yet is still advised to update. 1.2.10
  // counts as old because versions compare as texts, where "1" sorts before "3".
  const std::vector<std::tuple<std::string, bool, std::string>> cases{
      {"1.2.10", true,
       Text("拉芙平台优化升级，您的游戏包版本过低会出现登录异常，建议添加我们官方人员qq为您解决处理。官方qq：", contact,
            "。")},
      {"1.2.3", false,
       Text("拉芙平台优化升级，您的游戏包版本较低可能出现异常情况，建议您下载最新版本，遇到问题可添加官方人员qq为您解决"
            "处"
            "理。官方qq：",
            contact)},
      {"1.3.0", false, ""},
  };
  for (const auto& [version, old, tip] : cases) {
    host.app.version = host.updates.latestApp = version;
    Start();
    EXPECT_EQ(game().Get<Client>().IsRavuOldPkg(), old) << version;
    game().Get<client::Login>().LoginTips();
    Settle();
    EXPECT_EQ(BoxText(), tip) << version;
    if (!tip.empty()) EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "重要提示") << version;
    // The status is true even where no tip was shown, as for 1.3.0.
    EXPECT_TRUE(game().Get<client::Login>().GetLoginTipsStatus());
  }
  // Another edition's old package is told nothing.
  host.app.device.sOemString = own;
  host.app.version = host.updates.latestApp = "1.2.3";
  Start();
  game().Get<client::Login>().LoginTips();
  Settle();
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(game().Get<client::Login>().GetLoginTipsStatus());
}

TEST_F(Editions, TheBindPageOpensTheMakersPageWithTheRoleInItsQuery) {
  Login(RichSave(R"({"name": "小 星"})"));
  Open(UI_BIND_PAGE);
  Tap("BtnShow");
  ASSERT_EQ(host.phone.openedUrls.size(), 1u);
  EXPECT_THAT(host.phone.openedUrls[0], testing::StartsWith(Text(host.config.edition.BIND_URL, "?uin=%22")));
  // The name travels in quotes and percent-encoded byte by byte: %22 is the quote, %E5%B0%8F is 小,
  // %20 the space and %E6%98%9F is 星.
  EXPECT_THAT(host.phone.openedUrls[0], HasSubstr("&name=%22%E5%B0%8F%20%E6%98%9F%22"));
  EXPECT_TRUE(ui().CheckGuideRecord("bind_brivane"));
  EXPECT_TRUE(IsOpen(UI_BIND_PAGE));
  Tap("BtnContinue");
  EXPECT_FALSE(IsOpen(UI_BIND_PAGE));
}

}  // namespace
}  // namespace perlan::client
