#include "client/garden/garden.h"
#include "client/login/windows.h"
#include "client/ui/windows.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// Orders of the first two types that run for another hour, and one refresh ticket without diamonds.
constexpr const char* ORDERS = R"({"base": {"money2": 0, "money3": 0},
    "item": {"inventory": [{"id": 6261, "count": 1}]},
    "garden": {"order": [{"type": 1, "id": 101, "time": {"week": 2922, "msec": 266400000}},
                         {"type": 2, "id": 201, "time": {"week": 2922, "msec": 266400000}}]}})";

class GardenClient : public Journey {
 protected:
  void Enter(std::string_view changes = "{}") {
    Login(Patched(PastGuideSave(), Json(changes)));
    Wait({.seconds = 2});
    ui().CloseOtherWindow();
    Settle();
  }

  Garden& garden() { return game().Get<Garden>(); }
};

// An answer that takes longer than the log's pause is shown once before the log is asked for again.
TEST_F(GardenClient, ALateLogIsShownOnceAndThenAskedForAgain) {
  Enter();
  server.DelayOnce("get_garden_log", 3);
  ASSERT_TRUE(garden().QueryGardenLog("water"));
  EXPECT_EQ(garden().GetGardenLog("water"), nullptr);
  Wait({.seconds = 4});
  EXPECT_NE(garden().GetGardenLog("water"), nullptr) << "the answer came after the pause";
  EXPECT_EQ(garden().GetGardenLog("water"), nullptr) << "read once, it is asked for again";
  EXPECT_EQ(Sent("get_garden_log").size(), 2u);
  Settle();
  EXPECT_NE(garden().GetGardenLog("water"), nullptr);
  // Within the pause the cached log stays.
  EXPECT_NE(garden().GetGardenLog("water"), nullptr);
  EXPECT_EQ(Sent("get_garden_log").size(), 2u);
}

// The pots' places are read anew with the settings, as after an update: a place that they no longer hold is gone.
TEST_F(GardenClient, ThePotsPlacesAreReadAnewWithTheSettings) {
  Enter();
  ASSERT_NE(garden().GetTubPosSetting(2), nullptr);
  files.Override("/client/garden/tubs.csv",
                 "id,tub_layer,tub_posx,tub_posy,countdown_layer,countdown_posx,countdown_posy,status_layer,"
                 "status_posx,status_posy\n1,3,0.25,0.3,4,0.2,0.22,4,0.22,0.42\n");
  garden().Init();
  ASSERT_NE(garden().GetTubPosSetting(1), nullptr);
  EXPECT_EQ(garden().GetTubPosSetting(1)->tub_posx, 0.25);
  EXPECT_EQ(garden().GetTubPosSetting(2), nullptr);
}

TEST_F(GardenClient, EachPeriodWaitsForItsOwnRankAndALateOneIsShownOnce) {
  Enter();
  server.DelayOnce("get_garden_rank", 2);
  ASSERT_TRUE(garden().QueryGardenRank(core::GARDEN_RANK_SWEAT, true));
  // The screen turns to this period while last period's answer is on its way: that query is held back.
  EXPECT_FALSE(garden().QueryGardenRank(core::GARDEN_RANK_SWEAT, false));
  Wait({.seconds = 2.5});
  EXPECT_EQ(garden().GetGardenRank(core::GARDEN_RANK_SWEAT, false), nullptr) << "the answer is last period's";
  Wait({.seconds = 1});
  EXPECT_EQ(garden().GetGardenRank(core::GARDEN_RANK_SWEAT, false), nullptr);
  EXPECT_EQ(Sent("get_garden_rank"), (List{Json(R"({"type": 1, "last_day": true})"), Json(R"({"type": 1})")}));
  Settle();
  const GardenRankList* current = garden().GetGardenRank(core::GARDEN_RANK_SWEAT, false);
  ASSERT_NE(current, nullptr);
  EXPECT_FALSE(current->bLastDay);

  Wait({.seconds = 5});
  server.DelayOnce("get_garden_rank", 4);
  EXPECT_EQ(garden().GetGardenRank(core::GARDEN_RANK_SWEAT, false), nullptr) << "asked again";
  Wait({.seconds = 1});
  EXPECT_EQ(garden().GetGardenRank(core::GARDEN_RANK_SWEAT, false), nullptr) << "the old answer went with the query";
  Wait({.seconds = 4});
  EXPECT_NE(garden().GetGardenRank(core::GARDEN_RANK_SWEAT, false), nullptr) << "the late answer shows";
}

// Clearing one rank type's answer leaves the others kept; clearing with none named forgets them all.
TEST_F(GardenClient, ClearingOneRankForgetsItsAnswerAlone) {
  Enter();
  ASSERT_TRUE(garden().QueryGardenRank(core::GARDEN_RANK_SWEAT, false));
  ASSERT_TRUE(garden().QueryGardenRank(core::GARDEN_RANK_RATE, false));
  Settle();
  garden().ClearGardenRank(core::GARDEN_RANK_SWEAT);
  EXPECT_EQ(garden().GetGardenRank(core::GARDEN_RANK_SWEAT, false), nullptr);
  EXPECT_NE(garden().GetGardenRank(core::GARDEN_RANK_RATE, false), nullptr) << "another type is kept";
  Settle();
  garden().ClearGardenRank();
  EXPECT_EQ(garden().GetGardenRank(core::GARDEN_RANK_SWEAT, false), nullptr);
  EXPECT_EQ(garden().GetGardenRank(core::GARDEN_RANK_RATE, false), nullptr);
}

