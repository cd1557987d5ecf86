#include <algorithm>
#include <functional>

#include "client/avatar/windows.h"
#include "client/dress/dress.h"
#include "client/dress/windows.h"
#include "client/dye/windows.h"
#include "client/estimate/windows.h"
#include "client/garden/windows.h"
#include "client/guild/windows.h"
#include "client/item/exchange_window.h"
#include "client/ladder/windows.h"
#include "client/lbs/windows.h"
#include "client/main_screen/windows.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "client/star/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/dress/constants.h"
#include "core/dress/dress.h"
#include "core/me/me.h"
#include "core/shop/shop.h"
#include "standin/server/population.h"
#include "support/client/cell_parts.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

constexpr char HOST[] = "npc/907001";

class Contest : public SceneJourney {
 protected:
  void ToTheContest() {
    ui().ShowMainUi();
    Settle();
    if (!CanTap("BtnDress")) Tap("BtnOpen");
    Tap("BtnDress");
    Arrive();
    ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), core::DRESS_SCENE);
  }

  // Touches the host, and pages through his words to the row.
  void AskHost(std::string_view row) {
    Tap(HOST);
    for (int page = 0; page < 3 && !CanTap(row); ++page) Tap("BtnChatBg");
    Tap(row);
  }

  int Tokens() const { return core().Get<core::Me>().GetItemCount(core::DRESS_SHOP_COST_ITEM_ID); }
};

// Beside the stage: the player's votes of this week, the week's days from Monday to Saturday, and the rules.
TEST_F(Contest, TheSidePanelShowsTheWeeksVotesItsDaysAndTheRules) {
  Enter();
  ToTheContest();
  Wait({.seconds = 1});
  ASSERT_TRUE(At(UI_LEFTUNIT, "ImgDressShow").IsVisible()) << Screen();
  EXPECT_EQ(TextOf(UI_LEFTUNIT, "TxtVote"), "我的票数：0");
  // Monday the 5th of January.
  EXPECT_EQ(TextOf(UI_LEFTUNIT, "TxtVoteTime"), "时间：1月5日～1月10日");
  Tap("UI_LEFTUNIT.BtnVoteGuide");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "搭配赛介绍");
  EXPECT_FALSE(At(UI_LESSONRULE, "TbvContent").Cells().empty());
  ui().CloseWindow(UI_LESSONRULE);

  // Votes count in the week they were given: this week's show, and follow the record; last week's read 0.
  const TimeStamp now = game().Now();
  const std::tuple<TimeStamp, Number, const char*> answers[] = {
      {now, 12, "我的票数：12"}, {now, 13, "我的票数：13"}, {Time::AddTime(now, {.days = -7}), 13, "我的票数：0"}};
  for (const auto& [given, score, shown] : answers) {
    game().Get<Dress>().UpdateDressInfo({.score = score, .score_time = given});
    Wait({.seconds = 1});
    EXPECT_EQ(TextOf(UI_LEFTUNIT, "TxtVote"), shown);
  }
}

// The host welcomes with the week's theme, which a week without its own theme names plainly.
TEST_F(Contest, TheHostWelcomesWithTheWeeksTheme) {
  Enter();
  ToTheContest();
  Tap(HOST);
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "欢迎参加本届搭配赛！本周主题是“新年第一抹红”，本届的“最美女神”本周日揭晓！");

  // Four weeks on, past the themes of the list.
  Relogin({.days = 28});
  ToTheContest();
  Tap(HOST);
  ASSERT_TRUE(IsOpen(UI_CHAT)) << Screen();
  EXPECT_EQ(TextOf(UI_CHAT, "TxtChat"), "欢迎参加本届搭配赛！本周主题是“搭配赛主题”，本届的“最美女神”本周日揭晓！");
}

// Below the opening level the contest's button says which level opens it, and asks for nothing.
TEST_F(Contest, BelowItsLevelTheContestButtonSaysWhichLevelOpensIt) {
  Enter(PastGuideSave(R"({"base": {"level": 11}})"));
  ui().ShowMainUi();
  Settle();
  if (!CanTap("BtnDress")) Tap("BtnOpen");
  Tap("BtnDress");
  EXPECT_EQ(CloseBox(), "您的等级未达到12级，还不能参加搭配赛！");
  EXPECT_TRUE(Sent("dress_info").empty());
  EXPECT_NE(game().Get<Scene>().GetCurrentScene(), core::DRESS_SCENE);
}

TEST_F(Contest, AnEntryTakesTheOutfitAndAChangeMustWait) {
  Enter();
  ToTheContest();
  EXPECT_TRUE(CanTap("stand/1"));
  EXPECT_TRUE(CanTap("stand/10"));

  AskHost("我要参赛");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATAR));
  Tap("BtnSave");
  EXPECT_EQ(BoxText(), "您确定以当前装扮参与比赛？（确定操作后，下次更换只能在10分钟后操作）");
  Tap("确定");
  const CachedDressInfo* info = game().Get<Dress>().PeekDressInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->change_count, 1);
  EXPECT_FALSE(info->wearing.empty());

  AskHost("更换搭配");
  EXPECT_EQ(CloseBox(), "10分钟内只能更换一次搭配，请稍后再试！");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATAR));

  // The second change of the week costs cash, which the host's row shows; the same pieces again are no change.
  Wait({.minutes = 10});
  Tap(HOST);
  for (int page = 0; page < 3 && !CanTap("更换搭配"); ++page) Tap("BtnChatBg");
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect1"), "1000");
  Tap("更换搭配");
  ASSERT_TRUE(IsOpen(UI_SUIT_AVATAR));
  Tap("BtnSave");
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Sent("change_dress").size(), 1u);
  std::vector<int> other = info->wearing;
  std::reverse(other.begin(), other.end());
  game().Get<Dress>().ChangeDress(other);
  EXPECT_EQ(BoxText(), "") << "the same pieces in another order";
  other.pop_back();
  game().Get<Dress>().ChangeDress(other);
  EXPECT_EQ(BoxText(),
            "您确定花费1000现金更换参与比赛的装扮为当前装扮？（本次操作会将当前积累的投票清零，请慎重操作）");
  Tap("取消");
  EXPECT_EQ(Sent("change_dress").size(), 1u);

  // The second and third changes of the week cost cash, the fourth and after diamonds.
  const auto change = [this] {
    std::vector<int> fewer = game().Get<Dress>().PeekDressInfo()->wearing;
    fewer.pop_back();
    game().Get<Dress>().ChangeDress(fewer);
  };
  for (const int count : {2, 3}) {
    change();
    EXPECT_THAT(BoxText(), HasSubstr("花费1000现金")) << count;
    Tap("确定");
    Settle();
    ASSERT_EQ(game().Get<Dress>().PeekDressInfo()->change_count, count);
    Wait({.minutes = 10});
  }
  change();
  EXPECT_EQ(BoxText(), "您确定花费20钻石更换参与比赛的装扮为当前装扮？（本次操作会将当前积累的投票清零，请慎重操作）");
  Tap("取消");
  // The host's row shows that price with the diamond.
  Tap(HOST);
  for (int page = 0; page < 3 && !CanTap("更换搭配"); ++page) Tap("BtnChatBg");
  ASSERT_TRUE(CanTap("更换搭配"));
  EXPECT_EQ(TextOf(UI_CHAT, "TxtSelect1"), "20");
  EXPECT_EQ(At(UI_CHAT, "ImgSelect1").Content(), "image/ui/player/money2_size_2");
}

