// The reward list of recruitment, against the relation that the server answers.
#include "client/recruit/recruit.h"
#include "client/recruit/windows.h"
#include "common/time.h"
#include "core/recruit/protocol.h"
#include "host/cells.h"
#include "standin/host/control.h"
#include "standin/server/lobby.h"
#include "support/client/journey.h"
#include "support/rules/samples.h"

namespace perlan::client {
namespace {

using RecruitRewards = Journey;

// Rows drawn before the first answer of the login show that they wait, and show the progress once it comes.
TEST_F(RecruitRewards, RowsDrawnBeforeTheRelationIsKnownAreDrawnAgainWhenItComes) {
  server.On(core::action::QUERY_RECRUIT, [] {});
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  EXPECT_THAT(Screen(), HasSubstr("loading_size_2"));
  EXPECT_EQ(At(UI_RECRUIT_REWARD, "TbvBase").Layer(0, 6).Picture(), "image/ui/common/loading_size_2");
  EXPECT_THAT(Screen(), Not(HasSubstr("0/1")));
  Receive(core::message::QUERY_RECRUIT,
          {.recruit_list = {"002001", "002002"},
           .info = {{.account = "002001", .level = 12}, {.account = "002002", .level = 25}},
           .time = server.Now()});
  EXPECT_THAT(Screen(), Not(HasSubstr("loading_size_2")));
  EXPECT_THAT(Screen(), HasSubstr("领取"));
  EXPECT_THAT(Screen(), HasSubstr("1/2"));
  EXPECT_THAT(Screen(), HasSubstr("0/5"));
  EXPECT_EQ(game().Get<Recruit>().GetRewardCount(), 1);

  // The next login knows nothing of the last one's relation until the server answers again.
  Relogin();
  ui().CloseOtherWindow();
  EXPECT_EQ(game().Get<Recruit>().GetRewardCount(), 0);
  Open(UI_RECRUIT_REWARD);
  EXPECT_THAT(Screen(), HasSubstr("loading_size_2"));
  EXPECT_THAT(Screen(), Not(HasSubstr("1/2")));
}

// Until the relation is known a reward can't be told, not even one claimed before; a reward that no row has never can.
TEST_F(RecruitRewards, NoRewardIsToldBeforeTheRelationIsKnown) {
  server.On(core::action::QUERY_RECRUIT, [] {});
  Login(PastGuideSave(R"({"recruit": {"reward": [{"id": 1, "time": {"week": 2922, "msec": 262800000}}]}})"));
  ui().CloseOtherWindow();
  EXPECT_EQ(game().Get<Recruit>().CheckReward(1), std::nullopt);
  EXPECT_EQ(game().Get<Recruit>().CheckReward(2), std::nullopt);
  Receive(core::message::QUERY_RECRUIT,
          {.recruit_list = {"002001", "002002"},
           .info = {{.account = "002001", .level = 12}, {.account = "002002", .level = 25}},
           .time = server.Now()});
  EXPECT_EQ(game().Get<Recruit>().CheckReward(1), false);
  EXPECT_EQ(game().Get<Recruit>().CheckReward(2), std::nullopt) << "one junior of the two it needs";
  EXPECT_EQ(game().Get<Recruit>().CheckReward(99), std::nullopt);
}

// A junior counts for a reward from the very level it asks for.
TEST_F(RecruitRewards, AJuniorCountsFromTheLevelTheRewardAsks) {
  server.On(core::action::QUERY_RECRUIT, [] {});
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  for (const auto& [second, count] : {std::pair{19, 1}, std::pair{20, 2}}) {
    SCOPED_TRACE(second);
    Receive(core::message::QUERY_RECRUIT,
            {.recruit_list = {"002001", "002002"},
             .info = {{.account = "002001", .level = 20}, {.account = "002002", .level = second}},
             .time = server.Now()});
    const std::optional<RecruitProgress> progress = game().Get<Recruit>().GetRewardProgress(2);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->count, count);
    EXPECT_EQ(progress->needed, 2);
    EXPECT_EQ(game().Get<Recruit>().CheckReward(2), count == 2 ? std::optional(true) : std::nullopt);
  }
}

// The relation answered is good for a minute of server time, the minute itself included; one asked for and not yet
// answered is not asked again.
TEST_F(RecruitRewards, TheRelationIsAskedAgainAfterAMinuteAndOnceAtATime) {
  server.On(core::action::QUERY_RECRUIT, [] {});
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  const TimeStamp answered = server.Now();
  Receive(core::message::QUERY_RECRUIT, {.time = answered});
  const size_t before = Sent("query_recruit").size();
  host.Wait(60 - Time::CalcTimeStampDiff(game().Now(), answered));
  game().Get<Recruit>().GetRewardCount();
  EXPECT_EQ(Sent("query_recruit").size(), before);
  host.Wait(0.5);
  game().Get<Recruit>().GetRewardCount();
  EXPECT_EQ(Sent("query_recruit").size(), before + 1);
  for (int minute = 0; minute < 3; ++minute) {
    Wait({.seconds = 61});
    game().Get<Recruit>().GetRewardCount();
  }
  EXPECT_EQ(Sent("query_recruit").size(), before + 1);
}

// An answer that does not decode ends the wait: the next count asks again.
TEST_F(RecruitRewards, AnAnswerThatDoesNotDecodeLetsTheNextCountAskAgain) {
  server.On(core::action::QUERY_RECRUIT, [] {});
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  game().Get<Recruit>().GetRewardCount();
  Settle();
  const size_t before = Sent("query_recruit").size();
  ASSERT_GE(before, 1u);
  Tolerate("query_recruit");
  server.SendRaw("query_recruit", Json(R"({"info": 5})"));
  Settle();
  EXPECT_EQ(game().Get<Recruit>().GetRewardCount(), 0);
  Settle();
  EXPECT_EQ(Sent("query_recruit").size(), before + 1);
}

// A claim brings the list to the row that was claimed.
TEST_F(RecruitRewards, AClaimBringsTheListToItsRow) {
  // Two juniors of levels 25 and 48: the first two rewards are reached.
  host.lobby().store.WriteJson("server/recruit.json",
                               Json(R"({"recruiter": {"200002": "001001", "200003": "001001"}})"));
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  ASSERT_EQ(game().Get<Recruit>().CheckReward(2), true);
  EXPECT_EQ(At(UI_RECRUIT_REWARD, "TbvBase").Content(), "0");
  Tap("TbvBase/1/10");
  EXPECT_EQ(game().Get<Recruit>().CheckReward(2), false);
  EXPECT_EQ(At(UI_RECRUIT_REWARD, "TbvBase").Content(), "1");
}

// Each row's state and what it grants, against two juniors of levels 25 and 48 and a fourth reward that needs three
// of level 20.
TEST_F(RecruitRewards, EachRowShowsItsStateAndWhatItGrants) {
  files.AppendTo("/common/recruit/recruit_reward.csv", "4,桃李三千,3,20,,50,,,,,3名后辈达到20级\n");
  host.lobby().store.WriteJson("server/recruit.json",
                               Json(R"({"recruiter": {"200002": "001001", "200003": "001001"}})"));
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  const standin::Control& rows = At(UI_RECRUIT_REWARD, "TbvBase");
  auto object = [&](int row, int tag) { return rows.Layer(row, tag).object; };

  // Every row: its picture (the gift box where the row names none), its name and what it asks.
  const std::pair<std::string, std::string> looks[] = {
      {"image/ui/achievement/giftbox_lv1_size_2", "1名后辈达到10级"},
      {"image/ui/achievement/giftbox_lv1_size_2", "2名后辈达到20级"},
      {"image/ui/achievement/giftbox_lv3_size_2", "5名后辈达到30级"},
      {"image/ui/achievement/giftbox_lv1_size_2", "3名后辈达到20级"},
  };
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(rows.Layer(row, 1).Picture(), looks[row].first) << row;
    EXPECT_EQ(rows.Layer(row, 3).Words(), looks[row].second) << row;
  }
  EXPECT_EQ(rows.Layer(3, 2).Words(), "桃李三千");

