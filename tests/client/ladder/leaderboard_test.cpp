#include "client/ladder/ladder.h"
#include "client/ladder/windows.h"
#include "client/lbs/windows.h"
#include "core/player/profile_protocol.h"
#include "core/player/zone_status.h"
#include "host/http.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class LeaderBoards : public Journey {
 protected:
  void Enter() { Login(PastGuideSave()); }

  // Answers every ladder with these rows instead of the population's.
  void AnswerWith(std::vector<core::LadderEntry> rows) {
    server.On(core::action::QUERY_LADDER,
              [this, rows](core::LadderId) { server.Send(core::message::QUERY_LADDER, std::optional(rows)); });
  }

  std::string Cells(std::string_view list) {
    std::string all;
    for (const std::string& cell : At(UI_LEADERBOARD, list).Cells()) all += cell + "\n";
    return all;
  }

  Ladder& ladder() { return game().Get<Ladder>(); }
};

core::LadderEntry Row(std::string account, std::string name, Number fame) {
  return {.account = std::move(account), .name = std::move(name), .fame = fame, .level = 12, .wearing = {}};
}

TEST_F(LeaderBoards, EachPageShowsItsLadderAndTheCacheSparesTheServerOnReopening) {
  Enter();
  Open(UI_LEADERBOARD);
  EXPECT_EQ(Sent("query_ladder"), List{Value(core::LADDER_TOP_FAME_FEMALE)});
  EXPECT_FALSE(At(UI_LEADERBOARD, "ImgLoading2").IsVisible());
  EXPECT_THAT(Cells("TbvTopFameFemaleList"), HasSubstr("林小鹿"));
  // The first row stands on the podium.
  EXPECT_TRUE(At(UI_LEADERBOARD, "ImgLight").IsVisible());
  EXPECT_TRUE(At(UI_LEADERBOARD, "AvtLeader").IsVisible());
  EXPECT_FALSE(TextOf(UI_LEADERBOARD, "TxtName").empty());

  Tap("等级排行");
  Tap("人气宝贝");
  EXPECT_EQ(Sent("query_ladder"), (List{Value(core::LADDER_TOP_FAME_FEMALE), Value(core::LADDER_TOP_LEVEL),
                                        Value(core::LADDER_TOP_BABYFANS)}));
  // The crowd's parents, by their children's fans together: 陈一鸣's two before 苏念's one.
  const std::vector<std::string> parents = At(UI_LEADERBOARD, "TbvTopBabyFansList").Cells();
  ASSERT_EQ(parents.size(), 2u);
  EXPECT_THAT(parents[0], HasSubstr("小月亮"));
  EXPECT_THAT(parents[0], HasSubstr("2440"));
  EXPECT_THAT(parents[1], HasSubstr("小糯米"));
  EXPECT_EQ(TextOf(UI_LEADERBOARD, "TxtRankTips"), "您的宝宝还没进入排行榜，加油哟！");
  EXPECT_TRUE(At(UI_LEADERBOARD, "AvtBaby").IsVisible());
  Tap("等级排行");
  EXPECT_FALSE(At(UI_LEADERBOARD, "TxtNoMsg").IsVisible());
  EXPECT_THAT(Cells("TbvLocalFameList"), HasSubstr("级"));

  Tap("BtnClose");
  Wait({.seconds = 60});
  Open(UI_LEADERBOARD, 3);
  EXPECT_EQ(Sent("query_ladder").size(), 3u) << "within the refresh time the lists come from the cache";
  EXPECT_FALSE(At(UI_LEADERBOARD, "ImgLoading1").IsVisible());
  EXPECT_THAT(Cells("TbvLocalFameList"), HasSubstr("级"));

  // The cache goes with the login: the next one asks again.
  ui().CloseWindow(UI_LEADERBOARD);
  const size_t asked = Sent("query_ladder").size();
  Relogin();
  ui().CloseOtherWindow();
  for (const core::LadderId id : {core::LADDER_TOP_FAME_FEMALE, core::LADDER_TOP_LEVEL, core::LADDER_TOP_BABYFANS})
    EXPECT_EQ(ladder().GetLadderInfo(id), nullptr) << id;
  Open(UI_LEADERBOARD, 3);
  EXPECT_EQ(Sent("query_ladder").size(), asked + 1);
}

