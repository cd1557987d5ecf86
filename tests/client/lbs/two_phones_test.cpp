// Two players find each other on one server: by number, nearby, and on the card with what the other wrote.
#include "client/ladder/windows.h"
#include "client/lbs/lbs.h"
#include "client/lbs/windows.h"
#include "client/ui/ui.h"
#include "support/client/two_players.h"

namespace perlan::client {
namespace {

using FindEachOther = TwoPlayers;

TEST_F(FindEachOther, OneFindsTheOtherByNumberNearbyAndSeesTheEditedProfile) {
  a.Login(test::PastGuideSave());
  b.Login(test::PastGuideSave(R"({"name": "邻家小妹"})"));
  SettleBoth();

  // The second edits her address, which the first then reads on her card.
  b.game().Get<Ui>().OpenWindow(UI_PERSONALINFO);
  b.Settle();
  b.Tap("BtnModifyInfo");
  b.Tap("BtnAddress");
  ASSERT_TRUE(b.host.phone.Type("静安寺"));
  b.Settle();
  b.Tap("BtnSave");
  b.Tap("确定");
  SettleBoth();

  a.game().Get<Ui>().OpenWindow(UI_LBS);
  a.Settle();
  a.Tap("BtnAccount");
  ASSERT_TRUE(a.host.phone.Type(b.account));
  a.Settle();
  a.Tap("BtnAction");
  EXPECT_THAT(a.Screen(), testing::HasSubstr("邻家小妹"));
  a.Tap("TbvSearchList/0/1");
  ASSERT_TRUE(a.host.windows.IsFrameOpen(UI_LBSDETAILINFO.name));
  EXPECT_EQ(a.host.windows.At(UI_LBSDETAILINFO.name, "TxtAddressInfo").Content(), "静安寺");
  a.Tap("BtnClose");

  // Both phones stand in one place, so each is the other's nearest.
  a.Tap("附近的人");
  const NearbySearchState& nearby = a.game().Get<Lbs>().GetNextAroundSearch();
  ASSERT_FALSE(nearby.tbResult.empty());
  EXPECT_EQ(nearby.tbResult.front().account, b.account);
  EXPECT_THAT(a.Screen(), testing::HasSubstr("0.00km"));
}

// The other player's child is on her card and, by its fans, on the ladder of baby fans; still so once she has left.
TEST_F(FindEachOther, AChildShowsOnTheCardAndOnTheLadderOfBabyFans) {
  a.Login(test::PastGuideSave());
  b.Login(test::PastGuideSave(R"({"name": "邻家小妹", "baby": {"list": [{"base": {
      "name": "朵朵", "sex": 1, "level": 23, "sort": 1, "growup": true, "fans": 88, "wearing": [719601]}}]}})"));
  const auto shows = [this](WindowKey window, std::string_view control) {
    return a.host.windows.At(window.name, control).Content();
  };
  for (const bool online : {true, false}) {
    if (!online) b.Logout();
    a.game().Get<Ui>().OpenWindow(UI_LBSDETAILINFO, {.sAccount = b.account});
    a.Settle();
    EXPECT_TRUE(a.host.windows.At(UI_LBSDETAILINFO.name, "AvtBaby").IsVisible()) << online;
    a.Tap("BtnBabyInfo");
    EXPECT_EQ(shows(UI_LBSDETAILINFO, "TxtBabyName"), "朵朵") << online;
    EXPECT_EQ(shows(UI_LBSDETAILINFO, "TxtBabyFansNum"), "88") << online;
    a.Tap("BtnClose");
  }
  a.game().Get<Ui>().OpenWindow(UI_LEADERBOARD, 2);
  a.Settle();
  // Between the crowd's parents, by the fans of the children.
  const std::vector<std::string> rows = a.host.windows.At(UI_LEADERBOARD.name, "TbvTopBabyFansList").Cells();
  ASSERT_EQ(rows.size(), 3u) << "the first player has no children";
  EXPECT_THAT(rows[2], testing::HasSubstr("朵朵"));
  EXPECT_THAT(rows[2], testing::HasSubstr("88"));
  a.Logout();
}

}  // namespace
}  // namespace perlan::client
