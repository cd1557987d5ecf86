#include "client/activity/windows.h"
#include "client/guide/windows.h"
#include "client/item/item.h"
#include "client/item/windows.h"
#include "client/reward/windows.h"
#include "client/star/star.h"
#include "client/star/windows.h"
#include "client/ui/ui.h"
#include "client/ui/windows.h"
#include "core/date/record.h"
#include "core/me/me.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"
#include "support/client/probe.h"

namespace perlan::client {
namespace {

constexpr int PEI = 5;  // a celebrity, whose first trouble asks for three of item 1 and one of item 3

class LoveDiary : public Journey {
 protected:
  void Enter(std::string_view items = "[]", std::string_view troubleStatus = "1", bool guided = true) {
    Value save = PastGuideSave(Text(R"({"item": {"inventory": )", items, R"(},
                                       "date": {"trouble": [{"id": 5, "trouble_no": 1, "status": )",
                                    troubleStatus, R"(}]}})"));
    save.AsRecord()->Set("star", TestJson("saves/star.json"));
    Login(save);
    Wait({.seconds = 5});
    ui().CloseOtherWindow();
    if (guided) ui().SaveGuideRecord("date_trouble");
    Settle();
  }

  std::vector<std::string> Rows() const { return At(UI_STAR_LOVE_RECORD, "TbvRecordList").Cells(true); }
  int TroubleStatus() { return core().Get<core::Me>().GetDateTrouble(PEI)->nStatus; }
};

// A material the trouble asks none of takes no slot, and the next one stands in its own; a celebrity without a trouble
// shows no material at all.
TEST_F(LoveDiary, OnlyTheMaterialsAskedForTakeASlot) {
  const std::string file = "/common/date/pei_jingxing/help.csv";
  files.Override(file, ReplaceAll(*files.GetSetting(file), "4006,1,50,1,3,3,,", "4006,1,50,1,0,3,,"));
  Enter();
  Open(UI_STAR_ITEM, {.nStarId = PEI});
  ASSERT_TRUE(IsOpen(UI_STAR_ITEM)) << Screen();
  for (int slot = 1; slot <= 4; ++slot)
    EXPECT_EQ(At(UI_STAR_ITEM, Text("ImgBottom", slot)).IsVisible(), slot == 2) << slot;
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedName2"), "蕾丝");
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedCount2"), "0/1");
}

TEST_F(LoveDiary, WithoutATroubleNoMaterialShows) {
  Value save = PastGuideSave();
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  Login(save);
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Open(UI_STAR_ITEM, {.nStarId = PEI});
  ASSERT_TRUE(IsOpen(UI_STAR_ITEM)) << Screen();
  for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(At(UI_STAR_ITEM, Text("ImgBottom", slot)).IsVisible()) << slot;
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtItemName"), "");
}

// The trouble waits: the diary shows it first with its help button, which leads to what the star needs.
TEST_F(LoveDiary, TheTroubleLeadsToTheHelp) {
  Enter(R"([{"id": 1, "count": 1}])");
  Open(UI_STAR_LOVE_RECORD, {.nStarId = PEI});
  ASSERT_TRUE(IsOpen(UI_STAR_LOVE_RECORD));
  EXPECT_EQ(TextOf(UI_STAR_LOVE_RECORD, "TxtName"), "裴景行");
  ASSERT_FALSE(Rows().empty());
  EXPECT_THAT(Rows()[0], HasSubstr("来自他的困扰"));
  EXPECT_THAT(Rows()[0], HasSubstr("裴景行需要你的帮助，你能帮他制作完成手工领巾吗？"));
  EXPECT_THAT(Rows()[0], HasSubstr("帮助他"));
  EXPECT_THAT(Rows()[0], HasSubstr("image/ui/common/btn_corner_pink_9sprite"));
  EXPECT_THAT(Rows()[0], Not(HasSubstr("line_divide"))) << "the first row has no divider above it";
  EXPECT_FALSE(At(UI_STAR_LOVE_RECORD, "TxtNoRecord").IsVisible());

  Tap("TbvRecordList/0/4");
  EXPECT_FALSE(IsOpen(UI_STAR_LOVE_RECORD));
  ASSERT_TRUE(IsOpen(UI_STAR_ITEM));
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtItemName"), "手工领巾");
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtItemDesc"), "明星正需要的小物件。");
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedName1"), "棉布");
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedName2"), "蕾丝");
  for (int slot = 1; slot <= 4; ++slot)
    EXPECT_EQ(At(UI_STAR_ITEM, Text("ImgBottom", slot)).IsVisible(), slot <= 2) << slot;
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedCount1"), "1/3");
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedCount2"), "0/1");
  Tap("BtnHelpIt");
  EXPECT_EQ(TitledBox(host), Titled("提示信息", "材料不够，努力去收集吧"));
  CloseBox();
  EXPECT_TRUE(IsOpen(UI_STAR_ITEM));
  EXPECT_EQ(TroubleStatus(), core::DATE_TROUBLE_STATUS_REQUIRE);

  // Where a material comes from, and back with fresh counts.
  Tap("BtnGet1");
  EXPECT_TRUE(IsOpen(UI_ITEM_DETAIL));
  ui().CloseWindow(UI_ITEM_DETAIL);
  Settle();
  Tap("BtnClose");
  EXPECT_TRUE(IsOpen(UI_STAR_LOVE_RECORD)) << "the help screen's callback reopens the diary";
}

class SourceAsked final : public Window {
 public:
  using Window::Window;
  void OnOpen(const ItemDetailArgs& args) {
    items.push_back(args.nItemId);
    back = args.fnCallback;
  }
  static inline std::vector<int> items;
  static inline Callback back;
};

// Each material shows its icon, its name and what the player holds of what it asks, red while short and green once
// enough; its source opens for that material and leads back to the help with the counts of then.
TEST_F(LoveDiary, EachMaterialShowsItsCountInTheColourOfEnoughAndLeadsToItsSource) {
  Enter(R"([{"id": 1, "count": 3}])");
  Replace<SourceAsked>(host, UI_ITEM_DETAIL);
  SourceAsked::items.clear();
  Open(UI_STAR_ITEM, {.nStarId = PEI});
  ASSERT_TRUE(IsOpen(UI_STAR_ITEM)) << Screen();
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtName"), "裴景行");
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "ImgItemIcon"), game().Get<Item>().GetItemIcon(4006, 2));
  const struct {
    int item;
    std::string name, count, colour;
  } slots[] = {{1, "棉布", "3/3", "#55AD31"}, {3, "蕾丝", "0/1", "#F8405F"}};
  for (int slot = 1; slot <= 2; ++slot) {
    const auto& [item, name, count, colour] = slots[slot - 1];
    EXPECT_EQ(TextOf(UI_STAR_ITEM, Text("ImgNeedIcon", slot)), game().Get<Item>().GetItemIcon(item, 1)) << slot;
    EXPECT_EQ(TextOf(UI_STAR_ITEM, Text("TxtNeedName", slot)), name);
    EXPECT_EQ(TextOf(UI_STAR_ITEM, Text("TxtNeedCount", slot)), count) << name;
    EXPECT_EQ(At(UI_STAR_ITEM, Text("TxtNeedCount", slot)).Colour(), colour) << name;
  }
  Tap("BtnGet2");
  EXPECT_EQ(SourceAsked::items, std::vector<int>{3});
  ui().CloseWindow(UI_ITEM_DETAIL);
  ui().CloseWindow(UI_STAR_ITEM);
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddItem(3, 1); });
  ASSERT_TRUE(SourceAsked::back);
  SourceAsked::back();
  Settle();
  ASSERT_TRUE(IsOpen(UI_STAR_ITEM));
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedCount2"), "1/1");
  EXPECT_EQ(At(UI_STAR_ITEM, "TxtNeedCount2").Colour(), "#55AD31");
}