TEST_F(Contest, VotesUpToTheDailyMostEarnTheTokensAndThenStop) {
  Enter();
  ToTheContest();
  const int tokens = Tokens();
  AskHost("我要评比");
  ASSERT_TRUE(IsOpen(UI_DRESS_VOTE));
  EXPECT_EQ(TextOf(UI_DRESS_VOTE, "TxtDesc"), "今天投票剩余次数：10/10");
  EXPECT_EQ(TextOf(UI_DRESS_VOTE, "TxtTitle"), "新年第一抹红") << "this week's theme";
  EXPECT_EQ(At(UI_DRESS_VOTE, "AvtRight").scale().x, -1) << "the right one faces the left";
  // Both stand in the outfits they entered, body and face included: the underwear alone is two pieces of clothing.
  for (const char* figure : {"AvtLeft", "AvtRight"}) {
    EXPECT_THAT(At(UI_DRESS_VOTE, figure).Content(),
                testing::AllOf(HasSubstr("image/avatar/body/"), HasSubstr("image/avatar/face/")))
        << figure;
  }
  for (int vote = 1; vote <= core::DRESS_VOTE_DAILY_MAX_COUNT; ++vote) {
    const std::string left = TextOf(UI_DRESS_VOTE, "TxtNameLeft");
    Tap("BtnVoteLeft");
    // The day's last vote brings the reward first.
    EXPECT_EQ(IsOpen(UI_BONUS), vote == core::DRESS_VOTE_DAILY_MAX_COUNT) << vote;
    if (IsOpen(UI_BONUS)) Tap("BtnContinue");
    EXPECT_EQ(CloseBox(), "投票成功！") << vote;
    EXPECT_NE(TextOf(UI_DRESS_VOTE, "TxtNameLeft"), left) << "the next pair follows";
  }
  EXPECT_EQ(Tokens(), tokens + core::DRESS_DAILY_VOTE_FINISH_REWARD.count);
  EXPECT_EQ(TextOf(UI_DRESS_VOTE, "TxtDesc"), "今天投票剩余次数：0/10");
  Tap("BtnVoteRight");
  EXPECT_EQ(CloseBox(), "操作失败，今天的投票次数已用完！");
  EXPECT_EQ(Sent("dress_vote").size(), 10u);

  // A new day brings every vote back, even to a record of yesterday that the server hasn't renewed yet.
  server.On(core::action::DRESS_INFO, [] {});
  Wait(
      {.seconds =
           Time::CalcTimeStampDiff(Time::AddTime(Time::GetDayStartTime(game().Now()), {.days = 1}), game().Now()) + 1});
  EXPECT_EQ(game().Get<Dress>().PeekDressInfo()->vote_count, core::DRESS_VOTE_DAILY_MAX_COUNT);
  EXPECT_EQ(TextOf(UI_DRESS_VOTE, "TxtDesc"), "今天投票剩余次数：10/10");
  Tap("BtnVoteLeft");
  EXPECT_EQ(CloseBox(), "投票成功！");
  EXPECT_EQ(Sent("dress_vote").size(), 11u);

  // The record lists them, newest first.
  Tap("BtnReturn");
  Open(UI_DRESS_RECORD, 1);
  EXPECT_EQ(At(UI_DRESS_RECORD, "TbvRecordList").Cells().size(), 11u);
  EXPECT_THAT(At(UI_DRESS_RECORD, "TbvRecordList").Cells()[0], HasSubstr("本次搭配的衣着赞不绝口，并投出了宝贵的一票"));
  Tap("BtnTwo");
  EXPECT_TRUE(At(UI_DRESS_RECORD, "TxtNoData").IsVisible());
}

// The record opened at the votes received shows them first, newest first and at most 300, each with its time in
// Beijing time; the votes cast are all shown.
TEST_F(Contest, TheRecordShowsTheNewestFirstAndThreeHundredReceived) {
  Enter();
  ToTheContest();
  const TimeStamp day = Time::GetDayStartTime(game().Now());
  core::DressVoteRecords records{
      .vote_list = {{"甲", Time::AddTime(day, {.hours = 1})}, {"乙", Time::AddTime(day, {.hours = 2})}}};
  for (int n = 0; n <= 300; ++n) {
    records.voted_list.push_back(
        {Text("粉丝", n), Time::AddTime(day, {.hours = 1, .minutes = static_cast<Number>(n)})});
  }
  server.On(core::action::DRESS_VOTE_RECORD,
            [this, records] { server.Send(core::message::DRESS_VOTE_RECORD, records); });
  Open(UI_DRESS_RECORD, 2);
  EXPECT_FALSE(At(UI_DRESS_RECORD, "BtnTwo").IsEnabled());
  EXPECT_TRUE(At(UI_DRESS_RECORD, "BtnOne").IsEnabled());
  std::vector<std::string> rows = At(UI_DRESS_RECORD, "TbvRecordList").Cells(true);
  ASSERT_EQ(rows.size(), 300u);
  EXPECT_EQ(rows[0], "2026-01-05 14:00:00 粉丝300对我本次搭配的衣着投出了宝贵的一票");
  EXPECT_THAT(rows[1], HasSubstr("image/ui/common/line_divide 2026-01-05 13:59:00 粉丝299"));
  EXPECT_THAT(rows[299], HasSubstr("粉丝1对我")) << "the oldest is left out";
  Tap("BtnOne");
  rows = At(UI_DRESS_RECORD, "TbvRecordList").Cells();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], HasSubstr("2026-01-05 10:00:00 我对乙本次搭配的衣着赞不绝口，并投出了宝贵的一票"));
  EXPECT_FALSE(At(UI_DRESS_RECORD, "TxtNoData").IsVisible());
}

// Until the records come the loading picture turns; an empty page then says it has no data.
TEST_F(Contest, TheRecordsLoadingGoesWithTheAnswerAndAnEmptyPageSaysSo) {
  Enter();
  ToTheContest();
  const TimeStamp day = Time::GetDayStartTime(game().Now());
  const core::DressVoteRecords records{.vote_list = {{"甲", Time::AddTime(day, {.hours = 1})}}};
  server.On(core::action::DRESS_VOTE_RECORD,
            [this, records] { server.Send(core::message::DRESS_VOTE_RECORD, records); });
  server.DelayOnce("dress_vote_record", 5);
  Open(UI_DRESS_RECORD, 2);
  EXPECT_TRUE(At(UI_DRESS_RECORD, "ImgGuildLoading").IsVisible());
  EXPECT_FALSE(At(UI_DRESS_RECORD, "TxtNoData").IsVisible());
  EXPECT_FALSE(IsOpen(UI_WAITING));
  Wait({.seconds = 6});
  EXPECT_FALSE(At(UI_DRESS_RECORD, "ImgGuildLoading").IsVisible());
  EXPECT_TRUE(At(UI_DRESS_RECORD, "ImgRecordBg").IsVisible());
  EXPECT_FALSE(At(UI_DRESS_RECORD, "ImgRecordBg1").IsVisible());
  EXPECT_TRUE(At(UI_DRESS_RECORD, "TxtNoData").IsVisible());
  EXPECT_TRUE(At(UI_DRESS_RECORD, "TbvRecordList").Cells().empty());
  Tap("BtnOne");
  EXPECT_FALSE(At(UI_DRESS_RECORD, "TxtNoData").IsVisible());
  EXPECT_EQ(At(UI_DRESS_RECORD, "TbvRecordList").Cells().size(), 1u);
  EXPECT_EQ(Sent("dress_vote_record").size(), 1u);
}

