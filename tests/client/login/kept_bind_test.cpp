// The social edition asks the tool server whether a role is bound to a maker account only until it has kept the
// answer: the next login of that role asks nothing.
#include "client/login/login.h"
#include "client/login/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class KeptBind : public Journey {
 protected:
  void SetUp() override {
    host.app.device.sOemString = "nixa";
    host.AddSampleRole("veteran");
    // The sample role must be added first: value() throws if no role is bound to "player".
    account = server.FindBoundRole("player").value().account;
    server.WriteTable("maker_accounts", Record{{"maker01", "secret1"}});
    // The key joins zone and account, the same pair under which the test later looks up the kept
    // record.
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

  // Counts over the requests made so far, not since the last login, so a login that asks nothing
  // leaves the number as it was.
  long Asked() const {
    return std::ranges::count_if(host.web.requested,
                                 [](const std::string& url) { return HasText(url, "check_brivane_bind"); });
  }

  std::string account;
};

TEST_F(KeptBind, TheNextLoginAsksNothing) {
  // Scripted before Start(), which asks for the package list; login_way 0 leads to the channel's
  // own login, the route on which the bind is checked.
  host.web.ScriptOnce("pkg_list", host.web.Json(Record{{"ret", 0}, {"login_way", 0}}));
  Start();
  Enter();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  EXPECT_EQ(Asked(), 1);
  const std::optional<BindRecord> record = ui().GetBrivaneBindInfo(2, account);
  ASSERT_TRUE(record && record->check_all_zone);
  Logout();
  Enter();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
  // Still 1: the first login asked, and the second made do with the kept record.
  EXPECT_EQ(Asked(), 1);
}

}  // namespace
}  // namespace perlan::client
