// With one child in the outfit, the adult stands left and the child right, with the middle left empty; each wears her
// or his own clothes over the underwear of her or his own sex.
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"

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
  } cases[] = {
      {{core::PLAYER_MALE, {814601}},
       "image/avatar/child_trousers/child_trousers_common_2/main image/avatar/child_shoes/child_shoes_814601/main"},
      {{core::PLAYER_FEMALE, {719602}}, "image/avatar/child_suit/child_suit_719602/main"},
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
    ui().CloseWindow(UI_WEARING);
  }
}

}  // namespace
}  // namespace perlan::client