// A refused answer keeps nothing and shows nothing: the record's and the ranking's loading pictures go on turning,
// no page says it is empty, and no friend list opens.
TEST_F(Contest, RefusedListsLeaveTheirScreensLoading) {
  Enter();
  ToTheContest();
  const core::DressVoteRecords record{.status = core::MSG_STATUS_INVALID_PARAM, .vote_list = {{"甲", game().Now()}}};
  server.On(core::action::DRESS_VOTE_RECORD, [this, record] { server.Send(core::message::DRESS_VOTE_RECORD, record); });
  Open(UI_DRESS_RECORD, 1);
  Wait({.seconds = 2});
  EXPECT_EQ(Sent("dress_vote_record").size(), 1u);
  EXPECT_FALSE(game().Get<Dress>().GetDressVoteRecord());
  EXPECT_FALSE(game().Get<Dress>().GetDressVotedRecord());
  EXPECT_TRUE(At(UI_DRESS_RECORD, "ImgGuildLoading").IsVisible());
  EXPECT_FALSE(At(UI_DRESS_RECORD, "TxtNoData").IsVisible());
  EXPECT_TRUE(At(UI_DRESS_RECORD, "TbvRecordList").Cells().empty());
  ui().CloseWindow(UI_DRESS_RECORD);

  const core::DressRanking ranking{.status = core::MSG_STATUS_INVALID_PARAM, .rank = {{"200001", 5}}};
  server.On(core::action::GET_DRESS_RANK, [this, ranking] { server.Send(core::message::GET_DRESS_RANK, ranking); });
  Open(UI_DRESS_RANK);
  Wait({.seconds = 2});
  EXPECT_EQ(Sent("get_dress_rank").size(), 1u);
  EXPECT_FALSE(game().Get<Dress>().GetDressRank());
  EXPECT_TRUE(At(UI_DRESS_RANK, "ImgLoading").IsVisible());
  EXPECT_TRUE(At(UI_DRESS_RANK, "TbvTopFameFemaleList").Cells().empty());
  ui().CloseWindow(UI_DRESS_RANK);

  server.On(core::action::DRESS_FRIEND, [this, now = game().Now()] {
    server.Send(core::message::DRESS_FRIEND, core::DressList<core::DressScore>{.status = core::MSG_STATUS_INVALID_PARAM,
                                                                               .list = {{"200001", 5, now}}});
  });
  ASSERT_TRUE(game().Get<Dress>().QueryDressFriend(true));
  Wait({.seconds = 2});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_FALSE(IsOpen(UI_FRIEND));
  EXPECT_EQ(game().Get<Dress>().GetFriendVote("200001").nScore, FriendVote{}.nScore);
}

// A pool that can't be had says why, and no pair is shown.
TEST_F(Contest, AVotePoolThatCannotBeHadSaysWhy) {
  Enter();
  ToTheContest();
  const std::pair<core::MsgStatus, const char*> cases[] = {
      {core::MSG_STATUS_NOT_IN_RANGE, "操作失败，当前不在比赛时间！"},
      {core::MSG_STATUS_PLAYER_NOT_ENOUGH, "操作失败，参赛玩家数较少，请稍后再来！"},
  };
  for (const auto& [status, text] : cases) {
    server.On(core::action::GET_VOTED_PLAYER,
              [this, code = status] { server.Send(core::message::GET_VOTED_PLAYER, {.status = code}); });
    Open(UI_DRESS_VOTE);
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示") << status;
    EXPECT_EQ(CloseBox(), text) << status;
    EXPECT_FALSE(game().Get<Dress>().GetVotedTarget()) << status;
    ui().CloseWindow(UI_DRESS_VOTE);
  }
}

// A pool of two fills the screen once; the next pair is asked for with the waiting screen, and the old pair stays
// until it comes.
TEST_F(Contest, TheLastPairAsksForANewPoolWhileTheOldOneStays) {
  Enter();
  ToTheContest();
  const core::WornList outfit = game().Get<Dress>().PeekDressInfo()->rank.at(0).wearing;
  const std::vector<core::DressContestant> two{{.account = "200001", .name = "林小鹿", .wearing = outfit},
                                               {.account = "200002", .name = "白露", .wearing = outfit}};
  server.On(core::action::GET_VOTED_PLAYER,
            [this, two] { server.Send(core::message::GET_VOTED_PLAYER, {.list = two}); });
  Open(UI_DRESS_VOTE);
  const std::string left = TextOf(UI_DRESS_VOTE, "TxtNameLeft");
  EXPECT_THAT(left + TextOf(UI_DRESS_VOTE, "TxtNameRight"), testing::AnyOf("林小鹿白露", "白露林小鹿"));
  server.DelayOnce("get_voted_player", 5);
  Tap("BtnChange");
  EXPECT_TRUE(IsOpen(UI_WAITING));
  EXPECT_EQ(TextOf(UI_DRESS_VOTE, "TxtNameLeft"), left);
  Wait({.seconds = 6});
  EXPECT_FALSE(IsOpen(UI_WAITING));
  EXPECT_EQ(Sent("get_voted_player").size(), 2u);
}

TEST_F(Contest, AFriendIsVotedForFromTheFriendList) {
  host.population().Befriend("veteran", ACCOUNT);
  Enter();
  ToTheContest();
  Tap("BtnDressCare");
  ASSERT_TRUE(IsOpen(UI_FRIEND));
  const std::vector<std::string> rows = At(UI_FRIEND, "TbvFriendList").Cells(true);
  ASSERT_FALSE(rows.empty());
  EXPECT_THAT(rows[0], HasSubstr("总票数："));
  Tap("TbvFriendList/0/18");
  EXPECT_EQ(CloseBox(), "投票成功！");
  EXPECT_TRUE(IsOpen(UI_FRIEND));
  EXPECT_THAT(At(UI_FRIEND, "TbvFriendList").Cells(true)[0], HasSubstr("已投票"));
}

TEST_F(Contest, TheRankingOrdersByVotesAndTheShopSellsForTokens) {
  Enter();
  ToTheContest();
  Open(UI_DRESS_RANK);
  const std::vector<std::string> rows = At(UI_DRESS_RANK, "TbvTopFameFemaleList").Cells();
  EXPECT_EQ(rows.size(), host.population().faces().size()) << "every other player enters";
  EXPECT_EQ(TextOf(UI_DRESS_RANK, "TxtRankTips"), "您还没进入排行榜，加油哟！");
  EXPECT_TRUE(At(UI_DRESS_RANK, "AvtLeader").IsVisible());
  const auto framed =
      std::ranges::find_if(rows, [](const std::string& row) { return row.find("闪耀的前辈") != row.npos; });
  ASSERT_NE(framed, rows.end());
  EXPECT_THAT(At(UI_DRESS_RANK, "TbvTopFameFemaleList").Cells(true)[framed - rows.begin()],
              HasSubstr("frame_plain_size_3"));
  Tap("BtnLastRank");
  EXPECT_EQ(At(UI_DRESS_RANK, "BtnLastRank").Content(), "本期排行");
  EXPECT_EQ(TextOf(UI_DRESS_RANK, "TxtNoMsg"), "当前还没有玩家参加比赛");
  Tap("BtnTips");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_THAT(Screen(), HasSubstr("第4-10名："));
  EXPECT_EQ(TextOf(UI_LESSONRULE, "TxtTitle"), "搭配赛奖励");
  EXPECT_THAT(At(UI_LESSONRULE, "TbvContent").Cells(),
              testing::ElementsAre("学院将为搭配赛排行榜上的学员发放排行奖励。",
                                   "奖励于每周日08:00（北京时间）结算，并以系统消息的形式发送给获奖的学员。",
                                   "奖励说明：", "第1名：300个搭配币", "第2、3名：200个搭配币", "第4-10名：120个搭配币",
                                   "第11-50名：60个搭配币", "第51-200名：30个搭配币"));
}

