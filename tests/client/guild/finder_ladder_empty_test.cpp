#include "client/guild/windows.h"
#include "client/ui/windows.h"
#include "core/guild/protocol.h"
#include "core/star/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class FinderLadderEmpty : public Journey {};

// An empty ladder says it has no academies once its answer comes, and the loading mark goes with the answer.
TEST_F(FinderLadderEmpty, AnEmptyLadderSaysSoOnceAnswered) {
  server.On(core::action::QUERY_GUILD_LADDER, [] {});
  Login(PastGuideSave(R"({"base": {"level": 20}})"));
  ui().CloseOtherWindow();
  Settle();
  Open(UI_GUILD);
  EXPECT_TRUE(At(UI_GUILD, "ImgGuildLoading").IsVisible());
  EXPECT_FALSE(At(UI_GUILD, "TxtNoRankData").IsVisible());
  Receive(core::message::QUERY_GUILD_LADDER,
          core::GuildAnswer<std::vector<core::GuildEntry>>{std::vector<core::GuildEntry>{}});
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_GUILD, "ImgGuildLoading").IsVisible());
  EXPECT_TRUE(At(UI_GUILD, "TxtNoRankData").IsVisible());
  EXPECT_TRUE(At(UI_GUILD, "TbvGuildList").Cells().empty());
}

}  // namespace
}  // namespace perlan::client
