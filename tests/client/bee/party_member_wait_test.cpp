// The names of another's party, opened from the list: the window waits for the party's record, and a party that is
// gone by the time the answer comes takes the player back to the list.
#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "core/bee/answers.h"
#include "core/bee/protocol.h"
#include "host/widget_event.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int VIEW = 10;

class PartyNamesWait : public Journey {
 protected:
  PartyNamesWait() : Journey({.now = party::WEDNESDAY}) {}
};

TEST_F(PartyNamesWait, TheNamesWaitForThePartyAndAGonePartyLeadsBackToTheList) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  party::PutParties(host, {party::Held("THEIRS", party::STAYS, party::WEDNESDAY)});
  Open(UI_BEE, 0);
  Settle();
  std::optional<core::BeeInfoQuery> asked;
  server.On(core::action::BEE_INFO, [&asked](const core::BeeInfoQuery& query) { asked = query; });
  Tap(Text("TbvBeeList/0/", VIEW));
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->bee_id, "THEIRS");
  Wait({.seconds = 5});
  ASSERT_TRUE(IsOpen(UI_BEE_MEMBER)) << "the answer is still on its way";
  EXPECT_TRUE(At(UI_BEE_MEMBER, "TbvMemberList").Cells().empty());

  core::BeeInfoAnswer gone;
  gone.bee_id = "THEIRS";
  gone.time = server.Now();
  Receive(core::message::BEE_INFO, gone);
  EXPECT_FALSE(IsOpen(UI_BEE_MEMBER));
  EXPECT_TRUE(IsOpen(UI_BEE));
}

// A row button that the host reports past the last row, as after the list shrank beneath it, does nothing.
TEST_F(PartyNamesWait, AButtonPastTheLastRowDoesNothing) {
  Login(party::HostSave());
  ui().CloseOtherWindow();
  party::PutParties(host, {party::Held("THEIRS", party::STAYS, party::WEDNESDAY)});
  Open(UI_BEE, 0);
  Settle();
  const std::string shown = Screen();
  for (const int row : {1, -1}) {
    ui().OnMessage({.message = host::HOST_MSG_TBV_CELL_BTN_TOUCHED,
                    .window = std::string(UI_BEE.name),
                    .control = "TbvBeeList",
                    .id = row,
                    .tag = VIEW});
    Settle();
    EXPECT_FALSE(IsOpen(UI_BEE_MEMBER)) << row;
    EXPECT_EQ(Screen(), shown) << row;
  }
}

}  // namespace
}  // namespace perlan::client