// Equal votes go to whoever reached them first; the player's own row is framed blue and her place told; the first three
// are crowned, the others numbered. Her own portrait only selects her row, another's opens that player's card and
// gives the selection back when it closes.
TEST_F(Contest, TheRankingBreaksTiesByTimeAndMarksTheOwnRow) {
  Enter();
  ToTheContest();
  const TimeStamp now = game().Now();
  core::DressRanking ranking;
  // A score never reached at a known time ranks after those that were, and such rows keep the server's order.
  const std::tuple<std::string, Number, std::optional<Number>, int> entries[] = {{"200001", 5, 2, 0},
                                                                                 {"200002", 5, 1, 0},
                                                                                 {"200003", 9, 3, 4},
                                                                                 {ACCOUNT, 1, 4, 0},
                                                                                 {"200005", 0, std::nullopt, 0},
                                                                                 {"200004", 0, 5, 0},
                                                                                 {"200006", 0, std::nullopt, 0}};
  for (const auto& [account, score, minute, vip] : entries) {
    ranking.rank.push_back(
        {account, score, minute ? std::optional(Time::AddTime(now, {.minutes = -60 + *minute})) : std::nullopt});
    ranking.player_info[account] = {.account = account, .name = Text("选手", account), .vip = vip};
  }
  server.On(core::action::GET_DRESS_RANK, [this, ranking] { server.Send(core::message::GET_DRESS_RANK, ranking); });
  Open(UI_DRESS_RANK);
  const auto rows = [this] { return At(UI_DRESS_RANK, "TbvTopFameFemaleList").Cells(true); };
  ASSERT_EQ(rows().size(), 7u);
  const std::pair<const char*, const char*> order[] = {
      {"选手200003", "frame_size_21_sl_9sprite image/ui/player/round_rank_1_size_3 image/ui/player/crown_1 "},
      {"选手200002", "frame_size_21_9sprite image/ui/player/round_rank_1_size_3 image/ui/player/crown_2 "},
      {"选手200001", "frame_size_21_9sprite image/ui/player/round_rank_1_size_3 image/ui/player/crown_3 "},
      {"选手001001", "frame_blue_9sprite image/ui/player/round_rank_1_size_3 image/ui/player/crown_4 4 "},
      {"选手200004", "frame_size_21_9sprite image/ui/player/round_rank_1_size_3 image/ui/player/crown_4 5 "},
      {"选手200005", "frame_size_21_9sprite image/ui/player/round_rank_1_size_3 image/ui/player/crown_4 6 "},
      {"选手200006", "frame_size_21_9sprite image/ui/player/round_rank_1_size_3 image/ui/player/crown_4 7 "},
  };
  for (int row = 0; row < 7; ++row) {
    EXPECT_THAT(rows()[row], HasSubstr(order[row].first)) << row;
    EXPECT_THAT(rows()[row], HasSubstr(order[row].second)) << row;
  }
  EXPECT_EQ(TextOf(UI_DRESS_RANK, "TxtRankTips"), "您的排名：第4名");
  EXPECT_EQ(TextOf(UI_DRESS_RANK, "TxtName"), "选手200003");
  EXPECT_EQ(At(UI_DRESS_RANK, "ImgVip").Content(), "image/ui/player/vip_icon_4_size_2");
  EXPECT_TRUE(At(UI_DRESS_RANK, "ImgVip").IsVisible());

  Tap("TbvTopFameFemaleList/3/4");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_THAT(rows()[3], HasSubstr("frame_size_21_sl_9sprite"));
  EXPECT_FALSE(At(UI_DRESS_RANK, "ImgVip").IsVisible()) << "no VIP";
  Tap("TbvTopFameFemaleList/1/4");
  ASSERT_TRUE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_THAT(rows()[1], HasSubstr("frame_size_21_9sprite"));
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_LBSDETAILINFO));
  EXPECT_THAT(rows()[1], HasSubstr("frame_size_21_sl_9sprite"));
  EXPECT_EQ(TextOf(UI_DRESS_RANK, "TxtName"), "选手200002");

  Tap("BtnTips");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  for (const char* line :
       {"奖励说明：", "第1名：300个", "第2、3名：200个", "第4-10名：120个", "第11-50名：60个", "第51-200名：30个"}) {
    EXPECT_THAT(Screen(), HasSubstr(line));
  }
}

