#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"

namespace perlan::client {
namespace {

class OutfitViewer : public Dressing {};

TEST_F(OutfitViewer, ShowsThePiecesButNotTheFaceAndSaysWhereTheyCanBeHad) {
  Enter(PastGuideSave());
  bool reopened = false;
  Open(UI_WEARING, {.wearing = {290001, 300001, 310001, 330017, 348012, 190002, 191000},
                    .sLastUI = UI_SUIT,
                    .fnReopen = [&reopened] { reopened = true; }});
  EXPECT_TRUE(At(UI_WEARING, "AvtMiddle").IsVisible());
  EXPECT_FALSE(At(UI_WEARING, "AvtLeft").IsVisible());
  EXPECT_TRUE(CanTap("GrdWearing/2"));
  EXPECT_FALSE(CanTap("GrdWearing/3"));

  const std::vector<std::pair<int, std::string>> sources{
      {0, "可以在化妆间购买"}, {1, "可以在衣帽间购买"}, {2, "可以通过会员大礼包获得"}};
  for (const auto& [cell, source] : sources) {
    Tap(Text("GrdWearing/", cell));
    Tap(Text("GrdWearing/", cell, "/6"));
    EXPECT_EQ(BoxText(), source) << cell;
    Tap("确定");
  }
  EXPECT_EQ(TextOf(UI_WEARING, "TxtName"), "跃动的红");
  Tap("BtnClose");
  EXPECT_TRUE(reopened);
}

TEST_F(OutfitViewer, TwoChildrenStandGirlLeftAndBoyRight) {
  Enter(PastGuideSave());
  Open(UI_WEARING, {.wearing = {290001, 190002}, .baby = {{core::PLAYER_MALE, {814601}}, {core::PLAYER_FEMALE, {}}}});
  for (const char* view : {"AvtLeft", "AvtMiddle", "AvtRight"}) EXPECT_TRUE(At(UI_WEARING, view).IsVisible()) << view;
  EXPECT_TRUE(CanTap("GrdWearing/1"));
}

}  // namespace
}  // namespace perlan::client