// A page number is counted from 1: one outside the pages opens the board on its first page.
TEST_F(LeaderBoards, APageOutsideThePagesOpensTheFirst) {
  Enter();
  for (const int page : {0, 4, -1}) {
    Open(UI_LEADERBOARD, page);
    EXPECT_THAT(Cells("TbvTopFameFemaleList"), HasSubstr("林小鹿")) << page;
    EXPECT_TRUE(At(UI_LEADERBOARD, "ImgLight").IsVisible()) << page;
    ui().CloseWindow(UI_LEADERBOARD);
  }
  EXPECT_EQ(Sent("query_ladder"), List{Value(core::LADDER_TOP_FAME_FEMALE)});
}

TEST_F(LeaderBoards, TheOwnRowIsMarkedAndItsPlaceToldAndTheRankFrameOpensOthersCards) {
  Enter();
  std::vector<core::LadderEntry> rows;
  for (int place = 1; place <= 8; ++place)
    rows.push_back(Row(Text("2000900", place), Text("玩家", place), 900 - place));
  rows[6].account = ACCOUNT;
  AnswerWith(rows);
  Open(UI_LEADERBOARD, 1);
  EXPECT_EQ(TextOf(UI_LEADERBOARD, "TxtRankTips"), "您的排名：第7名");
  const std::vector<std::string> images = At(UI_LEADERBOARD, "TbvTopFameFemaleList").Cells(true);
  ASSERT_EQ(images.size(), 8u);
  EXPECT_THAT(images[0], HasSubstr("frame_size_21_sl_9sprite")) << "the selected row";
  EXPECT_THAT(images[6], HasSubstr("frame_blue_9sprite"));
  EXPECT_THAT(images[1], HasSubstr("crown_2"));
  EXPECT_THAT(images[5], HasSubstr("crown_4"));

  // The own ring only selects; another's opens the card, and closing it selects that row again.
  Tap("TbvTopFameFemaleList/6/4");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_THAT(At(UI_LEADERBOARD, "TbvTopFameFemaleList").Cells(true)[6], HasSubstr("frame_size_21_sl_9sprite"));
}

// A touch that the host reports past the last row, as after the list shrank beneath it, leaves the selection.
TEST_F(LeaderBoards, ATouchPastTheLastRowLeavesTheSelection) {
  Enter();
  std::vector<core::LadderEntry> rows;
  for (int place = 1; place <= 3; ++place)
    rows.push_back(Row(Text("2000900", place), Text("玩家", place), 900 - place));
  AnswerWith(rows);
  Open(UI_LEADERBOARD, 1);
  for (const int row : {3, -1}) {
    ui().OnMessage({.message = host::HOST_MSG_TBV_CELL_TOUCHED,
                    .window = std::string(UI_LEADERBOARD.name),
                    .control = "TbvTopFameFemaleList",
                    .id = row});
    EXPECT_THAT(At(UI_LEADERBOARD, "TbvTopFameFemaleList").Cells(true)[0], HasSubstr("frame_size_21_sl_9sprite"))
        << row;
  }
}