TEST_F(Contest, TheShopSellsForTokensAndAnOwnedCostumeOnlyOnce) {
  Enter();
  ToTheContest();
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(core::DRESS_SHOP_COST_ITEM_ID, 300); });
  const int tokens = Tokens();
  Open(UI_DRESS_EXCHANGE);
  EXPECT_EQ(TextOf(UI_DRESS_EXCHANGE, "TxtCount"), Text(tokens));
  EXPECT_EQ(TextOf(UI_DRESS_EXCHANGE, "TxtPage"), "1/1");
  EXPECT_EQ(At(UI_DRESS_EXCHANGE, "GrdStuff").Cells().size(), 2u) << "the costume's own item is not listed";
  EXPECT_TRUE(At(UI_DRESS_EXCHANGE, "BtnDrawing").IsVisible());
  Tap("PageExchange/0");
  EXPECT_THAT(At(UI_DRESS_EXCHANGE, "GrdCostume").Cells()[0], HasSubstr("200"));
  Tap("GrdCostume/0");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  ASSERT_TRUE(IsOpen(UI_BONUS));
  EXPECT_THAT(Screen(), HasSubstr("<AvtBonus_Avatar: suit_common_24>\n  冠军礼服")) << "the costume, worn";
  Tap("BtnContinue");
  EXPECT_EQ(Tokens(), tokens - 200);
  EXPECT_EQ(TextOf(UI_DRESS_EXCHANGE, "TxtCount"), Text(tokens - 200));
  EXPECT_THAT(At(UI_DRESS_EXCHANGE, "GrdCostume").Cells(true)[0], HasSubstr("exchange_acquired_icon"));
  Tap("GrdCostume/0");
  EXPECT_EQ(CloseBox(), "您已经拥有了冠军礼服，无法再次购买");
  EXPECT_THAT(At(UI_DRESS_EXCHANGE, "GrdCostume").Cells(true)[0], Not(HasSubstr("avatar_perlan_icon")));

  // A unique item, once held, keeps its name and price, in white and under a token at 0.4, beneath the badge.
  Tap("PageExchange/1");
  const standin::Control& stuff = At(UI_DRESS_EXCHANGE, "GrdStuff");
  EXPECT_THAT(stuff.Cells(true)[1], Not(HasSubstr("exchange_acquired_icon")));
  Tap("GrdStuff/1");
  Tap("BtnExchange");
  ASSERT_TRUE(IsOpen(UI_BONUS));
  Tap("BtnContinue");
  EXPECT_THAT(stuff.Cells(true)[1], HasSubstr("exchange_acquired_icon"));
  EXPECT_EQ(stuff.Layer(1, 5).Words(), "设计师徽章");
  EXPECT_EQ(stuff.Layer(1, 5).Colour(), "#FFFFFF");
  EXPECT_EQ(stuff.Layer(1, 6).placement.scale, 0.4);
  EXPECT_EQ(stuff.Layer(1, 7).Words(), "30");
  Tap("GrdStuff/1");
  EXPECT_EQ(CloseBox(), "您已经购买过设计师徽章，无法再次购买");
  // An item that is not unique is had again, however many are held.
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddItem(2, 1); });
  Tap("GrdStuff/0");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  ui().CloseWindow(UI_ITEM_EXCHANGE);

  // A design map whose costume is had shows only the badge, and says it was made.
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddCostume(190015); });
  Tap("PageExchange/2");
  EXPECT_THAT(At(UI_DRESS_EXCHANGE, "GrdDrawing").Cells(true)[0], HasSubstr("exchange_acquired_icon"));
  EXPECT_EQ(At(UI_DRESS_EXCHANGE, "GrdDrawing").Layer(0, 7).Words(), "");
  Tap("GrdDrawing/0");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "购买信息");
  EXPECT_EQ(CloseBox(), "您已经合成了云锦华服设计图，无法再次购买");

  // Every cell, badged or not, lies on the background under the outline and then the base outline, and a name strip
  // shows wherever the badge doesn't stand alone.
  for (const std::string_view grid : {"GrdCostume", "GrdStuff", "GrdDrawing"}) {
    SCOPED_TRACE(grid);
    const standin::Control& cells = At(UI_DRESS_EXCHANGE, grid);
    EXPECT_EQ(cells.Layer(0, 1).Picture(), "image/ui/avatar/costume_bg_9sprite");
    EXPECT_EQ(cells.Layer(0, 9).Picture(), "image/ui/avatar/costume_outline_9sprite");
    EXPECT_EQ(cells.Layer(0, 10).Picture(), "image/ui/avatar/costume_base_outline_9sprite");
  }
  EXPECT_EQ(stuff.Layer(1, 4).Picture(), "image/ui/common/shade_base_9sprite");
  EXPECT_FALSE(At(UI_DRESS_EXCHANGE, "GrdDrawing").Layer(0, 4).object);
}

// Without drawings for sale the drawing tab's button is hidden, and the stuff tab's shows for the stuff alone.
TEST_F(Contest, TheDrawingTabShowsOnlyWithDrawingsForSale) {
  files.Override("/common/dress/item_exchange.csv", "item_id,costume_id,cost_count\n,190018,200\n6,,30\n");
  Enter();
  Open(UI_DRESS_EXCHANGE);
  EXPECT_TRUE(At(UI_DRESS_EXCHANGE, "BtnStuff").IsVisible());
  EXPECT_FALSE(At(UI_DRESS_EXCHANGE, "BtnDrawing").IsVisible());
}

// The materials tab's button shows wherever materials or design maps are sold, the drawing tab's only for design maps.
struct SoldTabs {
  const char* sold;
  bool stuff;
  bool drawing;
  friend void PrintTo(const SoldTabs& tabs, std::ostream* out) { *out << tabs.sold; }
};
class ContestShopTabs : public Contest, public testing::WithParamInterface<SoldTabs> {};

TEST_P(ContestShopTabs, FollowWhatIsSold) {
  files.Override("/common/dress/item_exchange.csv", Text("item_id,costume_id,cost_count\n", GetParam().sold));
  Enter();
  Open(UI_DRESS_EXCHANGE);
  EXPECT_EQ(At(UI_DRESS_EXCHANGE, "BtnStuff").IsVisible(), GetParam().stuff);
  EXPECT_EQ(At(UI_DRESS_EXCHANGE, "BtnDrawing").IsVisible(), GetParam().drawing);
}

INSTANTIATE_TEST_SUITE_P(Sold, ContestShopTabs,
                         testing::Values(SoldTabs{",190018,200\n", false, false},
                                         SoldTabs{",190018,200\n201,,60\n", true, true}));

// A shop page is two rows of five whatever it holds: the cells past a tab's last goods stay empty.
TEST_F(Contest, EachShopPageIsTwoRowsOfFive) {
  Enter();
  Open(UI_DRESS_EXCHANGE);
  const struct {
    const char* tab;
    std::string_view grid;
    int goods;
  } tabs[] = {
      {"PageExchange/0", "GrdCostume", 1}, {"PageExchange/1", "GrdStuff", 2}, {"PageExchange/2", "GrdDrawing", 1}};
  for (const auto& [tab, grid, goods] : tabs) {
    SCOPED_TRACE(grid);
    Tap(tab);
    const standin::Control& cells = At(UI_DRESS_EXCHANGE, grid);
    EXPECT_EQ(cells.GridSize(), std::pair(2, 5));
    EXPECT_TRUE(cells.Layer(goods - 1, 1).object);
    for (int empty = goods; empty < 10; ++empty) EXPECT_FALSE(cells.Layer(empty, 1).object) << empty;
  }
}

// On Sunday the winners are announced in the first two minutes of every hour, and a record that can't be had is
// not asked for again at once.
TEST_F(Contest, OnSundayTheResultsGoToTheMarquee) {
  Enter();
  ToTheContest();
  // Through the week the host stands with a talk bubble.
  EXPECT_THAT(Screen(), HasSubstr("<chatpop> (npc/907001)"));
  const TimeStamp sunday = Time::AddTime(Time::GetDayStartTime(game().Now()), {.days = 6, .hours = 10, .seconds = 30});
  Wait({.seconds = Time::CalcTimeStampDiff(sunday, game().Now())});
  EXPECT_FALSE(core::Dress::InDressRange(game().Now()));
  const std::vector<core::DressContestant>& rank = game().Get<Dress>().PeekDressInfo()->rank;
  ASSERT_GE(rank.size(), 3u);
  EXPECT_THAT(Screen(), HasSubstr(Text("本届搭配赛圆满结束，恭喜“", rank[0].name, "”获得最美女神称号！“", rank[1].name,
                                       "”获得亚军！“", rank[2].name, "”获得季军！")));
  // The host is gone for the day; the leaders stay, and the friends can't be voted for.
  EXPECT_FALSE(CanTap(HOST));
  EXPECT_TRUE(CanTap("stand/1"));
  Tap("BtnDressCare");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "提示");
  EXPECT_EQ(CloseBox(), "操作失败，当前不在比赛时间！");
  EXPECT_FALSE(IsOpen(UI_FRIEND));
  // Once an hour, in its first two minutes.
  const size_t notices = Sent("dress_info").size();
  Wait({.minutes = 30});
  EXPECT_THAT(Screen(), Not(HasSubstr("本届搭配赛圆满结束")));
  Wait({.minutes = 30});
  EXPECT_THAT(Screen(), HasSubstr("本届搭配赛圆满结束，恭喜“"));
  EXPECT_GE(Sent("dress_info").size(), notices);
  // With Monday's contest he is back, bubble and all.
  Wait({.seconds = Time::CalcTimeStampDiff(
            Time::AddTime(Time::GetDayStartTime(game().Now()), {.days = 1, .minutes = 1}), game().Now())});
  EXPECT_TRUE(core::Dress::InDressRange(game().Now()));
  EXPECT_THAT(Screen(), HasSubstr("<chatpop> (npc/907001)"));
}

