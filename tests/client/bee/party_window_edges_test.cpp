// The party's list windows at their edges: portraits that fail, empty pages, touches on rows that change under them.
#include <algorithm>

#include "client/bee/bee.h"
#include "client/bee/windows.h"
#include "core/bee/bee.h"
#include "party_support.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr TimeStamp EVENING{party::WEDNESDAY.week, party::WEDNESDAY.msec + (party::TO_EVENING + 300) * 1000};

class PartyWindowEdges : public Journey {
 protected:
  PartyWindowEdges() : Journey({.now = EVENING}) {}

  // The player hosts a party of today that `party::STAYS` has joined, and both are in it.
  core::BeeRecord& Hosting() {
    held_ = party::Held("BEE40", ACCOUNT, EVENING, {party::STAYS});
    return held_;
  }
  void Enter() {
    party::PutParties(host, {held_});
    Login(party::HostSave());
    ui().CloseOtherWindow();
    Settle();
  }
  // How many times a portrait of `account` was asked for.
  int PortraitAsks(const std::string& account) const {
    return static_cast<int>(std::ranges::count_if(host.web.requested, [&](const std::string& url) {
      return url.find(Text("/album/", account, "-1")) != std::string::npos;
    }));
  }

  core::BeeRecord held_;
};

// A buyer's portrait that could not be had keeps the loading mark over the placeholder and is not asked for again
// while the log stays open; the next opening asks anew.
TEST_F(PartyWindowEdges, APurchaseLogKeepsTheMarkOfAPortraitThatFailed) {
  Hosting().game[core::BEE_GAME_TYPE_FASHION].buy_list = {
      {.account = party::STAYS, .type = core::BEE_GAME_TYPE_FASHION}};
  Enter();
  host.web.ScriptOnce(Text(party::STAYS, "-1"), {.status = 404});
  Open(UI_BEE_BUY_GAME_LOG, core::BEE_GAME_TYPE_FASHION);
  Wait({.seconds = 3});
  const auto row = [this] { return At(UI_BEE_BUY_GAME_LOG, "TbvLog").Cells(true).at(0); };
  EXPECT_THAT(row(), AllOf(HasSubstr("base_pic_size_3"), HasSubstr("network_connect_size_3")));
  Tap("TbvLog/0");
  Wait({.seconds = 3});
  EXPECT_THAT(row(), AllOf(HasSubstr("frame_size_21_sl_9sprite"), HasSubstr("network_connect_size_3")));
  EXPECT_EQ(PortraitAsks(party::STAYS), 1);

  ui().CloseWindow(UI_BEE_BUY_GAME_LOG);
  Open(UI_BEE_BUY_GAME_LOG, core::BEE_GAME_TYPE_FASHION);
  Wait({.seconds = 3});
  EXPECT_EQ(PortraitAsks(party::STAYS), 2);
  EXPECT_THAT(row(), AllOf(HasSubstr("/album/200003-1-"), Not(HasSubstr("network_connect"))));
}

}  // namespace
}  // namespace perlan::client
