// The lessons' list: what each row shows under its tags, and the boxes of a bought play and of a quick finish.
#include <map>
#include <utility>
#include <vector>

#include "client/casual_game/windows.h"
#include "client/reward/windows.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LessonList : public Journey {
 protected:
  std::map<int, std::string> Row(int row) const { return CellParts(At(UI_CASUALGAME_LIST, "TbvGameList"), row); }
};

// A row bought with diamonds, one paid in cash and a locked one, each part under its own tag: the locked row has no
// plays left to tell, no price and no buttons.
TEST_F(LessonList, EachRowsPartsStandUnderTheirTags) {
  Login(RichSave(R"({"base": {"level": 9}, "stage": {"history": [
      {"id": 1, "difficulty": 2, "finish": 2, "daily": 4, "time": {"week": 2922, "msec": 266000000}}]}})"));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4, 1}});
  const auto common = [](std::map<int, std::string> parts) {
    parts.insert({{31, "image/ui/stage/stage_list_frame_9sprite"},
                  {32, "image/ui/stage/stage_title_bg"},
                  {34, "image/ui/stage/stage_pic_base"},
                  {37, "image/ui/stage/stage_prg"},
                  {39, " 课程奖励："}});
    return parts;
  };
  EXPECT_EQ(Row(0), common({{18, "image/ui/common/btn_size_1_blue_9sprite 开始"},
                            {24, "image/ui/common/btn_size_1_9sprite 快速"},
                            {33, " 表演常识课"},
                            {35, "image/ui/stage/stage_icon_1"},
                            {36, " 学习次数（中级）"},
                            {38, " 2/5"},
                            {40, "image/ui/player/stage_wisdom_icon"},
                            {41, " +智慧"},
                            {42, " 今日剩余次数:0/3"},
                            {48, "image/ui/player/money2_size_2"},
                            {49, " 4"},
                            {50, "image/ui/stage/stage_btn_divider"}}));
  EXPECT_EQ(Row(1), common({{18, "image/ui/common/btn_size_1_9sprite 开始"},
                            {24, "image/ui/common/btn_size_1_9sprite 快速"},
                            {33, " 表演课"},
                            {35, "image/ui/stage/stage_icon_4"},
                            {36, " 学习次数（初级）"},
                            {38, " 0/3"},
                            {40, "image/ui/player/stage_acting_icon"},
                            {41, " +演技"},
                            {42, " 今日剩余次数:3/3"},
                            {48, "image/ui/player/money1_size_2"},
                            {49, " 100"},
                            {50, "image/ui/stage/stage_btn_divider"}}));
  EXPECT_EQ(Row(4), common({{33, " 搭配常识课"},
                            {35, "image/ui/stage/stage_icon_9300"},
                            {36, " 学习次数（初级）"},
                            {38, " 0/3"},
                            {40, "image/ui/player/stage_beauty_icon"},
                            {41, " +颜值"},
                            {43, "image/ui/stage/stage_list_shade_9sprite"},
                            {44, "image/ui/stage/stage_lock_plate"},
                            {45, "image/ui/common/lock_icon"},
                            {46, " 10级"},
                            {47, "image/ui/common/btn_size_1_disable_9sprite 未解锁"}}));
  // A button that the host reports past the last row starts nothing.
  const std::string shown = Screen();
  ui().OnMessage({.message = host::HOST_MSG_TBV_CELL_BTN_TOUCHED,
                  .window = std::string(UI_CASUALGAME_LIST.name),
                  .control = "TbvGameList",
                  .id = 5,
                  .tag = 18});
  EXPECT_EQ(Screen(), shown);
  // The plays left in red once none is left.
  for (const auto& [row, colour] : {std::pair{0, "#F8405F"}, {1, "#8B5A3C"}}) {
    const auto* text = std::get_if<host::CellText>(At(UI_CASUALGAME_LIST, "TbvGameList").Layer(row, 42).object.get());
    ASSERT_TRUE(text) << row;
    EXPECT_EQ(text->style.color, colour) << row;
  }
}