// Each material keeps the slot of its column: a trouble that names no first material shows its second in the second
// slot, whose button leads to that material's source.
TEST_F(LoveDiary, AMaterialKeepsTheSlotOfItsColumn) {
  const std::string file = "/common/date/pei_jingxing/help.csv";
  files.Override(file, ReplaceAll(*files.GetSetting(file), "4006,1,50,1,3,3,,", "4006,1,50,,,3,,"));
  Enter();
  Replace<SourceAsked>(host, UI_ITEM_DETAIL);
  SourceAsked::items.clear();
  Open(UI_STAR_ITEM, {.nStarId = PEI});
  ASSERT_TRUE(IsOpen(UI_STAR_ITEM)) << Screen();
  for (int slot = 1; slot <= 4; ++slot)
    EXPECT_EQ(At(UI_STAR_ITEM, Text("ImgBottom", slot)).IsVisible(), slot == 2) << slot;
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedName2"), "蕾丝");
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedCount2"), "0/1");
  Tap("BtnGet2");
  EXPECT_EQ(SourceAsked::items, std::vector<int>{3});
}

TEST_F(LoveDiary, HelpingHandsOverTheMaterials) {
  Enter(R"([{"id": 1, "count": 3}, {"id": 3, "count": 1}])");
  Open(UI_STAR_ITEM, {.nStarId = PEI});
  EXPECT_EQ(TextOf(UI_STAR_ITEM, "TxtNeedCount1"), "3/3");
  Tap("BtnHelpIt");
  EXPECT_THAT(CloseBox(), HasSubstr("成功"));
  EXPECT_FALSE(IsOpen(UI_STAR_ITEM));
  EXPECT_EQ(TroubleStatus(), core::DATE_TROUBLE_STATUS_REQUIRE_DONE);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(1), 0);
  Open(UI_STAR_LOVE_RECORD, {.nStarId = PEI});
  for (const std::string& row : Rows()) EXPECT_THAT(row, Not(HasSubstr("来自他的困扰")));
}

