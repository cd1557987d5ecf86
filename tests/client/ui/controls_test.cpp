// The controls on the stand-in's toolkit, without a game around them.
#include <gmock/gmock.h>

#include "base/error.h"
#include "client/ui/cells.h"
#include "client/ui/controls.h"
#include "client/ui/frame.h"
#include "standin/host/windows.h"
#include "standin/rules/services.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public testing::Test {
 protected:
  void Load(std::string_view layout) {
    windows.LoadFrame("W", layout, false);
    frame = std::make_shared<Frame>(windows, log, WindowKey{"W"});
  }

  void Unload() {
    if (frame) frame->Release();
    windows.UnLoadFrame("W");
  }

  void TearDown() override { Unload(); }

  standin::Page Look() {
    standin::Page page;
    windows.Show(page, false);
    return page;
  }

  std::vector<std::string> Offered() {
    std::vector<std::string> names;
    for (const standin::Choice& choice : Look().choices) names.push_back(choice.name);
    return names;
  }

  void Tap(std::string_view name) {
    const standin::Page page = Look();
    Require(FindBy(page.choices, &standin::Choice::name, name), name).touch();
  }

  Callback Note(std::string what) {
    return [this, what] { seen.push_back(what); };
  }

  standin::Scheduler scheduler;
  standin::LibraryCodecs codecs;
  standin::MemoryLog log;
  std::shared_ptr<Frame> frame;
  standin::Windows windows{scheduler, codecs, [this](const host::WidgetEvent& event) { frame->Dispatch(event); }};
  std::vector<std::string> seen;
};

TEST_F(ControlsTest, OnlyWhatIsInViewAndEnabledIsOffered) {
  Load(
      R"(["Btn{Left,Right} to {}", "-BtnOff", ["Wnd{1..2}", "BtnIn{}"], ["PageA", ["one", "BtnOne"], ["two", "BtnTwo"]]])");
  EXPECT_EQ(windows.At("W", "BtnRight").Content(), "to Right");
  EXPECT_THAT(Offered(), ElementsAre("BtnLeft", "BtnRight", "BtnIn1", "BtnIn2", "PageA/0", "PageA/1", "BtnOne"));

  Button(frame, "BtnLeft").SetEnabled(false);
  Control(frame, "Wnd1").Hide();
  Control(frame, "Wnd2").SetPosition({0.5, -1});
  Tap("PageA/1");
  EXPECT_THAT(Offered(), ElementsAre("BtnRight", "PageA/0", "PageA/1", "BtnTwo"));

  windows.LoadFrame("Above", R"(["BtnTop"])", true);
  EXPECT_THAT(Offered(), ElementsAre("BtnTop"));
}

TEST_F(ControlsTest, BadLayoutsAndUnlistedControlsAreErrors) {
  for (const char* layout : {"{", R"(["Thing"])", R"(["BtnA", "BtnA"])", R"(["Btn{3..1}"])", R"(["BtnA@1"])", "[1]"}) {
    EXPECT_THROW(windows.LoadFrame("W", layout, false), Error) << layout;
  }
  Load(R"(["BtnA", "TxtA", ["PageA", ["one", "BtnOne"]]])");
  EXPECT_THROW(Button(frame, "BtnB"), Error);
  EXPECT_THROW(Label(frame, "BtnA"), Error);
  // Each kind binds only a control of its own kind.
  EXPECT_THROW(Button(frame, "TxtA"), Error);
  EXPECT_THROW(Pages(frame, "BtnA"), Error);
  EXPECT_THROW(Table(frame, "BtnA"), Error);
  EXPECT_THROW(Grid(frame, "BtnA"), Error);
  EXPECT_NO_THROW(Button(frame, "BtnA"));
  EXPECT_NO_THROW(Pages(frame, "PageA"));
  EXPECT_THROW(Control(frame, "BtnA").SpawnActions({{"ImgB", Act::SHOW}}), Error);
}

