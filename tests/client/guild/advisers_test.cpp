#include <set>
#include <tuple>

#include "client/guild/guild.h"
#include "client/guild/windows.h"
#include "client/reward/windows.h"
#include "client/scene/scene.h"
#include "client/task/task.h"
#include "client/task/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/guild/adviser_protocol.h"
#include "core/guild/guild.h"
#include "core/guild/interview_protocol.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "support/client/cell_parts.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

using testing::ElementsAre;

// The strong rumour's stack is used up: only the weak one is there to lower with.
constexpr char WITH_TICKETS[] = R"({"base": {"level": 20}, "item": {"inventory": [
    {"id": 5001, "count": 5}, {"id": 5003, "count": 2}, {"id": 5004, "count": 3}, {"id": 5005, "count": 0}]}})";

class Advisers : public Journey {
 protected:
  explicit Advisers(TimeStamp now = START_TIME) : Journey({.now = now}) {}

  // A student of the sample academy, which is at level 4 and holds viz.
  void Join(const char* save = WITH_TICKETS) {
    Login(PastGuideSave(save));
    ui().CloseOtherWindow();
    Settle();
    ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903001"));
    Settle();
    CloseBox();
  }
  void NextDay() {
    Relogin({.days = 1});
    ui().CloseOtherWindow();
    Settle();
  }
  std::vector<std::string> Rows(WindowKey window, std::string_view table) const { return At(window, table).Cells(); }
};

TEST_F(Advisers, ADayAfterJoiningAMemberCourtsLowersAndReadsTheLaddersAndRecords) {
  Join();
  Open(UI_GUILD_ADVISER_ITEM, {.nItemId = core::ADVISER_ITEM_ADD_FAVOR_LIMIT, .nType = core::ADVISER_REWARD_ESTIMATE});
  Tap("BtnUse");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "拉拢信息");
  EXPECT_EQ(CloseBox(), "当天加入学院的新童鞋，需要第二天才能为学院拉拢顾问哦");
  EXPECT_TRUE(Sent("add_adviser_favor").empty());
  ui().CloseOtherWindow();
  Open(UI_GUILD_ADVISER_ITEM,
       {.nItemId = core::ADVISER_ITEM_SUB_FAVOR_LOW, .nType = core::ADVISER_REWARD_ESTIMATE, .sGuildId = "903002"});
  Tap("BtnUse");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "抹黑信息");
  EXPECT_EQ(CloseBox(), "当天加入学院的新童鞋，需要第二天才能抹黑别的学院哦");
  EXPECT_TRUE(Sent("sub_adviser_favor").empty());

  NextDay();
  Open(UI_GUILD_HOME);
  Tap("GrdActList/3");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER));
  EXPECT_FALSE(IsOpen(UI_GUILD_HOME));
  const std::vector<std::string> stars = Rows(UI_GUILD_ADVISER, "TbvStarList");
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_THAT(stars[0], HasSubstr("viz 友好度：24000"));
  EXPECT_THAT(stars[0], HasSubstr("杂志名望+5%"));
  EXPECT_THAT(stars[2], HasSubstr("vud 友好度：9000"));
  EXPECT_THAT(stars[2], HasSubstr("暂未享受顾问收益加成"));
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtGuildName"), "星光学院");
  EXPECT_TRUE(At(UI_GUILD_ADVISER, "ImgGuildIcon").IsVisible());
  EXPECT_THAT(TextOf(UI_GUILD_ADVISER, "TxtRefreshTime"),
              testing::MatchesRegex("刷新倒计时：[0-9]:[0-5][0-9]:[0-5][0-9]"));
  // Each star's row lowers in red and courts in yellow.
  const standin::Control& list = At(UI_GUILD_ADVISER, "TbvStarList");
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(list.Layer(row, 6).Picture(), "image/ui/common/btn_red");
    EXPECT_EQ(list.Layer(row, 6).Words(), "抹黑");
    EXPECT_EQ(list.Layer(row, 7).Picture(), "image/ui/common/btn_yellow");
    EXPECT_EQ(list.Layer(row, 7).Words(), "拉拢");
  }
  // Whole, tag by tag: the first star, selected, in its frame; each with her sex, name, favour and bonus.
  const auto row = [](std::string portrait, std::string sex, std::string name, std::string favor, std::string bonus) {
    return std::map<int, std::string>{{1, "image/ui/guild/" + portrait},
                                      {3, "image/ui/player/" + sex + "_icon_size_2"},
                                      {4, " " + name},
                                      {5, " 友好度：" + favor},
                                      {6, "image/ui/common/btn_red 抹黑"},
                                      {7, "image/ui/common/btn_yellow 拉拢"},
                                      {8, " " + bonus}};
  };
  std::map<int, std::string> first = row("adviser_estimate", "female", "viz", "24000", "杂志名望+5%");
  first[2] = "image/ui/common/frame_size_4_sl_9sprite";
  EXPECT_EQ(CellParts(list, 0), first);
  EXPECT_EQ(CellParts(list, 1), row("adviser_date", "female", "珀岚", "16000", "约会好感+5%"));
  EXPECT_EQ(CellParts(list, 2), row("adviser_studio", "male", "vud", "9000", "暂未享受顾问收益加成"));
  // A star that no academy holds says what it takes.
  Tap("TbvStarList/2");
  EXPECT_FALSE(CellParts(list, 0).contains(2)) << "the frame moves to the star selected";
  EXPECT_EQ(CellParts(list, 2)[2], "image/ui/common/frame_size_4_sl_9sprite");
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtStarName"), "vud");
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtGuildName"), "还未担任学院顾问");
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtGuildFavor"), "-------");
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtRefreshTime"), "需达到友好度15000");
  EXPECT_FALSE(At(UI_GUILD_ADVISER, "ImgGuildIcon").IsVisible());
  Tap("TbvStarList/0");
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtGuildName"), "星光学院");

  // Two kinds of ticket are offered; five of the first are given.
  Tap("TbvStarList/0/7");
  EXPECT_EQ(BoxText(), "请选择您要使用的道具");
  Tap("亲密券");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_ITEM));
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtSellCount"), "1/5");
  // One is the least that the minus leaves; the plus and the minus step by one.
  for (const auto& [button, count] :
       {std::pair{"BtnDec", "1/5"}, {"BtnInc", "2/5"}, {"BtnInc", "3/5"}, {"BtnDec", "2/5"}}) {
    Tap(button);
    EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtSellCount"), count) << button;
  }
  // A typed count is a whole number held to what she has; anything else is none.
  for (const auto& [typed, count] :
       {std::pair{"3", "3/5"}, {"9", "5/5"}, {"2.5", "0/5"}, {"几个", "0/5"}, {"-4", "0/5"}}) {
    Tap("BtnSellCount");
    Type(typed);
    EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtSellCount"), count) << typed;
  }
  Tap("BtnMax");
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtEffect"), "+250");
  const int badges = core().Get<core::Me>().GetItemCount(core::ADVISER_REWARD_ITEM);
  Tap("BtnUse");
  EXPECT_EQ(CloseBox(), "拉拢成功，viz友好度增加了250");
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_FALSE(IsOpen(UI_WAITING)) << "the answer ends the wait";
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::ADVISER_ITEM_ADD_FAVOR_LIMIT), 0);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::ADVISER_REWARD_ITEM) - badges, 5);
  ui().CloseWindow(UI_BONUS);
  Settle();
  EXPECT_THAT(Rows(UI_GUILD_ADVISER, "TbvStarList")[0], HasSubstr("viz 友好度：24250"));

  // Lowering a rival's favour, never the own academy's.
  Tap("TbvStarList/0/6");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_BAD));
  const std::vector<std::string> ladder = Rows(UI_GUILD_ADVISER_BAD, "TbvGuildList");
  ASSERT_EQ(ladder.size(), 2u);
  EXPECT_THAT(ladder[0], HasSubstr("星光学院 24250"));
  Tap("TbvGuildList/0/9");
  EXPECT_EQ(CloseBox(), "不能抹黑自己所在的学院！");
  Tap("TbvGuildList/1/9");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_ITEM));
  Tap("BtnUse");
  EXPECT_EQ(CloseBox(), "抹黑成功，viz对“月影学院”学院友好度降低了40");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_BAD));
  EXPECT_FALSE(IsOpen(UI_WAITING)) << "the answer ends the wait";
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::ADVISER_ITEM_SUB_FAVOR_LOW), 2);
  Tap("BtnClose");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER));

  // The current ladder, the last period's with its bonuses and their rules.
  Wait({.seconds = 11});
  Tap("BtnRank");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_LADDER));
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER_LADDER, "TxtTitle"), "viz友好度排行榜");
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER_LADDER, "TxtRankTip"), "我所在学院目前排名：1");
  EXPECT_THAT(Rows(UI_GUILD_ADVISER_LADDER, "TbvGuildList"),
              ElementsAre(HasSubstr("星光学院 24250"), HasSubstr("月影学院 17960")));
  // The academy that holds the star wears her label.
  EXPECT_THAT(
      At(UI_GUILD_ADVISER_LADDER, "TbvGuildList").Cells(true),
      ElementsAre(HasSubstr("image/ui/guild/guild_friendly_label_1"), Not(HasSubstr("guild_friendly_label_1"))));
  Tap("BtnHistoryRank");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_HISTORY));
  EXPECT_THAT(Rows(UI_GUILD_ADVISER_HISTORY, "TbvGuildList"),
              ElementsAre(HasSubstr("月影学院 22000 30%"), HasSubstr("星光学院 21000 20%")));
  EXPECT_THAT(At(UI_GUILD_ADVISER_HISTORY, "TbvGuildList").Cells(true),
              Each(HasSubstr("image/ui/guild/adviser_bonus_icon")))
      << "each bonus stands on its mark";
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER_HISTORY, "TxtRankTip"), "我所在学院目前排名：2");
  Tap("BtnInfo");
  EXPECT_THAT(Screen(), HasSubstr("viz星顾问奖励说明"));
  // Equal rates share a line, and the last run is the base bonus.
  for (const char* line :
       {"第1名：全体学员享受30%加成", "第4-5名：全体学员享受10%加成", "友好度达到15000基础收益：全体学员享受5%加成"}) {
    EXPECT_THAT(Screen(), HasSubstr(line));
  }
  ui().CloseWindow(UI_LESSONRULE);
  Tap("BtnHistoryRank");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER));

  // The records: the own deeds, the academy's, and the attacks (none).
  Tap("BtnRecord");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_RECORD));
  const std::vector<std::string> deeds = Rows(UI_GUILD_ADVISER_RECORD, "TbvRecordList");
  ASSERT_EQ(deeds.size(), 2u);
  EXPECT_THAT(deeds[0], HasSubstr("小星对月影学院学院使用了1张小道消息，viz对月影学院学院的友好度降低了40点。"));
  EXPECT_THAT(deeds[1], HasSubstr("小星使用了5张亲密券，为viz弄到了设计师的限量手袋，对本学院友好度增加了250点。"));
  Tap("BtnThree");
  EXPECT_TRUE(At(UI_GUILD_ADVISER_RECORD, "TxtNoData").IsVisible());
}

