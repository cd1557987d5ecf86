#include "client/avatar/windows.h"
#include "client/dress/dress.h"
#include "client/dress/windows.h"
#include "client/item/exchange_window.h"
#include "client/main_screen/windows.h"
#include "client/relation/windows.h"
#include "client/reward/windows.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/dress/constants.h"
#include "core/dress/dress.h"
#include "core/me/me.h"
#include "standin/server/population.h"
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
    ASSERT_EQ(game().scene.GetCurrentScene(), core::DRESS_SCENE);
  }

  // Touches the host, and pages through his words to the row.
  void AskHost(std::string_view row) {
    Tap(HOST);
    for (int page = 0; page < 3 && !CanTap(row); ++page) Tap("BtnChatBg");
    Tap(row);
  }

  int Tokens() const { return core().me.GetItemCount(core::DRESS_SHOP_COST_ITEM_ID); }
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
  const CachedDressInfo* info = game().dress.PeekDressInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->change_count, 1);
  EXPECT_FALSE(info->wearing.empty());

  AskHost("更换搭配");
  EXPECT_EQ(CloseBox(), "10分钟内只能更换一次搭配，请稍后再试！");
  EXPECT_FALSE(IsOpen(UI_SUIT_AVATAR));
}

TEST_F(Contest, VotesUpToTheDailyMostEarnTheTokensAndThenStop) {
  Enter();
  ToTheContest();
  const int tokens = Tokens();
  AskHost("我要评比");
  ASSERT_TRUE(IsOpen(UI_DRESS_VOTE));
  EXPECT_EQ(TextOf(UI_DRESS_VOTE, "TxtDesc"), "今天投票剩余次数：10/10");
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

  // The record lists them, newest first.
  Tap("BtnReturn");
  Open(UI_DRESS_RECORD, 1);
  EXPECT_EQ(At(UI_DRESS_RECORD, "TbvRecordList").Cells().size(), 10u);
  EXPECT_THAT(At(UI_DRESS_RECORD, "TbvRecordList").Cells()[0], HasSubstr("本次搭配的衣着赞不绝口，并投出了宝贵的一票"));
  Tap("BtnTwo");
  EXPECT_TRUE(At(UI_DRESS_RECORD, "TxtNoData").IsVisible());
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
    EXPECT_EQ(CloseBox(), text) << status;
    EXPECT_FALSE(game().dress.GetVotedTarget()) << status;
    ui().CloseWindow(UI_DRESS_VOTE);
  }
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
  Tap("BtnLastRank");
  EXPECT_EQ(At(UI_DRESS_RANK, "BtnLastRank").Content(), "本期排行");
  EXPECT_EQ(TextOf(UI_DRESS_RANK, "TxtNoMsg"), "当前还没有玩家参加比赛");
  Tap("BtnTips");
  ASSERT_TRUE(IsOpen(UI_LESSONRULE));
  EXPECT_THAT(Screen(), HasSubstr("第4-10名："));
}

TEST_F(Contest, TheShopSellsForTokensAndAnOwnedCostumeOnlyOnce) {
  Enter();
  ToTheContest();
  OnBoth([](core::Core& core) { core.me.AddItem(core::DRESS_SHOP_COST_ITEM_ID, 300); });
  const int tokens = Tokens();
  Open(UI_DRESS_EXCHANGE);
  EXPECT_EQ(TextOf(UI_DRESS_EXCHANGE, "TxtPage"), "1/1");
  EXPECT_EQ(At(UI_DRESS_EXCHANGE, "GrdStuff").Cells().size(), 2u) << "the costume's own item is not listed";
  EXPECT_TRUE(At(UI_DRESS_EXCHANGE, "BtnDrawing").IsVisible());
  Tap("PageExchange/0");
  EXPECT_THAT(At(UI_DRESS_EXCHANGE, "GrdCostume").Cells()[0], HasSubstr("200"));
  Tap("GrdCostume/0");
  ASSERT_TRUE(IsOpen(UI_ITEM_EXCHANGE));
  Tap("BtnExchange");
  ASSERT_TRUE(IsOpen(UI_BONUS));
  Tap("BtnContinue");
  EXPECT_EQ(Tokens(), tokens - 200);
  EXPECT_EQ(TextOf(UI_DRESS_EXCHANGE, "TxtCount"), Text(tokens - 200));
  EXPECT_THAT(At(UI_DRESS_EXCHANGE, "GrdCostume").Cells(true)[0], HasSubstr("exchange_acquired_icon"));
  Tap("GrdCostume/0");
  EXPECT_THAT(CloseBox(), HasSubstr("无法再次购买"));
}

// On Sunday the winners are announced in the first two minutes of every hour, and a record that can't be had is
// not asked for again at once.
TEST_F(Contest, OnSundayTheResultsGoToTheMarquee) {
  Enter();
  ToTheContest();
  const TimeStamp sunday = Time::AddTime(Time::GetDayStartTime(game().Now()), {.days = 6, .hours = 10, .seconds = 30});
  Wait({.seconds = Time::CalcTimeStampDiff(sunday, game().Now())});
  EXPECT_FALSE(core::Dress::InDressRange(game().Now()));
  EXPECT_THAT(Screen(), HasSubstr("本届搭配赛圆满结束，恭喜“"));
  // Once an hour, in its first two minutes.
  const size_t notices = Sent("dress_info").size();
  Wait({.minutes = 30});
  EXPECT_THAT(Screen(), Not(HasSubstr("本届搭配赛圆满结束")));
  Wait({.minutes = 30});
  EXPECT_THAT(Screen(), HasSubstr("本届搭配赛圆满结束，恭喜“"));
  EXPECT_GE(Sent("dress_info").size(), notices);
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
  ASSERT_TRUE(game().dress.PeekDressInfo());
  server.On(core::action::DRESS_INFO,
            [this] { server.Send(core::message::DRESS_INFO, {.status = core::MSG_STATUS_INVALID_PARAM}); });
  Wait({.seconds = 62});
  const size_t asked = Sent("dress_info").size();
  Wait({.seconds = 30});
  EXPECT_EQ(Sent("dress_info").size(), asked);
  Wait({.seconds = 35});
  EXPECT_EQ(Sent("dress_info").size(), asked + 1);
  EXPECT_TRUE(game().dress.PeekDressInfo()) << "the old record stays";
}

}  // namespace
}  // namespace perlan::client
