/*
 * Scripts the garden ranking's answer on the test server, opens the ranking window and checks
 * whether a prize notice appears, what place it names and that confirming it leads to the reward
 * window.
 */
#include "client/garden/windows.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "core/garden/social_protocol.h"
#include "core/star/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class SweatRewardNotice : public Journey {};

// The prize for yesterday's sweat tells the place the answer gives, and place 0 when it gives none.
TEST_F(SweatRewardNotice, TellsThePlaceOfYesterdayOrNoneAtAll) {
  const std::pair<std::optional<int>, std::string> cases[] = {
      {3, "恭喜您在昨日的辛勤排行榜中排行第3，点击确定领取奖品!"},
      {std::nullopt, "恭喜您在昨日的辛勤排行榜中排行第0，点击确定领取奖品!"},
  };
  // Each case logs in afresh and logs out at its end, so the second notice can't be a leftover of
  // the first.
  for (const auto& [place, notice] : cases) {
    Login(PastGuideSave());
    ui().CloseOtherWindow();
    Settle();
    // The handler must be in place before the window opens, and it keeps its own copy of the
    // place.
    server.On(core::action::GET_GARDEN_RANK, [this, place = place](const core::GardenRankQuery& query) {
      core::GardenRank rank{{.type = query.type, .reward_rank = place}};
      core::GardenRankEntry leader{{.account = "100001", .name = "闪耀的前辈", .level = 20}};
      leader.sweat = 120;
      // The one leader listed is another account: the 3 in the notice comes from reward_rank, not
      // from a position in this list.
      rank.list = {leader};
      rank.reward_item = core::ItemStack{.id = 6203, .count = 2};
      server.Send(core::message::GET_GARDEN_RANK, rank);
    });
    Open(UI_GARDEN_RANK);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "辛勤排行");
    EXPECT_EQ(BoxText(), notice);
    Tap("确定");
    EXPECT_TRUE(IsOpen(UI_RECVREWARD));
    Logout();
  }
}

// A place without a prize brings no notice.
TEST_F(SweatRewardNotice, APlaceWithoutAPrizeIsNotTold) {
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Settle();
  server.On(core::action::GET_GARDEN_RANK, [this](const core::GardenRankQuery& query) {
    // Place 3 again, as in the first case above, but reward_item stays unset.
    core::GardenRank rank{{.type = query.type, .reward_rank = 3}};
    rank.list = std::vector<core::GardenRankEntry>{};
    server.Send(core::message::GET_GARDEN_RANK, rank);
  });
  Open(UI_GARDEN_RANK);
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
}

}  // namespace
}  // namespace perlan::client