// A holding whose refresh is past due asks for the favour once more and shows the countdown run out meanwhile.
TEST_F(Advisers, AHoldingPastItsRefreshAsksAgainAndShowsTheCountdownRunOut) {
  Join();
  server.On(core::action::QUERY_ADVISER_FAVOR, [this] {
    std::map<core::AdviserType, core::AdviserFavorEntry> favor;
    for (const core::AdviserType type :
         {core::ADVISER_REWARD_ESTIMATE, core::ADVISER_REWARD_STUDIO, core::ADVISER_REWARD_DATE}) {
      favor[type] = {.favor = 16000,
                     .belong = core::AdviserBelongInfo{.guild_name = "星光学院",
                                                       .photo = 1,
                                                       .favor = 16000,
                                                       .time = Time::AddTime(server.Now(), {.hours = -3})}};
    }
    server.Send(core::message::QUERY_ADVISER_FAVOR, favor);
  });
  const size_t before = Sent("query_adviser_favor").size();
  Open(UI_GUILD_ADVISER, core::ADVISER_REWARD_ESTIMATE);
  Wait({.seconds = 3});
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtRefreshTime"), "刷新倒计时：0:00:00");
  EXPECT_EQ(Sent("query_adviser_favor").size() - before, 2u) << "the opening's ask, and one more for the holding";
}

// With both rumours held the player picks one: each opens its own dialog, and "取消" none.
TEST_F(Advisers, LoweringWithBothRumoursOffersTheChoice) {
  Join(R"({"base": {"level": 20}, "item": {"inventory": [{"id": 5004, "count": 2}, {"id": 5005, "count": 1}]}})");
  for (const auto& [button, count] : {std::pair{"小道消息", "1/2"}, {"独家爆料", "1/1"}, {"取消", ""}}) {
    SCOPED_TRACE(button);
    ui().CloseOtherWindow();
    Open(UI_GUILD_ADVISER_BAD, core::ADVISER_REWARD_ESTIMATE);
    Tap("TbvGuildList/1/9");
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "抹黑");
    EXPECT_EQ(BoxText(), "请选择您要使用的道具");
    Tap(button);
    EXPECT_EQ(IsOpen(UI_GUILD_ADVISER_ITEM), *count != '\0');
    if (IsOpen(UI_GUILD_ADVISER_ITEM)) EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtSellCount"), count);
  }
}

// With only the strong rumour held, its dialog opens at once for the rival's row (the weak one alone is the first
// test's).
TEST_F(Advisers, LoweringWithOnlyTheStrongRumourOpensItsDialogAtOnce) {
  Join(R"({"base": {"level": 20}, "item": {"inventory": [{"id": 5004, "count": 0}, {"id": 5005, "count": 2}]}})");
  Open(UI_GUILD_ADVISER_BAD, core::ADVISER_REWARD_ESTIMATE);
  Tap("TbvGuildList/1/9");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_ITEM));
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtName"), "独家爆料");
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtSellCount"), "1/2");
}

// Without a rumour to use, a rival is not lowered.
TEST_F(Advisers, LoweringWithoutARumourIsNotOffered) {
  Join(R"({"base": {"level": 20}})");
  Open(UI_GUILD_ADVISER_BAD, core::ADVISER_REWARD_ESTIMATE);
  ASSERT_EQ(Rows(UI_GUILD_ADVISER_BAD, "TbvGuildList").size(), 2u);
  Tap("TbvGuildList/1/9");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "抹黑");
  EXPECT_EQ(CloseBox(), "抱歉，当前版本暂不能抹黑，敬请期待！");
  EXPECT_FALSE(IsOpen(UI_GUILD_ADVISER_ITEM));
}