// Every row whole, by its place: the frame of the selection, of the own row or of another, the crown or the place,
// and the page's own line.
TEST_F(LeaderBoards, EachRowShowsItsFrameItsCrownOrPlaceAndItsPagesLine) {
  Enter();
  std::vector<core::LadderEntry> rows;
  for (int place = 1; place <= 5; ++place) rows.push_back(Row(Text("2000900", place), Text("玩家", place), 0));
  rows[3].account = ACCOUNT;
  rows[1].sex = core::PLAYER_MALE;
  rows[1].exp = 390;
  AnswerWith(rows);
  Open(UI_LEADERBOARD, 1);
  const std::string selected = "image/ui/common/frame_size_21_sl_9sprite";
  const std::string other = "image/ui/common/frame_size_21_9sprite";
  const std::string own = "image/ui/common/frame_blue_9sprite";
  const std::string ring = " image/ui/player/base_pic_size_3 image/ui/player/round_rank_1_size_3 image/ui/player/";
  const std::string female = " image/ui/player/female_icon_size_2 玩家";
  const std::string fameLine = " image/ui/player/player_rank_1_size_1 0%";
  const std::string levelLine = " image/ui/player/level_icon 12级 ";
  EXPECT_EQ(At(UI_LEADERBOARD, "TbvTopFameFemaleList").Cells(true),
            (std::vector<std::string>{
                Text(selected, ring, "crown_1", female, 1, fameLine),
                Text(other, ring, "crown_2", female, 2, fameLine),
                Text(other, ring, "crown_3", female, 3, fameLine),
                Text(own, ring, "crown_4 4", female, 4, fameLine),
                Text(other, ring, "crown_4 5", female, 5, fameLine),
            }));
  constexpr int TAG_PROGRESS = 17;
  EXPECT_EQ(At(UI_LEADERBOARD, "TbvTopFameFemaleList").Layer(0, TAG_PROGRESS).Picture(),
            "image/ui/player/rank_1_prg_9sprite");

  // The level page names the sex of each, and fills the bar by the experience of the level.
  Tap("等级排行");
  EXPECT_EQ(At(UI_LEADERBOARD, "TbvLocalFameList").Cells(true),
            (std::vector<std::string>{
                Text(selected, ring, "crown_1", female, 1, levelLine, "0%"),
                Text(other, ring, "crown_2 image/ui/player/male_icon_size_2 玩家2", levelLine, "25%"),
                Text(other, ring, "crown_3", female, 3, levelLine, "0%"),
                Text(own, ring, "crown_4 4", female, 4, levelLine, "0%"),
                Text(other, ring, "crown_4 5", female, 5, levelLine, "0%"),
            }));
  EXPECT_EQ(At(UI_LEADERBOARD, "TbvLocalFameList").Layer(0, TAG_PROGRESS).Picture(), "image/ui/player/exp_prg_9sprite");
  // Selection wins over the own row's mark, and leaves the first row plain.
  Tap("TbvLocalFameList/3");
  EXPECT_EQ(At(UI_LEADERBOARD, "TbvLocalFameList").Layer(3, 1).Picture(), selected);
  EXPECT_EQ(At(UI_LEADERBOARD, "TbvLocalFameList").Layer(0, 1).Picture(), other);
}

// A portrait on its way shows the placeholder under the loading mark; once come, the picture alone; a failed one the
// placeholder alone, and a row without a portrait asks for nothing.
TEST_F(LeaderBoards, PortraitsShowTheirLoadingThenThePictureOrThePlaceholder) {
  constexpr int PORTRAIT = 2;
  constexpr int CONNECTING = 3;
  Enter();
  std::vector<core::LadderEntry> rows = {Row("20009001", "玩家1", 900), Row("20009002", "玩家2", 800),
                                         Row("20009003", "玩家3", 700)};
  rows[0].portrait = "http://photo/?/7.jpg";
  rows[1].portrait = "http://photo/?/8.jpg";
  AnswerWith(rows);
  host.web.ScriptOnce("7.jpg", {.delay = 20});
  host.web.ScriptOnce("8.jpg", {.status = host::KV_HTTP_NOT_FOUND, .delay = 20});
  Open(UI_LEADERBOARD, 1);
  const standin::Control& list = At(UI_LEADERBOARD, "TbvTopFameFemaleList");
  for (const int row : {0, 1}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(list.Layer(row, PORTRAIT).Picture(), "image/ui/player/base_pic_size_3");
    EXPECT_EQ(list.Layer(row, CONNECTING).Picture(), "image/ui/common/network_connect_size_3");
  }
  EXPECT_EQ(list.Layer(2, PORTRAIT).Picture(), "image/ui/player/base_pic_size_3");
  EXPECT_EQ(list.Layer(2, CONNECTING).Picture(), "");
  Wait({.seconds = 21});
  EXPECT_THAT(list.Layer(0, PORTRAIT).Picture(), HasSubstr("7.jpg"));
  for (const int row : {0, 1}) EXPECT_EQ(list.Layer(row, CONNECTING).Picture(), "") << row;
  EXPECT_EQ(list.Layer(1, PORTRAIT).Picture(), "image/ui/player/base_pic_size_3");
}