  // Reached: the claim button, and energy before cash in a group centred on the cell.
  EXPECT_EQ(rows.Layer(0, 10).Words(), "领取");
  EXPECT_EQ(rows.Layer(0, 11).Picture(), "image/ui/player/energy_size_2");
  EXPECT_EQ(rows.Layer(0, 12).Picture(), "image/ui/player/money1_size_2");
  EXPECT_EQ(rows.Layer(0, 14).Words(), "20");
  EXPECT_EQ(rows.Layer(0, 15).Words(), "1000");
  EXPECT_DOUBLE_EQ(rows.Layer(0, 11).placement.x + rows.Layer(0, 15).placement.x, 1);
  EXPECT_FALSE(object(0, 13));
  EXPECT_FALSE(object(0, 5));

  // A row with an item shows the item alone, though it also grants bound diamonds.
  EXPECT_EQ(rows.Layer(1, 7).Words(), "通用快速卡×2");
  EXPECT_FALSE(object(1, 11));

  // In progress: the bar and the count of those who qualify.
  EXPECT_EQ(rows.Layer(2, 6).Words(), "1/5");
  EXPECT_FALSE(object(2, 10));
  EXPECT_EQ(rows.Layer(2, 7).Words(), "惊喜礼盒×1");
  EXPECT_EQ(rows.Layer(3, 6).Words(), "2/3");
  const auto* bar = std::get_if<host::CellProgress>(object(3, 5).get());
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->image, "image/ui/common/progress_bar");
  EXPECT_DOUBLE_EQ(bar->fraction, 2.0 / 3);
  // Bound diamonds alone: one icon, centred with its amount.
  EXPECT_EQ(rows.Layer(3, 11).Picture(), "image/ui/player/money2_size_2");
  EXPECT_EQ(rows.Layer(3, 14).Words(), "50");
  EXPECT_DOUBLE_EQ(rows.Layer(3, 11).placement.x + rows.Layer(3, 14).placement.x, 1);
  EXPECT_FALSE(object(3, 12));

  // Claimed: the stamp, and nothing else.
  Tap("TbvBase/0/10");
  EXPECT_EQ(rows.Layer(0, 4).Picture(), "image/ui/achievement/achievement_reach");
  for (int tag : {5, 6, 7, 10, 11, 12}) EXPECT_FALSE(object(0, tag)) << tag;
  EXPECT_EQ(rows.Layer(0, 2).Words(), "初为人师");

  // Closing brings back the recruitment screen.
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  Tap("BtnClose");
  EXPECT_FALSE(IsOpen(UI_RECRUIT_REWARD));
  EXPECT_TRUE(IsOpen(UI_RECRUIT));
}

// A claim button that stands after the juniors who reached it left is refused with a box, and nothing is asked.
TEST_F(RecruitRewards, AClaimAfterTheJuniorsLeftIsRefused) {
  host.lobby().store.WriteJson("server/recruit.json",
                               Json(R"({"recruiter": {"200002": "001001", "200003": "001001"}})"));
  Login(PastGuideSave());
  ui().CloseOtherWindow();
  Open(UI_RECRUIT_REWARD);
  ASSERT_EQ(At(UI_RECRUIT_REWARD, "TbvBase").Layer(1, 10).Words(), "领取");
  const std::size_t asked = Sent("recruit_reward").size();
  Receive(core::message::QUERY_RECRUIT, {.time = server.Now()});
  ASSERT_EQ(At(UI_RECRUIT_REWARD, "TbvBase").Layer(1, 10).Words(), "领取") << "the list is not drawn again";
  Tap("TbvBase/1/10");
  ASSERT_TRUE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "领取奖励");
  EXPECT_EQ(CloseBox(), "条件未达成，请继续努力！");
  EXPECT_EQ(Sent("recruit_reward").size(), asked);
}

}  // namespace
}  // namespace perlan::client