// An academy that is not on a ladder is told so, on the current ladder and on the last period's.
TEST_F(Advisers, AnAcademyOffTheLadderIsToldToTryHarder) {
  Login(PastGuideSave(WITH_TICKETS));
  ui().CloseOtherWindow();
  Settle();
  ASSERT_TRUE(game().Get<Guild>().RequestJoinGuild("903003"));
  Settle();
  CloseBox();
  for (const WindowKey ladder : {WindowKey(UI_GUILD_ADVISER_LADDER), WindowKey(UI_GUILD_ADVISER_HISTORY)}) {
    SCOPED_TRACE(ladder.name);
    ui().CloseOtherWindow();
    if (ladder == UI_GUILD_ADVISER_LADDER) {
      Open(UI_GUILD_ADVISER_LADDER, core::ADVISER_REWARD_ESTIMATE);
    } else {
      Open(UI_GUILD_ADVISER_HISTORY, core::ADVISER_REWARD_ESTIMATE);
    }
    ASSERT_TRUE(IsOpen(ladder));
    ASSERT_FALSE(Rows(ladder, "TbvGuildList").empty());
    EXPECT_EQ(TextOf(ladder, "TxtRankTip"), "您的学院未进入前20，要加油哟！");
  }
}

// A ladder that comes empty says so; the current one and the last period's tell the academy to try harder.
TEST_F(Advisers, AnEmptyLadderSaysSo) {
  Join();
  server.On(core::action::QUERY_ADVISER_LADDER, [this](core::AdviserType) {
    server.Send(core::message::QUERY_ADVISER_LADDER, std::vector<core::AdviserLadderEntry>{});
  });
  server.On(core::action::QUERY_ADVISER_LADDER_HIS, [this](core::AdviserType) {
    server.Send(core::message::QUERY_ADVISER_LADDER_HIS, std::vector<core::AdviserLadderEntry>{});
  });
  for (const WindowKey ladder :
       {WindowKey(UI_GUILD_ADVISER_BAD), WindowKey(UI_GUILD_ADVISER_LADDER), WindowKey(UI_GUILD_ADVISER_HISTORY)}) {
    SCOPED_TRACE(ladder.name);
    ui().CloseOtherWindow();
    if (ladder == UI_GUILD_ADVISER_BAD) Open(UI_GUILD_ADVISER_BAD, core::ADVISER_REWARD_DATE);
    if (ladder == UI_GUILD_ADVISER_LADDER) Open(UI_GUILD_ADVISER_LADDER, core::ADVISER_REWARD_DATE);
    if (ladder == UI_GUILD_ADVISER_HISTORY) Open(UI_GUILD_ADVISER_HISTORY, core::ADVISER_REWARD_DATE);
    ASSERT_TRUE(IsOpen(ladder));
    EXPECT_THAT(Rows(ladder, "TbvGuildList"), testing::IsEmpty());
    EXPECT_FALSE(At(ladder, "ImgLoading").IsVisible());
    EXPECT_TRUE(At(ladder, "TxtNoData").IsVisible());
    if (ladder != UI_GUILD_ADVISER_BAD) EXPECT_EQ(TextOf(ladder, "TxtRankTip"), "您的学院未进入前20，要加油哟！");
  }
}

// The first three on a ladder wear their crowns alone; from the fourth on the crown is the same and bears the place.
// The lowering list numbers every row and wears no crown.
TEST_F(Advisers, TheLadderCrownsTheFirstThreeAndNumbersTheRest) {
  Join();
  server.On(core::action::QUERY_ADVISER_LADDER, [this](core::AdviserType) {
    std::vector<core::AdviserLadderEntry> rows;
    for (int place = 1; place <= 5; ++place) {
      rows.push_back(
          {.sGuildId = Text("90310", place), .sName = Text("学院", place), .nFavor = 30000.0 - place * 1000});
    }
    server.Send(core::message::QUERY_ADVISER_LADDER, rows);
  });
  Open(UI_GUILD_ADVISER_LADDER, core::ADVISER_REWARD_ESTIMATE);
  const standin::Control& ladder = At(UI_GUILD_ADVISER_LADDER, "TbvGuildList");
  ASSERT_EQ(ladder.Cells().size(), 5u);
  const std::vector<std::pair<std::string, std::string>> places = {{"image/ui/player/crown_1", ""},
                                                                   {"image/ui/player/crown_2", ""},
                                                                   {"image/ui/player/crown_3", ""},
                                                                   {"image/ui/player/crown_4", " 4"},
                                                                   {"image/ui/player/crown_4", " 5"}};
  for (int row = 0; row < Count(places); ++row) {
    SCOPED_TRACE(row);
    std::map<int, std::string> parts = CellParts(ladder, row);
    EXPECT_EQ(parts[2], places[row].first);
    EXPECT_EQ(parts[3], places[row].second);
    EXPECT_EQ(parts[5], Text(" 学院", row + 1));
  }
  ui().CloseOtherWindow();
  Open(UI_GUILD_ADVISER_BAD, core::ADVISER_REWARD_ESTIMATE);
  const standin::Control& lowering = At(UI_GUILD_ADVISER_BAD, "TbvGuildList");
  ASSERT_EQ(lowering.Cells().size(), 5u);
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    std::map<int, std::string> parts = CellParts(lowering, row);
    EXPECT_FALSE(parts.contains(2)) << "no crown";
    EXPECT_EQ(parts[3], Text(" ", row + 1));
  }
}

TEST_F(Advisers, YesterdaysStarRewardIsClaimedOnceFromTheDayAfterJoining) {
  Join();
  Open(UI_GUILD_VIEW, {.nCount = 12, .nYesterdayCount = 26});
  Tap("BtnReward");
  EXPECT_EQ(CloseBox(), "新加入学院的次日才能领取星访谈奖励");
  ui().CloseOtherWindow();

  NextDay();
  Open(UI_GUILD_VIEW, {.nCount = 12, .nYesterdayCount = 26});
  EXPECT_TRUE(At(UI_GUILD_VIEW, "ImgPoint").IsVisible());
  EXPECT_EQ(At(UI_GUILD_VIEW, "BtnReward").Images().normal, "image/ui/common/btn_yellow");
  const Number money = core().Get<core::Guild>().GetGuildMoney();
  const Number energy = base().nEnergy;
  Tap("BtnReward");
  EXPECT_EQ(CloseBox(), "恭喜达成2星目标，点击领取奖励");
  ASSERT_TRUE(IsOpen(UI_RECVREWARD));
  EXPECT_EQ(core().Get<core::Guild>().GetGuildMoney() - money, 20);
  EXPECT_EQ(base().nEnergy - energy, 10);
  EXPECT_FALSE(At(UI_GUILD_VIEW, "BtnReward").IsEnabled());
  EXPECT_EQ(TextOf(UI_GUILD_VIEW, "BtnReward"), "已领取");
  EXPECT_FALSE(At(UI_GUILD_VIEW, "ImgPoint").IsVisible());
  // Claimed today, the reward can't be claimed again: the button takes its plain look, also on a reopening.
  EXPECT_EQ(At(UI_GUILD_VIEW, "BtnReward").Images().normal, "image/ui/common/btn_blue");
  ui().CloseOtherWindow();
  Open(UI_GUILD_VIEW, {.nCount = 12, .nYesterdayCount = 26});
  EXPECT_EQ(At(UI_GUILD_VIEW, "BtnReward").Images().normal, "image/ui/common/btn_blue");
  EXPECT_FALSE(At(UI_GUILD_VIEW, "BtnReward").IsEnabled());
}

