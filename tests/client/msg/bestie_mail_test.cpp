#include "client/bestie/two_besties.h"

namespace perlan::client {
namespace {

using testing::Contains;

// The application accepted and the bond built, the application's row leaves the open mailbox at once.
TEST_F(BestiePair, AnAcceptedApplicationLeavesTheOpenMailbox) {
  a.host.Wait(2);
  ASSERT_TRUE(a.game().Get<Bestie>().BestieApply({.account = b.account}));
  SettleBoth();
  a.game().Get<Ui>().CloseWindow(UI_MSGBOX);
  b.Tap("BtnMsgNotify");
  SettleBoth();
  const auto rows = [this] { return At(b, UI_MSG, "TbvGamMsgList").Cells(); };
  ASSERT_THAT(rows(), Contains(HasSubstr("想与你建立闺蜜关系")));
  TapMail(b, "想与你建立闺蜜关系");
  b.Tap("同意");
  b.Tap("BtnExchange");
  SettleBoth();
  b.game().Get<Ui>().CloseWindow(UI_MSGBOX);
  ASSERT_EQ(b.game().Get<Bestie>().GetBestieAccount(), a.account) << b.Screen();
  ASSERT_TRUE(IsOpen(b, UI_MSG));
  EXPECT_THAT(rows(), Not(Contains(HasSubstr("想与你建立闺蜜关系")))) << b.Screen();
}

}  // namespace
}  // namespace perlan::client
