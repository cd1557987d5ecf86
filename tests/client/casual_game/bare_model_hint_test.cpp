// The model game without questions: a hint finds no right card to mark, and the game goes on.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr int MODEL_STAGE = 9300;

class BareModelHint : public Journey {};

TEST_F(BareModelHint, AHintMarksNothing) {
  files.Override("/client/casualgame/game3.csv", "");
  Login(RichSave(R"({"stage": {"history": [{"id": 9300, "difficulty": 1, "finish": 1}]}})"));
  game().Get<CasualGame>().enterGame(MODEL_STAGE);
  Settle();
  ASSERT_TRUE(IsOpen(UI_GAME3_FIND_BY_MODEL)) << Screen();
  const CurGame& current = game().Get<CasualGame>().curGame();
  ASSERT_TRUE(current.running);
  ASSERT_GT(current.remainingHints, 0);
  game().Get<CasualGame>().useHint();
  Settle();
  EXPECT_EQ(current.hintUsed, 1);
  EXPECT_TRUE(current.running);
  for (int card = 1; card <= 10; ++card) {
    EXPECT_FALSE(At(UI_GAME3_FIND_BY_MODEL, Text("answer_hint", card)).IsVisible()) << card;
  }
}

}  // namespace
}  // namespace perlan::client
