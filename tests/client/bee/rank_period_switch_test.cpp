#include "client/bee/windows.h"
#include "client/ui/windows.h"
#include "core/bee/protocol.h"
#include "party_support.h"
#include "standin/host/control.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 600) * 1000};

class RankPeriodSwitch : public Journey {
 protected:
  RankPeriodSwitch() : Journey({.now = EVENING}) {}
  void Press(std::string_view button) { const_cast<standin::Control&>(At(UI_BEE_RANK, button)).Press(); }
};

// Switching the period asks for its list at the touch: two switches before the next frame still ask for the last
// period's members that were passed through.
TEST_F(RankPeriodSwitch, EachSwitchAsksForItsPeriodAtOnce) {
  party::PutParties(host, {party::Held("MINE", party::STAYS, EVENING, {ACCOUNT})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RANK, {.nPage = 1});
  Settle();
  const List before = Sent("bee_info");
  Press("BtnLastPhase");
  Press("BtnLastPhase");
  const List after = Sent("bee_info");
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.back(), test::Json(R"({"last": true})"));
  Settle();
  EXPECT_EQ(TextOf(UI_BEE_RANK, "BtnLastPhase"), "上期排行榜");
}

// Until the other period's list is drawn, the table is empty under the loading mark.
TEST_F(RankPeriodSwitch, TheSwitchEmptiesTheTableUnderTheLoadingMark) {
  party::PutParties(host, {party::Held("MINE", party::STAYS, EVENING, {ACCOUNT})});
  Login(party::HostSave());
  ui().CloseOtherWindow();
  Open(UI_BEE_RANK, {.nPage = 1});
  Settle();
  ASSERT_FALSE(At(UI_BEE_RANK, "ImgLoading").IsVisible());
  ASSERT_FALSE(At(UI_BEE_RANK, "TbvMemberList").Cells().empty());
  server.On(core::action::BEE_INFO, [] {});
  Tap("BtnLastPhase");
  EXPECT_TRUE(At(UI_BEE_RANK, "ImgLoading").IsVisible());
  EXPECT_TRUE(At(UI_BEE_RANK, "TbvMemberList").Cells().empty());
}

}  // namespace
}  // namespace perlan::client