// A course's bar counts its finishes up to what the next level needs, one finish included; past the last level it is
// full and says so.
TEST_F(LessonList, TheBarCountsUpToTheNextLevelAndIsFullPastTheLast) {
  const std::string stages = *files.GetSetting("/common/stage/stagelist.csv");
  files.Override("/common/stage/stagelist.csv",
                 ReplaceAll(ReplaceAll(stages, "1,3,3,3,5", "1,3,3,1,5"), "4,8,0,3,5", "4,8,0,3,1"));
  Login(RichSave(R"({"base": {"level": 9}, "stage": {"history": [
      {"id": 1, "difficulty": 1, "time": {"week": 2922, "msec": 266000000}},
      {"id": 4, "difficulty": 2, "time": {"week": 2922, "msec": 266000000}},
      {"id": 2, "difficulty": 3, "finish": 4, "time": {"week": 2922, "msec": 266000000}}]}})"));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {1, 4, 2}});
  const struct {
    const char* title;
    const char* count;
    Number fraction;
  } rows[] = {{" 表演常识课", " 0/1", 0}, {" 形象常识课", " 最高等级", 1}, {" 表演课", " 0/1", 0}};
  for (int index = 0; index < Count(rows); ++index) {
    SCOPED_TRACE(rows[index].title);
    EXPECT_EQ(Row(index).at(33), rows[index].title);
    EXPECT_EQ(Row(index).at(38), rows[index].count);
    const auto* bar =
        std::get_if<host::CellProgress>(At(UI_CASUALGAME_LIST, "TbvGameList").Layer(index, 37).object.get());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->fraction, rows[index].fraction);
  }
}

// A play beyond the day's free ones is bought in a box of its own title, and each box of a quick finish has the
// title of the finish.
TEST_F(LessonList, TheBoxesOfABoughtPlayAndOfAQuickFinishHaveTheirTitles) {
  Login(RichSave(R"({"base": {"level": 9}, "item": {"inventory": [{"id": 701, "count": 2}]}, "stage": {"history": [
      {"id": 1, "difficulty": 2, "finish": 2, "daily": 4, "time": {"week": 2922, "msec": 266000000}}]}})"));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {1}});
  Tap("TbvGameList/0/18");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "课程购买");
  Tap("取消");
  const std::pair<const char*, const char*> steps[] = {
      {"TbvGameList/0/24", "发现有未使用的通用快速卡,请选择是否使用?(拥有2张)"},
      {"使用钻石", "您确定花费9钻石直接完美通关吗？（其中进入游戏4钻石，直接通关5钻石）"}};
  for (const auto& [tap, box] : steps) {
    Tap(tap);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "立即完成");
    EXPECT_EQ(BoxText(), box);
  }
  Tap("取消");
  Tap("TbvGameList/0/24");
  Tap("使用通用快速卡");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "立即完成");
  EXPECT_EQ(BoxText(), "您确定花费4钻石和一张通用快速卡直接完美通关吗？(拥有2张)");
  Tap("取消");
  EXPECT_TRUE(Sent("quick_stage").empty());
}

// A quick finish of a play still free of diamonds counts the cash of entering in both boxes, and with no card the
// diamonds' box opens at once.
TEST_F(LessonList, TheQuickFinishBoxesOfAFreePlayNameItsCash) {
  const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> cases[] = {
      {R"({"base": {"level": 9}, "item": {"inventory": [{"id": 701, "count": 1}]}})",
       {{"TbvGameList/1/24", "发现有未使用的通用快速卡,请选择是否使用?(拥有1张)"},
        {"使用钻石", "您确定花费100现金和5钻石直接完美通关吗？（其中进入游戏100现金，直接通关5钻石）"},
        {"取消", nullptr},
        {"TbvGameList/1/24", "发现有未使用的通用快速卡,请选择是否使用?(拥有1张)"},
        {"使用通用快速卡", "您确定花费100现金和一张通用快速卡直接完美通关吗？(拥有1张)"}}},
      {R"({"base": {"level": 9}})",
       {{"TbvGameList/1/24", "您确定花费100现金和5钻石直接完美通关吗？（其中进入游戏100现金，直接通关5钻石）"}}}};
  for (const auto& [save, steps] : cases) {
    SCOPED_TRACE(save);
    Login(RichSave(save));
    Open(UI_CASUALGAME_LIST, {.tbStageIds = {4, 1}});
    for (const auto& [tap, box] : steps) {
      Tap(tap);
      if (!box) continue;
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "立即完成");
      EXPECT_EQ(BoxText(), box);
    }
    Tap("取消");
    EXPECT_TRUE(Sent("quick_stage").empty());
  }
}