// A reward of one thing alone: with at least one of it it is shown, with none there is nothing to show.
TEST_F(Advisers, AStarRewardOfOneThingAloneIsShownOnlyWhenItBringsOne) {
  Join();
  const struct {
    core::InterviewDailyReward reward;
    std::string shown;
  } cases[] = {
      {{.star = 2, .item_id = 301, .item_count = 1}, "能量饮料×1"},
      {{.star = 2, .item_id = 301, .item_count = 0}, ""},
      {{.star = 2, .guildmoney = 1}, "学院币×1"},
      {{.star = 2, .energy = 1}, "体力×1"},
      {{.star = 2, .guildmoney = 0, .energy = 0}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    server.On(core::action::INTERVIEW_REWARD, [this, reward = c.reward] {
      server.Send(
          core::message::INTERVIEW_REWARD,
          core::InterviewRewardAnswer{.status = core::GUILD_COMMON_SUCESS, .time = server.Now(), .reward = reward});
    });
    NextDay();
    ui().CloseOtherWindow();
    Open(UI_GUILD_VIEW, {.nCount = 12, .nYesterdayCount = 26});
    Tap("BtnReward");
    EXPECT_EQ(CloseBox(), "恭喜达成2星目标，点击领取奖励");
    EXPECT_EQ(IsOpen(UI_RECVREWARD), !c.shown.empty()) << Screen();
    if (IsOpen(UI_RECVREWARD)) EXPECT_EQ(TextOf(UI_RECVREWARD, "TxtDesc"), c.shown);
  }
}

// The friendship ticket starts the adviser's assistance task instead of raising favour at once.
TEST_F(Advisers, AFriendshipTicketStartsTheAssistanceTaskOnce) {
  Join(R"({"base": {"level": 20}, "item": {"inventory": [{"id": 5002, "count": 2}]}})");
  NextDay();
  Open(UI_GUILD_ADVISER);
  ASSERT_THAT(Rows(UI_GUILD_ADVISER, "TbvStarList")[2], HasSubstr("vud"));
  Tap("TbvStarList/2/7");
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_ITEM));
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtSellCount"), "1/1");
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtTaskHint"), "完成“星援助”任务提升友好度");
  const int badges = core().Get<core::Me>().GetItemCount(core::ADVISER_REWARD_ITEM);
  Tap("BtnUse");
  EXPECT_FALSE(IsOpen(UI_GUILD_ADVISER));
  // Its task ("学院的通告", 5002) is offered from the moment the box is put away, by a call.
  EXPECT_THAT(game().Get<Task>().GetNewTaskTable(), Not(testing::Contains(5002)));
  EXPECT_EQ(CloseBox(), "成功使用“友好券”，完成“学院的通告”后增加友好度");
  EXPECT_THAT(game().Get<Task>().GetNewTaskTable(), testing::Contains(5002));
  EXPECT_TRUE(IsOpen(UI_TELNOTIFY));
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_FALSE(IsOpen(UI_WAITING)) << "the answer ends the wait";
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::ADVISER_REWARD_ITEM) - badges, 2);
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(core::ADVISER_ITEM_ADD_FAVOR_TASK), 1);
  EXPECT_EQ(core().Get<core::Guild>().GetAdviserTaskState(core::ADVISER_REWARD_STUDIO),
            core::Guild::AdviserTaskState::Waiting);
  ui().CloseOtherWindow();
  EXPECT_FALSE(game().Get<Guild>().StartAdviserTask(core::ADVISER_REWARD_STUDIO));
  EXPECT_EQ(CloseBox(), "您已经使用了友好券，无法再次使用，请先切换场景接取“星援助”任务并完成。");
}

// A raise, a lowering and an assistance task each cover the screen under the waiting mark until the answer comes.
TEST_F(Advisers, EachTicketUsedWaitsForItsAnswerUnderTheWaitingMark) {
  Join(R"({"base": {"level": 20}, "item": {"inventory": [{"id": 5001, "count": 5}, {"id": 5002, "count": 1},
           {"id": 5004, "count": 3}]}})");
  NextDay();
  const auto waits = [this](const char* what, const std::function<bool()>& ask) {
    SCOPED_TRACE(what);
    host.link.lag = 5;
    ASSERT_TRUE(ask());
    EXPECT_TRUE(IsOpen(UI_WAITING));
    host.link.lag = 0;
    Wait({.seconds = 12});
    EXPECT_FALSE(IsOpen(UI_WAITING));
    ui().CloseOtherWindow();
    Settle();
  };
  waits("raise", [this] {
    return game().Get<Guild>().AddAdviserFavor(
        {.type = core::ADVISER_REWARD_ESTIMATE, .item_id = core::ADVISER_ITEM_ADD_FAVOR_LIMIT, .item_count = 1});
  });
  waits("lowering", [this] {
    core::AdviserLowering lowering;
    lowering.type = core::ADVISER_REWARD_ESTIMATE;
    lowering.item_id = core::ADVISER_ITEM_SUB_FAVOR_LOW;
    lowering.item_count = 1;
    lowering.target_guild = "903002";
    return game().Get<Guild>().SubAdviserFavor(lowering);
  });
  waits("task", [this] { return game().Get<Guild>().StartAdviserTask(core::ADVISER_REWARD_STUDIO); });
}

// While the assistance task runs, another ticket is refused until it is done.
TEST_F(Advisers, AFriendshipTicketWaitsForTheRunningAssistanceTask) {
  Join(R"({"base": {"level": 20}, "item": {"inventory": [{"id": 5002, "count": 1}]},
           "task": {"list": [{"id": 5002, "active": true, "sub": [{"id": 1}]}]}})");
  NextDay();
  ASSERT_EQ(core().Get<core::Guild>().GetAdviserTaskState(core::ADVISER_REWARD_STUDIO),
            core::Guild::AdviserTaskState::Running);
  EXPECT_FALSE(game().Get<Guild>().StartAdviserTask(core::ADVISER_REWARD_STUDIO));
  EXPECT_EQ(CloseBox(), "您需要先完成任务“星援助”后才能再次使用");
  EXPECT_TRUE(Sent("start_adviser_task").empty());
}

// Favour that an assistance task won comes without a raise of the player's: its box shows, but no badges were given
// and none pop up; nor does an interview's reward pop up when the finish found nothing to finish.
TEST_F(Advisers, NoRewardPopsUpForWhatTheRulesDidNotGive) {
  Join();
  NextDay();
  Receive(core::message::ADD_ADVISER_FAVOR, {.status = core::GUILD_COMMON_SUCESS,
                                             .type = core::ADVISER_REWARD_STUDIO,
                                             .favor = 100,
                                             .item_id = 5002,
                                             .item_count = 1});
  EXPECT_EQ(CloseBox(), "拉拢成功，vud友好度增加了100");
  EXPECT_FALSE(IsOpen(UI_BONUS));
  Receive(core::message::FINISH_INTERVIEW, {.reward_item = core::InterviewPrize{.id = 5006, .count = 25}});
  EXPECT_FALSE(IsOpen(UI_RECVREWARD));
}