// A player who comes on Sunday in the second minute of an hour is told at once; one who comes later in the hour waits
// for the next. The notice names as many of the first three as were ranked.
TEST_F(Contest, OnSundayThoseWhoComeLateInTheHourWaitForTheNext) {
  Enter();
  core::DressContestRecord record{.rank = {{.account = "200001", .name = "林小鹿"},
                                           {.account = "200002", .name = "白露"},
                                           {.account = "200003", .name = "若溪"}}};
  server.On(core::action::DRESS_INFO, [this, &record] { server.Send(core::message::DRESS_INFO, {.info = record}); });
  const auto cameBackAt = [this](Number hour, Number minute) {
    const TimeStamp sunday = Time::AddTime(
        Time::GetDayStartTime(game().Now()),
        {.days = static_cast<Number>((7 - Time::GetDayOfWeek(game().Now())) % 7), .hours = hour, .minutes = minute});
    Relogin({.seconds = Time::CalcTimeStampDiff(sunday, game().Now())});
  };
  cameBackAt(10, 1);
  EXPECT_THAT(Screen(),
              HasSubstr("本届搭配赛圆满结束，恭喜“林小鹿”获得最美女神称号！“白露”获得亚军！“若溪”获得季军！"));
  record.rank.pop_back();
  cameBackAt(11, 2);
  EXPECT_THAT(Screen(), Not(HasSubstr("本届搭配赛圆满结束")));
  Wait({.minutes = 58});
  EXPECT_THAT(Screen(), HasSubstr("本届搭配赛圆满结束，恭喜“林小鹿”获得最美女神称号！“白露”获得亚军！"));
  EXPECT_THAT(Screen(), Not(HasSubstr("季军")));
}

TEST_F(Contest, OnSundayARecordThatFailsIsAskedForAgainOnlyAfterAPause) {
  Enter();
  server.On(core::action::DRESS_INFO,
            [this] { server.Send(core::message::DRESS_INFO, {.status = core::MSG_STATUS_INVALID_PARAM}); });
  const TimeStamp sunday = Time::AddTime(Time::GetDayStartTime(game().Now()), {.days = 6, .hours = 10});
  Wait({.seconds = Time::CalcTimeStampDiff(sunday, game().Now())});
  const size_t asked = Sent("dress_info").size();
  EXPECT_GE(asked, 1u);
  Wait({.seconds = 30});
  EXPECT_EQ(Sent("dress_info").size(), asked);
  Wait({.seconds = 40});
  EXPECT_EQ(Sent("dress_info").size(), asked + 1);
}

// In the scene the record is asked for again once it is a minute old; when the server fails that, the scene waits a
// minute before it asks again, rather than asking on every frame.
TEST_F(Contest, InTheSceneAFailedRefreshIsAskedForAgainOnlyAfterAPause) {
  Enter();
  ToTheContest();
  ASSERT_TRUE(game().Get<Dress>().PeekDressInfo());
  server.On(core::action::DRESS_INFO,
            [this] { server.Send(core::message::DRESS_INFO, {.status = core::MSG_STATUS_INVALID_PARAM}); });
  Wait({.seconds = 62});
  const size_t asked = Sent("dress_info").size();
  Wait({.seconds = 30});
  EXPECT_EQ(Sent("dress_info").size(), asked);
  Wait({.seconds = 35});
  EXPECT_EQ(Sent("dress_info").size(), asked + 1);
  EXPECT_TRUE(game().Get<Dress>().PeekDressInfo()) << "the old record stays";
}

// After a failed answer the old record waits out a minute from that answer, to the second, before it is asked again.
TEST_F(Contest, AFailedRecordWaitsAMinuteFromItsAnswer) {
  Enter();
  ASSERT_TRUE(game().Get<Dress>().QueryDressInfo(false));
  Settle();
  ASSERT_TRUE(game().Get<Dress>().PeekDressInfo());
  const TimeStamp fetched = game().Get<Dress>().PeekDressInfo()->refresh_time;
  server.On(core::action::DRESS_INFO,
            [this] { server.Send(core::message::DRESS_INFO, {.status = core::MSG_STATUS_INVALID_PARAM}); });
  host.Wait(30 - Time::CalcTimeStampDiff(game().Now(), fetched));
  const TimeStamp asked = game().Now();
  ASSERT_TRUE(game().Get<Dress>().QueryDressInfo(false));
  Settle();
  const TimeStamp failed = game().Now();
  ASSERT_LT(Time::CalcTimeStampDiff(failed, asked), 0.5);
  const size_t sent = Sent("dress_info").size();
  host.Wait(59.5 - Time::CalcTimeStampDiff(game().Now(), asked));
  EXPECT_TRUE(game().Get<Dress>().GetDressInfo());
  EXPECT_EQ(Sent("dress_info").size(), sent) << "the record is old, but the pause is not over";
  host.Wait(60.5 - Time::CalcTimeStampDiff(game().Now(), failed));
  EXPECT_TRUE(game().Get<Dress>().GetDressInfo());
  EXPECT_EQ(Sent("dress_info").size(), sent + 1);
}

// The kept record is asked for again only once it is more than a minute old, the old one still given meanwhile.
TEST_F(Contest, TheRecordIsAskedForAgainOnceMoreThanAMinuteOld) {
  Enter();
  ASSERT_TRUE(game().Get<Dress>().QueryDressInfo(false));
  Settle();
  ASSERT_TRUE(game().Get<Dress>().PeekDressInfo());
  const TimeStamp fetched = game().Get<Dress>().PeekDressInfo()->refresh_time;
  const size_t asked = Sent("dress_info").size();
  // Waited to the millisecond, with no frame after it.
  host.Wait(60 - Time::CalcTimeStampDiff(game().Now(), fetched));
  ASSERT_EQ(Time::CalcTimeStampDiff(game().Now(), fetched), 60);
  EXPECT_TRUE(game().Get<Dress>().GetDressInfo());
  EXPECT_EQ(Sent("dress_info").size(), asked) << "a minute old, not more";
  host.Wait(0.001);
  EXPECT_TRUE(game().Get<Dress>().GetDressInfo());
  EXPECT_EQ(Sent("dress_info").size(), asked + 1);
}

// A question that can't go out, as one asked while the last is still on its way, is told as not sent and waits for
// nothing: the answer to the first then leads nowhere.
TEST_F(Contest, AnInfoQuestionThatCantGoOutWaitsForNothing) {
  Enter();
  ASSERT_TRUE(game().Get<Dress>().QueryDressInfo(false));
  EXPECT_FALSE(game().Get<Dress>().QueryDressInfo(true));
  EXPECT_FALSE(IsOpen(UI_WAITING));
  Settle();
  EXPECT_EQ(Sent("dress_info").size(), 1u);
  EXPECT_TRUE(game().Get<Dress>().PeekDressInfo());
  EXPECT_NE(game().Get<Scene>().GetCurrentScene(), core::DRESS_SCENE);
}

