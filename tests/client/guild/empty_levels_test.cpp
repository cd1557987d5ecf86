// The academy's front page opens its hall, interviews and shop at any level, even under a level table that has no
// rows, where the academy's level is 0.
#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "core/me/me.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class EmptyLevels : public Journey {};

TEST_F(EmptyLevels, TheHallInterviewsAndShopAreOpenAtLevelZero) {
  files.Override("/common/guild/level.csv", "level,exp,member_max\n");
  Login(PastGuideSave(R"({"base": {"level": 35, "money3": 500}})"));
  ui().CloseOtherWindow();
  Settle();
  ASSERT_TRUE(game().Get<Guild>().CreateGuild("梦想学院", 1, {}));
  Wait({.seconds = 2});
  ui().CloseOtherWindow();
  Settle();
  ASSERT_TRUE(core().Get<core::Me>().GetPlayerGuildInfo() && core().Get<core::Me>().GetPlayerGuildInfo()->sGuildId);
  Open(UI_GUILD_HOME);
  Wait({.seconds = 1});
  EXPECT_EQ(TextOf(UI_GUILD_HOME, "TxtLevel"), "0");
  const std::vector<std::map<int, std::string>> tiles = {
      {{1, "image/ui/guild/act_hall"}},
      {{1, "image/ui/guild/act_view"}},
      {{1, "image/ui/guild/act_shop"}},
      {{1, "image/ui/guild/act_locked"}, {2, " 3"}, {3, " 星顾问"}},
      {{1, "image/ui/guild/act_locked"}, {2, " 2"}, {3, " 星福利"}},
      {{1, "image/ui/guild/act_more"}},
  };
  for (int tile = 0; tile < Count(tiles); ++tile) {
    EXPECT_EQ(CellParts(At(UI_GUILD_HOME, "GrdActList"), tile), tiles[tile]) << tile;
  }
}

}  // namespace
}  // namespace perlan::client