// A reload puts the adviser that was selected at its new place, with its holder as the new list has it; a holding
// whose refresh has passed is asked for again once, and then only after a pause.
TEST_F(Advisers, AReloadShowsTheNewHolderAndAStaleHoldingIsNotAskedForEverySecond) {
  Join();
  NextDay();
  const auto answer = [this](std::optional<TimeStamp> time) {
    server.On(core::action::QUERY_ADVISER_FAVOR, [this, time] {
      std::map<core::AdviserType, core::AdviserFavorEntry> favor{{core::ADVISER_REWARD_ESTIMATE, {.favor = 300}},
                                                                 {core::ADVISER_REWARD_STUDIO, {.favor = 200}},
                                                                 {core::ADVISER_REWARD_DATE, {.favor = 100}}};
      if (time)
        favor[core::ADVISER_REWARD_DATE].belong = core::AdviserBelongInfo{.guild_name = "月影学院", .time = time};
      server.Send(core::message::QUERY_ADVISER_FAVOR, favor);
    });
  };
  answer(std::nullopt);
  Open(UI_GUILD_ADVISER, core::ADVISER_REWARD_DATE);
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtGuildName"), "还未担任学院顾问");

  answer(server.Now());
  game().Get<Guild>().QueryAdviserFavor();
  ui().FindOpenWindow(UI_GUILD_ADVISER)->ReloadDate();
  Settle();
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtGuildName"), "月影学院");

  const auto asked = [this] { return Count(Sent("query_adviser_favor")); };
  answer(Time::AddTime(server.Now(), {.hours = -3}));
  game().Get<Guild>().QueryAdviserFavor();
  ui().FindOpenWindow(UI_GUILD_ADVISER)->ReloadDate();
  Settle();
  const int before = asked();
  Wait({.seconds = 10});
  EXPECT_LE(asked() - before, 1);
  Wait({.seconds = 60});
  EXPECT_LE(asked() - before, 3);
}

// A deed of a sentence or an item that the settings don't know shows its time and its member.
TEST_F(Advisers, ARecordOfAnUnknownSentenceOrItemShowsItsTimeAndName) {
  Join();
  server.On(core::action::QUERY_ADVISER_EVENT, [this] {
    std::map<int, core::AdviserEventRecord> events{
        {1,
         {.type = core::ADVISER_REWARD_STUDIO,
          .contribute = {{.time = server.Now(),
                          .account = "200002",
                          .player_name = "街角的阿杰",
                          .item_id = core::ADVISER_ITEM_ADD_FAVOR_LIMIT,
                          .item_count = 1,
                          .favor = 50,
                          .event = 7},
                         {.time = server.Now(),
                          .account = "200003",
                          .player_name = "闪耀的前辈",
                          .item_id = 9999,
                          .item_count = 1,
                          .favor = 50}},
          .attack = {{.time = server.Now(), .item_id = 9999, .guild_name = "月影学院"}}}}};
    server.Send(core::message::QUERY_ADVISER_EVENT, events);
  });
  Open(UI_GUILD_ADVISER_RECORD, {.nType = core::ADVISER_REWARD_STUDIO, .nPage = 2});
  const std::vector<std::string> rows = Rows(UI_GUILD_ADVISER_RECORD, "TbvRecordList");
  ASSERT_EQ(rows.size(), 2u);
  for (const std::string& row : rows) EXPECT_THAT(row, testing::MatchesRegex("2026-01-05 10:00:0[0-9] .*"));
  EXPECT_THAT(rows, testing::UnorderedElementsAre(HasSubstr("街角的阿杰"), HasSubstr("闪耀的前辈")));
  Tap("BtnThree");
  EXPECT_THAT(Rows(UI_GUILD_ADVISER_RECORD, "TbvRecordList"), ElementsAre(HasSubstr("月影学院")));
}

// Each opening of the records shows the deeds of its own answer, not those of the opening before.
TEST_F(Advisers, EachOpeningOfTheRecordsShowsItsOwnAnswer) {
  Join();
  std::string courter = "街角的阿杰";
  server.On(core::action::QUERY_ADVISER_EVENT, [this, &courter] {
    std::map<int, core::AdviserEventRecord> events{{1,
                                                    {.type = core::ADVISER_REWARD_STUDIO,
                                                     .contribute = {{.time = server.Now(),
                                                                     .account = "200002",
                                                                     .player_name = courter,
                                                                     .item_id = core::ADVISER_ITEM_ADD_FAVOR_LIMIT,
                                                                     .item_count = 1,
                                                                     .favor = 50}}}}};
    server.Send(core::message::QUERY_ADVISER_EVENT, events);
  });
  for (const char* name : {"街角的阿杰", "闪耀的前辈"}) {
    courter = name;
    host.link.lag = 5;
    Open(UI_GUILD_ADVISER_RECORD, {.nType = core::ADVISER_REWARD_STUDIO, .nPage = 2});
    EXPECT_THAT(Rows(UI_GUILD_ADVISER_RECORD, "TbvRecordList"), testing::IsEmpty()) << "while the answer comes";
    host.link.lag = 0;
    Wait({.seconds = 12});
    EXPECT_THAT(Rows(UI_GUILD_ADVISER_RECORD, "TbvRecordList"), ElementsAre(HasSubstr(name)));
    ui().CloseWindow(UI_GUILD_ADVISER_RECORD);
    Settle();
  }
}

// The ladder, the records and the lowering open over the advisers' screen, which keeps the scene's figures hidden
// behind them, and each gives it back as it closes, reloaded, with the same star selected.
TEST_F(Advisers, TheLadderTheRecordsAndTheLoweringOpenOverTheAdvisers) {
  Join();
  NextDay();
  for (const auto& [button, window] :
       std::initializer_list<std::pair<std::string_view, WindowKey>>{{"BtnRank", UI_GUILD_ADVISER_LADDER},
                                                                     {"BtnRecord", UI_GUILD_ADVISER_RECORD},
                                                                     {"TbvStarList/2/6", UI_GUILD_ADVISER_BAD}}) {
    SCOPED_TRACE(button);
    ui().CloseOtherWindow();
    Open(UI_GUILD_ADVISER, std::nullopt);
    Tap("TbvStarList/2");
    ASSERT_EQ(TextOf(UI_GUILD_ADVISER, "TxtStarName"), "vud");
    Tap(button);
    ASSERT_TRUE(IsOpen(window));
    EXPECT_TRUE(IsOpen(UI_GUILD_ADVISER));
    EXPECT_TRUE(game().Get<Scene>().AreAllNpcHidden());
    const size_t asked = Sent("query_adviser_favor").size();
    Tap("BtnClose");
    EXPECT_FALSE(IsOpen(window));
    ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER));
    EXPECT_TRUE(game().Get<Scene>().AreAllNpcHidden());
    EXPECT_EQ(Sent("query_adviser_favor").size() - asked, 1u) << "reopened, it loads again";
    EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtStarName"), "vud");
  }
  ui().CloseOtherWindow();
  Settle();
  EXPECT_FALSE(game().Get<Scene>().AreAllNpcHidden());
}

