// The favour bar of a contact book cell: filled to the favour of the level, and full at the top level.
#include "client/star/windows.h"
#include "host/cells.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using ContactFavorBar = Journey;

// Tags of two layers within one contact cell; Layer takes them together with the row.
constexpr int BAR_FILL = 19;
constexpr int FAVOR_TEXT = 23;

TEST_F(ContactFavorBar, TheBarFillsToTheFavourAndIsFullAtTheTopLevel) {
  Value save = PastGuideSave();
  // Star 4 is at level 7, the top one, so its row shows words in place of a count whatever its
  // 5000 favour. Star 3 at level 2 has 50 of the 200 its level asks, which makes a fraction of 50
  // / 200 = 0.25.
  save.AsRecord()->Set("star", Json(R"({"list": [{"id": 4, "favor": 5000, "favor_lv": 7,
                                                  "active_time": {"week": 2922, "msec": 266400000},
                                                  "check": {"week": 2922, "msec": 266400000}},
                                                 {"id": 3, "favor": 50, "favor_lv": 2,
                                                  "active_time": {"week": 2922, "msec": 266400000},
                                                  "check": {"week": 2922, "msec": 266400000}}]})"));
  Login(save);
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Open(UI_STARCONTACT);
  const standin::Control& rows = At(UI_STARCONTACT, "TbvStarList");
  const struct {
    int row;
    std::string text;
    Number fraction;
  } cases[] = {{0, "好感值已满", 1}, {1, "50/200", 0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(rows.Layer(c.row, FAVOR_TEXT).Words(), c.text);
    // get_if gives null both for a layer without an object and for one that holds another kind, so
    // the assertion must come before bar is read.
    const auto* bar = std::get_if<host::CellProgress>(rows.Layer(c.row, BAR_FILL).object.get());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->image, "image/ui/common/prg_red_size_1_9sprite");
    EXPECT_DOUBLE_EQ(bar->fraction, c.fraction);
  }
}

}  // namespace
}  // namespace perlan::client
