#include <set>

#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "host/widget_event.h"

#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Lesson 2 asks for the garment of the middle silhouette among the cards.
class Silhouette : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    Login();
    game().Get<CasualGame>().enterGame(2);
    Settle();
  }

  const CurGame& current() const { return game().Get<CasualGame>().curGame(); }

  std::string Garment(std::string_view view) const { return lesson::Garment(At(UI_GAME2_FIND_BY_SHADOW, view)); }
  // A second of the clock may tick away during a tap.
  static bool Lost(Number before, Number after, Number cost) {
    return before - after >= cost && before - after <= cost + 1;
  }
  std::string Asked() const { return lesson::AskedSilhouette(host); }
  std::vector<int> Shown() const { return lesson::SilhouetteCards(host); }
  int RightCard() const { return lesson::RightSilhouetteCard(host); }
};

TEST_F(Silhouette, RightCardsScoreAndTheColumnMovesOn) {
  ASSERT_TRUE(current().running);
  EXPECT_EQ(Shown(), (std::vector<int>{3, 5, 6, 7}));
  // A place that the difficulty leaves out takes no taps.
  const Number time = current().curTime;
  ui().OnMessage({.window = std::string(UI_GAME2_FIND_BY_SHADOW.name), .control = "btnSelectBg1"});
  EXPECT_EQ(current().curTime, time);
  EXPECT_EQ(current().curScore, 0);
  std::string before;
  for (int round = 0; round < 8; ++round) {
    const std::string asked = Asked();
    ASSERT_NE(asked, "");
    EXPECT_NE(asked, before);  // never the one just answered
    // Each garment shows on one card only, and the asked one is among them.
    std::set<std::string> faces;
    for (int place : Shown()) faces.insert(Garment(Text("img", place)));
    EXPECT_EQ(faces.size(), Shown().size());
    ASSERT_NE(RightCard(), 0);
    Tap(Text("btnSelectBg", RightCard()));
    EXPECT_EQ(current().curScore, 10 * (round + 1));
    before = asked;
    host.Wait(1);
  }
  host.Wait(current().curTime);
  Settle();
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"score": 80, "tip": 0})"));
}

TEST_F(Silhouette, WrongCardsCostTimeUntilTheGameIsLost) {
  const int right = RightCard();
  // The hint rings the right card.
  Tap("BtnUseItem");
  EXPECT_EQ(At(UI_GAME2_FIND_BY_SHADOW, "imgTip").GetPosition(),
            At(UI_GAME2_FIND_BY_SHADOW, Text("btnSelectBg", right)).GetPosition());
  const int wrong = Shown()[0] == right ? Shown()[1] : Shown()[0];
  const Number time = current().curTime;
  Tap(Text("btnSelectBg", wrong));
  EXPECT_TRUE(Lost(time, current().curTime, 3));
  // The card and its mark shake, then stand upright again; the mark goes.
  Wait({.seconds = 1});
  const standin::Control& mark = At(UI_GAME2_FIND_BY_SHADOW, Text("imgWrong", wrong));
  EXPECT_FALSE(mark.IsVisible());
  EXPECT_EQ(mark.rotation(), 0);
  EXPECT_EQ(At(UI_GAME2_FIND_BY_SHADOW, Text("btnSelectBg", wrong)).rotation(), 0);
  const Number later = current().curTime;
  Tap(Text("btnSelectBg", wrong));
  EXPECT_TRUE(Lost(later, current().curTime, 3));
  while (current().running) Tap(Text("btnSelectBg", wrong));
  Settle();
  EXPECT_EQ(current().curScore, 0);
  EXPECT_EQ(Sent("leave_stage")[0], Json(R"({"score": 0, "tip": 1})"));
  EXPECT_FALSE(IsOpen(UI_GAME2_FIND_BY_SHADOW));
  EXPECT_TRUE(IsOpen(UI_CASUALGAME_RESULT));
}

// A pause while the column moves on leaves the cards to be tapped after it.
TEST_F(Silhouette, APauseDuringTheColumnsMoveKeepsTheCardsLive) {
  ui().OnMessage({.window = std::string(UI_GAME2_FIND_BY_SHADOW.name), .control = Text("btnSelectBg", RightCard())});
  ui().OnMessage({.window = std::string(UI_CASUALGAME_COMMON.name), .control = "BtnPause"});
  Settle();
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_PAUSE));
  Tap("BtnContinue");
  Tap(Text("btnSelectBg", RightCard()));
  EXPECT_EQ(current().curScore, 20);
}

// Two garments have a silhouette: the column repeats them, and the cards that nothing is left for stay empty.
class FewSilhouettes : public Silhouette {
 protected:
  void SetUp() override {
    constexpr int OUTLINE = 16;
    const std::string costumes = *files.GetSetting("/common/avatar/costume.csv");
    std::vector<std::string> lines;
    for (std::string_view line : Split(costumes, '\n')) {
      const std::vector<std::string_view> parts = Split(line, ',');
      std::vector<std::string> cells(parts.begin(), parts.end());
      if (Count(cells) > OUTLINE && cells[0] != "id" && cells[0] != "83001" && cells[0] != "83002") cells[OUTLINE] = "";
      lines.push_back(Join(cells, ","));
    }
    files.Override("/common/avatar/costume.csv", Join(lines, "\n"));
    Silhouette::SetUp();
  }
};

TEST_F(FewSilhouettes, TheGameStillPlays) {
  for (int round = 0; round < 6; ++round) {
    int faces = 0;
    for (int place : Shown()) faces += Garment(Text("img", place)).empty() ? 0 : 1;
    EXPECT_EQ(faces, 2);
    ASSERT_NE(RightCard(), 0);
    Tap(Text("btnSelectBg", RightCard()));
    EXPECT_EQ(current().curScore, 10 * (round + 1));
    host.Wait(1);
  }
}

}  // namespace
}  // namespace perlan::client