// A portrait whose download the host could not start is asked for again at the row's next drawing.
TEST_F(LeaderBoards, APortraitThatCouldNotStartIsAskedForAtTheNextDrawing) {
  constexpr int PORTRAIT = 2;
  constexpr int CONNECTING = 3;
  Enter();
  std::vector<core::LadderEntry> rows = {Row("20009001", "玩家1", 900), Row("20009002", "玩家2", 800)};
  rows[0].portrait = "http://photo/?/7.jpg";
  AnswerWith(rows);
  host.web.ScriptOnce("7.jpg", {});
  host.http.refusesToStart = true;
  Open(UI_LEADERBOARD, 1);
  const standin::Control& list = At(UI_LEADERBOARD, "TbvTopFameFemaleList");
  EXPECT_EQ(list.Layer(0, PORTRAIT).Picture(), "image/ui/player/base_pic_size_3");
  EXPECT_EQ(list.Layer(0, CONNECTING).Picture(), "");
  host.http.refusesToStart = false;
  Tap("TbvTopFameFemaleList/1");
  Settle();
  EXPECT_THAT(list.Layer(0, PORTRAIT).Picture(), HasSubstr("7.jpg"));
}

TEST_F(LeaderBoards, RewardBracketsReadAsPlacesJoinedOrRanged) {
  Enter();
  Open(UI_LEADERBOARD, 1);
  Tap("BtnTips");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  const std::string text = Screen();
  EXPECT_THAT(text, HasSubstr("顶级明星奖励"));
  EXPECT_THAT(text, HasSubstr("第1名：500钻石"));
  EXPECT_THAT(text, HasSubstr("第2、3名：300钻石"));
  EXPECT_THAT(text, HasSubstr("第4-10名：100钻石"));
}

// Each page's rewards open under its title: its own introduction, the weekly settlement and its brackets.
TEST_F(LeaderBoards, EachPagesRewardsReadWhole) {
  Enter();
  struct Case {
    int page;
    std::string title, text;
  };
  const Case cases[] = {
      {1, "顶级明星奖励",
       "珀岚学院为奖励“顶级明星”上榜学员，特别发出排名奖励啦！\n"
       "第1名：500钻石\n第2、3名：300钻石\n第4-10名：100钻石\n第11-50名：30钻石\n"},
      {2, "人气宝贝奖励",
       "珀岚学院为奖励“人气宝贝”上榜宝宝，特别发出排名奖励啦！\n"
       "第1名：300钻石\n第2名：200钻石\n第3-10名：80钻石\n"},
      {3, "等级排行奖励",
       "珀岚学院为奖励“等级排行”上榜学员，特别发出排名奖励啦！\n"
       "第1名：300钻石\n第2、3名：150钻石\n第4-20名：50钻石\n"},
  };
  // The settlement stands between the introduction and the brackets.
  const auto whole = [](const std::string& text) {
    const std::size_t brackets = text.find("\n") + 1;
    return Text(text.substr(0, brackets),
                "奖励以周为结算单位，在每周一的上午8点结算，通过“系统消息”发给每位获奖学员！\n奖励说明：\n",
                text.substr(brackets));
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.page);
    Open(UI_LEADERBOARD, one.page);
    Tap("BtnTips");
    ASSERT_TRUE(IsOpen(UI_LESSONRULE));
    EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), one.title);
    EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(), testing::ElementsAre(whole(one.text)));
    ui().CloseOtherWindow();
  }
}

TEST_F(LeaderBoards, ChildrenStandBesideTheParentOnTheBabyPage) {
  Enter();
  core::LadderEntry one = Row("20009001", "独生妈妈", 500);
  one.baby = {{.name = "小宝", .sex = core::PLAYER_MALE}};
  one.total_fans = 321;
  core::LadderEntry two = Row("20009002", "双宝妈妈", 400);
  two.baby = {{.name = "哥哥", .sex = core::PLAYER_MALE}, {.name = "弟弟", .sex = core::PLAYER_MALE}};
  AnswerWith({one, two});
  Open(UI_LEADERBOARD, 2);
  EXPECT_THAT(Cells("TbvTopBabyFansList"), HasSubstr("321"));
  EXPECT_TRUE(At(UI_LEADERBOARD, "AvtMother").IsVisible());
  EXPECT_TRUE(At(UI_LEADERBOARD, "AvtBaby").IsVisible());
  EXPECT_FALSE(At(UI_LEADERBOARD, "AvtLeader").IsVisible());
  Tap("TbvTopBabyFansList/1");
  EXPECT_TRUE(At(UI_LEADERBOARD, "AvtLeader").IsVisible());
  EXPECT_TRUE(At(UI_LEADERBOARD, "AvtMother").IsVisible());
  EXPECT_EQ(TextOf(UI_LEADERBOARD, "TxtName"), "双宝妈妈");
}