// A refused change or vote says why, in the server's words for each refusal, and the refused change costs nothing.
TEST_F(Contest, TheServersRefusalsSayWhy) {
  Enter();
  ToTheContest();
  const std::pair<core::MsgStatus, const char*> changes[] = {
      {core::MSG_STATUS_NOT_IN_RANGE, "操作失败，当前不在比赛时间！"},
      {core::MSG_STATUS_SPACE_TIME_NOT_ENOUGH, "操作失败，10分钟内只能更换一次搭配，请稍后再试！"},
      {core::MSG_STATUS_INVALID_PARAM, "操作失败，搭配服饰未发生变化！"},
      {core::MSG_STATUS_COUNT_NOT_ENOUGH, ""},
  };
  for (const auto& [status, text] : changes) {
    server.On(core::action::CHANGE_DRESS,
              [this, code = status] { server.Send(core::message::CHANGE_DRESS, {.status = code}); });
    AskHost("我要参赛");
    Tap("BtnSave");
    Tap("确定");
    EXPECT_EQ(BoxText(), text) << status;
    if (IsOpen(UI_MSGBOX)) CloseBox();
    EXPECT_TRUE(game().Get<Dress>().PeekDressInfo()->wearing.empty()) << status;
    ui().CloseWindow(UI_SUIT_AVATAR);
  }
  const std::pair<core::MsgStatus, const char*> votes[] = {
      {core::MSG_STATUS_NOT_IN_RANGE, "操作失败，当前不在比赛时间！"},
      {core::MSG_STATUS_HAVE_DONE, "操作失败，今天已经对该玩家投过票！"},
      {core::MSG_STATUS_COUNT_NOT_ENOUGH, "操作失败，今天的投票次数已用完！"},
      {core::MSG_STATUS_INVALID_PARAM, "操作失败，该玩家还未参与比赛！"},
      {core::MSG_STATUS_SPACE_TIME_NOT_ENOUGH, ""},
  };
  Open(UI_DRESS_VOTE);
  const std::string left = TextOf(UI_DRESS_VOTE, "TxtNameLeft");
  for (const auto& [status, text] : votes) {
    server.On(core::action::DRESS_VOTE,
              [this, code = status] { server.Send(core::message::DRESS_VOTE, {.status = code}); });
    Tap("BtnVoteLeft");
    EXPECT_EQ(BoxText(), text) << status;
    if (IsOpen(UI_MSGBOX)) CloseBox();
    EXPECT_EQ(TextOf(UI_DRESS_VOTE, "TxtNameLeft"), left) << "the pair stays";
  }
}
// The vote and the ranking cover the stage while they are open: the contestants, their crowns and the host go, and
// come back as the screen closes.
TEST_F(Contest, TheFullScreenWindowsGiveTheStageBack) {
  host.population().Befriend("veteran", ACCOUNT);
  Enter();
  ToTheContest();
  struct Case {
    WindowKey window;
    std::function<void()> open;
    const char* close;
  };
  // The other features' windows that cover the scene give it back too, however they close.
  const auto opener = [this](auto window, auto args) { return [this, window, args] { Open(window, args); }; };
  const core::IllutrateSet& set = core().Get<core::Shop>().GetIllutrateList().begin()->second;
  const Case cases[] = {
      {UI_DRESS_VOTE, [this] { AskHost("我要评比"); }, "BtnReturn"},
      {UI_DRESS_RANK, [this] { Tap("BtnDressRank"); }, "BtnClose"},
      {UI_FRIEND, [this] { Tap("BtnDressCare"); }, "BtnClose"},
      {UI_STARCONTACT, opener(UI_STARCONTACT, StarContactArgs{}), nullptr},
      {UI_STAR_LOVE_RECORD, opener(UI_STAR_LOVE_RECORD, StarLoveRecordArgs{.nStarId = 5}), nullptr},
      {UI_STAR_ITEM, opener(UI_STAR_ITEM, StarLoveRecordArgs{.nStarId = 5}), nullptr},
      {UI_GARDEN_CARE, opener(UI_GARDEN_CARE, NoArgs{}), nullptr},
      {UI_GARDEN_RANK, opener(UI_GARDEN_RANK, GardenRankArgs{}), nullptr},
      {UI_GARDEN_STAR, opener(UI_GARDEN_STAR, GardenStarArgs{}), nullptr},
      {UI_GARDEN_STAR_RANK, opener(UI_GARDEN_STAR_RANK, GardenStarRankArgs{.tbStar = {.nStarId = 1}}), nullptr},
      {UI_LEADERBOARD, opener(UI_LEADERBOARD, std::optional<int>(1)), nullptr},
      {UI_GUILD_ADVISER, opener(UI_GUILD_ADVISER, std::optional<core::AdviserType>()), nullptr},
      {UI_GUILD_HALL, opener(UI_GUILD_HALL, GuildHallArgs{}), nullptr},
      {UI_DYE_REWARD, opener(UI_DYE_REWARD, set), nullptr},
      {UI_ESTIMATE, opener(UI_ESTIMATE, EstimateResultArgs{.tbReward = {.nStar = 3}}), nullptr},
      {UI_REWARD, opener(UI_REWARD, RewardArgs{}), nullptr}};
  for (const auto& [window, open, close] : cases) {
    ASSERT_EQ(host.scenes.CountImages("image/ui/player/crown_"), 10) << window.name;
    open();
    ASSERT_TRUE(IsOpen(window)) << window.name;
    EXPECT_EQ(host.scenes.CountImages("image/ui/player/crown_"), 0) << window.name;
    EXPECT_FALSE(CanTap(HOST)) << window.name;
    if (close) {
      Tap(close);
    } else {
      ui().CloseWindow(window);
    }
    Wait({.seconds = 1});
    EXPECT_EQ(host.scenes.CountImages("image/ui/player/crown_"), 10) << window.name;
    EXPECT_TRUE(CanTap("stand/1")) << window.name;
    EXPECT_TRUE(CanTap(HOST)) << window.name;
  }
  // Back in the contest after a login, whose record is asked for on entry.
  Relogin();
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), core::DRESS_SCENE);
  EXPECT_EQ(host.scenes.CountImages("image/ui/player/crown_"), 10);
}
// The leaders stand in rank order, each crowned above the stand with the crown of her place; the stands past the last
// leader stay empty. A leader's profile is the player's own attribute screen when she is the player.
// A portrait on its way, and one whose download failed, keep the placeholder under the loading mark; one that came in
// shows without it.
TEST_F(Contest, TheRankingsPortraitsKeepTheirLoadingMarkUntilTheyComeIn) {
  Enter();
  ToTheContest();
  core::DressRanking ranking;
  for (const char* account : {"200001", "200002"}) {
    ranking.rank.push_back({account, 5});
    ranking.player_info[account] = {.account = account,
                                    .name = account,
                                    .portrait = Text("https://pictures.perlan.test/album/", account, "-?.jpg")};
  }
  ranking.rank.back().score = 3;
  server.On(core::action::GET_DRESS_RANK, [this, ranking] { server.Send(core::message::GET_DRESS_RANK, ranking); });
  host.web.ScriptOnce("/album/200001-", {.delay = 20});
  host.web.ScriptOnce("/album/200002-", {.status = 404});
  Open(UI_DRESS_RANK);
  Wait({.seconds = 2});
  const standin::Control& list = At(UI_DRESS_RANK, "TbvTopFameFemaleList");
  ASSERT_EQ(list.Cells().size(), 2u);
  static constexpr int portrait = 1;
  static constexpr int mark = 2;
  const auto markOf = [&list](int row) {
    const std::map<int, std::string> parts = CellParts(list, row);
    return parts.contains(mark) ? parts.at(mark) : "";
  };
  for (int row : {0, 1}) {
    EXPECT_EQ(CellParts(list, row).at(portrait), "image/ui/player/base_pic_size_3") << row;
    EXPECT_EQ(markOf(row), "image/ui/common/network_connect_size_3") << row;
  }
  Wait({.seconds = 21});
  EXPECT_THAT(CellParts(list, 0).at(portrait), HasSubstr("/album/200001-"));
  EXPECT_EQ(markOf(0), "");
  EXPECT_EQ(CellParts(list, 1).at(portrait), "image/ui/player/base_pic_size_3");
  EXPECT_EQ(markOf(1), "image/ui/common/network_connect_size_3") << "a failed download is not asked for again";
}

