#include "client/ui/constants.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StockWindows : public Journey {
 protected:
  void SetUp() override { Start(); }

  std::function<void(int)> Noting() {
    return [this](int button) { pressed.push_back(IsOpen(UI_MSGBOX) ? -1 : button); };
  }

  std::vector<int> pressed;
};

TEST_F(StockWindows, TheBoxClosesAndThenSaysWhichButtonWasPressed) {
  for (const char* button : {"BtnButton4", "BtnButton1", "BtnButton5"}) {
    ui().Ask("t", "m", {"购买", "贵宾券", "取消"}, Noting());
    Tap(button);
  }
  ui().MsgBox("t", "m", {.nType = MB_OKCANCEL, .tbLabel = {"好"}, .fnCallback = Noting()});
  EXPECT_EQ(At(UI_MSGBOX, "BtnButton2").Images().normal, BTN_SIZE_6);
  EXPECT_EQ(At(UI_MSGBOX, "BtnButton3").Images().down, BTN_SIZE_4_HL);
  EXPECT_TRUE(CanTap("好"));
  Tap("取消");
  EXPECT_THAT(pressed, ElementsAre(1, 2, 3, 2));
}

TEST_F(StockWindows, ABoxThatIsDismissedOrReplacedCallsNobody) {
  ui().MsgBox("t", "%time", {.nTime = 60, .fnCallback = Noting()});
  ui().MsgBox("t", "second", {.bShowClose = true, .fnCallback = Noting()});
  Wait({.seconds = 2});
  EXPECT_EQ(BoxText(), "second");
  Tap("BtnClose");
  ui().MsgBox("t", "m", {.fnCallback = Noting()});
  Open(UI_LOADING, {.bLogin = true});
  EXPECT_THAT(host.windows.OpenWindows(), ElementsAre("UI_LOADING"));
  EXPECT_EQ(TextOf(UI_LOADING, "TxtStatus"), "正在连接服务器");
  EXPECT_THAT(pressed, ElementsAre());
}

TEST_F(StockWindows, TheBoxCountsDownHighlightsAndStays) {
  ui().MsgBox("t", "还有%time", {.nType = MB_YESNO, .nTime = 65, .nGuideIndex = 2});
  EXPECT_EQ(BoxText(), "还有1分5秒");
  EXPECT_FALSE(At(UI_MSGBOX, "ImgGuideFlicker3").IsVisible());
  Wait({.seconds = 1});
  EXPECT_EQ(BoxText(), "还有1分4秒");
  EXPECT_TRUE(At(UI_MSGBOX, "ImgGuideFlicker3").IsVisible());
  Wait({.seconds = 90});
  EXPECT_EQ(BoxText(), "还有0秒");
}

TEST_F(StockWindows, RulesAreOneCellAParagraph) {
  Open(UI_LESSONRULE, {"规则", {"一\n二", "三"}});
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(), ElementsAre("一\n二", "三"));
}

TEST_F(StockWindows, RulesWithoutParagraphsShowTheirTitleOverAnEmptyTable) {
  Open(UI_LESSONRULE, {"空", {}});
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "空");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(), IsEmpty());
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_LESSONRULE));
}

TEST_F(StockWindows, OneWaitingOverlayServesEveryRequest) {
  Open(UI_WAITING);
  const std::string own = TextOf(UI_WAITING, "TxtDesc");
  Open(UI_WAITING, {"上传中……"});
  EXPECT_EQ(TextOf(UI_WAITING, "TxtDesc"), "上传中……");
  Open(UI_WAITING);
  EXPECT_EQ(TextOf(UI_WAITING, "TxtDesc"), own);
  ui().CloseWaiting();
  EXPECT_FALSE(IsOpen(UI_WAITING));
}

}  // namespace
}  // namespace perlan::client
