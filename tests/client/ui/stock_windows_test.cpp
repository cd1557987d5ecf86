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

// The look of a box by its kind: its buttons, their labels and colours, the title bar and the sound it opens with.
TEST_F(StockWindows, EachKindOfBoxShowsItsOwnButtons) {
  const auto shown = [this] {
    std::vector<std::string> buttons;
    for (int i = 1; i <= 5; ++i) {
      const standin::Control& button = At(UI_MSGBOX, Text("BtnButton", i));
      if (button.IsVisible()) buttons.push_back(Text(i, " ", button.Called(), " ", button.Images().normal));
    }
    return buttons;
  };
  ui().Notice("提示", "m");
  EXPECT_THAT(shown(), ElementsAre(Text("1 确定 (BtnButton1) ", BTN_SIZE_4)));
  EXPECT_TRUE(At(UI_MSGBOX, "ImgTitleBg").IsVisible());
  EXPECT_FALSE(At(UI_MSGBOX, "BtnClose").IsVisible());
  EXPECT_EQ(host.sound.effects.back(), "audio/sound/sound_false_hint");

  const size_t sounds = host.sound.effects.size();
  ui().MsgBox("t", "m", {.nType = MB_YESNO, .bShowClose = true, .bNoSfx = true});
  EXPECT_THAT(shown(), ElementsAre(Text("2 是 (BtnButton2) ", BTN_SIZE_6), Text("3 否 (BtnButton3) ", BTN_SIZE_4)));
  EXPECT_FALSE(At(UI_MSGBOX, "ImgTitleBg").IsVisible());
  EXPECT_TRUE(At(UI_MSGBOX, "ImgCloseTitleBg").IsVisible());
  EXPECT_EQ(host.sound.effects.size(), sounds);

  ui().MsgBox("t", "m", {.nType = MB_ABORTRETRYIGNORE, .nBtnColor = BTN_COLOR_OCO});
  EXPECT_THAT(shown(), ElementsAre(Text("1 重试 (BtnButton1) ", BTN_SIZE_6), Text("4 退出 (BtnButton4) ", BTN_SIZE_4),
                                   Text("5 忽略 (BtnButton5) ", BTN_SIZE_4)));
  ui().MsgBox("t", "m", {.nType = MB_YESNOCANCEL});
  EXPECT_THAT(shown(), ElementsAre(Text("1 否 (BtnButton1) ", BTN_SIZE_4), Text("4 是 (BtnButton4) ", BTN_SIZE_4),
                                   Text("5 取消 (BtnButton5) ", BTN_SIZE_4)));
}

// Each colour gives its buttons, left to right, by its letters: O for the one picture, C for the other.
TEST_F(StockWindows, EachColourPaintsItsButtonsByItsLetters) {
  const std::pair<MsgBoxColor, std::string> colours[] = {
      {BTN_COLOR_O, "O"},     {BTN_COLOR_C, "C"},     {BTN_COLOR_OO, "OO"},   {BTN_COLOR_OC, "OC"},
      {BTN_COLOR_CO, "CO"},   {BTN_COLOR_CC, "CC"},   {BTN_COLOR_OOO, "OOO"}, {BTN_COLOR_OOC, "OOC"},
      {BTN_COLOR_OCO, "OCO"}, {BTN_COLOR_OCC, "OCC"}, {BTN_COLOR_COO, "COO"}, {BTN_COLOR_COC, "COC"},
      {BTN_COLOR_CCO, "CCO"}, {BTN_COLOR_CCC, "CCC"},
  };
  const std::vector<std::string> rows[] = {
      {}, {"BtnButton1"}, {"BtnButton2", "BtnButton3"}, {"BtnButton4", "BtnButton1", "BtnButton5"}};
  const MsgBoxType kinds[] = {MB_OK, MB_OK, MB_OKCANCEL, MB_YESNOCANCEL};
  for (const auto& [colour, letters] : colours) {
    const int count = static_cast<int>(letters.size());
    ui().MsgBox("t", "m", {.nType = kinds[count], .nBtnColor = colour});
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(At(UI_MSGBOX, rows[count][i]).Images().normal, letters[i] == 'O' ? BTN_SIZE_4 : BTN_SIZE_6)
          << letters << " " << i;
    }
    ui().CloseWindow(UI_MSGBOX);
  }
}

