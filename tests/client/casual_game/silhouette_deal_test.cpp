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
    game().casual_game.enterGame(2);
    Settle();
    ASSERT_TRUE(game().casual_game.curGame().running) << Screen();
    EXPECT_EQ(lesson::SilhouetteCards(host), places);
    EXPECT_NE(lesson::RightSilhouetteCard(host), 0);
    Logout();
  }
}

}  // namespace
}  // namespace perlan::client
