// Every academy window opens from where a player opens it: the right menu's academy button leads to the home, the
// home to its activities, management, renaming and the ladder, and the advisers' screen to their ladders, records
// and favour items. The sample social veteran heads an academy of level 3 and holds a raising and a lowering ticket.
#include "client/guild/windows.h"
#include "client/main_screen/windows.h"
#include "client/ui/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class AcademyWaysIn : public Journey {
 protected:
  // Her Saturday night, inside the welfare hours.
  AcademyWaysIn() : Journey({.now = {2923, 126'300'000}}) {}

  void Enter() {
    host.AddSampleRole("social");
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 3});
    for (int popups = 0; popups < 10 && Screen().find("(BtnRightMenu)") == std::string::npos; ++popups) {
      Tap(Screen().find("(BtnClose)") != std::string::npos ? "BtnClose" : "BtnOk");  // the day's pop-ups
      Wait({.seconds = 1});
    }
  }

  // Taps and lets the answers come; the window is then open.
  void Go(std::string_view target, WindowKey window) {
    Tap(target);
    Wait({.seconds = 1});
    EXPECT_TRUE(IsOpen(window)) << target << " opens " << window.name << "\n" << Screen();
  }
};

TEST_F(AcademyWaysIn, EachWindowOpensFromTheMenuTheHomeOrTheAdvisers) {
  Enter();
  Go("BtnRightMenu", UI_RIGHTMENU);
  Go("BtnVertical5", UI_GUILD_HOME);  // the academy's button, last of the column
  for (const auto& [target, window] :
       std::initializer_list<std::pair<std::string_view, WindowKey>>{{"GrdActList/0", UI_GUILD_HALL},
                                                                     {"GrdActList/1", UI_GUILD_VIEW},
                                                                     {"GrdActList/2", UI_GUILD_EXCHANGE_LIST},
                                                                     {"GrdActList/4", UI_GUILD_WELFARE},
                                                                     {"BtnManage", UI_GUILD_MANAGE}}) {
    Go(target, window);
    Go("BtnClose", UI_GUILD_HOME);
  }
  Go("BtnChangeName", UI_GUILD_CHANGENAME);
  Tap("BtnClose");
  Go("BtnRank", UI_GUILD);
  Tap("BtnClose");

  Go("GrdActList/3", UI_GUILD_ADVISER);
  Go("TbvStarList/0/7", UI_GUILD_ADVISER_ITEM);  // raising, with the one ticket held
  Tap("BtnReturn");
  Go("BtnRank", UI_GUILD_ADVISER_LADDER);
  Go("BtnHistoryRank", UI_GUILD_ADVISER_HISTORY);
  Go("BtnHistoryRank", UI_GUILD_ADVISER);
  Go("BtnRecord", UI_GUILD_ADVISER_RECORD);
  Go("BtnClose", UI_GUILD_ADVISER);
  Go("TbvStarList/0/6", UI_GUILD_ADVISER_BAD);
  Go("TbvGuildList/0/9", UI_GUILD_ADVISER_ITEM);  // a rival's row, with the one lowering ticket held
  Tap("BtnReturn");
  Go("BtnClose", UI_GUILD_ADVISER);
  Go("BtnClose", UI_GUILD_HOME);
}

}  // namespace
}  // namespace perlan::client
