// With one child in the outfit, the adult stands left and the child right, with the middle left empty; each wears her
// or his own clothes over the underwear of her or his own sex. The list marks the child's pieces as a boy's or a
// girl's.
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "support/client/cell_parts.h"

namespace perlan::client {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class OneChildOutfit : public Dressing {};

TEST_F(OneChildOutfit, TheAdultStandsLeftAndTheChildRightInItsOwnClothes) {
  Enter(PastGuideSave());
  const std::string adult = "image/avatar/body/body_common_1/main image/avatar/suit/suit_common_8/main";
  const struct {
    WearingBaby baby;
    std::string figure;
    std::string piece, mark;
  } cases[] = {
      {{core::PLAYER_MALE, {814601}},
       "image/avatar/child_trousers/child_trousers_common_2/main image/avatar/child_shoes/child_shoes_814601/main",
       "image/avatar/child_shoes/child_shoes_814601/main",
       "image/ui/avatar/avatar_boy_baby_icon"},
      {{core::PLAYER_FEMALE, {719602}},
       "image/avatar/child_suit/child_suit_719602/main",
       "image/avatar/child_suit/child_suit_719602/main",
       "image/ui/avatar/avatar_girl_baby_icon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure);
    Open(UI_WEARING, {.wearing = {290001, 190002}, .baby = {c.baby}});
    EXPECT_TRUE(At(UI_WEARING, "AvtLeft").IsVisible());
    EXPECT_FALSE(At(UI_WEARING, "AvtMiddle").IsVisible());
    EXPECT_TRUE(At(UI_WEARING, "AvtRight").IsVisible());
    EXPECT_EQ(TextOf(UI_WEARING, "AvtLeft"), adult);
    EXPECT_EQ(TextOf(UI_WEARING, "AvtMiddle"), "");
    EXPECT_EQ(TextOf(UI_WEARING, "AvtRight"), c.figure);
    // The adult's dress, then the child's piece under the child's mark in the corner.
    const standin::Control& grid = At(UI_WEARING, "GrdWearing");
    const std::map<int, std::string> frame{{1, "image/ui/avatar/costume_bg_9sprite"},
                                           {3, "image/ui/avatar/costume_outline_9sprite"},
                                           {4, "image/ui/avatar/costume_base_outline_9sprite"}};
    std::map<int, std::string> dress = frame, piece = frame;
    dress[2] = "image/avatar/suit/suit_common_8/main";
    piece[2] = c.piece;
    piece[7] = c.mark;
    EXPECT_EQ(CellParts(grid, 0), dress);
    EXPECT_EQ(CellParts(grid, 1), piece);
    EXPECT_EQ(grid.Layer(1, 7).placement.x, 0.85);
    EXPECT_EQ(grid.Layer(1, 7).placement.y, 0.85);
    EXPECT_FALSE(CanTap("GrdWearing/2"));
    ui().CloseWindow(UI_WEARING);
  }
}

}  // namespace
}  // namespace perlan::client
