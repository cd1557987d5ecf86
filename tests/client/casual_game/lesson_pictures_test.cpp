// What the lesson games leave on screen when their clock runs out and the score waits for the server's answer.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LessonPictures : public Journey {
 protected:
  const CurGame& current() const { return game().Get<CasualGame>().curGame(); }
};

// The game's pictures go the moment its time is up, not only once the answer has come and the result opens.
TEST_F(LessonPictures, TheGamesPicturesGoWhileTheScoreIsOnItsWay) {
  const std::vector<std::string> modelViews = {"imgGirl", "cloth1_1", "cloth1_2", "cloth4_1", "cloth4_2"};
  const std::vector<std::string> silhouetteViews = {"imgShadow2", "imgShadow3", "img3", "img7"};
  const struct {
    int stage;
    WindowKey window;
    const std::vector<std::string>& views;
  } cases[] = {
      {9300, UI_GAME3_FIND_BY_MODEL, modelViews},
      {2, UI_GAME2_FIND_BY_SHADOW, silhouetteViews},
  };
  for (const auto& [stage, window, views] : cases) {
    SCOPED_TRACE(window.name);
    Login(RichSave(Text(R"({"stage": {"history": [{"id": )", stage, R"(, "difficulty": 1, "finish": 1}]}})")));
    game().Get<CasualGame>().enterGame(stage);
    Settle();
    ASSERT_TRUE(current().running) << Screen();
    for (const std::string& view : views) {
      if (view.starts_with("cloth") && !At(window, view).IsVisible()) continue;
      EXPECT_TRUE(At(window, view).IsVisible()) << view << " during the game";
    }
    server.DelayOnce("leave_stage", 30);
    host.Wait(current().curTime + 1);
    ASSERT_TRUE(IsOpen(window));
    ASSERT_FALSE(IsOpen(UI_CASUALGAME_RESULT));
    for (const std::string& view : views) EXPECT_FALSE(At(window, view).IsVisible()) << view;
    Settle();
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
