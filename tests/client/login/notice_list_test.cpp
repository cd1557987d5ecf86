// The notice list: each entry's title on one line above its wrapped content, in a cell as tall as both and two margins
// and a spacing more.
#include "client/login/windows.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class NoticeList : public Journey {
 protected:
  void SetUp() override {
    Start();
    if (IsOpen(UI_NOTICE_CONFIRM)) Tap("BtnOk");
    if (IsOpen(UI_NOTICE)) Tap("BtnClose");
  }
};

// A short entry, one whose title is wider than the screen (it stays on one line) and one whose content
// wraps to five lines: each cell only as tall as its own texts, the title a margin below its top and the content a
// margin above its foot (places are fractions of the cell: 0.01 of a cell 0.1025 high is 0.0976 of it).
TEST_F(NoticeList, EachCellIsAsTallAsItsTitleAndItsWrappedContent) {
  std::string title;
  for (int i = 0; i < 60; ++i) title += "标";
  Open(UI_NOTICE, {.tbList = {{"短", "一行"}, {title, "内容"}, {"第二条", std::string(300, 'a')}}, .sTitle = "公示"});
  EXPECT_EQ(TextOf(UI_NOTICE, "TxtTitle"), "公示");
  EXPECT_THAT(
      At(UI_NOTICE, "TbvNoticeList").CellDetails(),
      testing::ElementsAre(
          "TbvNoticeList/0 0x0.1025: "
          "1 text \"短\" #6B4A3A font 3 left at 0,0.90243902439024 anchor 0,1 size 0.020833333333333x0.03125 | "
          "2 text \"一行\" #6B4A3A font 1 left at 0,0.097560975609756 anchor 0,0 size 0.041666666666667x0.03125",
          Text("TbvNoticeList/1 0x0.1025: 1 text \"", title,
               "\" #6B4A3A font 3 left at 0,0.90243902439024 anchor 0,1 size 1.25x0.03125 | "
               "2 text \"内容\" #6B4A3A font 1 left at 0,0.097560975609756 anchor 0,0 size 0.041666666666667x0.03125"),
          Text("TbvNoticeList/2 0x0.2275: "
               "1 text \"第二条\" #6B4A3A font 3 left at 0,0.95604395604396 anchor 0,1 size 0.0625x0.03125 | 2 text \"",
               std::string(300, 'a'), "\" #6B4A3A font 1 left at 0,0.043956043956044 anchor 0,0 size 0.6875x0.15625")));
}

}  // namespace
}  // namespace perlan::client
