// The grid of photo frames fills its last row with empty cells; a touch on one of them selects nothing and wears
// nothing.
#include "client/lbs/windows.h"
#include "core/me/me.h"
#include "host/widget_event.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class FrameGrid : public Journey {};

TEST_F(FrameGrid, AnEmptyCellOfTheLastRowTakesNoTouch) {
  Login(PastGuideSave(R"({"photo_frame": {"list": [1, 44], "wear": 1}})"));
  Wait({.seconds = 2});
  Open(UI_PERSONALINFO);
  Tap("头像框");
  const standin::Control& grid = At(UI_PERSONALINFO, "GridPhotoFrameList");
  ASSERT_EQ(grid.GridSize(), std::pair(2, 4));
  ASSERT_EQ(grid.Cells().size(), 6u);
  const std::string shown = Screen();
  for (const int cell : {6, 7}) {
    ui().OnMessage({.message = host::HOST_MSG_GRD_TOUCHED,
                    .window = std::string(UI_PERSONALINFO.name),
                    .control = "GridPhotoFrameList",
                    .id = cell});
    Settle();
    EXPECT_EQ(Screen(), shown) << cell;
  }
  EXPECT_EQ(core().Get<core::Me>().GetPhotoFrame().nWear, 1);
}

}  // namespace
}  // namespace perlan::client