// The first trouble's guide points at the help button once, and goes straight to the help screen.
TEST_F(LoveDiary, TheFirstTroubleIsGuided) {
  Enter("[]", "1", false);
  Open(UI_STAR_LOVE_RECORD, {.nStarId = PEI});
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER));
  // The cut-out is the help button of the first row, which lies at the top of the list.
  const standin::Control& list = At(UI_STAR_LOVE_RECORD, "TbvRecordList");
  const standin::CellLayer help = list.Layer(0, 4);
  ASSERT_TRUE(help.object);
  const std::string first = list.CellDetails().at(0);
  const std::string size = first.substr(first.find(' ') + 1, first.find(':') - first.find(' ') - 1);
  const Number rowHeight = std::stod(size.substr(size.find('x') + 1));
  const host::Rect area = list.Area();
  const std::optional<host::Rect> cut = At(UI_GUIDECOVER, "ImgCover").CutOut();
  ASSERT_TRUE(cut);
  EXPECT_GT(help.placement.width, 0);
  EXPECT_NEAR(cut->width, help.placement.width, 1e-12);
  EXPECT_NEAR(cut->height, help.placement.height, 1e-12);
  EXPECT_NEAR(cut->x, area.x - area.width / 2 + help.placement.x * area.width, 1e-12);
  EXPECT_NEAR(cut->y, area.y + area.height / 2 - rowHeight * (1 - help.placement.y), 1e-12);
  Tap("ImgCover");
  EXPECT_FALSE(IsOpen(UI_STAR_LOVE_RECORD));
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
  EXPECT_TRUE(IsOpen(UI_STAR_ITEM));
  EXPECT_TRUE(ui().CheckGuideRecord("date_trouble"));
}

// The first trouble's guide is for the player's only trouble: with another celebrity's trouble as well, both waiting,
// neither diary points at its help button.
TEST_F(LoveDiary, TwoTroublesShowNoGuide) {
  Value save = PastGuideSave(R"({"date": {"trouble": [{"id": 5, "trouble_no": 1, "status": 1},
                                                    {"id": 6, "trouble_no": 1, "status": 1}]}})");
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  Login(save);
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Settle();
  ASSERT_FALSE(ui().CheckGuideRecord("date_trouble"));
  Open(UI_STAR_LOVE_RECORD, {.nStarId = PEI});
  ASSERT_TRUE(IsOpen(UI_STAR_LOVE_RECORD));
  EXPECT_THAT(Rows().at(0), HasSubstr("帮助他"));
  EXPECT_FALSE(IsOpen(UI_GUIDECOVER));
}