TEST_F(ControlsTest, EverythingTimedEndsOnceAndLater) {
  Load(R"(["ImgA", "TxtA", "PrgA"])");
  const Image image(frame, "ImgA");
  image.MoveTo({0.1, 0.2}, 0, Note("move"));
  image.SpawnActions({}, Note("empty list"));
  image.PlayOnce(Note("play"));
  Label(frame, "TxtA").RollTo(7, 1, Note("roll"));
  Progress(frame, "PrgA").RunTo(0.5, 1.2, 2, Note("run"));
  image.SpawnActions({{"TxtA", Act::HIDE, 1.5}, {"ImgA", Act::FADE_TO, 1, 1, 0.25}}, Note("list"));
  Control(frame, "").ScaleTo(2, 2, 3, Note("stopped"));
  Control(frame, "").StopActions();
  EXPECT_THAT(seen, IsEmpty());

  scheduler.Advance(1999);
  EXPECT_THAT(seen, ElementsAre("move", "empty list", "play", "roll", "run"));
  EXPECT_FALSE(Control(frame, "TxtA").IsVisible());
  scheduler.Advance(9000);
  EXPECT_EQ(seen.back(), "list");
  EXPECT_EQ(windows.At("W", "TxtA").Content(), "7");
  EXPECT_EQ(windows.At("W", "ImgA").opacity(), 0.25);
}

// What a phone would draw is kept as the screen set it, so that a look can be checked: a text keeps its colour through
// new texts, and a rich text its runs until a plain one replaces them; a button its images, state by state, and its
// check; a figure its place; a cell each object under its tag, with its placement.
TEST_F(ControlsTest, TheLookOfEachControlIsKeptAsItWasSet) {
  Load(R"(["TxtA", "BtnA", "AvtA", "GrdA"])");
  const Label text(frame, "TxtA");
  const standin::Control& shownText = windows.At("W", "TxtA");
  EXPECT_EQ(shownText.Colour(), "");
  text.SetColor("#F8405F");
  text.SetTxt("30");
  EXPECT_EQ(shownText.Colour(), "#F8405F");
  EXPECT_EQ(shownText.Runs(), (std::vector<host::TextRun>{{"30"}}));
  text.RichTextSetText("[div color=#55AD31]已领取[/div][div enter=true]明天[/div][div]再来[/div]");
  EXPECT_EQ(shownText.Runs(), (std::vector<host::TextRun>{{"已领取", "#55AD31"}, {"明天", "", true}, {"再来"}}));
  EXPECT_EQ(shownText.Content(), "已领取明天\n再来");
  text.RollTo(7, 1);
  scheduler.Advance(1000);
  EXPECT_EQ(shownText.Runs(), (std::vector<host::TextRun>{{"7"}}));
  EXPECT_EQ(shownText.Colour(), "#F8405F");

  const Button button(frame, "BtnA");
  button.SetImages(WithHighlight("image/ui/common/btn"));
  button.SetImages({"image/ui/common/btn_gray", "", "", "image/ui/common/btn_off"});
  button.SetChecked(true);
  const standin::Control& shownButton = windows.At("W", "BtnA");
  EXPECT_EQ(shownButton.Images().normal, "image/ui/common/btn_gray");
  EXPECT_EQ(shownButton.Images().down, "image/ui/common/btn_hl");
  EXPECT_EQ(shownButton.Images().disabled, "image/ui/common/btn_off");
  EXPECT_TRUE(shownButton.Checked());
  button.SetChecked(false);
  EXPECT_FALSE(shownButton.Checked());

  const AvatarView figure(frame, "AvtA");
  figure.SetAnchor({0, 1});
  figure.SetScale(-1, 1);
  figure.SetRotation(90);
  figure.PlaceFigure({0.3, 0.1}, 0.8, 0.9);
  const standin::Control& shownFigure = windows.At("W", "AvtA");
  EXPECT_EQ(shownFigure.anchor(), (host::Point{0, 1}));
  EXPECT_EQ(shownFigure.scale(), (host::Point{-1, 1}));
  EXPECT_EQ(shownFigure.rotation(), 90);
  EXPECT_EQ(shownFigure.FigurePlace(), (std::pair<host::Point, host::Point>{{0.3, 0.1}, {0.8, 0.9}}));

  const Grid grid(frame, "GrdA");
  grid.Fill(2, 2, [&](const Cell& cell, int i) {
    cell.SetImageObj(1, "image/ui/common/frame");
    cell.SetImageObj(2, ImageStack{{"image/avatar/top/top_001/main", "image/avatar/hair/hair_002/main"}});
    cell.SetTextObj(3, "已售罄", {.color = i == 0 ? "#FF0000" : "#FFFFFF"}, {.x = 0.2, .y = 0.8});
    cell.SetBtnObj(4, {"image/ui/common/btn"}, "买");
    cell.SetProgressObj(5, "image/ui/common/bar", 0.5);
    cell.SetAvatarObj(6, {{"image/avatar/body/main"}});
    cell.SetTextObj(3, "限购1次", {.color = i == 0 ? "#FFFFFF" : "#FF0000"}, {.x = 0.25});
  });
  const standin::Control& shownGrid = windows.At("W", "GrdA");
  const standin::CellLayer limit = shownGrid.Layer(1, 3);
  EXPECT_EQ(limit.Words(), "限购1次");
  EXPECT_EQ(limit.Colour(), "#FF0000");
  EXPECT_EQ(limit.placement.x, 0.25);
  EXPECT_EQ(limit.placement.y, 0.5) << "the placement set last, whole";
  EXPECT_EQ(shownGrid.Layer(0, 3).Colour(), "#FFFFFF");
  const std::pair<int, std::string> pictures[] = {
      {1, "image/ui/common/frame"},
      {2, "image/avatar/top/top_001/main image/avatar/hair/hair_002/main"},
      {3, ""},
      {4, "image/ui/common/btn"},
      {5, "image/ui/common/bar"},
      {6, "image/avatar/body/main"},
      {7, ""},
  };
  for (const auto& [tag, picture] : pictures) EXPECT_EQ(shownGrid.Layer(1, tag).Picture(), picture) << tag;
  EXPECT_EQ(shownGrid.Layer(1, 4).Words(), "买");
  EXPECT_EQ(shownGrid.Layer(1, 4).Colour(), "");
  grid.At(1).RemoveObj(3);
  EXPECT_FALSE(shownGrid.Layer(1, 3).object);
  EXPECT_FALSE(shownGrid.Layer(9, 1).object);
}