// A visit answer for a garden that is no longer the one visited asks for the right one.
TEST_F(GardenClient, AVisitAnswerForAnotherGardenIsDroppedAndTheVisitedOneAskedFor) {
  Enter();
  server.DelayOnce("visit_garden", 3);
  garden().SetVisitAccount("200001");
  ASSERT_TRUE(garden().VisitGarden());
  garden().SetVisitAccount("200002");
  EXPECT_FALSE(garden().VisitGarden()) << "one visit at a time";
  Wait({.seconds = 4});
  Settle();
  ASSERT_NE(garden().GetVisitGardenInfo(), nullptr);
  EXPECT_EQ(garden().GetVisitGardenInfo()->account, "200002");
  EXPECT_EQ(Sent("visit_garden"), (List{"200001", "200002"}));
}

// Two refreshes that both count on the one ticket: the second to be answered keeps its order and says nothing.
TEST_F(GardenClient, OnlyAPaidRefreshSaysItSucceeded) {
  Enter(ORDERS);
  server.DelayOnce("refresh_garden_order", 5);
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::REFRESH_GARDEN_ORDER, {.type = 1}, Send::Now));
  ASSERT_TRUE(game().Get<Client>().PostSync(core::action::REFRESH_GARDEN_ORDER, {.type = 2}, Send::Now));
  Wait({.seconds = 1});
  EXPECT_EQ(BoxText(), "刷新成功！");
  CloseBox();
  Wait({.seconds = 5});
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_EQ(core().Get<core::Me>().GetGardenOrder(1)->nId, 101) << "unpaid, the old order stays";
  EXPECT_EQ(core().Get<core::Me>().GetItemCount(6261), 0);
}

TEST_F(GardenClient, TheRankCheckGoesOutOnceADayAndTheLevelNoticeOnlyForARise) {
  Enter();
  for (int frame = 0; frame < 3; ++frame) garden().CheckGardenRank(core::GARDEN_RANK_SWEAT);
  Settle();
  EXPECT_EQ(Sent("check_garden_rank").size(), 1u);
  ASSERT_NE(garden().GetGardenRankReward(core::GARDEN_RANK_SWEAT), nullptr);
  Wait({.days = 1});
  garden().CheckGardenRank(core::GARDEN_RANK_SWEAT);
  EXPECT_EQ(Sent("check_garden_rank").size(), 2u);

  garden().CheckLevelup();
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "the first call only takes note";
  OnBoth([](core::Core& core) { core.Get<core::Me>().AddGardenExp(5000); });
  garden().CheckLevelup();
  ASSERT_EQ(core().Get<core::Me>().GetGardenLevel().level, 10);
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "花园升级");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "花园升级");
  EXPECT_EQ(CloseBox(), "恭喜您，您的花园升至10级了！") << "one notice for a rise of several levels";
  garden().CheckLevelup();
  EXPECT_FALSE(IsOpen(UI_MSGBOX)) << "and none while the level stays";
}

// The garden's level at the login is only taken note of, after a relogin too: a notice wants a rise seen in the game.
TEST_F(GardenClient, TheLevelAtTheLoginBringsNoNotice) {
  const auto notices = [this] { return IsOpen(UI_MSGBOX) && TextOf(UI_MSGBOX, "TxtTitle") == "花园升级"; };
  Login(PastGuideSave(R"({"garden": {"exp": 350}})"));
  Wait({.seconds = 2});
  ASSERT_GT(core().Get<core::Me>().GetGardenLevel().level, 1);
  EXPECT_FALSE(notices()) << Screen();
  ui().CloseOtherWindow();
  Relogin();
  Wait({.seconds = 2});
  EXPECT_FALSE(notices()) << Screen();
  // Nor is a higher level at the next login a rise: it is the level of that login.
  ui().CloseOtherWindow();
  const int level = core().Get<core::Me>().GetGardenLevel().level;
  Logout();
  Login(PastGuideSave(R"({"garden": {"exp": 5350}})"));
  Wait({.seconds = 2});
  ASSERT_GT(core().Get<core::Me>().GetGardenLevel().level, level);
  EXPECT_FALSE(notices()) << Screen();
}

