// A portrait of the last search's player that comes in while the next number is being searched redraws nothing of
// the forgotten answer.
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "core/player/profile_protocol.h"
#include "standin/server/addresses.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Searches for two numbers in turn while the picture for the first answer is held back, so that it
// lands during the second search. The portrait is delayed by SEARCH_REFRESH_TIME + 5 seconds and
// the second search starts after about SEARCH_REFRESH_TIME + 1, so the picture is due some 4
// seconds into the last 6-second wait.
class SearchRedraw : public Journey {
 protected:
  void Search(std::string_view number) {
    Tap("BtnAccount");
    Type(number);
    Tap("BtnAction");
  }
};

TEST_F(SearchRedraw, APortraitAfterANewSearchDrawsNoStaleRow) {
  Login(PastGuideSave());
  Wait({.seconds = 2});
  const std::string portrait = Text(standin::PICTURES_URL, "album/searched-1-?.jpg");
  server.On(core::action::SEARCH_BY_ACCOUNT, [&](const std::string&) {
    server.Send(core::message::SEARCH_BY_ACCOUNT,
                std::optional(std::vector<core::PlayerSearchEntry>{{.account = "200001", .portrait = portrait}}));
  });
  host.web.ScriptOnce("searched-1-", {.delay = core::SEARCH_REFRESH_TIME + 5});
  Open(UI_LBS);
  Search("200001");
  ASSERT_EQ(At(UI_LBS, "TbvSearchList").Cells().size(), 1u) << Screen();
  Wait({.seconds = core::SEARCH_REFRESH_TIME + 1});
  server.DelayOnce("search_by_account", 10);
  Search("200002");
  // The new search must have dropped the old answer before the portrait comes.
  ASSERT_EQ(game().Get<Lbs>().GetSearchResult(), nullptr);
  Wait({.seconds = 6});
  EXPECT_TRUE(IsOpen(UI_LBS));
  EXPECT_TRUE(At(UI_LBS, "ImgSearchLoading").IsVisible()) << "still searching";
}

}  // namespace
}  // namespace perlan::client