TEST_F(ControlsTest, ControlsOfAClosedWindowDoNotReachItsNextOpening) {
  Load(R"(["TxtA first"])");
  const Label old(frame, "TxtA");
  old.FadeOut(1, Note("old"));
  Unload();
  Load(R"(["TxtA second"])");
  Label(frame, "TxtA").FadeOut(5, Note("new"));
  old.SetTxt("stale");
  scheduler.Advance(2000);
  EXPECT_THAT(seen, IsEmpty());
  EXPECT_EQ(windows.At("W", "TxtA").Content(), "second");
}

TEST_F(ControlsTest, PagedTextHandsOverTheRest) {
  Load(R"(["TxtA"])");
  std::vector<std::optional<std::string>> rests;
  for (const char* text : {"一\n二\n三\n四", "四"}) {
    Label(frame, "TxtA").SetPagedTxt(text, [&](std::optional<std::string> rest) { rests.push_back(rest); });
    scheduler.Advance(1);
  }
  EXPECT_THAT(rests, ElementsAre("四", std::nullopt));
}

TEST_F(ControlsTest, CellsAreDrawnAndTouchedByIndex) {
  Load(R"(["GrdA"])");
  const Grid grid(frame, "GrdA");
  grid.OnTouch([&](int i) { seen.push_back(Text("cell ", i)); });
  grid.OnCellButton([&](int i, int tag) { seen.push_back(Text("button ", i, " ", tag)); });
  grid.Fill(3, 2, [&](const Cell& cell, int i) {
    cell.SetTextObj(1, i * 10);
    if (i == 1) cell.SetBtnObj(2, {"btn"}, "buy", Note("own"));
    if (i == 2) cell.SetBtnObj(5, {"btn"});
  });
  EXPECT_THAT(windows.At("W", "GrdA").Cells(), ElementsAre("0", "10 buy", "20"));
  for (const char* name : {"GrdA/2", "GrdA/1/2", "GrdA/2/5"}) Tap(name);
  EXPECT_THAT(seen, ElementsAre("cell 2", "own", "button 2 5"));
}