// The records' mark tells of an attack not yet viewed.
TEST_F(Advisers, TheRecordsMarkShowsAnAttackNotYetViewed) {
  Join();
  NextDay();
  Open(UI_GUILD_ADVISER, std::nullopt);
  EXPECT_FALSE(At(UI_GUILD_ADVISER, "ImgRecordNotify").IsVisible());
  ui().CloseOtherWindow();
  Receive(core::message::GUILD_ATTACKED);
  Open(UI_GUILD_ADVISER, std::nullopt);
  EXPECT_TRUE(At(UI_GUILD_ADVISER, "ImgRecordNotify").IsVisible());
}

// The rules of the advisers, and each adviser's rules of the last period's bonuses, under their titles.
TEST_F(Advisers, TheRulesOfTheAdvisersAndOfEachAdvisersBonuses) {
  Join();
  NextDay();
  Open(UI_GUILD_ADVISER, std::nullopt);
  Tap("BtnGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "玩法说明");
  EXPECT_THAT(
      At(UI_LESSONRULE, "TbvContent").Cells(),
      ElementsAre("1.学院与星顾问友好度最高的学院可以获得该星顾问的帮助，不同的星顾问提供不同的效果，可同时享受多个星顾"
                  "问的加成。\n2.星顾问的归属每2小时刷新一次。\n3.每位学员都可以向星顾问赠送“亲密券”等道具来提升友好"
                  "度。\n4.道具可以在学院商店购买，不同道具提升或降低的友好度不同。\n5.星顾问友好度每周一早上8点清零。"
                  "\n6.加入学院的第二天起才能参与星顾问并享受加成。\n7.友好度达到15000即可获得基础加成，排名越高加成越"
                  "多（见上期排行榜），排行榜加成按上期排名发放。\n"));
  ui().CloseOtherWindow();
  for (const auto& [type, star, reward] : std::vector<std::tuple<core::AdviserType, std::string, std::string>>{
           {core::ADVISER_REWARD_ESTIMATE, "viz", "全员杂志名望结算加成"},
           {core::ADVISER_REWARD_STUDIO, "vud", "全员拍摄金钱结算加成"},
           {core::ADVISER_REWARD_DATE, "珀岚", "全员约会好感结算加成"}}) {
    SCOPED_TRACE(star);
    Open(UI_GUILD_ADVISER_HISTORY, type);
    Tap("BtnInfo");
    ASSERT_TRUE(IsOpen(UI_LESSONRULE));
    EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), Text(star, "星顾问奖励说明"));
    EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
                ElementsAre(testing::StartsWith(Text("奖励排行榜上榜学院。\n \n与", star, "友好度奖励“", reward,
                                                     "”。\n \n星顾问友好度奖励说明：\n第1名：全体学员享受"))));
    ui().CloseOtherWindow();
  }
}

// Each adviser has three sentences for a raise, by its event; an assistance task's raise and a lowering, made by a
// member or suffered from another academy, have one sentence each.
TEST_F(Advisers, EachAdvisersRecordsTellEachDeedInItsOwnSentence) {
  Join();
  const std::string ticket = core().Get<core::Item>().GetItemSetting(core::ADVISER_ITEM_ADD_FAVOR_LIMIT)->name;
  const std::string rumour = core().Get<core::Item>().GetItemSetting(core::ADVISER_ITEM_SUB_FAVOR_LOW)->name;
  struct Case {
    core::AdviserType type;
    std::string star;
    std::vector<std::string> raises;
  };
  for (const Case& c : std::vector<Case>{
           {core::ADVISER_REWARD_ESTIMATE,
            "viz",
            {"为viz弄到了设计师的限量手袋，对本学院友好度增加了30点。",
             "在脱口秀上感谢viz的提携，对本学院友好度增加了30点。", "在公关危机中力挺viz，对本学院友好度增加了30点。"}},
           {core::ADVISER_REWARD_STUDIO,
            "vud",
            {"安排vud与viz共进晚餐，vud十分开心，对本学院友好度增加了30点。",
             "在脱口秀上感谢vud的提携，vud非常感动，对本学院友好度增加了30点。",
             "在公关危机中力挺vud，赢得了更多信任，对本学院友好度增加了30点。"}},
           {core::ADVISER_REWARD_DATE,
            "珀岚",
            {"为珀岚挑选了在戛纳红毯上大放异彩的礼服，对本学院友好度增加了30点。",
             "拒绝了想打听珀岚私生活的狗仔，对本学院友好度增加了30点。",
             "在脱口秀上感谢珀岚的帮助，对本学院友好度增加了30点。"}},
       }) {
    SCOPED_TRACE(c.star);
    server.On(core::action::QUERY_ADVISER_EVENT, [this, &c] {
      core::AdviserEventRecord record{.type = c.type};
      for (int event = 1; event <= 3; ++event) {
        record.contribute.push_back({.time = server.Now(),
                                     .account = "200002",
                                     .player_name = "街角的阿杰",
                                     .item_id = core::ADVISER_ITEM_ADD_FAVOR_LIMIT,
                                     .item_count = 2,
                                     .favor = 30,
                                     .event = event});
      }
      record.contribute.push_back({.time = server.Now(),
                                   .account = "200003",
                                   .player_name = "闪耀的前辈",
                                   .item_id = core::ADVISER_ITEM_ADD_FAVOR_TASK,
                                   .item_count = 1,
                                   .favor = 15});
      record.contribute.push_back({.time = server.Now(),
                                   .account = "200003",
                                   .player_name = "闪耀的前辈",
                                   .item_id = core::ADVISER_ITEM_SUB_FAVOR_LOW,
                                   .item_count = 3,
                                   .favor = 120,
                                   .guild_id = "903002",
                                   .guild_name = "月影学院"});
      record.attack.push_back({.time = server.Now(),
                               .item_id = core::ADVISER_ITEM_SUB_FAVOR_LOW,
                               .item_count = 1,
                               .favor = 40,
                               .guild_name = "月影学院"});
      server.Send(core::message::QUERY_ADVISER_EVENT, std::map<int, core::AdviserEventRecord>{{1, record}});
    });
    Open(UI_GUILD_ADVISER_RECORD, {.nType = c.type, .nPage = 2});
    std::vector<std::string> expected;
    for (const std::string& raise : c.raises) expected.push_back(Text("街角的阿杰使用了2张", ticket, "，", raise));
    expected.push_back(Text("闪耀的前辈完成了“星援助”，", c.star, "对学院友好度增加了15。"));
    expected.push_back(
        Text("闪耀的前辈对月影学院学院使用了3张", rumour, "，", c.star, "对月影学院学院的友好度降低了120点。"));
    const std::vector<std::string> rows = Rows(UI_GUILD_ADVISER_RECORD, "TbvRecordList");
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_THAT(rows[i], testing::EndsWith(expected[i])) << i;
    Tap("BtnThree");
    EXPECT_THAT(Rows(UI_GUILD_ADVISER_RECORD, "TbvRecordList"),
                ElementsAre(testing::EndsWith(
                    Text("月影学院学院对本学院使用了1张", rumour, "，", c.star, "对本学院的友好度降低了40点。"))));
    ui().CloseWindow(UI_GUILD_ADVISER_RECORD);
  }
}