// The sample social veteran's celebrity waits for help: from the right menu's star button, the celebrity tab's guide
// leads to the diary and the diary's guide to what the star needs.
class SocialVeteransDiary : public Journey {
 protected:
  SocialVeteransDiary() : Journey({.now = {2923, 126'300'000}}) {}

  void EnterAndOpenTheBook() {
    host.AddSampleRole("social");
    Start();
    Tap("BtnOk");
    Tap("BtnEnterGame");
    Wait({.seconds = 3});
    // The sign-in, the login reward and the event hub come one after another.
    for (int round = 0; round < 3; ++round) {
      for (const WindowKey window : {WindowKey(UI_DAILY_SIGNIN), WindowKey(UI_DAILYREWARD), WindowKey(UI_ACTIVITY)})
        ui().CloseWindow(window);
      Settle();
    }
    Tap("BtnRightMenu");
    Tap("明星");
    ASSERT_TRUE(IsOpen(UI_STARCONTACT)) << Screen();
  }
};

TEST_F(SocialVeteransDiary, TheGuidesLeadFromTheMenuToTheHelp) {
  EnterAndOpenTheBook();
  Tap("PageStar/1");
  ASSERT_TRUE(IsOpen(UI_GUIDECOVER)) << Screen();
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "点击“恋爱日志”查看与他的恋爱情感史。");
  Tap("ImgCover");
  ASSERT_TRUE(IsOpen(UI_STAR_LOVE_RECORD)) << Screen();
  EXPECT_EQ(TextOf(UI_GUIDECOVER, "TxtTipLeft"), "点击“帮助他”帮助你心仪的他解决难题。");
  Tap("ImgCover");
  EXPECT_TRUE(IsOpen(UI_STAR_ITEM)) << Screen();
}

// Every star window opens from the book that the right menu opens, with the sample data of the social veteran: a
// star's two wardrobes, the celebrity's diary and its gallery once the first trouble's guide is done, and the banner
// of a celebrity bought there.
TEST_F(SocialVeteransDiary, EveryStarWindowOpensFromTheBook) {
  EnterAndOpenTheBook();
  Tap("BtnAvatar");
  ASSERT_TRUE(IsOpen(UI_STARAVATAR)) << Screen();
  EXPECT_FALSE(IsOpen(UI_STARCONTACT)) << "the book makes way";
  Tap("BtnDressUp");
  ASSERT_TRUE(IsOpen(UI_STARAVATARDIY)) << Screen();
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_STARCONTACT)) << Screen();
  ui().SaveGuideRecord("date_trouble");
  Tap("PageStar/1");
  Tap("TbvNpcList/0");
  Tap("BtnLoveRecord");
  ASSERT_TRUE(IsOpen(UI_STAR_LOVE_RECORD)) << Screen();
  Tap("BtnLoveCostume");
  ASSERT_TRUE(IsOpen(UI_STAR_LOVE_COSTUME)) << Screen();
  Tap("BtnClose");
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_STARCONTACT)) << Screen();
  Tap("PageStar/1");
  Tap("TbvNpcList/1/10");
  Tap("确定");
  Tap("确定");
  Tap("BtnClose");
  Wait({.seconds = 0.1});
  EXPECT_TRUE(IsOpen(UI_STARNOTIFY)) << Screen();
}

// Each celebrity of the sample book gives a costume for help with a trouble, which her diary's gallery shows, whether
// she is a contact yet or not.
TEST_F(SocialVeteransDiary, EachCelebritysDiaryLeadsToHerLoveCostumes) {
  EnterAndOpenTheBook();
  ui().SaveGuideRecord("date_trouble");
  Tap("PageStar/1");
  for (const std::string row : {"TbvNpcList/0", "TbvNpcList/1", "TbvNpcList/2"}) {
    Tap(row);
    Tap("BtnLoveRecord");
    Tap("BtnLoveCostume");
    ASSERT_TRUE(IsOpen(UI_STAR_LOVE_COSTUME)) << row << "\n" << Screen();
    EXPECT_THAT(At(UI_STAR_LOVE_COSTUME, "GrdWearing").Cells(true), Not(testing::IsEmpty())) << row;
    Tap("BtnClose");
    Tap("BtnClose");
    ASSERT_TRUE(IsOpen(UI_STARCONTACT)) << row << "\n" << Screen();
  }
}