// A cell drawn again forgets the callbacks of its last drawing's buttons: a touch of its buttons, also of one no longer
// drawn, goes to the list's handler.
TEST_F(ControlsTest, ACellDrawnAgainForgetsItsOldButtons) {
  Load(R"(["GrdA"])");
  const Grid grid(frame, "GrdA");
  grid.OnCellButton([&](int i, int tag) { seen.push_back(Text("button ", i, " ", tag)); });
  bool first = true;
  grid.Fill(1, 1, [&](const Cell& cell, int) {
    if (first) {
      cell.SetBtnObj(2, {"btn"}, "buy", Note("own"));
      cell.SetBtnObj(3, {"btn"}, "sell", Note("gone"));
    } else {
      cell.SetBtnObj(2, {"btn"}, "buy");
    }
  });
  first = false;
  grid.ReloadData();
  EXPECT_THAT(windows.At("W", "GrdA").Cells(), ElementsAre("buy"));
  Tap("GrdA/0/2");
  frame->Dispatch({.message = host::HOST_MSG_GRD_BTN_TOUCHED, .control = "GrdA", .id = 0, .tag = 3});
  EXPECT_THAT(seen, ElementsAre("button 0 2", "button 0 3"));
}

// Whatever the order they are set in, a cell's objects go by their tags; a tag set again replaces its object.
TEST_F(ControlsTest, ACellsObjectsGoByTheirTags) {
  Load(R"(["GrdA"])");
  const Grid grid(frame, "GrdA");
  grid.Fill(2, 2, [&](const Cell& cell, int i) {
    cell.SetTextObj(5, "c");
    cell.SetTextObj(1, "a");
    cell.SetTextObj(3, "x");
    cell.SetTextObj(3, "b");
    cell.SetTextObj(7, "gone");
    cell.RemoveObj(7);
    cell.SetTextObj(9, i);
  });
  EXPECT_THAT(windows.At("W", "GrdA").Cells(), ElementsAre("a b c 0", "a b c 1"));
  grid.ReloadData();
  EXPECT_THAT(windows.At("W", "GrdA").Cells(), ElementsAre("a b c 0", "a b c 1"));
}

// As a window shows its pictures, but on the cell's one line: backdrops go unshown and a row of one picture is counted.
TEST_F(ControlsTest, ACellShowsItsPicturesByNameAmongItsTexts) {
  Load(R"(["TbvA"])");
  const Table table(frame, "TbvA");
  table.Fill(2, [&](const Cell& cell, int i) {
    if (i == 1) return cell.SetImageObj(1, "image/ui/common/lock_icon");
    cell.SetImageObj(1, "image/ui/common/frame_size_16_9sprite");
    cell.SetImageObj(2, "image/ui/job/job_pic_base");
    cell.SetTextObj(3, "进度：");
    for (int star = 0; star < 5; ++star)
      cell.SetImageObj(4 + star, star < 2 ? "image/job/star" : "image/job/star_dull");
    cell.SetBtnObj(9, {"image/ui/common/btn"}, "预约");
    cell.SetTextObj(10, "第1集\n北京");
  });
  const std::string shown = Look().text;
  EXPECT_THAT(shown, testing::HasSubstr("[1] 进度： <star×2> <star_dull×3> 第1集 北京 (TbvA/0)   [2] 预约 (TbvA/0/9)"));
  EXPECT_THAT(shown, testing::HasSubstr("[3] <lock_icon> (TbvA/1)"));
  EXPECT_THAT(windows.At("W", "TbvA").Cells(), ElementsAre("进度： 预约 第1集\n北京", ""));
}