// Each refusal of the server's answers in its own words; a lowering's box leads back to the lowering screen.
// Courting offers the first two of the raising tickets held, in their order; one alone opens at once, and none
// sends the player to the academy's shop.
TEST_F(Advisers, CourtingOffersTheFirstTwoTicketsHeldOrTheShop) {
  struct Case {
    const char* inventory;
    std::vector<std::string> offered;  // the box's buttons but "取消"; empty: no box
    int opened;                        // the ticket whose dialog opens at once, or 0
    std::string owned;
  };
  const std::vector<Case> cases = {
      {R"([{"id": 5001, "count": 5}, {"id": 5002, "count": 1}, {"id": 5003, "count": 2}])", {"亲密券", "友好券"}},
      {R"([{"id": 5001, "count": 0}, {"id": 5002, "count": 1}, {"id": 5003, "count": 2}])", {"友好券", "限定亲密券"}},
      {R"([{"id": 5001, "count": 5}, {"id": 5003, "count": 2}])", {"亲密券", "限定亲密券"}},
      {R"([{"id": 5003, "count": 2}])", {}, 5003, "拥有2件"},
      {R"([{"id": 5002, "count": 3}, {"id": 5004, "count": 3}])", {}, 5002, "拥有3件"},
      {R"([{"id": 5001, "count": 0}, {"id": 5004, "count": 3}])", {}},
  };
  Join();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inventory);
    Logout();
    Login(Patched(server.StoredSave(ACCOUNT), Json(Text(R"({"item": {"inventory": )", c.inventory, "}}"))));
    ui().CloseOtherWindow();
    Open(UI_GUILD_ADVISER);
    Tap("TbvStarList/0/7");
    if (!c.offered.empty()) {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "拉拢");
      EXPECT_EQ(BoxText(), "请选择您要使用的道具");
      for (const std::string& button : c.offered) EXPECT_TRUE(CanTap(button)) << button;
      Tap(c.offered[1]);
      ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_ITEM));
      EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtName"), c.offered[1]);
    } else if (c.opened) {
      EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
      ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER_ITEM));
      EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtOwned"), c.owned);
      EXPECT_EQ(TextOf(UI_GUILD_ADVISER_ITEM, "TxtSellCount"),
                c.opened == core::ADVISER_ITEM_ADD_FAVOR_TASK ? "1/1" : "1/2")
          << "the task ticket is used one at a time";
      EXPECT_EQ(At(UI_GUILD_ADVISER_ITEM, "TxtTaskHint").IsVisible(), c.opened == core::ADVISER_ITEM_ADD_FAVOR_TASK);
      EXPECT_EQ(At(UI_GUILD_ADVISER_ITEM, "TxtEffect").IsVisible(), c.opened != core::ADVISER_ITEM_ADD_FAVOR_TASK);
    } else {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "拉拢");
      EXPECT_EQ(BoxText(), "当前没有可使用道具，是否去学院商店购买道具？");
      EXPECT_TRUE(CanTap("不了"));
      Tap("去购买");
      EXPECT_FALSE(IsOpen(UI_GUILD_ADVISER));
      EXPECT_TRUE(IsOpen(UI_GUILD_EXCHANGE_LIST));
    }
    ui().CloseOtherWindow();
  }
}

// Only the master and the counsellors see who contributed, to one adviser or to all, and only once the academy's
// record has come.
TEST_F(Advisers, TheContributionsAreTheMastersAndTheCounsellorsToSee) {
  struct Case {
    core::GuildPost post;
    bool home;                // entered through the academy home, which asks for the record
    std::string info, total;  // the refusals, or the hall's titles
  };
  const std::vector<Case> cases = {
      {core::GUILD_MEMBER_TYPE_NORMAL, false, "您的当前没有加入学院！", "您的当前没有加入学院！"},
      {core::GUILD_MEMBER_TYPE_NORMAL, true, "只有校长和辅导员才能查看星顾问详情！",
       "只有校长和辅导员才能查看星顾问汇总详情！"},
      {core::GUILD_MEMBER_TYPE_ELDERS, true, "viz", "总贡献"},
      {core::GUILD_MEMBER_TYPE_MASTER, true, "viz", "总贡献"},
  };
  Join();
  for (const Case& c : cases) {
    Value table = host.lobby().store.ReadJson("server/academies.json");
    for (Value& member :
         *table.AsRecord()->Find("academies")->AsList()->front().AsRecord()->Find("members")->AsList()) {
      if (member["account"] == Value(ACCOUNT)) member.AsRecord()->Set("type", c.post);
    }
    host.lobby().store.WriteJson("server/academies.json", table);
    for (const auto& [button, says] : {std::pair{"BtnInfo", c.info}, std::pair{"BtnTotal", c.total}}) {
      SCOPED_TRACE(testing::Message() << c.post << (c.home ? " through the home " : " ") << button);
      ui().CloseOtherWindow();
      if (c.home) {
        Open(UI_GUILD_HOME);
        Tap("GrdActList/3");
      } else {
        Open(UI_GUILD_ADVISER);
      }
      ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER));
      Tap(button);
      if (c.post == core::GUILD_MEMBER_TYPE_NORMAL) {
        EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
        EXPECT_EQ(CloseBox(), says);
        EXPECT_TRUE(IsOpen(UI_GUILD_ADVISER));
      } else {
        EXPECT_FALSE(IsOpen(UI_MSGBOX)) << BoxText();
        EXPECT_FALSE(IsOpen(UI_GUILD_ADVISER));
        ASSERT_TRUE(IsOpen(UI_GUILD_HALL));
        EXPECT_THAT(TextOf(UI_GUILD_HALL, "TxtTitle"), HasSubstr(says));
      }
    }
  }
}

TEST_F(Advisers, EachAnswerThatFailsSaysWhy) {
  Join();
  NextDay();
  Tolerate("add_adviser_favor");
  Receive(core::message::ADD_ADVISER_FAVOR, {.status = core::GUILD_COMMON_ERROR});
  EXPECT_EQ(CloseBox(), "拉拢失败，您目前不属于任何学院");
  EXPECT_FALSE(IsOpen(UI_BONUS));

  struct Lowering {
    core::GuildStatus status;
    std::string says;
  };
  for (const Lowering& c :
       {Lowering{core::ADVISER_GUILD_NOT_EXIST, "抹黑失败, 对方学院已解散"},
        Lowering{core::ADVISER_FAVOR_LIMIT_ERROR, "抹黑失败, 无法将vud与对方学院的友好度抹黑到15000以下"},
        Lowering{core::GUILD_COMMON_ERROR, "抹黑失败"}}) {
    Receive(core::message::SUB_ADVISER_FAVOR, {.status = c.status, .type = core::ADVISER_REWARD_STUDIO});
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "抹黑信息");
    EXPECT_EQ(CloseBox(), c.says);
    EXPECT_TRUE(IsOpen(UI_GUILD_ADVISER_BAD)) << c.says;
    ui().CloseOtherWindow();
  }

  Tolerate("start_adviser_task");
  Receive(core::message::START_ADVISER_TASK, {});
  EXPECT_EQ(CloseBox(), "拉拢失败");
  EXPECT_FALSE(IsOpen(UI_BONUS));

  struct Claim {
    core::GuildStatus status;
    std::string says;
  };
  for (const Claim& c : {Claim{core::INTERVIEW_NO_REWARD, "领取奖励失败，学院昨日次数未达标"},
                         Claim{core::INTERVIEW_REWARD_JOINDAY_LIMIT, "新加入学院的次日才能领取星访谈奖励"},
                         Claim{core::GUILD_COMMON_ERROR, "领取奖励失败"}}) {
    Receive(core::message::INTERVIEW_REWARD, core::GuildAnswer<core::InterviewRewardAnswer>{c.status});
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "星访谈奖励");
    EXPECT_EQ(CloseBox(), c.says);
  }
}