// Each ladder writes its row its own way: the babies' lines with the daughter's first and their fans, the level with
// the player's sex and the share of the level-up experience, the fame with the rank's share, always in a woman's icon.
// On the podium a daughter stands left of the parent, and the VIP picture shows only for a VIP.
TEST_F(LeaderBoards, EachLadderWritesItsRowsAndThePodiumPlacesTheChildren) {
  Enter();
  core::LadderEntry mother = Row("20009002", "双宝妈妈", 700);
  mother.baby = {{.name = "哥哥", .sex = core::PLAYER_MALE}, {.name = "妹妹", .sex = core::PLAYER_FEMALE}};
  mother.total_fans = 55;
  mother.exp = 2000;
  core::LadderEntry man = Row("20009003", "男生", 400);
  man.sex = core::PLAYER_MALE;
  man.exp = 780;
  man.vip = 3;
  AnswerWith({mother, man});
  Open(UI_LEADERBOARD, 2);
  EXPECT_THAT(At(UI_LEADERBOARD, "TbvTopBabyFansList").Cells(true).at(0),
              HasSubstr("image/ui/player/crown_1 image/ui/player/female_icon_size_2 妹妹 "
                        "image/ui/player/male_icon_size_2 哥哥 image/ui/player/baby_fans_size_1 55"));
  EXPECT_THAT(TextOf(UI_LEADERBOARD, "AvtMother"), HasSubstr("child_top")) << "the daughter";
  EXPECT_THAT(TextOf(UI_LEADERBOARD, "AvtBaby"), Not(HasSubstr("child_top"))) << "the son";
  EXPECT_THAT(TextOf(UI_LEADERBOARD, "AvtLeader"), HasSubstr("image/avatar/top/top_common_1"));
  // A figure in a window stands without the scene's shadow under it.
  for (const char* figure : {"AvtLeader", "AvtMother", "AvtBaby"}) {
    EXPECT_THAT(TextOf(UI_LEADERBOARD, figure), Not(HasSubstr("shadow"))) << figure;
  }
  EXPECT_FALSE(At(UI_LEADERBOARD, "ImgVip").IsVisible());

  Tap("等级排行");
  const std::vector<std::string> levels = At(UI_LEADERBOARD, "TbvLocalFameList").Cells(true);
  EXPECT_THAT(levels.at(0), HasSubstr("female_icon_size_2 双宝妈妈 image/ui/player/level_icon 12级 100%"));
  EXPECT_THAT(levels.at(1), HasSubstr("image/ui/player/crown_2 image/ui/player/male_icon_size_2 男生 "
                                      "image/ui/player/level_icon 12级 50%"));
  Tap("TbvLocalFameList/1");
  EXPECT_EQ(TextOf(UI_LEADERBOARD, "TxtName"), "男生");
  EXPECT_TRUE(At(UI_LEADERBOARD, "ImgVip").IsVisible());
  EXPECT_THAT(TextOf(UI_LEADERBOARD, "ImgVip"), testing::MatchesRegex("image/ui/player/vip_icon_[0-9]+_size_2"));

  Tap("顶级明星");
  const std::vector<std::string> fame = At(UI_LEADERBOARD, "TbvTopFameFemaleList").Cells(true);
  EXPECT_THAT(fame.at(0), HasSubstr("round_rank_3_size_3 image/ui/player/crown_1 image/ui/player/female_icon_size_2 "
                                    "双宝妈妈 image/ui/player/player_rank_3_size_1 50%"));
  EXPECT_THAT(fame.at(1), HasSubstr("female_icon_size_2 男生 image/ui/player/player_rank_3_size_1 0%"));
}

// Another player's rank ring opens the card, which takes the podium away until its close button brings the row back.
TEST_F(LeaderBoards, AnotherPlayersCardHidesThePodiumUntilItCloses) {
  Enter();
  AnswerWith({Row("20009001", "第一名", 900), Row("200001", "第二名", 800)});
  const int figures = host.scenes.CountFigures();
  ASSERT_GT(figures, 0);
  Open(UI_LEADERBOARD, 1);
  Tap("TbvTopFameFemaleList/1/4");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_FALSE(At(UI_LEADERBOARD, "ImgLight").IsVisible());
  EXPECT_EQ(TextOf(UI_LEADERBOARD, "TxtName"), "");
  Settle();
  Tap("UI_LBSDETAILINFO.BtnClose");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_TRUE(At(UI_LEADERBOARD, "ImgLight").IsVisible());
  EXPECT_EQ(TextOf(UI_LEADERBOARD, "TxtName"), "第二名");
  EXPECT_THAT(At(UI_LEADERBOARD, "TbvTopFameFemaleList").Cells(true).at(1), HasSubstr("frame_size_21_sl_9sprite"));
  // The scene's figures, which the board hid before the card opened, stay hidden until the board closes.
  EXPECT_EQ(host.scenes.CountFigures(), 0);
  ui().CloseWindow(UI_LEADERBOARD);
  EXPECT_EQ(host.scenes.CountFigures(), figures);
}

