// The silhouette game's hint: its ring over the right card and the card's jump, as they end.
#include "client/casual_game/casual_game.h"
#include "client/casual_game/windows.h"
#include "client/stage/right_answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class SilhouetteHint : public Journey {};

// The ring shows at 0.6 opacity and 1.2 times its size, shrinks to 1.1 and is hidden; the right card jumps to 1.1
// times its size and returns to its own.
TEST_F(SilhouetteHint, RingsTheRightCardAndLetsItJump) {
  Login();
  game().Get<CasualGame>().enterGame(2);
  Settle();
  const std::string card = Text("btnSelectBg", lesson::RightSilhouetteCard(host));
  Tap("BtnUseItem");
  const standin::Control& ring = At(UI_GAME2_FIND_BY_SHADOW, "imgTip");
  EXPECT_EQ(ring.GetPosition(), At(UI_GAME2_FIND_BY_SHADOW, card).GetPosition());
  EXPECT_FALSE(ring.IsVisible());
  EXPECT_EQ(ring.opacity(), 0.6);
  EXPECT_EQ(ring.scale().x, 1.1);
  EXPECT_EQ(At(UI_GAME2_FIND_BY_SHADOW, card).scale().x, 1);
}

}  // namespace
}  // namespace perlan::client