// Who holds an adviser is known for the logic week of the news that said so; an equal time keeps the first.
TEST_F(Advisers, AnAdvisersHolderLastsItsWeekAndTheEarliestOfEqualNewsStays) {
  Join();
  Guild& guild = game().Get<Guild>();
  const TimeStamp now = game().Now();
  ASSERT_EQ(guild.GetAdviserBelong(core::ADVISER_REWARD_STUDIO), std::nullopt) << "no academy holds the agent";
  guild.UpdateAdviserBelong(core::ADVISER_REWARD_STUDIO, Time::AddTime(now, {.days = -8}), "旧学院");
  EXPECT_EQ(guild.GetAdviserBelong(core::ADVISER_REWARD_STUDIO), std::nullopt) << "last week's news is ignored";
  guild.UpdateAdviserBelong(core::ADVISER_REWARD_DATE, Time::AddTime(now, {.seconds = 1}), "星辰学院");
  guild.UpdateAdviserBelong(core::ADVISER_REWARD_DATE, Time::AddTime(now, {.seconds = 1}), "春风学院");
  EXPECT_EQ(guild.GetAdviserBelong(core::ADVISER_REWARD_DATE), "星辰学院");
  guild.UpdateAdviserBelong(core::ADVISER_REWARD_DATE, Time::AddTime(now, {.seconds = 2}), "春风学院");
  EXPECT_EQ(guild.GetAdviserBelong(core::ADVISER_REWARD_DATE), "春风学院");
  Wait({.days = 8});
  EXPECT_EQ(guild.GetAdviserBelong(core::ADVISER_REWARD_DATE), std::nullopt) << "its week has passed";
}

// The offered theme stays until a theme is booked; a second ladder query waits for the first one's answer.
TEST_F(Advisers, TheOfferedThemeStaysUntilBookedAndOneLadderQueryIsOutAtATime) {
  Join();
  Guild& guild = game().Get<Guild>();
  const std::optional<core::InterviewTheme> offered = guild.GetCurThemeInfo({});
  ASSERT_TRUE(offered);
  for (int again = 0; again < 5; ++again) EXPECT_EQ(guild.GetCurThemeInfo({})->id, offered->id);
  EXPECT_EQ(guild.GetCurThemeInfo(-1), std::nullopt) << "no such theme keeps the offer";
  EXPECT_EQ(guild.GetCurThemeInfo({})->id, offered->id);
  EXPECT_EQ(guild.GetCurThemeInfo(offered->id)->id, offered->id);
  // Each booking forgets the offer, and the next is drawn anew.
  std::set<int> drawn;
  for (int booking = 0; booking < 20; ++booking) {
    const int theme = guild.GetCurThemeInfo({})->id;
    drawn.insert(theme);
    guild.GetCurThemeInfo(theme);
  }
  EXPECT_GT(drawn.size(), 1u);

  NextDay();
  host.link.lag = 5;
  EXPECT_TRUE(game().Get<Guild>().QueryAdviserLadder(core::ADVISER_REWARD_DATE));
  EXPECT_FALSE(game().Get<Guild>().QueryAdviserLadder(core::ADVISER_REWARD_STUDIO)) << "one at a time";
  Wait({.seconds = 12});
  EXPECT_TRUE(game().Get<Guild>().GetAdviserLadder(core::ADVISER_REWARD_DATE));
  EXPECT_TRUE(game().Get<Guild>().QueryAdviserLadder(core::ADVISER_REWARD_STUDIO));
}

// A generator whose every draw is the same number.
class SameDraw final : public host::Random {
 public:
  explicit SameDraw(std::uint32_t draw) : draw_(draw) {}
  Seed MakeSeed() override { return 0; }
  std::uint32_t Rand(Seed& /*seed*/) const override { return draw_; }

 private:
  std::uint32_t draw_;
};

// The theme offered is kept while she plays and drawn afresh after she leaves the game.
TEST_F(Advisers, LeavingTheGameForgetsTheOfferedTheme) {
  static const SameDraw first(0), second(1);
  Join();
  game().random = RandomBase(first, 0);
  const int offered = game().Get<Guild>().GetCurThemeInfo({})->id;
  game().random = RandomBase(second, 0);
  EXPECT_EQ(game().Get<Guild>().GetCurThemeInfo({})->id, offered);
  Relogin();
  game().random = RandomBase(second, 0);
  EXPECT_NE(game().Get<Guild>().GetCurThemeInfo({})->id, offered);
}

// The last hour before favour is cleared at midnight on Sunday counts down to it, by the minute and second; before it
// nothing is shown.
struct LastHour {
  Number secondsBefore;  // the clearing, when the app starts
  bool counted;
};

class AdvisersOnSundayNight : public Advisers, public testing::WithParamInterface<LastHour> {
 protected:
  // START_TIME is 02:00 on Monday.
  AdvisersOnSundayNight() : Advisers(Start()) {}
  static TimeStamp Start() { return Time::AddTime(START_TIME, {.seconds = -(2 * 3600 + GetParam().secondsBefore)}); }
};

TEST_P(AdvisersOnSundayNight, TheLastHourCountsDownToTheClearing) {
  Join();
  Open(UI_GUILD_ADVISER);
  ASSERT_TRUE(IsOpen(UI_GUILD_ADVISER));
  // Whole seconds of the clock: what is left is rounded up.
  const int left =
      static_cast<int>(std::ceil(GetParam().secondsBefore - Time::CalcTimeStampDiff(game().Now(), Start())));
  ASSERT_GT(left, 0);
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtLeftTime"),
            GetParam().counted ? Text(Format("%02d:%02d", left / 60, left % 60), " 后，友好度全部清零") : " ");
}

// The countdown takes over in the first frame of the last hour, not at a tick of a timer that ran before it, and then
// goes on by the second.
TEST_P(AdvisersOnSundayNight, TheCountdownBeginsWithTheLastHourAndGoesOnEachSecond) {
  Join();
  Open(UI_GUILD_ADVISER);
  const auto left = [this] { return GetParam().secondsBefore - Time::CalcTimeStampDiff(game().Now(), Start()); };
  const auto countdown = [](int seconds) {
    return Text(Format("%02d:%02d", seconds / 60, seconds % 60), " 后，友好度全部清零");
  };
  if (left() > 3600) {
    host.Wait(left() - 3600 + 0.05);
    EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtLeftTime"), countdown(3600));
  }
  const int before = static_cast<int>(std::ceil(left()));
  host.Wait(1);
  EXPECT_EQ(TextOf(UI_GUILD_ADVISER, "TxtLeftTime"), countdown(before - 1));
}

INSTANTIATE_TEST_SUITE_P(Advisers, AdvisersOnSundayNight,
                         testing::Values(LastHour{3660, false}, LastHour{3660.5, false}, LastHour{3600, true},
                                         LastHour{600, true}),
                         [](const auto& info) {
                           const Number seconds = info.param.secondsBefore;
                           return Text("Seconds", static_cast<int>(seconds),
                                       seconds == std::floor(seconds) ? "" : "AndAHalf");
                         });

}  // namespace
}  // namespace perlan::client
