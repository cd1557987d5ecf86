#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/ui/windows.h"
#include "core/guild/protocol.h"
#include "core/star/protocol.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class FinderTabReturn : public Journey {
 protected:
  void Enter() {
    Login(PastGuideSave(R"({"base": {"level": 20}})"));
    ui().CloseOtherWindow();
    Settle();
  }
  bool Visible(std::string_view control) const { return At(UI_GUILD, control).IsVisible(); }
  void LeaveAndComeBack() {
    Tap("PageGuild/0");
    Tap("PageGuild/1");
  }
};

// Coming back to the search tab hides the empty-list text and the loading mark; they come again only with an answer.
TEST_F(FinderTabReturn, ComingBackToTheSearchTabHidesTheEmptyTextAndTheLoadingMark) {
  server.On(core::action::RANDOM_RECOMMEND, [this] {
    server.Send(core::message::RANDOM_RECOMMEND,
                core::GuildAnswer<std::vector<core::GuildEntry>>{std::vector<core::GuildEntry>{}});
  });
  Enter();
  Open(UI_GUILD, 1);
  ASSERT_TRUE(Visible("TxtNoSearchData"));
  LeaveAndComeBack();
  EXPECT_FALSE(Visible("TxtNoSearchData"));

  server.On(core::action::SEARCH_GUILD, [] {});
  Tap("BtnSearchBox");
  Type("999999");
  Tap("BtnSearch");
  ASSERT_TRUE(Visible("ImgSearchLoading"));
  LeaveAndComeBack();
  EXPECT_FALSE(Visible("ImgSearchLoading"));
}

// A member has the ladder alone, with its rank head: asked for the search tab, the window keeps to the ladder.
TEST_F(FinderTabReturn, AMemberKeepsToTheLadder) {
  Enter();
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
  Settle();
  CloseBox();
  Open(UI_GUILD, 1);
  EXPECT_EQ(TextOf(UI_GUILD, "PageGuild"), "0");
  EXPECT_FALSE(Visible("BtnGuildSearch"));
  EXPECT_FALSE(Visible("BtnGuildCreate"));
  EXPECT_TRUE(Visible("TableHeadRank"));
  EXPECT_FALSE(Visible("TableHead"));
}

}  // namespace
}  // namespace perlan::client