// The diary lists the love quests finished, the latest first whatever their order in the settings; a quest under way
// has no line yet.
TEST_F(LoveDiary, TheFinishedQuestsComeLatestFirst) {
  const std::string comments = *files.GetSetting("/client/star/comment.csv");
  files.Override("/client/star/comment.csv", Text(comments, "5,140,重逢,片场再见。\n5,141,约定,下次一起做饭。\n"));
  Value save = PastGuideSave(R"({"task": {"list": [
      {"id": 139, "last_time": {"week": 2922, "msec": 262000000}},
      {"id": 140, "last_time": {"week": 2922, "msec": 264000000}},
      {"id": 141, "active": true, "sub": []}]}})");
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  Login(save);
  Wait({.seconds = 5});
  ui().CloseOtherWindow();
  Open(UI_STAR_LOVE_RECORD, {.nStarId = PEI});
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 2u) << testing::PrintToString(rows);
  EXPECT_THAT(rows[0], HasSubstr("重逢"));
  EXPECT_THAT(rows[1], HasSubstr("初遇"));
  EXPECT_FALSE(At(UI_STAR_LOVE_RECORD, "TxtNoRecord").IsVisible());
}

// A star whose troubles give no costume has no gallery yet, and says so over the diary.
TEST_F(LoveDiary, AStarWithoutLoveCostumesSaysSo) {
  const std::string help = "/common/date/pei_jingxing/help.csv";
  files.Override(help, ReplaceAll(*files.GetSetting(help), ",190006,", ",,"));
  Enter();
  Open(UI_STAR_LOVE_RECORD, {.nStarId = PEI});
  Tap("BtnLoveCostume");
  EXPECT_EQ(TitledBox(host), Titled("提示", "裴景行暂时没有服饰图鉴，后续版本会添加更新！"));
  CloseBox();
  EXPECT_FALSE(IsOpen(UI_STAR_LOVE_COSTUME));
  EXPECT_TRUE(At(UI_STAR_LOVE_RECORD, "TxtName").IsVisible());
}

