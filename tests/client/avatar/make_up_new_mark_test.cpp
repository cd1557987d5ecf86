#include "client/avatar/avatar.h"
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "client/main_screen/windows.h"
#include "client/ui/windows.h"

namespace perlan::client {
namespace {

class MakeUpNewMark : public Dressing {
 protected:
  // The menu's mark on the make-up button, the second of its row.
  bool Marked() {
    ui().CloseWindow(UI_RIGHTMENU);
    Open(UI_RIGHTMENU);
    const bool marked = At(UI_RIGHTMENU, "ImgHNotify2").IsVisible();
    ui().CloseWindow(UI_RIGHTMENU);
    return marked;
  }
};

// The menu marks the make-up button while make-up that came with the levels is unseen; once the player has looked
// at the new list and left the room, whether she closed the list first or left with it open, the mark is gone at once,
// with no level-up between.
TEST_F(MakeUpNewMark, TheMarkGoesAsTheRoomIsLeftAfterItsNewListWasSeen) {
  Enter(PastGuideSave());
  for (const bool listClosedFirst : {true, false}) {
    SCOPED_TRACE(listClosedFirst);
    // The levels last seen, as a level-up finds them.
    ui().SaveNewCostume({}, {.avatar_level = 30, .diy_level = 4});
    game().Get<Avatar>().CheckNewCostumeStatus(true);
    EXPECT_TRUE(Marked());
    Open(UI_AVATARDIY);
    Wait({.seconds = 1});
    Tap("BtnNewCostume");
    if (listClosedFirst) Tap("BtnNewCostume");
    EXPECT_TRUE(Marked()) << "still in the room";
    ui().CloseWindow(UI_AVATARDIY);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(ui().GetNewCostumeLevel().diy_level, 30);
  }
}

}  // namespace
}  // namespace perlan::client
