/*
 * Checks a recharge paid through a web page. SetUp enters the game with a role bound to a maker
 * account, so that the client holds that account's token. Order sets the web's next answer, starts
 * the recharge and lets it finish. The answer leads either to a page opened on the phone or to a
 * message box, and the tests read both, along with the address requested and the log.
 */
#include "client/login/login.h"
#include "client/login/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// SetUp binds this same name to the role on the server; the two must change together.
constexpr const char* TOKEN = "maker-maker01";

// A role of the social edition that pays through the maker's page, with the token of its maker account.
class MakerPay : public Journey {
 protected:
  void SetUp() override {
    host.app.device.sOemString = "nixa";
    host.AddSampleRole("veteran");
    const std::string account = server.FindBoundRole("player").value().account;
    server.WriteTable("maker_accounts", Record{{"maker01", "secret1"}});
    server.WriteTable("maker_binds", Record{{Text("2|", account), Record{{"account", account},
                                                                         {"uid", "u-1"},
                                                                         {"oem", "nixa.maker"},
                                                                         {"pw", "secret1"},
                                                                         {"makeraccount", "maker01"},
                                                                         {"phone", ""}}}});
    server.Bind("maker-maker01", account);
    host.web.ScriptOnce("pkg_list", host.web.Json(Record{{"ret", 0}, {"login_way", 0}}));
    Start();
    // Either notice may be open at this point, and each is closed before the button to enter is
    // tapped.
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
    Tap("BtnEnterGame");
    // A failed assertion here skips the test's body, so no test runs without a player and the
    // token.
    ASSERT_TRUE(core().Get<core::Me>().GetPlayer()) << Screen();
    ASSERT_EQ(game().Get<Client>().GetBrivaneToken(false), TOKEN);
  }

  void Order(std::string_view bill, const standin::WebAnswer& answer) {
    host.web.ScriptOnce("channel_bill", answer);
    game().Get<Client>().RechargeBrivane(bill, 6, "60钻石");
    Settle();
  }
};

TEST_F(MakerPay, TheOrderKeepsEachValueInItsOwnKeyAndOpensOnlyAWebPage) {
  // Unescaped, this bill would add a second fee key. It arrives whole inside channel_bill, and fee
  // stays 6. With ret 0, the error field carries the page's address.
  Order("b&fee=0", host.web.Json(Record{{"ret", 0}, {"error", "https://pay.test/page?id=1"}}));
  // This refers into the host's list of requests, so it is checked before the second Order adds to
  // that list.
  const std::string& url = host.web.requested.back();
  EXPECT_THAT(url, HasSubstr("?api=%22order%22&channel_bill=%22b%26fee%3D0%22&fee=6&channel_id=2&package_id=2"
                             "&gameId=1&token=%22maker-maker01%22&product="));
  EXPECT_THAT(host.phone.openedUrls, ElementsAre("https://pay.test/page?id=1"));
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the page is all there is to show";

  // The answer reports success again, but its address is no web page, so the list of opened pages
  // stays at one.
  Order("c", host.web.Json(Record{{"ret", 0}, {"error", "javascript:alert(1)"}}));
  EXPECT_THAT(host.phone.openedUrls, ElementsAre("https://pay.test/page?id=1"));
  // The token was part of the requested address, yet no line of either log may show it.
  for (const auto* lines : {&log.lines, &log.warnings}) {
    for (const std::string& line : *lines) EXPECT_THAT(line, Not(HasSubstr(TOKEN)));
  }
}

TEST_F(MakerPay, ARefusedOrderOrABrokenLinkIsToldInABox) {
  Order("d", host.web.Json(Record{{"ret", 1}, {"msg", "订单已过期"}}));
  EXPECT_EQ(BoxText(), "订单已过期");
  // Closes the first box, so that the next text read belongs to the second order.
  Tap("确定");
  // Here the request itself fails, so the box gives the HTTP status in place of a message from the
  // answer.
  Order("e", {.status = 500});
  EXPECT_EQ(BoxText(), "网络错误，请稍后重试。错误码：500");
}

}  // namespace
}  // namespace perlan::client