// The gallery of the costumes that the celebrity gives, over the diary, on the player's own figure.
TEST_F(LoveDiary, TheLoveCostumes) {
  Enter("[]", "3");
  Open(UI_STAR_LOVE_RECORD, {.nStarId = PEI});
  Tap("BtnLoveCostume");
  ASSERT_TRUE(IsOpen(UI_STAR_LOVE_COSTUME));
  EXPECT_TRUE(IsOpen(UI_STAR_LOVE_RECORD));
  EXPECT_FALSE(At(UI_STAR_LOVE_RECORD, "TxtName").IsVisible());
  const std::vector<std::string> cells = At(UI_STAR_LOVE_COSTUME, "GrdWearing").Cells(true);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_THAT(cells[0], AllOf(HasSubstr("costume_outline_9sprite"), HasSubstr("costume_base_outline_9sprite")));
  EXPECT_THAT(TextOf(UI_STAR_LOVE_COSTUME, "AvtMiddle"), HasSubstr("top/top_common_2")) << "the player's own outfit";
  const std::map<int, std::string> unchosen = CellParts(At(UI_STAR_LOVE_COSTUME, "GrdWearing"), 0);
  Tap("GrdWearing/0");
  EXPECT_EQ(TextOf(UI_STAR_LOVE_COSTUME, "TxtName"), "酒红丝绒裙");
  // The chosen cell keeps what it showed, and adds its outline and the source button.
  std::map<int, std::string> chosen = CellParts(At(UI_STAR_LOVE_COSTUME, "GrdWearing"), 0);
  for (const auto& [tag, part] : unchosen) {
    EXPECT_EQ(chosen[tag], part) << tag;
    chosen.erase(tag);
  }
  std::vector<std::string> added;
  for (const auto& [tag, part] : chosen) added.push_back(part);
  EXPECT_THAT(
      added, testing::UnorderedElementsAre("image/ui/avatar/click_outline", "image/ui/common/btn_size_6_9sprite 出处"));
  // The dress in its display outfit: the set's own hair in place of the default one, the default shoes, and nothing
  // of the player's outfit.
  const std::string shown = TextOf(UI_STAR_LOVE_COSTUME, "AvtMiddle");
  for (const char* piece : {"suit/suit_common_12", "hairstyle/hairstyle_common_4", "shoes/shoes_common_1"}) {
    EXPECT_THAT(shown, HasSubstr(piece));
  }
  for (const char* piece : {"hairstyle/hairstyle_common_3", "top/top_common_2"})
    EXPECT_THAT(shown, Not(HasSubstr(piece)));
  EXPECT_THAT(At(UI_STAR_LOVE_COSTUME, "GrdWearing").Cells(true)[0], HasSubstr("出处"));
  Tap("GrdWearing/0/6");
  EXPECT_EQ(TitledBox(host), Titled("提示", "与裴景行好感等级达成2星，回赠获得"));
  CloseBox();
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_STAR_LOVE_COSTUME));
  EXPECT_TRUE(At(UI_STAR_LOVE_RECORD, "TxtName").IsVisible()) << "the diary shows the star again";
}

// A love costume that the figure wears is outlined as worn, until another outfit is shown in its place; one in no
// outfit of the diary leaves the figure as it was.
TEST_F(LoveDiary, ALoveCostumeWornIsOutlined) {
  const std::string help = "/common/date/pei_jingxing/help.csv";
  files.Override(help, ReplaceAll(*files.GetSetting(help), ",10,,,,明天", ",10,150001,,,明天"));
  Enter("[]", "3");
  Open(UI_STAR_LOVE_RECORD, {.nStarId = PEI});
  Tap("BtnLoveCostume");
  ASSERT_TRUE(IsOpen(UI_STAR_LOVE_COSTUME));
  const standin::Control& grid = At(UI_STAR_LOVE_COSTUME, "GrdWearing");
  ASSERT_EQ(grid.Cells(true).size(), 2u);
  const auto mark = [&grid](int cell) { return CellParts(grid, cell)[5]; };
  EXPECT_EQ(mark(0), "image/ui/avatar/wear_outline") << "the player's own T-shirt";
  EXPECT_EQ(mark(1), "");
  Tap("GrdWearing/1");
  EXPECT_EQ(mark(0), "");
  EXPECT_EQ(mark(1), "image/ui/avatar/click_outline");
  Tap("GrdWearing/0");
  EXPECT_EQ(mark(0), "image/ui/avatar/click_outline");
  EXPECT_EQ(mark(1), "image/ui/avatar/wear_outline") << "the dress's outfit stays on";
}

// A touch on an empty cell of the gallery moves the choice there: the costume chosen before shows as worn only, without
// its source button, and its name and outfit stay.
TEST_F(LoveDiary, ATouchOnAnEmptyGalleryCellLetsTheChoiceGo) {
  Enter("[]", "3");
  Open(UI_STAR_LOVE_RECORD, {.nStarId = PEI});
  Tap("BtnLoveCostume");
  ASSERT_TRUE(IsOpen(UI_STAR_LOVE_COSTUME));
  const standin::Control& grid = At(UI_STAR_LOVE_COSTUME, "GrdWearing");
  ASSERT_EQ(grid.Cells(true).size(), 1u);
  Tap("GrdWearing/0");
  const std::string outfit = TextOf(UI_STAR_LOVE_COSTUME, "AvtMiddle");
  // The row's second cell holds no costume: the host reports its touch all the same.
  ui().OnMessage({.message = host::HOST_MSG_GRD_TOUCHED,
                  .window = std::string(UI_STAR_LOVE_COSTUME.name),
                  .control = "GrdWearing",
                  .id = 1});
  EXPECT_EQ(CellParts(grid, 0)[5], "image/ui/avatar/wear_outline");
  EXPECT_THAT(grid.Cells(true)[0], Not(HasSubstr("出处")));
  EXPECT_EQ(TextOf(UI_STAR_LOVE_COSTUME, "TxtName"), "酒红丝绒裙");
  EXPECT_EQ(TextOf(UI_STAR_LOVE_COSTUME, "AvtMiddle"), outfit);
}

