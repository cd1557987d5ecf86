// A role made through the maker's account is bound to it, and the next start lists it.
#include "client/login/login.h"
#include "client/login/windows.h"
#include "client/runtime/client.h"
#include "core/me/me.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// The social edition on a fresh home, whose player has only the maker's sample account.
class MakerBind : public Journey {
 protected:
  // Sets only the device string; the test calls Start() itself, because it starts twice and checks
  // the box of the first start.
  void SetUp() override { host.app.device.sOemString = "nixa"; }

  void LogIn() {
    Tap("BtnAccount");
    Type("maker9701");
    Tap("BtnPassword");
    Type("perlan9701");
    Tap("BtnLogin");
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
    Tap("BtnEnterGame");
  }

  // A failed ASSERT here returns from this helper only and the test runs on, so the caller checks
  // GetPlayer() itself.
  void MakeRole(std::string_view name) {
    ASSERT_TRUE(IsOpen(UI_CREATEROLE)) << Screen();
    Tap("BtnInputName");
    Type(name);
    Tap("BtnSure");
    Tap("BtnCaptcha");
    Type(standin::GameServer::CAPTCHA);
    // Named with its window, since UI_NOTICE_CONFIRM has a BtnOk too.
    Tap("UI_CAPTCHA.BtnOk");
    Wait({.seconds = 5});
  }
};

TEST_F(MakerBind, ARoleMadeThroughTheMakerAccountIsListedAtTheNextStart) {
  Start();
  // Nothing is bound on this phone yet.
  EXPECT_EQ(CloseBox(), "我们发现您的角色异常，请添加我们的客服qq：10000，为您后续处理。");
  ASSERT_TRUE(IsOpen(UI_LOGIN_NIXA)) << Screen();
  LogIn();
  MakeRole("小星星");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  // Account, zone and zone name are kept as copies before host.Quit(), to compare with what the
  // second start lists and logs in.
  const std::string account = core().Get<core::Me>().GetAccount();
  const int zone = game().Get<client::Login>().GetZoneInfo()->zone;
  const std::string zoneName = game().Get<client::Login>().GetZoneInfo()->name;
  // Looked up by zone and account together; the ASSERT below ends the test before an empty
  // optional is dereferenced.
  const std::optional<BindRecord> record = ui().GetBrivaneBindInfo(zone, account);
  ASSERT_TRUE(record) << "the tool server answered with the bind";
  EXPECT_TRUE(record->check_all_zone);
  EXPECT_EQ(record->makeraccount, "maker9701");
  EXPECT_EQ(record->oem, "brivane.starter") << "the edition that the role logged in with";

  host.Quit();
  Start();
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
  ASSERT_TRUE(IsOpen(UI_ROLE_SELECT)) << Screen();
  // Row 0 as a map from part number to text; at() throws if the part is missing, which fails the
  // test as well.
  const std::map<int, std::string> row = CellParts(At(UI_ROLE_SELECT, "TbvMemberList"), 0);
  EXPECT_EQ(row.at(8), " 小星星");
  EXPECT_EQ(row.at(11), Text(" 服务器：", zone, "区，", zoneName));
  Tap("TbvMemberList/0/15");
  ASSERT_TRUE(IsOpen(UI_LOGIN_NIXA)) << Screen();
  EXPECT_EQ(TextOf(UI_LOGIN_NIXA, "TxtAccountEdit"), "maker9701");
  // No password is typed this time: picking the row filled in the account, and the login has to
  // succeed from there.
  Tap("BtnLogin");
  if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  Tap("BtnEnterGame");
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  // The same account as before the restart shows that the bound role was entered, not a new one.
  EXPECT_EQ(core().Get<core::Me>().GetAccount(), account);
}

}  // namespace
}  // namespace perlan::client
