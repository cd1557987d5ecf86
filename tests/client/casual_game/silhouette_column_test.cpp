// The silhouette game's column: five slots from top to bottom, the middle one full size and opaque, the others
// smaller and fainter the further they stand from it.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class SilhouetteColumn : public Journey {
 protected:
  struct Slot {
    host::Point position;
    Number look;  // scale and opacity alike
  };
  static constexpr Slot SLOTS[] = {
      {{0.5, 0.94}, 0.1}, {{0.5, 0.81}, 0.7}, {{0.5, 0.5}, 1}, {{0.5, 0.19}, 0.7}, {{0.5, 0.06}, 0.1}};

  // Each image of the column, in the order of the slots it stands in, is there in its slot's look; only those
  // given as shown are visible.
  void ExpectColumn(const std::vector<int>& images, const std::vector<bool>& shown) {
    for (int slot = 0; slot < 5; ++slot) {
      SCOPED_TRACE(Text("slot ", slot + 1));
      const standin::Control& view = At(UI_GAME2_FIND_BY_SHADOW, Text("imgShadow", images[slot]));
      EXPECT_EQ(view.GetPosition(), SLOTS[slot].position);
      EXPECT_NEAR(view.scale().x, SLOTS[slot].look, 1e-9);
      EXPECT_NEAR(view.opacity(), SLOTS[slot].look, 1e-9);
      EXPECT_EQ(view.IsVisible(), shown[slot]);
    }
  }
};

// The top slot waits hidden for the next silhouette, the two below the middle are out of sight until the column
// moves; a right answer moves every image one slot down and brings the lowest back to the top.
TEST_F(SilhouetteColumn, EachImageTakesItsSlotsPlaceSizeAndOpacity) {
  Login();
  game().Get<CasualGame>().enterGame(2);
  Settle();
  ASSERT_TRUE(game().Get<CasualGame>().curGame().running) << Screen();
  ExpectColumn({1, 2, 3, 4, 5}, {false, true, true, false, false});
  const std::string asked = lesson::AskedSilhouette(host);
  Tap(Text("btnSelectBg", lesson::RightSilhouetteCard(host)));
  host.Wait(1);
  Settle();
  ExpectColumn({5, 1, 2, 3, 4}, {false, true, true, true, false});
  EXPECT_EQ(lesson::Garment(At(UI_GAME2_FIND_BY_SHADOW, "imgShadow3")), asked) << "the answered one shows its garment";
}

// When the game ends, while its result is awaited, the whole column and every card are hidden: here after a right
// answer, which brought the first image into view, at the hardest difficulty, which deals all ten cards.
TEST_F(SilhouetteColumn, TheEndHidesTheColumnAndTheCards) {
  Login(RichSave(R"({"stage": {"history": [{"id": 2, "difficulty": 3, "finish": 1, "daily": 0,
                                             "time": {"week": 2922, "msec": 266000000}}]}})"));
  game().Get<CasualGame>().enterGame(2);
  Settle();
  ASSERT_TRUE(game().Get<CasualGame>().curGame().running) << Screen();
  ASSERT_EQ(game().Get<CasualGame>().curGame().difficulty, 3);
  Tap(Text("btnSelectBg", lesson::RightSilhouetteCard(host)));
  host.Wait(1);
  Settle();
  ASSERT_TRUE(At(UI_GAME2_FIND_BY_SHADOW, "imgShadow1").IsVisible());
  ASSERT_TRUE(At(UI_GAME2_FIND_BY_SHADOW, "img10").IsVisible());
  server.DelayOnce("leave_stage", 5);
  game().Get<CasualGame>().endGame(false);
  ASSERT_TRUE(IsOpen(UI_GAME2_FIND_BY_SHADOW));
  std::vector<std::string> shown;
  for (int slot = 1; slot <= 5; ++slot) {
    if (At(UI_GAME2_FIND_BY_SHADOW, Text("imgShadow", slot)).IsVisible()) shown.push_back(Text("imgShadow", slot));
  }
  for (int place = 1; place <= 10; ++place) {
    if (At(UI_GAME2_FIND_BY_SHADOW, Text("img", place)).IsVisible()) shown.push_back(Text("img", place));
  }
  EXPECT_THAT(shown, testing::IsEmpty());
  Wait({.seconds = 6});
}

// A right answer makes the asked silhouette's frame blink and beat: it fades and shrinks to 0.8, and comes back whole.
TEST_F(SilhouetteColumn, ARightAnswerBeatsTheAskedSilhouettesFrame) {
  Login();
  game().Get<CasualGame>().enterGame(2);
  Settle();
  ASSERT_TRUE(game().Get<CasualGame>().curGame().running) << Screen();
  const standin::Control& frame = At(UI_GAME2_FIND_BY_SHADOW, "imgNowShadowFrame");
  ui().OnMessage({.window = std::string(UI_GAME2_FIND_BY_SHADOW.name),
                  .control = Text("btnSelectBg", lesson::RightSilhouetteCard(host))});
  Number leastScale = 1;
  Number leastOpacity = 1;
  for (int step = 0; step < 60; ++step, host.Frame()) {
    leastScale = std::min(leastScale, frame.scale().x);
    leastOpacity = std::min(leastOpacity, frame.opacity());
  }
  Settle();
  EXPECT_NEAR(leastScale, 0.8, 0.05);
  EXPECT_LT(leastOpacity, 0.5);
  EXPECT_EQ(frame.scale().x, 1);
  EXPECT_EQ(frame.opacity(), 1);
}

}  // namespace
}  // namespace perlan::client