// A count-down from nothing shows 0秒 and ends; a highlight comes a moment after the box, and never once it is gone.
TEST_F(StockWindows, ACountDownFromNothingAndAHighlightThatComesTooLate) {
  ui().MsgBox("t", "%time后", {.nTime = 0});
  EXPECT_EQ(BoxText(), "0秒后");
  Wait({.seconds = 3});
  EXPECT_EQ(BoxText(), "0秒后");
  ui().MsgBox("t", "m", {.nType = MB_OKCANCEL, .nGuideIndex = 1});
  EXPECT_FALSE(At(UI_MSGBOX, "ImgGuideFlicker2").IsVisible());
  Wait({.seconds = 1});
  EXPECT_TRUE(At(UI_MSGBOX, "ImgGuideFlicker2").IsVisible());
  EXPECT_FALSE(At(UI_MSGBOX, "ImgGuideFlicker3").IsVisible());
  ui().MsgBox("t", "m", {.nType = MB_OKCANCEL, .nGuideIndex = 2});
  Tap("确定");
  ui().MsgBox("t", "m", {.nType = MB_OKCANCEL});
  Wait({.seconds = 1});
  EXPECT_FALSE(At(UI_MSGBOX, "ImgGuideFlicker3").IsVisible());
}

// The guide's highlight lies over the button it names, in a row of one, two or three, and over no other.
TEST_F(StockWindows, TheHighlightLiesOverTheButtonItNames) {
  const struct {
    MsgBoxType type;
    int index;
    int flicker;
  } cases[] = {{MB_OK, 1, 1},          {MB_YESNO, 1, 2},       {MB_YESNO, 2, 3},
               {MB_YESNOCANCEL, 1, 4}, {MB_YESNOCANCEL, 2, 1}, {MB_YESNOCANCEL, 3, 5}};
  for (const auto& [type, index, flicker] : cases) {
    SCOPED_TRACE(Text(type, " ", index));
    ui().MsgBox("t", "m", {.nType = type, .nGuideIndex = index});
    Wait({.seconds = 1});
    for (int each = 1; each <= 5; ++each) {
      EXPECT_EQ(At(UI_MSGBOX, Text("ImgGuideFlicker", each)).IsVisible(), each == flicker) << each;
    }
    ui().CloseWindow(UI_MSGBOX);
  }
}

// The guide's highlight shows half a second after its box; at the step where a new player meets her first box it
// waits a whole second, for her only.
TEST_F(StockWindows, TheHighlightWaitsLongerAtTheGuidesFirstBox) {
  struct Case {
    std::string save;
    bool slow;
  };
  const Case cases[] = {
      {R"({"guide": {"status": 12}})", true},
      {R"({"guide": {"status": 13}})", false},
      {R"({"sex": 2, "guide": {"status": 12}})", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.save);
    if (host.IsRunning()) host.Kill();
    Login(RichSave(each.save));
    ui().CloseOtherWindow();
    ui().MsgBox("t", "m", {.nType = MB_OKCANCEL, .nGuideIndex = 2});
    host.Wait(0.6);  // the host alone: settling would run the later timer too
    EXPECT_EQ(At(UI_MSGBOX, "ImgGuideFlicker3").IsVisible(), !each.slow);
    host.Wait(0.5);
    EXPECT_TRUE(At(UI_MSGBOX, "ImgGuideFlicker3").IsVisible());
  }
}