// A lesson finished at once is counted in its row when the rewards are taken, and the list keeps one row a lesson.
TEST_F(LessonList, AQuickFinishIsCountedInItsRow) {
  Login(RichSave(R"({"base": {"level": 9}})"));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {4, 1}});
  const size_t rows = At(UI_CASUALGAME_LIST, "TbvGameList").Cells().size();
  EXPECT_EQ(Row(1).at(42), " 今日剩余次数:3/3");
  Tap("TbvGameList/1/24");
  Tap("确定");
  ASSERT_TRUE(IsOpen(UI_BONUS)) << Screen();
  EXPECT_EQ(Row(1).at(42), " 今日剩余次数:3/3") << "not before the rewards are taken";
  while (IsOpen(UI_BONUS)) Tap("BtnContinue");
  EXPECT_EQ(At(UI_CASUALGAME_LIST, "TbvGameList").Cells().size(), rows);
  EXPECT_EQ(Row(1).at(42), " 今日剩余次数:2/3");
}

// Three plays a day come for cash; from the fourth on each costs diamonds, more for each further play up to the last
// price, and no row counts below none left. The rows stand by their levels.
TEST_F(LessonList, ThePlaysLeftTodayAndTheirPrice) {
  const auto played = [](int stage, int plays) {
    return Text(R"({"id": )", stage, R"(, "difficulty": 1, "daily": )", plays,
                R"(, "time": {"week": 2922, "msec": 266000000}})");
  };
  Login(RichSave(Text(R"({"base": {"level": 9}, "stage": {"history": [)", played(3, 2), ", ", played(1, 3), ", ",
                      played(2, 6), ", ", played(4, 4), "]}}")));
  Open(UI_CASUALGAME_LIST, {.tbStageIds = {1, 2, 3, 4}});
  const struct {
    const char* title;
    const char* left;
    const char* money;
    const char* price;
    const char* start;
  } rows[] = {
      {" 气质常识课", " 今日剩余次数:1/3", "image/ui/player/money1_size_2", " 100",
       "image/ui/common/btn_size_1_9sprite 开始"},
      {" 表演常识课", " 今日剩余次数:0/3", "image/ui/player/money2_size_2", " 2",
       "image/ui/common/btn_size_1_blue_9sprite 开始"},
      {" 形象常识课", " 今日剩余次数:0/3", "image/ui/player/money2_size_2", " 8",
       "image/ui/common/btn_size_1_blue_9sprite 开始"},
      {" 表演课", " 今日剩余次数:0/3", "image/ui/player/money2_size_2", " 4",
       "image/ui/common/btn_size_1_blue_9sprite 开始"},
  };
  for (int index = 0; index < Count(rows); ++index) {
    const std::map<int, std::string> row = Row(index);
    EXPECT_EQ(row.at(33), rows[index].title) << index;
    EXPECT_EQ(row.at(42), rows[index].left) << index;
    EXPECT_EQ(row.at(48), rows[index].money) << index;
    EXPECT_EQ(row.at(49), rows[index].price) << index;
    EXPECT_EQ(row.at(18), rows[index].start) << index;
  }
}

// The nixa edition under review.
class ReviewedLessons : public Journey {
 protected:
  ReviewedLessons() : Journey({.now = START_TIME, .platform = "nixa"}) {
    host.config.pending = true;
    host.app.device.sOemString = "brivane";
  }
};

// The review is shown the lessons by themselves, once an account: closed, the list stays closed.
TEST_F(ReviewedLessons, TheListOpensByItselfOnce) {
  Login(PastGuideSave());
  Wait({.seconds = 4});
  ASSERT_TRUE(game().Get<Client>().IsNixaAudit());
  ASSERT_TRUE(IsOpen(UI_CASUALGAME_LIST)) << Screen();
  EXPECT_TRUE(ui().CheckGuideRecord("goto_lottery"));
  Tap("BtnClose");
  Wait({.seconds = 4});
  EXPECT_FALSE(IsOpen(UI_CASUALGAME_LIST)) << Screen();
}

}  // namespace
}  // namespace perlan::client
