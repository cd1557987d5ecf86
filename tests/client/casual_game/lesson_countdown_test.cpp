// A lesson opens with its countdown: 3, 2 and 1, each for 0.8 seconds, then "Go", after which play starts.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LessonCountdown : public Journey {};

TEST_F(LessonCountdown, ThreeTwoOneThenGo) {
  Login();
  game().Get<CasualGame>().enterGame(3);
  // Joins the names of all visible figures, so two showing at once, or none, fails the comparison
  // with a single name.
  const auto shown = [this] {
    std::string figures;
    for (const char* figure : {"ImgCount3", "ImgCount2", "ImgCount1", "ImgGo"}) {
      if (At(UI_CASUALGAME_COMMON, figure).IsVisible()) figures += Text(figures.empty() ? "" : " ", figure);
    }
    return figures;
  };
  // Samples sit 0.1 s inside each figure's edges: the 2 stands from 0.8 to 1.6, so it is checked
  // at 0.9 and 1.5.
  const struct {
    Number at;
    std::string figures;
  } moments[] = {{0.1, "ImgCount3"}, {0.7, "ImgCount3"}, {0.9, "ImgCount2"}, {1.5, "ImgCount2"},
                 {1.7, "ImgCount1"}, {2.3, "ImgCount1"}, {2.5, "ImgGo"}};
  Number now = 0;
  for (const auto& [at, figures] : moments) {
    // The moments count from the start and must ascend; from 0.7 to 0.9 this waits 0.2.
    host.Wait(at - now);
    now = at;
    EXPECT_EQ(shown(), figures) << at;
    EXPECT_FALSE(game().Get<CasualGame>().curGame().running) << at;
  }
  host.Wait(1);
  EXPECT_TRUE(game().Get<CasualGame>().curGame().running);
}

}  // namespace
}  // namespace perlan::client