// With the location service off the screen says so at every opening and works behind the box; a merged zone reads
// its own rewards.
TEST_F(LeaderBoards, LocationOffIsToldAtEachOpeningAndAMergedZoneHasItsOwnRewards) {
  host.phone.locationEnabled = false;
  Enter();
  Receive(core::message::SERVER_STATUS, {.mix_zone = 1});
  for (int opening = 0; opening < 2; ++opening) {
    Open(UI_LEADERBOARD, 1);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "无法获取位置信息");
    EXPECT_EQ(BoxText(), host.phone.GetOpenLocationHintMessage());
    Tap("确定");
    EXPECT_THAT(Cells("TbvTopFameFemaleList"), HasSubstr("林小鹿"));
    ui().CloseWindow(UI_LEADERBOARD);
  }
  Open(UI_LEADERBOARD, 3);
  Tap("确定");
  Tap("BtnTips");
  const std::string text = Screen();
  EXPECT_THAT(text, HasSubstr("等级排行奖励"));
  EXPECT_THAT(text, HasSubstr("第1名：500钻石"));
  EXPECT_THAT(text, HasSubstr("第2-10名：100钻石"));
}

TEST_F(LeaderBoards, TheStarterEditionDrawsTheParentAlone) {
  host.app.data.bStarterEdition = true;
  Enter();
  core::LadderEntry one = Row("20009001", "独生妈妈", 500);
  one.baby = {{.name = "小宝", .sex = core::PLAYER_MALE}};
  AnswerWith({one});
  Open(UI_LEADERBOARD, 2);
  EXPECT_TRUE(At(UI_LEADERBOARD, "AvtLeader").IsVisible());
  EXPECT_FALSE(At(UI_LEADERBOARD, "AvtMother").IsVisible());
  EXPECT_FALSE(At(UI_LEADERBOARD, "AvtBaby").IsVisible());
}

// Coming back to a page already shown puts its first row on the podium again, even after another row was chosen; an
// empty page comes back saying so with nobody on it.
TEST_F(LeaderBoards, APageComeBackToStandsItsFirstRowOnThePodium) {
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty);
    Enter();
    const size_t asked = Sent("query_ladder").size();
    AnswerWith(empty ? std::vector<core::LadderEntry>{}
                     : std::vector{Row("20009001", "第一名", 900), Row("20009002", "第二名", 800)});
    Open(UI_LEADERBOARD, 1);
    if (!empty) {
      Tap("TbvTopFameFemaleList/1");
      EXPECT_EQ(TextOf(UI_LEADERBOARD, "TxtName"), "第二名");
    }
    Tap("等级排行");
    Tap("顶级明星");
    EXPECT_EQ(Sent("query_ladder").size(), asked + 2) << "both pages from what they were shown";
    EXPECT_EQ(At(UI_LEADERBOARD, "TxtNoMsg").IsVisible(), empty);
    EXPECT_EQ(At(UI_LEADERBOARD, "ImgLight").IsVisible(), !empty);
    EXPECT_EQ(At(UI_LEADERBOARD, "AvtLeader").IsVisible(), !empty);
    if (!empty) EXPECT_EQ(TextOf(UI_LEADERBOARD, "TxtName"), "第一名");
    Logout();
  }
}

