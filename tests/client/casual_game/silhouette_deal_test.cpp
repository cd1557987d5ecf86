// The silhouette game's cards: how many the difficulty deals, and in which of the ten places.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class SilhouetteDeal : public Journey {};

// Four cards in the middle of the board, six with the two beside them, and then all ten.
TEST_F(SilhouetteDeal, EachDifficultyFillsItsPlaces) {
  const struct {
    int difficulty;
    std::vector<int> places;
  } cases[] = {
      {1, {3, 5, 6, 7}},
      {2, {3, 4, 5, 6, 7, 8}},
      {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& [difficulty, places] : cases) {
    SCOPED_TRACE(Text("difficulty ", difficulty));
    Login(RichSave(Text(R"({"stage": {"history": [{"id": 2, "difficulty": )", difficulty, R"(, "finish": 1}]}})")));
    game().Get<CasualGame>().enterGame(2);
    Settle();
    ASSERT_TRUE(game().Get<CasualGame>().curGame().running) << Screen();
    EXPECT_EQ(lesson::SilhouetteCards(host), places);
    EXPECT_NE(lesson::RightSilhouetteCard(host), 0);
    Logout();
  }
}

// Under the countdown the ten cards turn face up in waves: the middle one first, then by threes and pairs to the four
// corners, each 0.15 seconds after its wave begins.
TEST_F(SilhouetteDeal, TheFirstDealTurnsTheCardsInWaves) {
  Login(RichSave(R"({"stage": {"history": [{"id": 2, "difficulty": 3, "finish": 1}]}})"));
  game().Get<CasualGame>().enterGame(2);
  const auto faceUp = [this] {
    std::vector<int> places;
    for (int place = 1; place <= 10; ++place) {
      if (!At(UI_GAME2_FIND_BY_SHADOW, Text("img", place, "_0")).IsVisible()) places.push_back(place);
    }
    return places;
  };
  const struct {
    Number at;
    std::vector<int> places;
  } waves[] = {
      {0.1, {}},
      {0.2, {5}},
      {0.5, {3, 5, 7}},
      {0.8, {3, 5, 6, 7}},
      {1.1, {3, 4, 5, 6, 7, 8}},
      {1.4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  Number now = 0;
  for (const auto& [at, places] : waves) {
    host.Wait(at - now);
    now = at;
    EXPECT_EQ(faceUp(), places) << at;
  }
}

// Without a single garment that has an outline the column and the cards stay bare, and the game still runs.
TEST_F(SilhouetteDeal, WithoutOutlinesNothingIsDrawn) {
  constexpr int OUTLINE = 16;
  const std::string costumes = *files.GetSetting("/common/avatar/costume.csv");
  std::vector<std::string> lines;
  for (std::string_view line : Split(costumes, '\n')) {
    const std::vector<std::string_view> parts = Split(line, ',');
    std::vector<std::string> cells(parts.begin(), parts.end());
    if (Count(cells) > OUTLINE && cells[0] != "id") cells[OUTLINE] = "";
    lines.push_back(Join(cells, ","));
  }
  files.Override("/common/avatar/costume.csv", Join(lines, "\n"));
  Login(RichSave(R"({"stage": {"history": [{"id": 2, "difficulty": 1, "finish": 1}]}})"));
  game().Get<CasualGame>().enterGame(2);
  Settle();
  ASSERT_TRUE(game().Get<CasualGame>().curGame().running) << Screen();
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(TextOf(UI_GAME2_FIND_BY_SHADOW, Text("imgShadow", slot)), "") << slot;
  }
  for (int place : lesson::SilhouetteCards(host))
    EXPECT_EQ(TextOf(UI_GAME2_FIND_BY_SHADOW, Text("img", place)), "") << place;
}

}  // namespace
}  // namespace perlan::client