TEST_F(Contest, TheLeadersStandCrownedAndOfferTheirProfiles) {
  Enter();
  ToTheContest();
  core::DressContestRecord record = *game().Get<Dress>().PeekDressInfo();
  const core::WornList outfit = record.rank.at(0).wearing;
  record.rank = {{.account = ACCOUNT, .name = "小星", .rank = 1, .wearing = outfit},
                 {.account = "200001", .name = "林小鹿", .rank = 6, .wearing = outfit},
                 {.account = "200002", .wearing = outfit}};
  record.join_count = core::DRESS_VOTE_DAILY_MAX_COUNT + 2;
  // The scene asks again once its record is a minute old.
  const auto answer = [this, &record] {
    server.On(core::action::DRESS_INFO, [this, record] { server.Send(core::message::DRESS_INFO, {.info = record}); });
    Wait({.seconds = 61});
  };
  answer();
  EXPECT_EQ(host.scenes.CountImages("image/ui/player/crown_"), 3);
  for (int place = 1; place <= 3; ++place) {
    const standin::Scenes::Thing* stand = host.scenes.Named(Text("stand/", place));
    ASSERT_TRUE(stand) << place;
    const auto crown = std::ranges::find_if(host.scenes.things, [&](const auto& thing) {
      return thing.second.content == Text("image/ui/player/crown_", place);
    });
    ASSERT_NE(crown, host.scenes.things.end()) << place;
    EXPECT_NEAR(crown->second.spot.y, stand->spot.y + 0.45, 1e-9) << place;
    EXPECT_EQ(crown->second.spot.x, stand->spot.x) << place;
  }
  EXPECT_FALSE(CanTap("stand/4"));
  EXPECT_THAT(Screen(), HasSubstr("200002 <chatpop> (stand/3)")) << "a leader without a name goes by her account";

  // The vote needs more entrants than a day's votes and two.
  AskHost("我要评比");
  EXPECT_EQ(CloseBox(), "当前参赛人数过少，请稍后再试！");
  EXPECT_FALSE(IsOpen(UI_DRESS_VOTE));
  record.join_count += 1;
  answer();
  AskHost("我要评比");
  EXPECT_TRUE(IsOpen(UI_DRESS_VOTE));
  Tap("BtnReturn");

  const std::pair<const char*, WindowKey> profiles[] = {{"stand/1", UI_ATTRIBUTE}, {"stand/2", UI_LBSDETAILINFO}};
  const int crowns = host.scenes.CountImages("image/ui/player/crown_");
  ASSERT_GT(crowns, 0);
  for (const auto& [stand, window] : profiles) {
    Tap(stand);
    ASSERT_TRUE(ui().GetCurrentNpc());
    EXPECT_EQ(ui().GetCurrentNpc()->nRank, stand == std::string_view("stand/1") ? 1 : 6) << "the leader's fame rank";
    EXPECT_THAT((std::vector<std::string>{"谢谢你喜欢我这身搭配！", "感谢大家一直以来的支持！",
                                          "谢谢你投给我的每一票！", "喜欢我的搭配就为我投上一票吧！"}),
                testing::Contains(TextOf(UI_CHAT, "TxtChat")))
        << stand;
    Tap("个人资料");
    EXPECT_TRUE(IsOpen(window)) << stand;
    ui().CloseWindow(window);
    Wait({.seconds = 1});
    // The card gives the stage back though the contest has no player figure.
    EXPECT_EQ(host.scenes.CountImages("image/ui/player/crown_"), crowns) << stand;
    EXPECT_TRUE(CanTap(stand)) << stand;
  }
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// Each vote button votes for the figure on its own side, by her account.
TEST_F(Contest, EachVoteButtonVotesForItsOwnSide) {
  Enter();
  ToTheContest();
  const core::WornList outfit = game().Get<Dress>().PeekDressInfo()->rank.at(0).wearing;
  const std::map<std::string, std::string> accounts{
      {"林小鹿", "200001"}, {"白露", "200002"}, {"苏晴", "200003"}, {"叶知秋", "200004"}};
  std::vector<core::DressContestant> pool;
  for (const auto& [name, account] : accounts) pool.push_back({.account = account, .name = name, .wearing = outfit});
  server.On(core::action::GET_VOTED_PLAYER,
            [this, pool] { server.Send(core::message::GET_VOTED_PLAYER, {.list = pool}); });
  Open(UI_DRESS_VOTE);
  for (const char* side : {"Right", "Left"}) {
    SCOPED_TRACE(side);
    const std::string name = TextOf(UI_DRESS_VOTE, Text("TxtName", side));
    ASSERT_TRUE(accounts.contains(name)) << name;
    Tap(Text("BtnVote", side));
    EXPECT_EQ(CloseBox(), "投票成功！");
    const List votes = Sent("dress_vote");
    ASSERT_FALSE(votes.empty());
    EXPECT_EQ(votes.back()["account"], Value(accounts.at(name)));
  }
  EXPECT_EQ(Sent("dress_vote").size(), 2u);
}

}  // namespace
}  // namespace perlan::client

namespace perlan::client {
namespace {

// The pause after a failed record belongs to its login: the next login asks for the record at once.
TEST_F(Contest, OnSundayANewLoginAsksForTheRecordWithoutThePause) {
  Enter();
  server.On(core::action::DRESS_INFO,
            [this] { server.Send(core::message::DRESS_INFO, {.status = core::MSG_STATUS_INVALID_PARAM}); });
  const TimeStamp sunday = Time::AddTime(Time::GetDayStartTime(game().Now()), {.days = 6, .hours = 10});
  Wait({.seconds = Time::CalcTimeStampDiff(sunday, game().Now())});
  const size_t asked = Sent("dress_info").size();
  ASSERT_GE(asked, 1u);
  const TimeStamp failed = game().Now();
  Relogin();
  Wait({.seconds = 5});
  ASSERT_LT(Time::CalcTimeStampDiff(game().Now(), failed), 60) << "still within the last login's pause";
  EXPECT_EQ(Sent("dress_info").size(), asked + 1);
}

}  // namespace
}  // namespace perlan::client