// The gallery leaves out the body, the face, the eyes and the mouth, and the child forms of eyes and mouth; hair and
// every other class show.
TEST_F(LoveDiary, TheGalleryLeavesOutTheBodysOwnParts) {
  Enter();
  std::vector<core::DateTroubleSetting> rows;
  // Classes 1, 2, 4, 6, 104 and 106, then hair (29) and a tattoo (3).
  for (const int costume : {290001, 300001, 310001, 330017, 305002, 706601, 340001, 110001})
    rows.push_back({.reward_costume = costume});
  Open(UI_STAR_LOVE_COSTUME, {.nStarId = PEI, .tbCostumeList = rows});
  ASSERT_TRUE(IsOpen(UI_STAR_LOVE_COSTUME));
  ASSERT_EQ(At(UI_STAR_LOVE_COSTUME, "GrdWearing").Cells().size(), 2u);
  const std::pair<int, const char*> shown[] = {{0, "齐肩短发"}, {1, "蝴蝶纹身"}};
  for (const auto& [cell, name] : shown) {
    Tap(Text("GrdWearing/", cell));
    EXPECT_EQ(TextOf(UI_STAR_LOVE_COSTUME, "TxtName"), name) << cell;
  }
}

// Help is given only to a star whose trouble waits, with the materials or the thing itself in the bag; each refusal and
// the thanks come in a box of the same title.
TEST_F(LoveDiary, HelpIsGivenOnlyForAWaitingTroubleWithWhatItNeeds) {
  const struct {
    const char* items;
    int status;
    bool helped;
    const char* box;
  } cases[] = {
      {R"([{"id": 1, "count": 3}, {"id": 3, "count": 1}])", 2, false, "裴景行目前不需要帮助"},
      {R"([{"id": 1, "count": 2}, {"id": 3, "count": 1}])", 1, false, "材料不够，努力去收集吧"},
      {R"([{"id": 1, "count": 3}])", 1, false, "材料不够，努力去收集吧"},
      {R"([{"id": 1, "count": 3}, {"id": 3, "count": 1}])", 1, true, "帮助裴景行成功"},
      {R"([{"id": 4006, "count": 1}])", 1, true, "帮助裴景行成功"},
  };
  for (const auto& [items, status, helped, box] : cases) {
    SCOPED_TRACE(Text(items, " status ", status));
    Enter(items, Text(status));
    const size_t sent = Sent("help_star").size();
    EXPECT_EQ(game().Get<Star>().HelpStar(PEI), helped);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示信息");
    EXPECT_EQ(CloseBox(), box);
    EXPECT_EQ(Sent("help_star").size(), sent + (helped ? 1 : 0));
    EXPECT_EQ(TroubleStatus(), helped ? core::DATE_TROUBLE_STATUS_REQUIRE_DONE : status);
  }
  // A star without any trouble needs no help either.
  EXPECT_FALSE(game().Get<Star>().HelpStar(4));
  EXPECT_EQ(TitledBox(host), Titled("提示信息", "温若岚目前不需要帮助"));
  CloseBox();
}

// A star that is no celebrity has no diary, nor a help screen.
TEST_F(LoveDiary, OnlyCelebritiesHaveOne) {
  Enter();
  Open(UI_STAR_LOVE_RECORD, {.nStarId = 1});
  EXPECT_FALSE(IsOpen(UI_STAR_LOVE_RECORD));
  Open(UI_STAR_ITEM, {.nStarId = 1});
  EXPECT_FALSE(IsOpen(UI_STAR_ITEM));
}

}  // namespace
}  // namespace perlan::client