// A new login starts with nothing of the last one's: no garden to visit, no visit, rank or log kept.
TEST_F(GardenClient, ALoginForgetsTheLastOnesVisitRanksAndLogs) {
  Enter();
  garden().SetVisitAccount("200001");
  ASSERT_TRUE(garden().VisitGarden());
  ASSERT_TRUE(garden().QueryGardenRank(core::GARDEN_RANK_SWEAT, false));
  ASSERT_TRUE(garden().QueryGardenLog("water"));
  Settle();
  ASSERT_NE(garden().GetVisitGardenInfo(), nullptr);
  Relogin();
  Wait({.seconds = 2});
  EXPECT_EQ(garden().GetVisitGardenInfo(), nullptr);
  EXPECT_EQ(garden().GetGardenRank(core::GARDEN_RANK_SWEAT, false), nullptr);
  EXPECT_EQ(garden().GetGardenLog("water"), nullptr);
  EXPECT_EQ(garden().GetVisitAccount(), std::nullopt);
  EXPECT_FALSE(garden().VisitGarden()) << "no garden to visit";
}

// A star is made to follow at once while no pet goes along; a carried pet is asked about first.
TEST_F(GardenClient, TheFollowAsksAboutACarriedPetOnly) {
  const std::pair<bool, std::string_view> cases[] = {{false, ""},
                                                     {true, "您当前有已经有宠物陪伴，当前操作会替换你的宠物"}};
  for (const auto& [carried, box] : cases) {
    Enter(Text(R"({"pet": [{"id": 1, "bring": )", carried ? "true" : "false",
               R"(, "favor": 25, "keep": 3, "time": {"week": 2922, "msec": 266000000},
                    "feed_time": {"week": 2922, "msec": 266000000}}]})"));
    const size_t sent = Sent("star_follow").size();
    garden().StarFollow(3);
    EXPECT_EQ(BoxText(), box) << carried;
    if (!box.empty()) Tap("确认");
    EXPECT_EQ(Sent("star_follow").size(), sent + 1) << carried;
  }
}

// A follow asks first, in the words of what it replaces: a carried pet, or a star who follows this week; "取消" keeps
// it. The server's refusal names the star twice, and sending the star away asks too.
TEST_F(GardenClient, TheFollowAsksInTheWordsOfWhatItReplaces) {
  struct Case {
    const char* save;
    std::string box;  // empty: posted at once
  };
  const Case cases[] = {
      {R"({"pet": [{"id": 1, "bring": true, "favor": 25, "keep": 3, "time": {"week": 2922, "msec": 266000000},
          "feed_time": {"week": 2922, "msec": 266000000}}],
          "garden": {"follow_star": {"star_id": 1, "time": {"week": 2922, "msec": 266000000}}}})",
       "您当前有已经有宠物陪伴，当前操作会替换你的宠物"},
      {R"({"pet": [{"id": 1, "bring": false, "favor": 25, "keep": 3, "time": {"week": 2922, "msec": 266000000},
          "feed_time": {"week": 2922, "msec": 266000000}}],
          "garden": {"follow_star": {"star_id": 1, "time": {"week": 2922, "msec": 266000000}}}})",
       "您当前已经有明星相伴，继续操作会顶替掉现在的明星，是否继续？"},
      {"{}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    Enter(c.save);
    const size_t sent = Sent("star_follow").size();
    garden().StarFollow(3);
    if (!c.box.empty()) {
      EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "守护信息");
      EXPECT_EQ(BoxText(), c.box);
      Tap("取消");
      EXPECT_EQ(Sent("star_follow").size(), sent);
      garden().StarFollow(3);
      Tap("确认");
    }
    EXPECT_EQ(Sent("star_follow").size(), sent + 1);
    // She is not the star's best fan.
    Settle();
    EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "守护天使");
    EXPECT_EQ(CloseBox(), "沈知夏暂时无法守护您，想要沈知夏成为你的守护天使，就快努力增加与他的友好值吧!");
  }

  garden().StarUnfollow();
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "守护信息");
  EXPECT_EQ(TextOf(UI_MSGBOX, "TxtTitle"), "守护信息");
  EXPECT_EQ(BoxText(), "当前操作将会是你的守护天使暂时离开你，确定继续么？");
  Tap("取消");
  EXPECT_FALSE(IsOpen(UI_MSGBOX));
  EXPECT_TRUE(Sent("star_unfollow").empty());
}

// A surprise spot without an id above 0 stops the start, with the row and the column in its report.
struct BrokenSpot {
  const char* rows;
  const char* fault;
};

class BrokenSpots : public Journey, public testing::WithParamInterface<BrokenSpot> {};

TEST_P(BrokenSpots, StopTheStart) {
  files.Override("/client/garden/surprise.csv", GetParam().rows);
  Tolerate(GetParam().fault);
  Start();
  EXPECT_THAT(FindFaults(host), testing::Contains(testing::EndsWith(GetParam().fault)));
  EXPECT_FALSE(IsOpen(UI_LOGIN)) << Screen();
  EndsUncompared("nobody logs in");
}

INSTANTIATE_TEST_SUITE_P(
    Garden, BrokenSpots,
    testing::Values(BrokenSpot{"id,layer,x,y\n1,4,0.12,0.72\n0,4,0.3,0.78\n",
                               "/client/garden/surprise.csv:3: id: a surprise spot needs an id above 0"},
                    BrokenSpot{"id,layer,x,y\n-1,4,0.12,0.72\n",
                               "/client/garden/surprise.csv:2: id: a surprise spot needs an id above 0"}));

}  // namespace
}  // namespace perlan::client