// A figure of a cell right after a picture or words is drawn on the picture, counts it or is what the words said; one
// first or after another figure has no words of its own and shows after the name of its place, as a figure of a window
// shows after its control's name.
TEST_F(ControlsTest, ACellsFigureWithoutWordsShowsAfterTheNameOfItsPlace) {
  Load(R"(["TbvA"])");
  const Table table(frame, "TbvA");
  table.Fill(4, [&](const Cell& cell, int i) {
    if (i == 3) {
      cell.SetTextObj(1, "陈一鸣");
      cell.SetTextObj(2, 2);
    } else if (i == 0) {
      cell.SetTextObj(1, "苏念");
      cell.SetImageObj(2, "image/ui/common/notify_icon_style_1");
      cell.SetTextObj(3, 2);
    } else if (i == 1) {
      cell.SetImageObj(1, "image/ui/player/money1_reward_size_3");
      cell.SetTextObj(2, "×210");
      cell.SetTextObj(3, 1);
      cell.SetImageObj(4, "image/ui/common/frame_size_6_9sprite");
      cell.SetTextObj(5, "+5");
    } else {
      cell.SetImageObj(1, "image/ui/common/frame_size_6_9sprite");
      cell.SetTextObj(2, "25/28");
      cell.SetTextObj(3, "第1集");
    }
  });
  const std::string shown = Look().text;
  EXPECT_THAT(shown, testing::HasSubstr("[1] 苏念 <notify_icon_style_1> 2 (TbvA/0)\n"));
  EXPECT_THAT(shown, testing::HasSubstr("[2] <money1_reward_size_3> ×210 TbvA/1/3 1 TbvA/1/5 +5 (TbvA/1)\n"));
  EXPECT_THAT(shown, testing::HasSubstr("[3] TbvA/2/2 25/28 第1集 (TbvA/2)\n"));
  EXPECT_THAT(shown, testing::HasSubstr("[4] 陈一鸣 2 (TbvA/3)\n"));
}

// A text that lies on a picture, as a prize's count on its cell of a wheel, ends the line of what the picture holds,
// and a figure stands on that line beside the prize; a blank shows nothing.
TEST_F(ControlsTest, ATextOnAPictureEndsTheLineOfWhatThePictureHolds) {
  Load(R"(["TxtTitle 转盘", ["PnlRing", ["ImgCell{1..2}", "BtnCell{} 奖品{}", "ImgItem{}", "TxtCount{}"]],
           "TxtPrice 180", "BtnClose 关闭"])");
  Image(frame, "ImgItem1").SetImage("image/ui/item/item_2_size_1");
  Label(frame, "TxtCount1").SetTxt("×3");
  Image(frame, "ImgItem2").SetImage("image/ui/item/item_301_size_1");
  Label(frame, "TxtCount2").SetTxt(" ");
  EXPECT_EQ(Look().text,
            "\nW\n"
            "  转盘\n"
            "  [1] 奖品1 (BtnCell1)   <item_2_size_1>   TxtCount1 ×3\n"
            "  [2] 奖品2 (BtnCell2)   <item_301_size_1>\n"
            "  TxtPrice 180\n"
            "  [3] 关闭 (BtnClose)\n");
}