// Turning between a page with rows and an empty one, both already shown, says so on the empty one alone.
TEST_F(LeaderBoards, OnlyAnEmptyPageComeBackToSaysItIsEmpty) {
  Enter();
  server.On(core::action::QUERY_LADDER, [this](core::LadderId ladder) {
    server.Send(core::message::QUERY_LADDER,
                std::optional(ladder == core::LADDER_TOP_LEVEL ? std::vector<core::LadderEntry>{}
                                                               : std::vector{Row("20009001", "第一名", 900)}));
  });
  Open(UI_LEADERBOARD, 1);
  EXPECT_FALSE(At(UI_LEADERBOARD, "TxtNoMsg").IsVisible());
  Tap("等级排行");
  EXPECT_TRUE(At(UI_LEADERBOARD, "TxtNoMsg").IsVisible());
  const size_t asked = Sent("query_ladder").size();
  for (const bool empty : {false, true, false}) {
    Tap(empty ? "等级排行" : "顶级明星");
    EXPECT_EQ(At(UI_LEADERBOARD, "TxtNoMsg").IsVisible(), empty) << empty;
  }
  EXPECT_EQ(Sent("query_ladder").size(), asked) << "the pages are drawn from what they were shown";
}

TEST_F(LeaderBoards, AnEmptyLadderSaysSoAndShowsNobody) {
  Enter();
  AnswerWith({});
  Open(UI_LEADERBOARD, 2);
  EXPECT_TRUE(At(UI_LEADERBOARD, "TxtNoMsg").IsVisible());
  EXPECT_EQ(TextOf(UI_LEADERBOARD, "TxtRankTips"), "您的宝宝还没进入排行榜，加油哟！");
  EXPECT_FALSE(At(UI_LEADERBOARD, "ImgLight").IsVisible());
}

TEST_F(LeaderBoards, OneRequestAtATimeAndARefusedTurnGivesBackTheOldList) {
  Enter();
  EXPECT_TRUE(ladder().QueryLadder(core::LADDER_TOP_FAME_FEMALE));
  EXPECT_TRUE(ladder().QueryLadder(core::LADDER_TOP_BABYFANS));
  EXPECT_FALSE(ladder().QueryLadder(core::LADDER_TOP_BABYFANS)) << "already waiting";
  EXPECT_EQ(ladder().GetLadderInfo(core::LADDER_TOP_BABYFANS), nullptr);
  Settle();
  EXPECT_EQ(Sent("query_ladder"), (List{Value(core::LADDER_TOP_FAME_FEMALE), Value(core::LADDER_TOP_BABYFANS)}));
  EXPECT_NE(ladder().GetLadderInfo(core::LADDER_TOP_BABYFANS), nullptr);

  Wait({.seconds = 300});
  EXPECT_TRUE(ladder().QueryLadder(core::LADDER_TOP_LEVEL));
  Settle();
  ASSERT_NE(ladder().GetLadderInfo(core::LADDER_TOP_LEVEL), nullptr);
  const size_t levels = ladder().GetLadderInfo(core::LADDER_TOP_LEVEL)->size();
  EXPECT_GT(levels, 0u);
  EXPECT_FALSE(ladder().QueryLadder(core::LADDER_TOP_LEVEL)) << "too soon";
  EXPECT_NE(ladder().GetLadderInfo(core::LADDER_TOP_LEVEL), nullptr);

  // Female fame may be asked again while the level ladder may not: its turn is refused and its list comes back.
  Wait({.seconds = 301});
  AnswerWith({Row("20009001", "新人", 1)});
  EXPECT_TRUE(ladder().QueryLadder(core::LADDER_TOP_FAME_FEMALE));
  EXPECT_TRUE(ladder().QueryLadder(core::LADDER_TOP_LEVEL));
  EXPECT_EQ(ladder().GetLadderInfo(core::LADDER_TOP_LEVEL), nullptr);
  Settle();
  ASSERT_NE(ladder().GetLadderInfo(core::LADDER_TOP_LEVEL), nullptr);
  EXPECT_EQ(ladder().GetLadderInfo(core::LADDER_TOP_LEVEL)->size(), levels);
  EXPECT_EQ(ladder().GetLadderInfo(core::LADDER_TOP_FAME_FEMALE)->at(0).name, "新人");
}

TEST_F(LeaderBoards, AnAnswerThatIsNoListLeavesThePageWaiting) {
  Enter();
  server.On(core::action::QUERY_LADDER, [this](core::LadderId) { server.Send(core::message::QUERY_LADDER, 1); });
  Open(UI_LEADERBOARD, 1);
  EXPECT_EQ(ladder().GetLadderInfo(core::LADDER_TOP_FAME_FEMALE), nullptr);
  EXPECT_TRUE(At(UI_LEADERBOARD, "ImgLoading2").IsVisible());
}

}  // namespace
}  // namespace perlan::client