// Each paragraph is one brown text in the top left corner of its cell, as large as it measures.
TEST_F(StockWindows, RulesAreOneCellAParagraph) {
  Open(UI_LESSONRULE, {"规则", {"一\n二", "三"}});
  const standin::Control& table = At(UI_LESSONRULE, "TbvContent");
  EXPECT_THAT(table.Cells(), ElementsAre("一\n二", "三"));
  for (int cell = 0; cell < 2; ++cell) {
    const standin::CellLayer text = table.Layer(cell, 1);
    const auto* object = std::get_if<host::CellText>(text.object.get());
    ASSERT_TRUE(object) << cell;
    EXPECT_EQ(object->style.color, "#995617");
    EXPECT_EQ(object->style.font, 1);
    const host::Placement& at = text.placement;
    EXPECT_THAT((std::array{at.x, at.y, at.anchorX, at.anchorY}), ElementsAre(0, 1, 0, 1)) << cell;
    EXPECT_GT(at.width, 0) << cell;
    // The row is the paragraph's height with a margin above and below it and a spacing between the rows.
    EXPECT_THAT(table.CellDetails().at(cell),
                testing::StartsWith(Text("TbvContent/", cell, " 0x", at.height + 0.0004, ":")));
  }
  EXPECT_GT(table.Layer(0, 1).placement.height, table.Layer(1, 1).placement.height) << "two lines against one";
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

// The loading screen of a login counts its two steps, the second once the player is in the game; a scene's has no
// status, and its tips are those of the player's sex.
TEST_F(StockWindows, TheLoadingScreenShowsTheStepsOfALoginAndTheTipsOfThePlayersSex) {
  const auto tipIsOf = [this](LoadingTips kind) {
    return Contains(ui().GetLoadingTips(kind), TextOf(UI_LOADING, "TxtTips"));
  };
  host.Kill();
  files.Override("/client/guide/tip_male.csv", "男生的小提示\n");
  Start();
  Open(UI_LOADING, {.bLogin = true});
  EXPECT_EQ(TextOf(UI_LOADING, "TxtStatus"), "正在连接服务器");
  EXPECT_TRUE(tipIsOf(LoadingTips::Login));
  Login(RichSave(R"({"sex": 2})"));
  Open(UI_LOADING, {.bLogin = true});
  EXPECT_EQ(TextOf(UI_LOADING, "TxtStatus"), "正在进入游戏世界");
  EXPECT_TRUE(tipIsOf(LoadingTips::Login));
  for (int opening = 0; opening < 5; ++opening) {
    // Each opening fades the scene's overlay out and leaves the loading screen alone open.
    ui().MsgBox("t", "m", {});
    const int fades = host.scenes.overlayFades;
    Open(UI_LOADING);
    EXPECT_EQ(host.scenes.overlayFades, fades + 1);
    EXPECT_THAT(host.windows.OpenWindows(), ElementsAre("UI_LOADING"));
    EXPECT_FALSE(At(UI_LOADING, "TxtStatus").IsVisible());
    EXPECT_EQ(TextOf(UI_LOADING, "TxtTips"), "男生的小提示");
  }
}

// The tip band spans the screen's width in design widths; the picture keeps its size on a screen of the design's
// shape and grows to cover a wider one.
TEST_F(StockWindows, TheLoadingScreenCoversScreensOfEveryShape) {
  struct Case {
    host::Size screen;  // the design is 1136 by 640
    Number width;
    Number scale;
  };
  const Case cases[] = {{{852, 640}, 0.75, 1}, {{1136, 640}, 1, 1}, {{2840, 640}, 2.5, 0.5625 / (640.0 / 2840)}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.width);
    host.windows.SetResolution(each.screen);
    Open(UI_LOADING, {.bLogin = true});
    EXPECT_NEAR(At(UI_LOADING, "ImgTipsBg").GetSize().width, each.width, 1e-9);
    EXPECT_EQ(At(UI_LOADING, "ImgTipsBg").GetSize().height, 0.046875);
    EXPECT_NEAR(At(UI_LOADING, "ImgLoading").scale().x, each.scale, 1e-9);
    EXPECT_NEAR(At(UI_LOADING, "ImgLoading").scale().y, each.scale, 1e-9);
  }
}

// Half of the openings show the second picture, the others the layout's own.
TEST_F(StockWindows, TheLoadingScreensPictureIsTheSecondOneOnHalfTheOpenings) {
  Login();
  std::set<std::string> pictures;
  for (int opening = 0; opening < 20; ++opening) {
    Open(UI_LOADING);
    pictures.insert(TextOf(UI_LOADING, "ImgLoading"));
  }
  EXPECT_EQ(Count(pictures), 2);
  EXPECT_TRUE(pictures.contains("image/ui/loading/img_loading_2"));
}

// Each package under the store's review has a loading picture of its own.
class ReviewedLoading : public Journey {
 protected:
  ReviewedLoading() : Journey({.now = START_TIME, .platform = "nixa"}) { host.config.pending = true; }
};

TEST_F(ReviewedLoading, EachReviewedPackageShowsItsOwnPicture) {
  const std::pair<std::string, std::string> cases[] = {
      {"nixa", "image/ui/loading/img_loading_4"},
      {"brivane", "image/ui/login/img_first_login_bg_2"},
      {"brivane.starter", "image/ui/login/img_first_login_bg_1"},
      {"makerinner", "image/ui/loading/img_loading_3"},
  };
  for (const auto& [oem, picture] : cases) {
    if (host.IsRunning()) host.Kill();
    host.app.device.sOemString = oem;
    Start();
    for (int opening = 0; opening < 3; ++opening) {
      Open(UI_LOADING, {.bLogin = true});
      EXPECT_EQ(TextOf(UI_LOADING, "ImgLoading"), picture) << oem;
    }
  }
}

}  // namespace
}  // namespace perlan::client