// A table draws the rows in view, and each other row as it comes into view, from what the screen holds by then: a
// scroll, a look through the list or a reload. A row is drawn once for each reload.
TEST_F(ControlsTest, ATableDrawsARowAsItComesIntoViewAsItStandsThen) {
  Load(R"(["TbvA"])");
  const Table table(frame, "TbvA");
  std::vector<std::string> names;
  for (int row = 0; row < 30; ++row) names.push_back(Text("row", row));
  std::vector<int> drawn;
  const auto fill = [&] {
    table.Fill(Count(names), [&](const Cell& cell, int row) {
      drawn.push_back(row);
      cell.SetTextObj(1, names[row]);
    });
  };
  fill();
  EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));

  drawn.clear();
  names[20] = "changed";
  table.ScrollTo(18);
  EXPECT_THAT(drawn, ElementsAre(18, 19, 20, 21, 22, 23, 24, 25));
  // The last rows fill the view: a scroll doesn't go past them.
  drawn.clear();
  table.ScrollTo(29);
  EXPECT_THAT(drawn, ElementsAre(26, 27, 28, 29));

  // Looking the list through draws the rest; a row that was drawn stays as it was drawn.
  drawn.clear();
  names[3] = "unseen";
  names[12] = "later";
  const std::vector<std::string> cells = windows.At("W", "TbvA").Cells();
  ASSERT_EQ(cells.size(), 30u);
  EXPECT_EQ(cells[3], "row3");
  EXPECT_EQ(cells[12], "later");
  EXPECT_EQ(cells[20], "changed");
  EXPECT_THAT(drawn, ElementsAre(8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
  drawn.clear();
  windows.At("W", "TbvA");
  EXPECT_THAT(drawn, IsEmpty());

  // A reload draws the rows in view again, the others once they are seen.
  names[0] = "first";
  names[29] = "last";
  table.ReloadData();
  EXPECT_THAT(drawn, ElementsAre(22, 23, 24, 25, 26, 27, 28, 29));
  windows.ScrollThroughLists();
  EXPECT_EQ(Count(drawn), 30);
  EXPECT_THAT(windows.At("W", "TbvA").Cells(), testing::AllOf(testing::Contains("first"), testing::Contains("last")));

  // A new count starts from the rows in view again, empty ones included.
  drawn.clear();
  names.resize(3);
  fill();
  EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
  EXPECT_THAT(windows.At("W", "TbvA").Cells(), ElementsAre("first", "row1", "row2"));
}

// The host asks a row's height and its drawing by index: only the rows of the list are measured and drawn, and an index
// before the first or past the last is ignored.
TEST_F(ControlsTest, OnlyTheRowsOfAListAreMeasuredAndDrawn) {
  Load(R"(["TbvA"])");
  const Table table(frame, "TbvA");
  std::vector<int> measured, drawn;
  table.Fill(
      3, [&](const Cell&, int row) { drawn.push_back(row); },
      [&](int row) {
        measured.push_back(row);
        return 0.1;
      });
  measured.clear();
  drawn.clear();
  for (const int id : {-1, 0, 2, 3}) {
    frame->Dispatch({.message = host::HOST_MSG_TBV_CELL_SIZE_UPDATE, .window = "W", .control = "TbvA", .id = id});
    frame->Dispatch({.message = host::HOST_MSG_TBV_CELL_REFRESH, .window = "W", .control = "TbvA", .id = id});
  }
  EXPECT_THAT(measured, ElementsAre(0, 2));
  EXPECT_THAT(drawn, ElementsAre(0, 2));
}

TEST_F(ControlsTest, DrawingACellMayRefillTheListOrCloseTheWindow) {
  Load(R"(["TbvA"])");
  const Table table(frame, "TbvA");
  table.Fill(5, [&](const Cell&, int) { table.Fill(2, [&](const Cell&, int i) { seen.push_back(Text(i)); }); });
  table.Fill(5, [&](const Cell& cell, int) {
    Unload();
    cell.SetTextObj(1, "gone");
    seen.push_back("closed");
  });
  EXPECT_THAT(seen, ElementsAre("0", "1", "closed"));
}

TEST_F(ControlsTest, AFrozenBubbleLeavesThatMuchLater) {
  Load(R"(["Bubble_1"])");
  const FlyingBubble bubble(frame, "Bubble_1");
  bubble.OnOutOfScreen(Note("out"));
  bubble.SetDeadLine(0.5);
  bubble.SpawnBubble({.x = 100, .y = 0, .vy = 180});
  scheduler.Advance(1000);
  bubble.SetFrozze(true);
  scheduler.Advance(5000);
  bubble.SetFrozze(false);
  scheduler.Advance(900);
  EXPECT_THAT(seen, IsEmpty());
  scheduler.Advance(200);
  EXPECT_THAT(seen, ElementsAre("out"));
}

// The acts that an animation's settings may name, each by its own word; any other word names none.
TEST(AnimationActs, EachWordNamesItsAct) {
  const std::pair<std::string_view, std::optional<Act>> words[] = {
      {"show", Act::SHOW},          {"hide", Act::HIDE},       {"pos", Act::POS},        {"scale", Act::SCALE},
      {"scaleto", Act::SCALE_TO},   {"opacity", Act::OPACITY}, {"fadeto", Act::FADE_TO}, {"rotate", Act::ROTATE},
      {"rotateto", Act::ROTATE_TO}, {"moveto", Act::MOVE_TO},  {"skewto", Act::SKEW_TO}, {"move", std::nullopt},
      {"Show", std::nullopt},       {"", std::nullopt},
  };
  for (const auto& [word, act] : words) EXPECT_EQ(ActNamed(word), act) << word;
}

}  // namespace
}  // namespace perlan::client
